#include "content/Tracks.h"

#include <algorithm>
#include <span>

#include "base/Rounding.h"
#include "content/Catalogue.h"
#include "content/notation/AbcGroups.h"
#include "engine/Names.h"
#include "engine/Pitch.h"
#include "engine/Preparation.h"

namespace sonavo {
namespace {

/// The elements of a tuplet share the time of two; the last takes up what rounding leaves over.
void SetLengths(std::span<NoteRec> track) {
    int tupletCount = 0;
    for (NoteRec& element : track) {
        if (element.TupletPos == markNone) {
            element.LengthMs = PositionToMs(element.Duration);
            continue;
        }
        if (element.TupletPos == markFirst) tupletCount = element.TupletCount;
        const int shareMs = PositionToMs(2.0 * element.Duration / tupletCount);
        element.LengthMs = element.TupletPos == markLast ? PositionToMs(2 * element.Duration) - 2 * shareMs : shareMs;
    }
}

void BuildCountEvents(const std::vector<CountEventRec>& events) {
    Tables.CountEventCount = static_cast<int>(events.size());
    std::fill(std::ranges::copy(events, Tables.CountEvents.begin()).out, Tables.CountEvents.end(), CountEventRec());
    TimeCountEvents(std::span(Tables.CountEvents).first(Tables.CountEventCount));
}

/// The scale's last "c" is the upper one.
void ShowQuarterNotes(std::string_view letters, int octavesDown) {
    Tables.NoteCount = static_cast<int>(letters.size());
    for (int index = 0; index < Tables.NoteCount; ++index) {
        NoteRec& note = Tables.Notes[index];
        note.Letter = letters[index];
        const int octave = (note.Letter == 'c' && index > 0 ? 1 : 0) - octavesDown;
        note.StaffPos = note.RawStaffPos = WrittenStaffPos(note.Letter, octave);
        SetLedgerLines(note);
        note.Duration = quarterNoteLength;
        note.Hidden = false;
        note.BeamState = beamNone;
        note.BeamFirst = note.BeamLast = note.BeamStemNote = 0;
        note.StartMs = index == 0 ? 0 : Nearest(Tables.Notes[index - 1].StartMs + Song.MsPerBeat);
    }
}

}  // namespace

void BuildNoteTrack(const AbcSongRec& melody, NoteLabelsEnum labels) {
    Tables.NoteCount = melody.ElementCount();
    std::ranges::copy(melody.Elements, Tables.Notes.begin());
    SetLengths(std::span(Tables.Notes).first(Tables.NoteCount + 1));
    for (int index = 0; index <= Tables.NoteCount; ++index) {
        NoteRec& note = Tables.Notes[index];
        note.StartMs = PositionToMs(note.BeatPos);
        if (labels == NoteLabelsEnum::byLabelMode)
            note.Label = NoteLabelText(note.StaffPos > note.RawStaffPos, note.Pitch, index);
    }
    ApplyPitchSensitivity();
    BuildCountEvents(melody.CountEvents);
}

void BuildChordTrack(const AbcSongRec& chords) {
    Tables.ChordCount = chords.ElementCount();
    std::ranges::copy(chords.Elements, Tables.Chords.begin());
    SetLengths(std::span(Tables.Chords).first(Tables.ChordCount + 1));
    for (NoteRec& chord : std::span(Tables.Chords).first(Tables.ChordCount))
        chord.StartMs = PositionToMs(chord.BeatPos);
    if (Tables.ChordCount > 0) Tables.Chords[Tables.ChordCount - 1].LengthMs = lastChordLengthMs;
    Tables.Chords[Tables.ChordCount].BeatPos = Tables.Notes[Tables.NoteCount].BeatPos;
    Tables.Chords[Tables.ChordCount].StartMs = Tables.Notes[Tables.NoteCount].StartMs;
}

void SetBuiltInLessonNotes(int lesson, int octavesDown) {
    if (IsNarratedLesson(lesson)) ShowQuarterNotes("aaaaaaaaa", 0);
    if (lesson == 2 || lesson == 3) ShowQuarterNotes("cdefgabc", octavesDown);
    if (lesson == 4) ShowQuarterNotes("cddeeffggaabbc", octavesDown);
}

}  // namespace sonavo
