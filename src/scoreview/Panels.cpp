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
    int TotalsRec::*Counter;
    int Y;
};

/// By `ScoreLineEnum`.
constexpr ScoreLineRec scoreLines[] = {
    {"On Beat  = ", &TotalsRec::OnBeatScore, 730},
    {"Note ok  = ", &TotalsRec::NoteOkCount, 710},
    {"Loudness = ", &TotalsRec::LoudnessCount, 690},
    {"PitchHit = ", &TotalsRec::PitchHitCount, 670},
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

void DrawScoreLine(const ScoreLineRec& line, const TotalsRec& totals) {
    SetColor(black);
    DrawText(line.Label + std::to_string(totals.*line.Counter), scoreTextX, line.Y);
}

}  // namespace

void DrawSongHeader(const ViewRec& view, const ScoreRec& score) {
    SetColor(black);
    DrawText("Title:   " + score.Song.SongTitle, view.NotesStartX + 50, 750);
    DrawText("Music: " + score.Song.SongComposer, view.NotesStartX + 450, 750);
    DrawText("Text : " + score.Song.SongSource, view.NotesStartX + 450, 730);
    DrawRule(std::max(view.NotesStartX - 5, ScoresBoxRight(view) + scoreBoxGap), 980, 725);
}

void DrawTempo(const ScoreRec& score, int left) {
    SetColor(black);
    DrawText("Tempo = " + std::to_string(score.Options.Tempo), left + 10, 610);
}

void DrawScores(const ViewRec& view, const ScoreRec& score) {
    DrawScoresBox(view);
    for (const ScoreLineRec& line : scoreLines) DrawScoreLine(line, score.Totals);
}

void DrawSingleScore(const ViewRec& view, const ScoreRec& score, ScoreLineEnum line) {
    DrawScoresBox(view);
    DrawScoreLine(scoreLines[static_cast<int>(line)], score.Totals);
}

}  // namespace sonavo
