/// The song in memory: its header, notes, chords, counting positions and exercise parts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/SoundEnum.h"

namespace sonavo {

/// Song positions and lengths count 1/64 of a whole note; the tempo counts quarters.
constexpr int quarterNoteLength = 16;
constexpr int sixteenthNoteLength = quarterNoteLength / 4;

/// `PlayedAtMs` and `ClickPlayedMs` of an event that its scheduler has not reached.
constexpr int notPlayed = -1;

constexpr char restLetter = 'r';
constexpr char loudDynamic = 'L';
constexpr char softDynamic = 'T';

/// The last chord sounds to the end of the song, however far repetitions move it.
constexpr int lastChordLengthMs = 999999;

/// Where a note stands in a slur, a tie or a tuplet.
enum SpanMarkEnum { markNone, markFirst, markInner, markLast };

/// Where a note stands in its beam group. The `beamShort` states are those of sixteenths.
enum BeamStateEnum {
    beamNone,
    beamFirst,
    beamShortFirst,
    beamInner,
    beamShortAfterShort,
    beamShortBetweenShort,
    beamShortAfterLong,
    beamLast,
    beamShortLast,
};

/// The bar line before a note.
enum BarLineEnum {
    barNone,
    barSingle,             // |
    barDouble,             // ||
    barRepeatStart,        // |:
    barRepeatStartTwice,   // |::
    barDoubleRepeatStart,  // ||:
    barFinal,              // |]
    barFinalRepeatStart,   // |]:
    barRepeatBoth,         // ::
    barRepeatEnd,          // :|
    barSectionStart,       // [|
};

/// The room that a bar line takes in the score view, in milliseconds of its time axis.
constexpr int BarSpacing(BarLineEnum bar) { return bar == barNone ? 0 : 307; }

/// The first and last note of a slur or tie.
struct SlurSpanRec {
    int First = 0;
    int Last = 0;
};

/// A note, a rest or a chord.
struct NoteRec {
    int PlayedAtMs = notPlayed;
    int StartMs = 0;  ///< As planned: `Timeline.TimeShiftMs` comes on top.
    int LengthMs = 0;
    double BeatPos = 0;
    int Duration = 0;
    int CountIndex = 0;  ///< The note's first entry in `CountEvents`.
    char CountSyllable = ' ';

    char Letter = restLetter;
    int Pitch = 0;          ///< Half steps above A1.
    double BandLow = 0;     ///< Hz
    double BandHigh = 0;    ///< Hz
    char Dynamic = ' ';     ///< Also holds the decorations.
    int RawStaffPos = 0;    ///< Of the sounding pitch: black keys lie between two letters.
    int StaffPos = 0;       ///< Of the head as spelled: 10 a letter, C4 at 180.
    char Accidental = ' ';  ///< '^', '_', '=' or blank.
    int LedgerCount = 0;
    int LedgerPos = 0;  ///< 20 below the first ledger line.
    bool Hidden = false;
    BarLineEnum BarLine = barNone;
    int SpacingMs = 0;  ///< The room taken by all bar lines up to this note.

    std::string Lyric;
    bool Melisma = false;
    std::string Label;
    std::string ChordText;
    SoundEnum ChordSound = noSound;

    SpanMarkEnum SlurMark = markNone;
    SpanMarkEnum TieMark = markNone;
    int SlurBalance = 0;
    std::array<SlurSpanRec, 3> SlurSpans{};  ///< Innermost first.
    BeamStateEnum BeamState = beamNone;
    int BeamFirst = 0;
    int BeamLast = 0;
    int BeamStemNote = 0;
    int TupletCount = 0;
    SpanMarkEnum TupletPos = markNone;

    // What the take held: the loudest peak around the note's start and in its middle (0: none yet), and their samples.
    int OnsetPeak = 0;
    int OnsetPeakSample = 0;
    int MiddlePeak = 0;
    int MiddlePeakSample = 0;
    int ShiftAtEndMs = 0;  ///< `Timeline.TimeShiftMs` when the note ended.

