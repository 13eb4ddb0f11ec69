#include "content/Register.h"

#include <algorithm>

#include "base/Rounding.h"
#include "engine/Pitch.h"

namespace sonavo {
namespace {

constexpr int highestDetectedPitch = 55;
/// G3 and C6, as written for the high voice.
constexpr int lowestSungMedian = 22;
constexpr int highestSungMedian = 51;

void MoveByOctaves(NoteRec& note, int octaves) {
    note.Pitch += octaves * halfStepsPerOctave;
    note.StaffPos += octaves * staffOctave;
    note.RawStaffPos += octaves * staffOctave;
    SetLedgerLines(note);
}

void FoldInto(NoteRec& note, int highestPitch) {
    while (note.Pitch < 0) MoveByOctaves(note, 1);
    while (note.Pitch > highestPitch) MoveByOctaves(note, -1);
}

}  // namespace

void FitToVoice(AbcSongRec& melody, int octavesDown) {
    std::vector<int> pitches;
    for (const NoteRec& note : melody.Elements) {
        if (!note.IsRest()) pitches.push_back(note.Pitch);
    }
    std::ranges::sort(pitches);
    if (pitches.empty()) return;
    const int writtenMedian = pitches[pitches.size() / 2] + octavesDown * halfStepsPerOctave;
    const bool suitsVoice = writtenMedian >= lowestSungMedian && writtenMedian <= highestSungMedian;
    if (suitsVoice && pitches.front() >= 0 && pitches.back() <= highestDetectedPitch) return;
    const int octaves = Nearest(static_cast<double>(pitchA4 - writtenMedian) / halfStepsPerOctave);
    for (NoteRec& note : melody.Elements) {
        if (note.IsRest()) continue;
        MoveByOctaves(note, octaves);
        FoldInto(note, highestDetectedPitch);
    }
}

void FoldStrayNotes(AbcSongRec& melody) {
    for (NoteRec& note : melody.Elements) FoldInto(note, static_cast<int>(PitchFrequencyTable.size()) - 1);
}

}  // namespace sonavo
