#include "scoreview/Panels.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/Options.h"
#include "engine/Song.h"
#include "engine/Take.h"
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
    {"On Beat  = ", Totals.OnBeatScore, 730},
    {"Note ok  = ", Totals.NoteOkCount, 710},
    {"Loudness = ", Totals.LoudnessCount, 690},
    {"PitchHit = ", Totals.PitchHitCount, 670},
};

constexpr int scoreTextX = 10;
constexpr int scoreBoxGap = 5;
/// A take of the longest length has fewer ticks than this, so no counter of ticks is any longer.
constexpr int counterDigits = 4;

constexpr int LongestScoreLine() {
    std::size_t label = 0;
    for (const ScoreLineRec& line : scoreLines) label = std::max(label, std::string_view(line.Label).size());
    return static_cast<int>(label) + counterDigits;
}

/// The box keeps clear of the notes, and holds every counter.
int ScoresBoxRight(const ViewRec& view) {
    return std::max(view.NotesStartX - 10, scoreTextX + LongestScoreLine() * characterWidth + scoreBoxGap - 1);
}

void DrawScoresBox(const ViewRec& view) {
    SetColor(frameGreen);
    DrawText("Scores:", scoreTextX, 750);
    DrawOutline({scoreTextX - scoreBoxGap, ScoresBoxRight(view), 667, 745}, outlineDepth);
}

void DrawScoreLine(const ScoreLineRec& line) {
    SetColor(black);
    DrawText(line.Label + std::to_string(line.Counter), scoreTextX, line.Y);
}

}  // namespace

void DrawSongHeader(const ViewRec& view) {
    SetColor(black);
    DrawText("Title:   " + Song.SongTitle, view.NotesStartX + 50, 750);
    DrawText("Music: " + Song.SongComposer, view.NotesStartX + 450, 750);
    DrawText("Text : " + Song.SongSource, view.NotesStartX + 450, 730);
    DrawRule(std::max(view.NotesStartX - 5, ScoresBoxRight(view) + scoreBoxGap), 980, 725);
}

void DrawTempo(int left) {
    SetColor(black);
    DrawText("Tempo = " + std::to_string(Options.Tempo), left + 10, 610);
}

void DrawScores(const ViewRec& view) {
    DrawScoresBox(view);
    for (const ScoreLineRec& line : scoreLines) DrawScoreLine(line);
}

void DrawSingleScore(const ViewRec& view, ScoreLineEnum line) {
    DrawScoresBox(view);
    DrawScoreLine(scoreLines[static_cast<int>(line)]);
}

}  // namespace sonavo
