#include "lessons/narration/Piece.h"

#include <algorithm>
#include <span>

#include "content/notation/AbcGroups.h"
#include "content/notation/AbcTiming.h"
#include "engine/CountCurve.h"
#include "engine/Pitch.h"
#include "engine/Preparation.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "engine/Timeline.h"

namespace sonavo {
namespace {

void SetOptionsAndHeader(const PieceRec& piece) {
    Options = {.AssistanceClick = ClickEnum::rhythmClick,
               .Tempo = piece.Tempo,
               .BeatAccuracy = 16,
               .ShowPitchProgression = false,
               .SongPartVoice = piece.Voice,
               .BeatClicks = ClickEnum::rhythmClick};
    PutSongHeaderInForce({.SongKey = piece.Key,
                          .MeterNumerator = piece.BeatsPerBar,
                          .Anacrusis = piece.Upbeat == 0 ? 0 : (piece.BeatsPerBar - piece.Upbeat) * quarterNoteLength,
                          .SpeedFactor = piece.SpeedFactor,
                          .ExerciseType = ExerciseTypeEnum::rhythm});
}

bool Lists(const std::vector<int>& notes, int index) { return std::ranges::count(notes, index) > 0; }

/// The entry after the last note looks like the first.
NoteRec WrittenNote(const PieceRec& piece, int index) {
    const auto entryOf = [&](const std::vector<int>& column) { return column[index < std::ssize(column) ? index : 0]; };
    NoteRec note;
    note.Duration = entryOf(piece.Lengths);
    note.StaffPos = entryOf(piece.StaffPositions);
    if (!Lists(piece.Rests, index)) note.Letter = StaffLetter(note.StaffPos);
    if (Lists(piece.Flats, index)) note.Accidental = '_';
    PlaceHead(note, WrittenAlteration(note, piece.Key));
    if (Lists(piece.BarLines, index)) note.BarLine = barSingle;
    if (Lists(piece.Accents, index)) note.Dynamic = loudDynamic;
    if (index < std::ssize(piece.Lyrics)) note.Lyric = piece.Lyrics[index];
    return note;
}

void SetNotes(const PieceRec& piece) {
    Tables.NoteCount = static_cast<int>(piece.Lengths.size());
    int position = 0;
    int spacingMs = 0;
    for (int index = 0; index <= Tables.NoteCount; ++index) {
        NoteRec& note = Tables.Notes[index] = WrittenNote(piece, index);
        if (piece.BarsTakeRoom) spacingMs += BarSpacing(note.BarLine);
        note.SpacingMs = spacingMs;
        note.BeatPos = position;
        note.StartMs = PositionToMs(position);
        note.LengthMs = PositionToMs(note.Duration);
        position += note.Duration;
    }
    Tables.ChordCount = 0;
    Tables.Chords[0] = {.StartMs = Tables.Notes[Tables.NoteCount].StartMs};
}

/// As the notation reader joins notes that are written without a blank between them.
void SetBeams(const std::vector<NoteSpanRec>& beams) {
    const auto notes = std::span(Tables.Notes);
    for (const NoteSpanRec beam : beams) {
        for (int index = beam.First; index <= beam.Last; ++index) JoinBeamGroup(notes.first(index + 1));
        CloseBeamGroup(notes.first(beam.Last + 1));
    }
    MarkShortBeams(notes.first(Tables.NoteCount + 1));
}

void SetSlur(NoteSpanRec slur) {
    OpenSlur(Tables.Notes[slur.First]);
    CloseSlur(std::span(Tables.Notes).first(slur.Last + 1));
}

/// As the notation reader counts the same notes, but the count ends with the last note: the song's end is not counted.
void SetCountEvents() {
    const auto notes = std::span(Tables.Notes).first(Tables.NoteCount);
    const std::vector<CountEventRec> events = CountElements(notes, {.MeterNumerator = Song.MeterNumerator,
                                                                    .MeterDenominator = Song.MeterDenominator,
                                                                    .Anacrusis = Song.Anacrusis});
    Tables.CountEventCount = static_cast<int>(events.size());
    std::ranges::copy(events, Tables.CountEvents.begin());
    for (CountEventRec& event : std::span(Tables.CountEvents).first(Tables.CountEventCount)) {
        event.TimeMs = PositionToMs(event.Position);
        event.DurationMs = PositionToMs(sixteenthNoteLength);
    }
    Tables.Notes[Tables.NoteCount].CountIndex = Tables.CountEventCount;
}

void SetParts(std::span<const NoteSpanRec> parts) {
    const NoteSpanRec whole[] = {{0, Tables.NoteCount - 1}};
    if (parts.empty()) parts = whole;
    for (size_t part = 0; part < parts.size(); ++part) {
        Tables.ExerciseParts[part] = {.First = parts[part].First, .Last = parts[part].Last};
    }
    Tables.ExerciseParts[parts.size() - 1].State = partLast;
}

}  // namespace

std::vector<int> EqualNotes(int count, int length) { return std::vector<int>(count, length); }

std::vector<NoteSpanRec> BeamedPairs(int first, int last) {
    std::vector<NoteSpanRec> beams;
    for (int index = first; index < last; index += 2) beams.push_back({index, index + 1});
    return beams;
}

void LoadPiece(const PieceRec& piece) {
    SetOptionsAndHeader(piece);
    SetNotes(piece);
    SetBeams(piece.Beams);
    for (const NoteSpanRec slur : piece.Slurs) SetSlur(slur);
    SetCountEvents();
    SetParts(piece.Parts);
    ApplyPitchSensitivity();
    SetCuePitches();
    RewindTimeline();
    ResetTotals();
    ComputeCountCurve();
}

}  // namespace sonavo
