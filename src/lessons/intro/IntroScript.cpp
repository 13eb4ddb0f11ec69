#include "lessons/intro/IntroScript.h"

namespace sonavo {
namespace {

const NarrationCueRec waltzBacking[] = {{0, 0, Sound(waltzBackingClip)}};

}  // namespace

Script IntroScript() {
    Script script{WelcomeCues,      NoSoundCues,     SoftNoiseCues,       NoiseHeardCues, NoPitchCues,
                  PitchHeardCues,   NoRangeCues,     NarrowRangeCues,     GrandStaffCues, WalkCues,
                  KeepTheBeatCues,  NoisyRoomCues,   NoClapsCues,         SoftClapsCues,  ClapAdviceCues,
                  GreatDrummerCues, FairDrummerCues, ClapMarksCues,       ClapColorCues,  RhythmCues,
                  waltzBacking,     QuietWaltzCues,  NoNormalNoteCues,    NoAccentCues,   SilenceCues,
                  LoudnessBandCues, InstrumentCues,  WrongInstrumentCues, QuizMelodyCues, ClosingCues};
    for (int fault = 0; fault < clapFaultCount; ++fault) script.push_back(ClapFaultCues(ClapFaultEnum(fault)));
    return script;
}

}  // namespace sonavo
