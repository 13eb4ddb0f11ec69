#include "lessons/intro/PitchLines.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/Rounding.h"
#include "engine/Names.h"
#include "engine/Pitch.h"
#include "lessons/narration/Lesson.h"
#include "lessons/narration/Narrator.h"
#include "lessons/narration/Page.h"
#include "scoreview/Glyphs.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {

void DrawReferenceLines(int first, int last) {
    SetColor(magenta);
    for (int line = first; line <= last; ++line)
        DrawLine({1, LevelLineY(line)}, {1020, LevelLineY(line)}, backdropDepth);
}

void DrawPitchBall(double frequency, NoteStateEnum color) {
    constexpr int x = 600;
    constexpr int wholeNote = 4 * quarterNoteLength;
    // The scale of sung pitches begins at A1.
    const int y = StaffY(PitchToStaffPosition(0) + Nearest(FrequencyToStaffPosition(frequency)));
    DrawNoteGlyph(wholeNote, color, beamNone, x, y);
    DrawNoteDot(x, y);
}

PoseEnum TapPose(int firstStep) {
    constexpr PoseEnum tap[tapSteps] = {poseLiftBaton, poseRaiseBaton, poseLiftBaton};
    const int step = Narration.ScriptStep - firstStep;
    return step >= 0 && step < tapSteps ? tap[step] : posePointLeft;
}

void PlayCueNaming(NarrationCueRec cue, double frequency) {
    const int pitch = Nearest(halfStepsPerOctave * std::log2(frequency / PitchFrequency(0)));
    std::string_view& lastLine =
        *std::find_if_not(cue.Lines.rbegin(), cue.Lines.rend(), std::mem_fn(&std::string_view::empty));
    const std::string named = std::string(lastLine) + ScientificPitchName(pitch);
    lastLine = named;
    PlayCue(cue);
}

}  // namespace sonavo
