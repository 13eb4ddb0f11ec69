#include "scoreview/Score.h"

#include <algorithm>

#include "engine/Options.h"
#include "engine/Song.h"
#include "engine/View.h"
#include "frame/Palette.h"
#include "platform/Drawing.h"
#include "scoreview/Feedback.h"
#include "scoreview/Figures.h"
#include "scoreview/Guides.h"
#include "scoreview/NoteLayers.h"
#include "scoreview/Oscilloscope.h"
#include "scoreview/Panels.h"
#include "scoreview/Staves.h"
#include "scoreview/TextRows.h"

namespace sonavo {
namespace {

enum SituationEnum { exercise = 1, replay = 2, noteLength = 4, listening = 8, preview = 16 };

constexpr int allViews = exercise | replay | noteLength | listening | preview;
constexpr int songViews = allViews & ~noteLength;
constexpr int takeViews = exercise | replay | noteLength;

constexpr int exampleRightLimit = windowWidth - 10;
constexpr int exampleEndGap = 10;

struct MomentRec {
    int TimeMs;
    int Note;
    int Chord;
    InkEnum Ink;
};

struct LayerRec {
    int Views;
    void (*Draw)(const ViewRec&, const ScoreRec&, MomentRec);
};

void DrawNotesUnlessBlind(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink) {
    if (!score.Options.BlindExercise) DrawNotes(view, score, note, ink);
}

/// The two share one row.
void DrawLabelsOrSelection(const ViewRec& view, const ScoreRec& score, int note, InkEnum ink) {
    if (score.LabelMode == LabelModeEnum::lyrics) return DrawSelectionBand(view, score);
    DrawNoteLabels(view, score, note, ink);
}

// The order matters: at equal depth what is drawn first stays, and a picture's edge blends with what is there already.
constexpr LayerRec layers[] = {
    {allViews, [](const ViewRec& view, const ScoreRec&, MomentRec) { DrawScrollMarker(view); }},
    {allViews, [](const ViewRec&, const ScoreRec&, MomentRec) { DrawStaffLines(); }},
    {allViews, [](const ViewRec&, const ScoreRec&, MomentRec) { DrawClefs(); }},
    {allViews, [](const ViewRec&, const ScoreRec& score, MomentRec) { DrawKeySignature(score); }},
    {allViews, [](const ViewRec& view, const ScoreRec& score, MomentRec) { DrawTimeSignature(view, score); }},
    {songViews, [](const ViewRec& view, const ScoreRec& score, MomentRec) { DrawSongHeader(view, score); }},
    {allViews, [](const ViewRec&, const ScoreRec& score, MomentRec) { DrawTempo(score); }},
    {songViews, [](const ViewRec&, const ScoreRec&, MomentRec) { DrawGuideLine(); }},
    {allViews, [](const ViewRec& view, const ScoreRec& score,
                  MomentRec now) { DrawPlayHead(view, score, now.TimeMs, now.Note); }},
    {takeViews, [](const ViewRec& view, const ScoreRec&, MomentRec) { DrawCountCurve(view); }},
    {allViews, [](const ViewRec& view, const ScoreRec& score, MomentRec) { DrawCountingSyllables(view, score); }},
    {allViews, [](const ViewRec& view, const ScoreRec& score,
                  MomentRec now) { DrawNotesUnlessBlind(view, score, now.Note, now.Ink); }},
    {allViews, [](const ViewRec& view, const ScoreRec& score, MomentRec now) { DrawBarLines(view, score, now.Note); }},
    {allViews,
     [](const ViewRec& view, const ScoreRec& score, MomentRec now) { DrawLyrics(view, score, now.Note, now.Ink); }},
    {allViews, [](const ViewRec& view, const ScoreRec& score,
                  MomentRec now) { DrawLabelsOrSelection(view, score, now.Note, now.Ink); }},
    {songViews,
     [](const ViewRec& view, const ScoreRec& score, MomentRec now) { DrawChordSymbols(view, score, now.Chord); }},
    {songViews,
     [](const ViewRec& view, const ScoreRec& score, MomentRec now) { DrawChordMarks(view, score, now.Chord); }},
    {takeViews, [](const ViewRec& view, const ScoreRec& score, MomentRec) { DrawLoudnessCurve(view, score); }},
    {takeViews, [](const ViewRec& view, const ScoreRec& score, MomentRec) { DrawTimingWindows(view, score); }},
    {exercise | noteLength, [](const ViewRec& view, const ScoreRec& score, MomentRec) { DrawCatFigure(view, score); }},
    // Below it, the replay's navigation holds the cursor.
    {replay, [](const ViewRec& view, const ScoreRec& score, MomentRec) { DrawCatFigureOnGuideLine(view, score); }},
    {takeViews, [](const ViewRec&, const ScoreRec& score, MomentRec) { DrawOscilloscope(score); }},
    {exercise, [](const ViewRec& view, const ScoreRec& score, MomentRec) { DrawPitchTrace(view, score); }},
    {replay | noteLength,
     [](const ViewRec& view, const ScoreRec& score, MomentRec) { DrawPitchTraceReplay(view, score); }},
    {songViews, [](const ViewRec& view, const ScoreRec& score, MomentRec) { DrawScores(view, score); }},
};

void Compose(const ViewRec& view, const ScoreRec& score, SituationEnum situation, int timeMs, int note, int chord) {
    ClearWindow(backgroundColor);
    const MomentRec now{timeMs, note, chord, situation == preview ? InkEnum::plain : InkEnum::live};
    for (const LayerRec& layer : layers) {
        if ((layer.Views & situation) != 0) layer.Draw(view, score, now);
    }
}

/// The view's scale, or a smaller one at which the last note ends before `right`.
float ScaleToFit(const ViewRec& view, const ScoreRec& score, int right) {
    if (score.Tables.NoteCount == 0) return view.PxPerMs;
    const NoteRec& last = score.Tables.Notes[score.Tables.NoteCount - 1];
    const int spanMs = std::max(last.StartMs + last.LengthMs + last.SpacingMs, 1);
    return std::min(view.PxPerMs,
                    static_cast<float>(right - exampleEndGap - view.NotesStartX) / static_cast<float>(spanMs));
}

}  // namespace

void DrawExerciseScore(const ViewRec& view, const ScoreRec& score, int timeMs, int note, int chord) {
    Compose(view, score, exercise, timeMs, note, chord);
}

void DrawReplayScore(const ViewRec& view, const ScoreRec& score, int timeMs, int note, int chord) {
    Compose(view, score, replay, timeMs, note, chord);
}

void DrawNoteLengthScore(const ViewRec& view, const ScoreRec& score, int timeMs, int note, int chord) {
    Compose(view, score, noteLength, timeMs, note, chord);
}

void DrawExerciseScorePlain(const ViewRec& view, const ScoreRec& score, int timeMs, int note, int chord) {
    Compose(view, score, listening, timeMs, note, chord);
}

void DrawScorePreview(const ViewRec& view, const ScoreRec& score, int timeMs, int note, int chord) {
    Compose(view, score, preview, timeMs, note, chord);
}

void DrawSongScore(const ViewRec& view, const ScoreRec& score, int left, int right, int closingBarX) {
    right = std::min(right, exampleRightLimit);
    DrawStaffLines(left, right);
    DrawClefs(left);
    DrawKeySignature(score, left);
    DrawTimeSignature(view, score, left);
    DrawTempo(score, left);
    SetColor(black);
    if (closingBarX != 0) DrawBarLineAt(std::min(closingBarX, right));

    // The example's notes begin after its own signatures, at a scale that fits them in.
    ViewRec example = view;
    example.NotesStartX += left;
    example.PxPerMs = ScaleToFit(example, score, right);
    DrawNotesUnlessBlind(example, score, 0, InkEnum::plain);
    DrawBarLines(example, score, 0);
}

}  // namespace sonavo
