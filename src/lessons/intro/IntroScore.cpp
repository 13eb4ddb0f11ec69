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
    DrawNoteHeads(View, ScoreInForce());
}

void DrawOnBeatScore() {
    DrawPlainNotes();
    DrawCountCurve(View);
    DrawLoudnessCurve(View, ScoreInForce());
    DrawTimingWindows(View, ScoreInForce());
    DrawSingleScore(View, ScoreInForce(), ScoreLineEnum::onBeat);
}

void DrawCountedNotes() {
    DrawPlainNotes();
    DrawCountingSyllables(View, ScoreInForce());
    DrawDecorations(View, ScoreInForce(), 0);
}

void DrawLoudnessScore() {
    DrawCountedNotes();
    DrawTimeSignature(View, ScoreInForce());
    DrawCountCurve(View);
    DrawLoudnessCurve(View, ScoreInForce());
    DrawSingleScore(View, ScoreInForce(), ScoreLineEnum::loudness);
}

void DrawWrittenSong() {
    DrawCountingSyllables(View, ScoreInForce());
    DrawNotes(View, ScoreInForce(), Timeline.MelodyCursor);
    DrawBarLines(View, ScoreInForce(), Timeline.MelodyCursor);
    DrawSelectionBand(View, ScoreInForce());
}

void DrawCurveMark(Color color, double x, double bottom, double top) {
    constexpr double markDepth = 8.5;
    SetColor(color);
    DrawLine({x, bottom}, {x, top}, markDepth, 3);
}

}  // namespace sonavo