    bool IsRest() const { return Letter == restLetter; }
    bool ContinuesTie() const { return TieMark == markInner || TieMark == markLast; }
};

/// A beat is counted "1 e + a", a triplet "1 t l".
enum CountKindEnum { countNone, countBeat, countAnd, countE, countA, countTupletMiddle, countTupletEnd };

/// One counting position.
struct CountEventRec {
    int NoteIndex = 0;
    CountKindEnum Kind = countNone;
    char Syllable = ' ';
    int BeatNumber = 0;  ///< Within the bar, from 0.
    bool InTuplet = false;
    bool Onset = false;  ///< A note or rest starts here.
    double Position = 0;
    int TimeMs = 0;
    int DurationMs = 0;  ///< Until the next position; the last keeps what it was given.
    int ClickPlayedMs = notPlayed;
    int SpacingMs = 0;
    bool BarFlag = false;
    int BarSpacingMs = 0;
};

enum class PartOrderEnum { fixed, shuffled, randomNaturals, randomChromatic, shuffledHidden };

enum PartStateEnum { partOrdinary = 5, partLast = 9 };

/// A stretch of notes that is listened to, sung and, if need be, repeated as a whole.
struct ExercisePartRec {
    int First = 0;
    int Last = 0;
    PartOrderEnum Order = PartOrderEnum::fixed;
    int LowPitch = 0;
    int HighPitch = 0;
    int RefMode = 0;  ///< 0 to 4 for "a", "b", "c", "x" and "r"; kept, but the lesson's assistance option decides.
    int ReferencePitch = 0;
    int RandomPitch = 0;
    int LastPitch = 0;  ///< Of the part's last sounding note.
    int IntervalCode = 0;
    PartStateEnum State = partOrdinary;
    bool Current = false;  ///< The pass mark: no note of the part has been missed so far.
    int RepeatedMs = 0;    ///< How much later repetitions have made the part than its place in the accompaniment.
};

enum class ExerciseTypeEnum {
    pitch,
    rhythm,
    loudness,
    noteOk,
    song,
    intervalFirst,
    intervalLast,
    nameInterval = 9,
    leftOrRight,
    howManyNotes,
    whichNote,
    noteInChord,
    singleChordNote,
    earTraining,
    triad,
    seventhChord,
    moveNotes,
    learningBox,
    singleNoteRecognition,
    intervalRecognition,
    samePitchExercise,
    absolutePitchTest,
    pitchGridTest,
};

/// A key signature, named for its major key.
enum KeyEnum { keyC, keyD, keyDb, keyE, keyEb, keyF, keyG, keyGb, keyA, keyAb, keyB, keyBb, keyCis, keyCb, keyFis };

constexpr int maxNotes = 5010;
constexpr int maxCountEvents = 20044;
constexpr int maxExerciseParts = 1024;

/// The song's header and what follows from it. `LessonSong`, the narrated pieces and the tests put one in force with
/// a single assignment.
struct SongHeaderRec {
    std::string SongTitle;
    std::string SongComposer;
    std::string SongSource;
    KeyEnum SongKey = keyC;
    bool SongMinor = false;
    bool UseFlats = false;  ///< Black keys are spelled as flats.
    int MeterNumerator = 4;
    int MeterDenominator = 4;
    int Anacrusis = 0;  ///< What an incomplete first bar lacks.
    double MsPerBeat = 2000;
    double SpeedFactor = 1;  ///< Stretches the score view.
    double PitchToleranceCents = 50;
    ExerciseTypeEnum ExerciseType = ExerciseTypeEnum::pitch;

    bool operator==(const SongHeaderRec&) const = default;
};

inline SongHeaderRec Song;

/// The song's tables, in force once as `Tables`. The tables never change their size, so `Tables = {}` puts fresh ones
/// on the heap. The entry after the last note or chord starts where the song ends.
struct SongTablesRec {
    std::vector<NoteRec> Notes = std::vector<NoteRec>(maxNotes + 1);
    std::vector<NoteRec> Chords = std::vector<NoteRec>(maxNotes + 1);
    std::vector<CountEventRec> CountEvents = std::vector<CountEventRec>(maxCountEvents);
    std::vector<ExercisePartRec> ExerciseParts = std::vector<ExercisePartRec>(maxExerciseParts + 1);
    int NoteCount = 0;
    int ChordCount = 0;
    int CountEventCount = 0;

    // The song as it was loaded, from which a change of tempo or transposition starts. See `KeepLoadedSong`.
    std::vector<NoteRec> LoadedNotes;
    std::vector<NoteRec> LoadedChords;
    std::vector<CountEventRec> LoadedCountEvents;
    KeyEnum LoadedKey = keyC;
    int LoadedTempo = 0;

    /// Its pitch is the one that a count-off `withFirstNote` sounds.
    NoteRec CountOffNote;
};

inline SongTablesRec Tables;

}  // namespace sonavo
