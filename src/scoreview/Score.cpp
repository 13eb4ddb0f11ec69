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
    void (*Draw)(const ViewRec&, MomentRec);
};

void DrawNotesUnlessBlind(const ViewRec& view, int note, InkEnum ink) {
    if (!Options.BlindExercise) DrawNotes(view, note, ink);
}

/// The two share one row.
void DrawLabelsOrSelection(const ViewRec& view, int note, InkEnum ink) {
    if (LabelMode == LabelModeEnum::lyrics) return DrawSelectionBand(view);
    DrawNoteLabels(view, note, ink);
}

// The order matters: at equal depth what is drawn first stays, and a picture's edge blends with what is there already.
constexpr LayerRec layers[] = {
    {allViews, [](const ViewRec& view, MomentRec) { DrawScrollMarker(view); }},
    {allViews, [](const ViewRec&, MomentRec) { DrawStaffLines(); }},
    {allViews, [](const ViewRec&, MomentRec) { DrawClefs(); }},
    {allViews, [](const ViewRec&, MomentRec) { DrawKeySignature(); }},
    {allViews, [](const ViewRec& view, MomentRec) { DrawTimeSignature(view); }},
    {songViews, [](const ViewRec& view, MomentRec) { DrawSongHeader(view); }},
    {allViews, [](const ViewRec&, MomentRec) { DrawTempo(); }},
    {songViews, [](const ViewRec&, MomentRec) { DrawGuideLine(); }},
    {allViews, [](const ViewRec& view, MomentRec now) { DrawPlayHead(view, now.TimeMs, now.Note); }},
    {takeViews, [](const ViewRec& view, MomentRec) { DrawCountCurve(view); }},
    {allViews, [](const ViewRec& view, MomentRec) { DrawCountingSyllables(view); }},
    {allViews, [](const ViewRec& view, MomentRec now) { DrawNotesUnlessBlind(view, now.Note, now.Ink); }},
    {allViews, [](const ViewRec& view, MomentRec now) { DrawBarLines(view, now.Note); }},
    {allViews, [](const ViewRec& view, MomentRec now) { DrawLyrics(view, now.Note, now.Ink); }},
    {allViews, [](const ViewRec& view, MomentRec now) { DrawLabelsOrSelection(view, now.Note, now.Ink); }},
    {songViews, [](const ViewRec& view, MomentRec now) { DrawChordSymbols(view, now.Chord); }},
    {songViews, [](const ViewRec& view, MomentRec now) { DrawChordMarks(view, now.Chord); }},
    {takeViews, [](const ViewRec& view, MomentRec) { DrawLoudnessCurve(view); }},
    {takeViews, [](const ViewRec& view, MomentRec) { DrawTimingWindows(view); }},
    {exercise | noteLength, [](const ViewRec& view, MomentRec) { DrawCatFigure(view); }},
    // Below it, the replay's navigation holds the cursor.
    {replay, [](const ViewRec& view, MomentRec) { DrawCatFigureOnGuideLine(view); }},
    {takeViews, [](const ViewRec&, MomentRec) { DrawOscilloscope(); }},
    {exercise, [](const ViewRec& view, MomentRec) { DrawPitchTrace(view); }},
    {replay | noteLength, [](const ViewRec& view, MomentRec) { DrawPitchTraceReplay(view); }},
    {songViews, [](const ViewRec& view, MomentRec) { DrawScores(view); }},
};

void Compose(const ViewRec& view, SituationEnum situation, int timeMs, int note, int chord) {
    ClearWindow(backgroundColor);
    const MomentRec now{timeMs, note, chord, situation == preview ? InkEnum::plain : InkEnum::live};
    for (const LayerRec& layer : layers) {
        if ((layer.Views & situation) != 0) layer.Draw(view, now);
    }
}

/// The view's scale, or a smaller one at which the last note ends before `right`.
float ScaleToFit(const ViewRec& view, int right) {
    if (Tables.NoteCount == 0) return view.PxPerMs;
    const NoteRec& last = Tables.Notes[Tables.NoteCount - 1];
    const int spanMs = std::max(last.StartMs + last.LengthMs + last.SpacingMs, 1);
    return std::min(view.PxPerMs,
                    static_cast<float>(right - exampleEndGap - view.NotesStartX) / static_cast<float>(spanMs));
}

}  // namespace

void DrawExerciseScore(const ViewRec& view, int timeMs, int note, int chord) {
    Compose(view, exercise, timeMs, note, chord);
}

void DrawReplayScore(const ViewRec& view, int timeMs, int note, int chord) {
    Compose(view, replay, timeMs, note, chord);
}

void DrawNoteLengthScore(const ViewRec& view, int timeMs, int note, int chord) {
    Compose(view, noteLength, timeMs, note, chord);
}

void DrawExerciseScorePlain(const ViewRec& view, int timeMs, int note, int chord) {
    Compose(view, listening, timeMs, note, chord);
}

void DrawScorePreview(const ViewRec& view, int timeMs, int note, int chord) {
    Compose(view, preview, timeMs, note, chord);
}

void DrawSongScore(const ViewRec& view, int left, int right, int closingBarX) {
    right = std::min(right, exampleRightLimit);
    DrawStaffLines(left, right);
    DrawClefs(left);
    DrawKeySignature(left);
    DrawTimeSignature(view, left);
    DrawTempo(left);
    SetColor(black);
    if (closingBarX != 0) DrawBarLineAt(std::min(closingBarX, right));

    // The example's notes begin after its own signatures, at a scale that fits them in.
    ViewRec example = view;
    example.NotesStartX += left;
    example.PxPerMs = ScaleToFit(example, right);
    DrawNotesUnlessBlind(example, 0, InkEnum::plain);
    DrawBarLines(example, 0);
}

}  // namespace sonavo
