#include "lessons/narration/Piece.h"

#include <algorithm>
#include <span>

#include "engine/CountCurve.h"
#include "engine/Pitch.h"
#include "engine/Preparation.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "engine/Timeline.h"

namespace sonavo {
namespace {

constexpr int halfStepOnStaff = 5;

void SetOptionsAndHeader(const PieceRec& piece) {
    Options = {.AssistanceClick = ClickEnum::RhythmClick,
               .Tempo = piece.Tempo,
               .BeatAccuracy = 16,
               .ShowPitchProgression = false,
               .SongPartVoice = piece.Voice,
               .BeatClicks = ClickEnum::RhythmClick};
    SongTitle = SongComposer = SongSource = "";
    SongKey = piece.Key;
    SongMinor = false;
    MeterNumerator = piece.BeatsPerBar;
    MeterDenominator = 4;
    SpeedFactor = piece.SpeedFactor;
    Anacrusis = piece.Upbeat == 0 ? 0 : (piece.BeatsPerBar - piece.Upbeat) * quarterNoteLength;
    ExerciseType = ExerciseTypeEnum::Rhythm;
    ApplyKey();
    ApplyTempo();
}

bool Lists(const std::vector<int>& notes, int index) { return std::ranges::count(notes, index) > 0; }

/// The entry after the last note looks like the first.
NoteRec WrittenNote(const PieceRec& piece, int index) {
    const auto entryOf = [&](const std::vector<int>& column) { return column[index < std::ssize(column) ? index : 0]; };
    NoteRec note;
    note.Duration = entryOf(piece.Lengths);
    note.RawStaffPos = note.StaffPos = entryOf(piece.StaffPositions);
    if (!Lists(piece.Rests, index)) note.Letter = StaffLetter(note.StaffPos);
    note.RawStaffPos += KeyAlteration(piece.Key, StaffLetter(note.StaffPos)) * halfStepOnStaff;
    if (Lists(piece.Flats, index)) {
        note.Accidental = '_';
        note.RawStaffPos -= halfStepOnStaff;
    }
    note.Pitch = StaffPositionToPitch(note.RawStaffPos);
    SetLedgerLines(note);
    if (Lists(piece.BarLines, index)) note.BarLine = barSingle;
    if (Lists(piece.Accents, index)) note.Dynamic = loudDynamic;
    if (index < std::ssize(piece.Lyrics)) note.Lyric = piece.Lyrics[index];
    return note;
}

void SetNotes(const PieceRec& piece) {
    NoteCount = static_cast<int>(piece.Lengths.size());
    int position = 0;
    int spacingMs = 0;
    for (int index = 0; index <= NoteCount; ++index) {
        NoteRec& note = Notes[index] = WrittenNote(piece, index);
        if (piece.BarsTakeRoom) spacingMs += BarSpacing(note.BarLine);
        note.SpacingMs = spacingMs;
        note.BeatPos = position;
        note.StartMs = PositionToMs(position);
        note.LengthMs = PositionToMs(note.Duration);
        position += note.Duration;
    }
    ChordCount = 0;
    Chords[0] = {.StartMs = Notes[NoteCount].StartMs};
}

BeamStateEnum BeamStateOf(NoteSpanRec beam, int index) {
    const auto isShort = [](int note) { return Notes[note].Duration <= sixteenthNoteLength; };
    if (index == beam.First) return isShort(index) ? beamShortFirst : beamFirst;
    if (index == beam.Last) return isShort(index) ? beamShortLast : beamLast;
    if (!isShort(index)) return beamInner;
    if (!isShort(index - 1)) return beamShortAfterLong;
    return isShort(index + 1) ? beamShortBetweenShort : beamShortAfterShort;
}

void SetBeam(NoteSpanRec beam) {
    const auto first = Notes.begin() + beam.First;
    const auto highest = std::ranges::max_element(first, Notes.begin() + beam.Last + 1, {}, &NoteRec::StaffPos);
    for (int index = beam.First; index <= beam.Last; ++index) {
        NoteRec& note = Notes[index];
        note.BeamState = BeamStateOf(beam, index);
        note.BeamFirst = beam.First;
        note.BeamLast = beam.Last;
        note.BeamStemNote = static_cast<int>(highest - Notes.begin());
    }
}

void SetSlur(NoteSpanRec slur) {
    for (int index = slur.First; index <= slur.Last; ++index) {
        Notes[index].SlurMark = markInner;
        Notes[index].SlurSpans[0] = {slur.First, slur.Last};
    }
    Notes[slur.First].SlurMark = markFirst;
    Notes[slur.Last].SlurMark = markLast;
}

CountEventRec CountEventAt(int index) {
    constexpr CountKindEnum kinds[] = {countBeat, countE, countAnd, countA};
    const int beat = (index / 4 + Anacrusis / quarterNoteLength) % MeterNumerator;
    const char syllables[] = {static_cast<char>('1' + beat), 'e', '+', 'a'};
    return {.Kind = kinds[index % 4],
            .Syllable = syllables[index % 4],
            .BeatNumber = beat,
            .Position = static_cast<double>(index * sixteenthNoteLength),
            .TimeMs = PositionToMs(index * sixteenthNoteLength),
            .DurationMs = PositionToMs(sixteenthNoteLength)};
}

/// One position for each sixteenth. A note that starts between two is counted at the later one.
void SetCountEvents() {
    CountEventCount = 0;
    for (int index = 0; index < NoteCount; ++index) {
        NoteRec& note = Notes[index];
        note.CountIndex = CountEventCount;
        for (; CountEventCount * sixteenthNoteLength < Notes[index + 1].BeatPos; ++CountEventCount) {
            CountEventRec& event = CountEvents[CountEventCount] = CountEventAt(CountEventCount);
            event.NoteIndex = index;
            event.SpacingMs = note.SpacingMs;
            if (event.Position != note.BeatPos) continue;
            note.CountSyllable = event.Syllable;
            event.Onset = true;
            event.BarFlag = note.BarLine != barNone;
            event.BarSpacingMs = note.SpacingMs - (index > 0 ? Notes[index - 1].SpacingMs : 0);
        }
    }
    Notes[NoteCount].CountIndex = CountEventCount;
}

void SetParts(std::span<const NoteSpanRec> parts) {
    const NoteSpanRec whole[] = {{0, NoteCount - 1}};
    if (parts.empty()) parts = whole;
    for (size_t part = 0; part < parts.size(); ++part) {
        ExerciseParts[part] = {.First = parts[part].First, .Last = parts[part].Last};
    }
    ExerciseParts[parts.size() - 1].State = partLast;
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
    for (const NoteSpanRec beam : piece.Beams) SetBeam(beam);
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
