#include "lessons/narration/ClapScript.h"

namespace sonavo {
namespace {

constexpr struct {
    const char* Clip;
    int BalloonWidth;
    std::string_view Caption;
    std::string_view Words = {};
} remarks[clapFaultCount] = {
    {"PurrinSorryThisNoteWasTooEarly", 300, "Sorry, this note was too early"},
    {"PurrinSoryThisNoteWasTooLate", 280, "Sorry, this note was too late"},
    {"PurrinSorryThisNoteHad", 340, "Sorry, this note had an after maxima",
     "Sorry, this note had a second noise after it."},
    {"PurrinSorryThisClap", 340, "Sorry, this clap was too soft"},
};

}  // namespace

NarrationCueRec ClapFaultCue(ClapFaultEnum fault, int firstStep, int lastStep) {
    const auto& remark = remarks[fault];
    return {.FirstStep = firstStep,
            .LastStep = lastStep,
            .Clip = remark.Clip,
            .Figure = At(-40, 420, posePointUp),
            .Balloon = Up(-110, 400, remark.BalloonWidth, 30, 150),
            .Lines = {remark.Caption},
            .Words = remark.Words};
}

}  // namespace sonavo
