#include "lessons/intro/IntroScore.h"

#include "engine/Timeline.h"
#include "platform/Drawing.h"
#include "scoreview/Feedback.h"
#include "scoreview/Guides.h"
#include "scoreview/NoteLayers.h"
#include "scoreview/Panels.h"
#include "scoreview/Staves.h"
#include "scoreview/TextRows.h"

namespace sonavo {

void DrawPlainNotes() {
    DrawStaffLines();
    DrawClefs();
    DrawNoteHeads(View);
}

void DrawOnBeatScore() {
    DrawPlainNotes();
    DrawCountCurve(View);
    DrawLoudnessCurve(View);
    DrawTimingWindows(View);
    DrawSingleScore(View, ScoreLineEnum::onBeat);
}

void DrawCountedNotes() {
    DrawPlainNotes();
    DrawCountingSyllables(View);
    DrawDecorations(View, 0);
}

void DrawLoudnessScore() {
    DrawCountedNotes();
    DrawTimeSignature(View);
    DrawCountCurve(View);
    DrawLoudnessCurve(View);
    DrawSingleScore(View, ScoreLineEnum::loudness);
}

void DrawWrittenSong() {
    DrawCountingSyllables(View);
    DrawNotes(View, Timeline.MelodyCursor);
    DrawBarLines(View, Timeline.MelodyCursor);
    DrawSelectionBand(View);
}

void DrawCurveMark(Color color, double x, double bottom, double top) {
    constexpr double markDepth = 8.5;
    SetColor(color);
    DrawLine({x, bottom}, {x, top}, markDepth, 3);
}

}  // namespace sonavo
