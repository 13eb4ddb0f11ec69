#include "lessons/narration/Claps.h"

#include <algorithm>
#include <span>

#include "base/Rounding.h"
#include "base/Units.h"
#include "engine/Judge.h"
#include "engine/Options.h"
#include "frame/Palette.h"
#include "lessons/narration/Page.h"
#include "platform/Drawing.h"
#include "scoreview/VisibleNotes.h"

namespace sonavo {
namespace {

/// An early clap comes before its note's bar line.
int SpacingAt(const ClapFaultRec& fault) {
    return Tables.Notes[fault.Kind == clapTooEarly ? std::max(fault.Note - 1, 0) : fault.Note].SpacingMs;
}

}  // namespace

double ClapLatenessMs(int index) {
    const NoteRec& due = Tables.Notes[index];
    return SamplesToMs(due.OnsetPeakSample) - (due.StartMs + due.ShiftAtEndMs);
}

int ClapToleranceMs() { return 10 * Options.BeatAccuracy; }

/// The checks in the order of `ClapFaultEnum`: a clap off the beat is not judged for its loudness.
std::optional<ClapFaultRec> JudgeClap(int index) {
    const NoteRec& note = Tables.Notes[index];
    const double onsetMs = SamplesToMs(note.OnsetPeakSample);
    if (ClapLatenessMs(index) < -ClapToleranceMs()) return ClapFaultRec{index, clapTooEarly, onsetMs};
    if (ClapLatenessMs(index) > ClapToleranceMs()) return ClapFaultRec{index, clapTooLate, onsetMs};
    if (note.MiddlePeak >= audiblePeak) {
        return ClapFaultRec{index, clapAfterMaximum, SamplesToMs(note.MiddlePeakSample)};
    }
    if (note.OnsetPeak <= audiblePeak) return ClapFaultRec{index, clapTooSoft, onsetMs};
    return std::nullopt;
}

/// The learner may start the take with a soft clap; it is no hit, but Purrin does not remark on it.
std::optional<ClapFaultRec> FindClapFault() {
    for (int index = Tables.NoteCount - 1; index >= 0; --index) {
        const auto fault = JudgeClap(index);
        if (fault && (index > 0 || fault->Kind != clapTooSoft)) return fault;
    }
    return std::nullopt;
}

int LoudestClap() {
    int loudest = 0;
    for (const NoteRec& note : std::span(Tables.Notes).first(Tables.NoteCount)) {
        loudest = std::max({loudest, note.OnsetPeak, note.MiddlePeak});
    }
    return loudest;
}

int ClapFaultX(const ClapFaultRec& fault) { return Nearest(TimeToX(View, fault.TimeMs, SpacingAt(fault))); }

void DrawClapFaultMarker(const ClapFaultRec& fault) {
    const int x = Nearest(TimeToX(View, Tables.Notes[fault.Note].StartMs, SpacingAt(fault))) + 3;
    SetColor(white);
    DrawLine({x, 680}, {x, 300}, backdropDepth, 3);
}

}  // namespace sonavo
