/// The kinds of sound module that a song can be written for, and the curves that each of them plays by.
#pragma once

namespace sonavo::synth {

enum SystemModeEnum { defaultMode, gmMode, gm2Mode, gsMode };

struct ModeRequestRec {
    SystemModeEnum Mode = defaultMode;
    /// Unless it is 0, it decides in place of the mode.
    int ForcedManufacturerId = 0;
    /// The modules from 1 to 8 are GS modules.
    int DefaultModule = 0;
};

/// The mode that a song then plays in.
SystemModeEnum ChangeSystemMode(const ModeRequestRec& request);

// Both lead from 0..127 to an amplitude of 0..127.
double VelocityCurve(SystemModeEnum mode, int velocity);
double VolumeCurve(SystemModeEnum mode, int volumeOrExpression);

/// The right side's share, in 1/128, at a position from 0 to 128; the left side reads it backwards.
double PanCurve(SystemModeEnum mode, int position);

}  // namespace sonavo::synth
