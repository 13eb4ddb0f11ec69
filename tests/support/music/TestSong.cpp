#include "support/music/TestSong.h"

#include <algorithm>

#include "engine/Options.h"
#include "engine/Pitch.h"
#include "engine/Preparation.h"

namespace sonavo {
namespace {

constexpr int countLength = quarterNoteLength / 4;
constexpr int barLength = 4 * quarterNoteLength;

void AddCount(int noteIndex, int position, bool onset) {
    constexpr CountKindEnum kinds[] = {countBeat, countE, countAnd, countA};
    Tables.CountEvents[Tables.CountEventCount++] = {.NoteIndex = noteIndex,
                                                    .Kind = kinds[position / countLength % 4],
                                                    .BeatNumber = position / quarterNoteLength % 4,
                                                    .Onset = onset,
                                                    .Position = static_cast<double>(position),
                                                    .SpacingMs = Tables.Notes[noteIndex].SpacingMs};
}

void SetNote(int index, const TestNoteRec& source, int position) {
    NoteRec& note = Tables.Notes[index] = {};
    note.BeatPos = position;
    note.Duration = source.Duration;
    note.Dynamic = source.Dynamic;
    note.CountIndex = Tables.CountEventCount;
    note.BarLine = position > 0 && position % barLength == 0 ? barSingle : barNone;
    note.SpacingMs = position / barLength * BarSpacing(barSingle);
    for (int offset = 0; offset < source.Duration; offset += countLength)
        AddCount(index, position + offset, offset == 0);
    if (source.Pitch == restPitch) return;
    note.Pitch = source.Pitch;
    note.RawStaffPos = PitchToStaffPosition(note.Pitch);
    SpellNoteOnStaff(index, note.RawStaffPos);
    note.Letter = StaffLetter(note.StaffPos);
}

void SetChords(int length) {
    Tables.ChordCount = 0;
    for (int position = 0; position < length; position += barLength) {
        Tables.Chords[Tables.ChordCount++] = {
            .BeatPos = static_cast<double>(position), .ChordText = "C", .ChordSound = chordC};
    }
    Tables.Chords[Tables.ChordCount] = {.BeatPos = static_cast<double>(length)};
}

void SetParts(int partLength) {
    std::ranges::fill(Tables.ExerciseParts, ExercisePartRec{});
    int part = 0;
    for (int first = 0; first < Tables.NoteCount; first += partLength) {
        Tables.ExerciseParts[part++] = {.First = first,
                                        .Last = std::min(first + partLength, Tables.NoteCount) - 1,
                                        .ReferencePitch = pitchA4,
                                        .RandomPitch = pitchA4 - 2};
    }
    Tables.ExerciseParts[part - 1].State = partLast;
    Tables.ExerciseParts[part] = {.First = Tables.NoteCount, .Last = Tables.NoteCount};
}

}  // namespace

void SetTestSong(const std::vector<TestNoteRec>& notes, int tempo, int partLength) {
    Options = {.Tempo = tempo};
    PutSongHeaderInForce({.SongKey = keyC});

    Tables.NoteCount = static_cast<int>(notes.size());
    Tables.CountEventCount = 0;
    int position = 0;
    for (int index = 0; index < Tables.NoteCount; ++index) {
        SetNote(index, notes[index], position);
        position += notes[index].Duration;
    }
    SetNote(Tables.NoteCount, {.Duration = countLength}, position);
    SetChords(position);
    SetParts(partLength > 0 ? partLength : Tables.NoteCount);

    KeepLoadedSong();
    ComputeNoteTimes();
    ApplyPitchSensitivity();
    SetCuePitches();
}

}  // namespace sonavo
