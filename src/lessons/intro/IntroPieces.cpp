#include "lessons/intro/IntroPieces.h"

#include <algorithm>

#include "base/Rounding.h"
#include "content/Catalogue.h"
#include "content/LessonSong.h"
#include "engine/CountCurve.h"
#include "engine/Preparation.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "lessons/narration/Piece.h"
#include "lessons/narration/PieceNotation.h"

namespace sonavo {
namespace {

constexpr LessonOptionsRec beatOptions{.Tempo = 60, .BeatAccuracy = 16, .ShowPitchProgression = false};

/// Written at half speed, so that the words have room.
const PieceRec kingsLine{
    .Tempo = 25,
    .Lengths = {6, 6, 4, 12, 4, 4, 12, 12, 4, 4, 8, 4, 4, 12, 4, 16},
    .StaffPositions = {b3, b3, a4, d4, e4, e4, d4, e4, d4, b3, e4, d4, b3, e4, d4, e4},
    .Rests = {2},
    .Beams = {{0, 1}},
    .Lyrics = {"Oh", "yes,", "", "I", "ne-", "ver", "will", "stop", "for", "a", "nap", "if", "the", "band", "is", "on"},
};

/// How loud each of its notes begins, and the first one tick by tick.
constexpr int kingsPeaks[] = {18000, 17000, 0,     20449, 32767, 28000, 17500, 32767,
                              15500, 14000, 31500, 15000, 14500, 32767, 16000, 19500};
constexpr int kingsOpening[] = {1184, 1300, 2000, 7236, 7236, 7236, 8000, 14947, 16947, 17947};

const PieceRec waltz{
    .Tempo = 120,
    .BeatsPerBar = 3,
    .Lengths = EqualNotes(15, quarterNoteLength),
    .Accents = {0, 3, 6, 9, 12},
    .Lyrics = {"one", "two", "three"},
    .Parts = {{0, 10}},
};

const PieceRec myBonnie{
    .Tempo = 120,
    .BeatsPerBar = 3,
    .Upbeat = 1,
    .Key = keyA,
    .Lengths = {16, 24, 8, 16, 16, 16, 16, 16, 32, 16, 16, 16, 24, 8, 16},
    .StaffPositions = {e4, c5, b4, a4, b4, a4, f4, e4, c4, c4, f4, e4, c5, b4, a4},
    .BarLines = {1, 4, 7, 9, 12, 15},
    .Accents = {1, 4, 7, 12},
    .Rests = {10},
    .Slurs = {{8, 9}},
    .Lyrics = {"My", "Bon-", "nie", "is", "o-", "ver", "the", "o-", "cean", "", "", "my", "Bon-", "nie", "is"},
};

/// The spacing of the bars in a loudness curve that nobody has sung.
constexpr int demoTickMs = 58;

/// Fills the take, up to the end of the song, with a loudness that was right throughout.
void InventTake(int (*peakAt)(int timeMs)) {
    Timeline.NowMs = Tables.Notes[Tables.NoteCount].StartMs - 1;
    Timeline.TickIndex = Timeline.NowMs / demoTickMs;
    for (int tick = 0; tick <= Timeline.TickIndex; ++tick) {
        Analysis.TickTimeMs[tick] = tick * demoTickMs;
        Analysis.TickSpacingMs[tick] = Tables.Notes[NoteAt(Analysis.TickTimeMs[tick])].SpacingMs;
        Analysis.TickPeak[tick] = peakAt(Analysis.TickTimeMs[tick]);
        Analysis.TickLoudnessVerdict[tick] = verdictOk;
    }
}

/// A syllable holds its loudness for a moment, and has lost two thirds of it when the next one comes.
int KingsPeakAt(int timeMs) {
    constexpr int holdMs = 120;
    if (timeMs / demoTickMs < std::ssize(kingsOpening)) return kingsOpening[timeMs / demoTickMs];
    const int index = NoteAt(timeMs);
    const double fading =
        std::max(0.0, timeMs - Tables.Notes[index].StartMs - holdMs + 0.0) / (Tables.Notes[index].LengthMs - holdMs);
    return std::max(kingsOpening[0], Nearest(kingsPeaks[index] * (1 - fading * 2 / 3)));
}

/// Without clicks, which the microphone would take for the learner's.
void LoadSilentPiece(const PieceRec& piece) {
    LoadPiece(piece);
    ClearTake();
    Options.AssistanceClick = Options.BeatClicks = ClickEnum::noClicks;
    Options.ShowOnBeatHints = false;
    Song.ExerciseType = ExerciseTypeEnum::loudness;
}

}  // namespace

int NoteAt(int timeMs) {
    int index = 0;
    while (index < Tables.NoteCount - 1 && Tables.Notes[index + 1].StartMs <= timeMs) ++index;
    return index;
}

void LoadBeatScore() {
    Options = beatOptions;
    LoadLessonSong(introductionLesson);
    ClearSongMarks();
    RewindTimeline();
    ClearTake();
    ComputeCountCurve();
}

void LoadBeatDemoScore() {
    constexpr int clapPeak = 18000;
    LoadBeatScore();
    InventTake([](int) { return 6500; });
    for (NoteRec& note : std::span(Tables.Notes).first(Tables.NoteCount)) {
        note.PlayedAtMs = note.StartMs;
        note.OnsetPeak = clapPeak;
        note.OnsetPeakSample = Nearest(MsToSamples(note.StartMs));
    }
    Timeline.CurrentNote = Tables.NoteCount - 1;
}

void LoadRhythmDemoScore() {
    LoadSilentPiece(kingsLine);
    Options.Tempo *= 2;
    ApplyTempo();
    Options.ShowCountingHints = false;
    InventTake(KingsPeakAt);
}

void LoadWaltzScore() { LoadSilentPiece(waltz); }

void LoadWaltzDemoScore() {
    LoadWaltzScore();
    InventTake([](int timeMs) { return Tables.Notes[NoteAt(timeMs)].Dynamic == loudDynamic ? 26500 : 18500; });
}

void LoadQuizScore() {
    LoadSilentPiece(myBonnie);
    Song.SongTitle = "My Bonnie";
}

}  // namespace sonavo
