#include "content/Register.h"

#include <algorithm>

#include "base/Rounding.h"
#include "engine/Pitch.h"

namespace sonavo {
namespace {

constexpr int highestDetectedPitch = 55;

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
    if (pitches.empty() || (pitches.front() >= 0 && pitches.back() <= highestDetectedPitch)) return;
    const int voiceMiddle = pitchA4 - octavesDown * halfStepsPerOctave;
    const int octaves = Nearest(static_cast<double>(voiceMiddle - pitches[pitches.size() / 2]) / halfStepsPerOctave);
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
