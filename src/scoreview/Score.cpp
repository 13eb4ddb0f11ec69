#include "scoreview/Score.h"

#include <algorithm>
#include <utility>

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

enum ViewEnum { exercise = 1, replay = 2, noteLength = 4, listening = 8, preview = 16 };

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
    void (*Draw)(MomentRec);
};

void DrawNotesUnlessBlind(int note, InkEnum ink) {
    if (!Options.BlindExercise) DrawNotes(note, ink);
}

/// The two share one row.
void DrawLabelsOrSelection(int note, InkEnum ink) {
    if (LabelMode == LabelModeEnum::Lyrics) return DrawSelectionBand();
    DrawNoteLabels(note, ink);
}

// The order matters: at equal depth what is drawn first stays, and a picture's edge blends with what is there already.
constexpr LayerRec layers[] = {
    {allViews, [](MomentRec) { DrawScrollMarker(); }},
    {allViews, [](MomentRec) { DrawStaffLines(); }},
    {allViews, [](MomentRec) { DrawClefs(); }},
    {allViews, [](MomentRec) { DrawKeySignature(); }},
    {allViews, [](MomentRec) { DrawTimeSignature(); }},
    {songViews, [](MomentRec) { DrawSongHeader(); }},
    {allViews, [](MomentRec) { DrawTempo(); }},
    {songViews, [](MomentRec) { DrawGuideLine(); }},
    {allViews, [](MomentRec now) { DrawPlayHead(now.TimeMs, now.Note); }},
    {takeViews, [](MomentRec) { DrawCountCurve(); }},
    {allViews, [](MomentRec) { DrawCountingSyllables(); }},
    {allViews, [](MomentRec now) { DrawNotesUnlessBlind(now.Note, now.Ink); }},
    {allViews, [](MomentRec now) { DrawBarLines(now.Note); }},
    {allViews, [](MomentRec now) { DrawLyrics(now.Note, now.Ink); }},
    {allViews, [](MomentRec now) { DrawLabelsOrSelection(now.Note, now.Ink); }},
    {songViews, [](MomentRec now) { DrawChordSymbols(now.Chord); }},
    {songViews, [](MomentRec now) { DrawChordMarks(now.Chord); }},
    {takeViews, [](MomentRec) { DrawLoudnessCurve(); }},
    {takeViews, [](MomentRec) { DrawTimingWindows(); }},
    {exercise | noteLength, [](MomentRec) { DrawCatFigure(); }},
    // Below it, the replay's navigation holds the cursor.
    {replay, [](MomentRec) { DrawCatFigureOnGuideLine(); }},
    {takeViews, [](MomentRec) { DrawOscilloscope(); }},
    {exercise, [](MomentRec) { DrawPitchTrace(); }},
    {replay | noteLength, [](MomentRec) { DrawPitchTraceReplay(); }},
    {songViews, [](MomentRec) { DrawScores(); }},
};

void Compose(ViewEnum view, int timeMs, int note, int chord) {
    ClearWindow(backgroundColor);
    const MomentRec now{timeMs, note, chord, view == preview ? InkEnum::plain : InkEnum::live};
    for (const LayerRec& layer : layers) {
        if ((layer.Views & view) != 0) layer.Draw(now);
    }
}

/// The view's scale, or a smaller one at which the last note ends before `right`.
float ScaleToFit(int right) {
    if (Tables.NoteCount == 0) return View.PxPerMs;
    const NoteRec& last = Tables.Notes[Tables.NoteCount - 1];
    const int spanMs = std::max(last.StartMs + last.LengthMs + last.SpacingMs, 1);
    return std::min(View.PxPerMs,
                    static_cast<float>(right - exampleEndGap - View.NotesStartX) / static_cast<float>(spanMs));
}

}  // namespace

void DrawExerciseScore(int timeMs, int note, int chord) { Compose(exercise, timeMs, note, chord); }

void DrawReplayScore(int timeMs, int note, int chord) { Compose(replay, timeMs, note, chord); }

void DrawNoteLengthScore(int timeMs, int note, int chord) { Compose(noteLength, timeMs, note, chord); }

void DrawExerciseScorePlain(int timeMs, int note, int chord) { Compose(listening, timeMs, note, chord); }

void DrawScorePreview(int timeMs, int note, int chord) { Compose(preview, timeMs, note, chord); }

void DrawSongScore(int left, int right, int closingBarX) {
    right = std::min(right, exampleRightLimit);
    DrawStaffLines(left, right);
    DrawClefs(left);
    DrawKeySignature(left);
    DrawTimeSignature(left);
    DrawTempo(left);
    SetColor(black);
    if (closingBarX != 0) DrawBarLineAt(std::min(closingBarX, right));

    // The example borrows the view for as long as it is drawn.
    const int notesStartX = std::exchange(View.NotesStartX, View.NotesStartX + left);
    const float pxPerMs = std::exchange(View.PxPerMs, ScaleToFit(right));
    DrawNotesUnlessBlind(0, InkEnum::plain);
    DrawBarLines(0);
    View.NotesStartX = notesStartX;
    View.PxPerMs = pxPerMs;
}

}  // namespace sonavo
