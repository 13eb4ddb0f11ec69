#include "lessons/narration/Piece.h"

#include <algorithm>
#include <span>

#include "content/Tracks.h"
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

/// As the notation reader joins notes that are written without a blank between them.
void SetBeams(std::span<NoteRec> notes, const std::vector<NoteSpanRec>& beams) {
    for (const NoteSpanRec beam : beams) {
        for (int index = beam.First; index <= beam.Last; ++index) JoinBeamGroup(notes.first(index + 1));
        CloseBeamGroup(notes.first(beam.Last + 1));
    }
    MarkShortBeams(notes);
}

void SetSlur(std::span<NoteRec> notes, NoteSpanRec slur) {
    OpenSlur(notes[slur.First]);
    CloseSlur(notes.first(slur.Last + 1));
}

/// As the notation reader counts the same notes, but the count ends with the last note: the song's end is not counted.
std::vector<CountEventRec> CountNotes(std::span<NoteRec> song) {
    const auto notes = song.first(song.size() - 1);
    std::vector<CountEventRec> events = CountElements(notes, {.MeterNumerator = Song.MeterNumerator,
                                                              .MeterDenominator = Song.MeterDenominator,
                                                              .Anacrusis = Song.Anacrusis});
    song.back().CountIndex = static_cast<int>(events.size());
    return events;
}

/// The piece in the form in which the notation reader leaves a text, so that its tables are built as a text's are. A
/// slur stays a slur, even between equal notes.
AbcSongRec WrittenSong(const PieceRec& piece) {
    AbcSongRec song{.Anacrusis = Song.Anacrusis};
    int position = 0;
    int spacingMs = 0;
    for (int index = 0; index <= std::ssize(piece.Lengths); ++index) {
        NoteRec& note = song.Elements.emplace_back(WrittenNote(piece, index));
        if (piece.BarsTakeRoom) spacingMs += BarSpacing(note.BarLine);
        note.SpacingMs = spacingMs;
        note.BeatPos = position;
        position += note.Duration;
    }
    SetBeams(song.Elements, piece.Beams);
    for (const NoteSpanRec slur : piece.Slurs) SetSlur(song.Elements, slur);
    song.CountEvents = CountNotes(song.Elements);
    return song;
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
    BuildNoteTrack(WrittenSong(piece), NoteLabelsEnum::none);
    BuildChordTrack({.Elements = {NoteRec{}}});  // no chord, only the end entry
    SetParts(piece.Parts);
    SetCuePitches();
    RewindTimeline();
    ResetTotals();
    ComputeCountCurve();
}

}  // namespace sonavo
