#include "screens/exercise/PartRepetition.h"

#include <algorithm>
#include <span>

#include "engine/Song.h"
#include "engine/Timeline.h"

namespace sonavo {
namespace {

/// The entries of a table from `First` up to, but without, `End`.
struct StretchRec {
    int First = 0;
    int End = 0;

    int Size() const { return End - First; }
};

/// What a part takes up of each table and on each axis: by so much everything after it moves.
struct ExtentRec {
    StretchRec Notes;
    StretchRec Chords;
    StretchRec Counts;
    double Length = 0;
    int LengthMs = 0;
    int SpacingMs = 0;
};

int FirstChordFrom(double position) {
    const auto chords = std::span(Tables.Chords).first(Tables.ChordCount);
    return static_cast<int>(std::ranges::lower_bound(chords, position, {}, &NoteRec::BeatPos) - chords.begin());
}

ExtentRec MeasurePart(const ExercisePartRec& part) {
    const NoteRec& first = Tables.Notes[part.First];
    const NoteRec& after = Tables.Notes[part.Last + 1];
    return {
        .Notes = {part.First, part.Last + 1},
        .Chords = {FirstChordFrom(first.BeatPos), FirstChordFrom(after.BeatPos)},
        .Counts = {first.CountIndex, after.CountIndex},
        .Length = after.BeatPos - first.BeatPos,
        .LengthMs = after.StartMs - first.StartMs,
        .SpacingMs = Tables.Notes[part.Last].SpacingMs - (part.First > 0 ? Tables.Notes[part.First - 1].SpacingMs : 0),
    };
}

int PartCount() {
    return static_cast<int>(std::ranges::find(Tables.ExerciseParts, partLast, &ExercisePartRec::State) -
                            Tables.ExerciseParts.begin()) +
           1;
}

/// Doubles a stretch among the first `used` entries. Returns the copy together with all that follows it.
template <typename Entry>
std::span<Entry> Double(std::vector<Entry>& table, int used, StretchRec stretch) {
    const auto moved = std::span(table).subspan(stretch.End, used - stretch.First);
    if (stretch.Size() > 0) std::copy_backward(table.begin() + stretch.First, table.begin() + used, moved.end());
    return moved;
}

void MoveOn(NoteRec& note, const ExtentRec& extent) {
    note.BeatPos += extent.Length;
    note.StartMs += extent.LengthMs;
    note.SpacingMs += extent.SpacingMs;
    note.PlayedAtMs = notPlayed;
    note.OnsetPeak = note.OnsetPeakSample = note.MiddlePeak = note.MiddlePeakSample = note.ShiftAtEndMs = 0;
}

/// Changes the note indices by which a note refers to its slurs and its beam group.
void Relink(NoteRec& note, auto change) {
    for (SlurSpanRec& span : note.SlurSpans) {
        if (span.Last > 0) span = {change(span.First), change(span.Last)};
    }
    if (note.BeamState == beamNone) return;
    for (int* link : {&note.BeamFirst, &note.BeamLast, &note.BeamStemNote}) *link = change(*link);
}

void RepeatNotes(const ExtentRec& extent) {
    const int seam = extent.Notes.End;
    // What was heard at the very end of the part is the onset of whichever note comes next.
    const NoteRec next = Tables.Notes[seam];
    for (NoteRec& note : Double(Tables.Notes, Tables.NoteCount + 1, extent.Notes)) {
        MoveOn(note, extent);
        note.CountIndex += extent.Counts.Size();
        Relink(note, [&](int index) { return std::max(index + extent.Notes.Size(), seam); });
    }
    for (NoteRec& note : std::span(Tables.Notes).first(seam)) {
        Relink(note, [seam](int index) { return std::min(index, seam - 1); });
    }
    Tables.Notes[seam].OnsetPeak = next.OnsetPeak;
    Tables.Notes[seam].OnsetPeakSample = next.OnsetPeakSample;
    Tables.NoteCount += extent.Notes.Size();
    Timeline.MelodyCursor = std::min(Timeline.MelodyCursor, seam);
}

void RepeatChords(const ExtentRec& extent) {
    for (NoteRec& chord : Double(Tables.Chords, Tables.ChordCount + 1, extent.Chords)) MoveOn(chord, extent);
    Tables.ChordCount += extent.Chords.Size();
    Timeline.ChordCursor = std::min(Timeline.ChordCursor, extent.Chords.End);
}

void RepeatCountEvents(const ExtentRec& extent) {
    for (CountEventRec& event : Double(Tables.CountEvents, Tables.CountEventCount, extent.Counts)) {
        event.NoteIndex += extent.Notes.Size();
        event.Position += extent.Length;
        event.TimeMs += extent.LengthMs;
        event.SpacingMs += extent.SpacingMs;
        event.ClickPlayedMs = notPlayed;
    }
    Tables.CountEventCount += extent.Counts.Size();
    Timeline.ClickCursor = std::min(Timeline.ClickCursor, extent.Counts.End);
}

void RepeatPartEntry(int part, const ExtentRec& extent) {
    for (ExercisePartRec& moved : Double(Tables.ExerciseParts, PartCount() + 1, {part, part + 1})) {
        moved.First += extent.Notes.Size();
        moved.Last += extent.Notes.Size();
        moved.RepeatedMs += extent.LengthMs;
    }
    Tables.ExerciseParts[part].State = partOrdinary;
}

}  // namespace

bool RepeatExercisePart(int part) {
    const ExtentRec extent = MeasurePart(Tables.ExerciseParts[part]);
    if (Tables.NoteCount + extent.Notes.Size() > maxNotes || Tables.ChordCount + extent.Chords.Size() > maxNotes ||
        Tables.CountEventCount + extent.Counts.Size() > maxCountEvents || PartCount() >= maxExerciseParts) {
        return false;
    }
    RepeatNotes(extent);
    RepeatChords(extent);
    RepeatCountEvents(extent);
    RepeatPartEntry(part, extent);
    return true;
}

}  // namespace sonavo
