#include "scoreview/Panels.h"

#include <string>

#include "engine/Options.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "engine/View.h"
#include "frame/Text.h"

namespace sonavo {
namespace {

struct ScoreLineRec {
    const char* Label;
    const int& Counter;
    int Y;
};

/// By `ScoreLineEnum`.
constexpr ScoreLineRec scoreLines[] = {
    {"On Beat  = ", OnBeatScore, 730},
    {"Note ok  = ", NoteOkCount, 710},
    {"Loudness = ", LoudnessCount, 690},
    {"PitchHit = ", PitchHitCount, 670},
};

void DrawScoresBox() {
    SetColor(frameGreen);
    DrawText("Scores:", 10, 750);
    DrawOutline({5, NotesStartX - 10, 667, 745}, outlineDepth);
}

void DrawScoreLine(const ScoreLineRec& line) {
    SetColor(black);
    DrawText(line.Label + std::to_string(line.Counter), 10, line.Y);
}

}  // namespace

void DrawSongHeader() {
    SetColor(black);
    DrawText("Title:   " + SongTitle, NotesStartX + 50, 750);
    DrawText("Music: " + SongComposer, NotesStartX + 450, 750);
    DrawText("Text : " + SongSource, NotesStartX + 450, 730);
    DrawRule(NotesStartX - 5, 980, 725);
}

void DrawTempo(int left) {
    SetColor(black);
    DrawText("Tempo = " + std::to_string(Options.Tempo), left + 10, 610);
}

void DrawScores() {
    DrawScoresBox();
    for (const ScoreLineRec& line : scoreLines) DrawScoreLine(line);
}

void DrawSingleScore(ScoreLineEnum line) {
    DrawScoresBox();
    DrawScoreLine(scoreLines[static_cast<int>(line)]);
}

}  // namespace sonavo
