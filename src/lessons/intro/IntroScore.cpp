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
    DrawNoteHeads();
}

void DrawOnBeatScore() {
    DrawPlainNotes();
    DrawCountCurve();
    DrawLoudnessCurve();
    DrawTimingWindows();
    DrawSingleScore(ScoreLineEnum::onBeat);
}

void DrawCountedNotes() {
    DrawPlainNotes();
    DrawCountingSyllables();
    DrawDecorations(0);
}

void DrawLoudnessScore() {
    DrawCountedNotes();
    DrawTimeSignature();
    DrawCountCurve();
    DrawLoudnessCurve();
    DrawSingleScore(ScoreLineEnum::loudness);
}

void DrawWrittenSong() {
    DrawCountingSyllables();
    DrawNotes(Timeline.MelodyCursor);
    DrawBarLines(Timeline.MelodyCursor);
    DrawSelectionBand();
}

void DrawCurveMark(Color color, double x, double bottom, double top) {
    constexpr double markDepth = 8.5;
    SetColor(color);
    DrawLine({x, bottom}, {x, top}, markDepth, 3);
}

}  // namespace sonavo
