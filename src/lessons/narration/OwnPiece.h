/// A piece that a picture shows beside the lesson's song: built once into records of its own, and drawn from them, so
/// that the song, the options and the time line in force stay as they are.
#pragma once

#include "engine/ScoreInForce.h"
#include "engine/View.h"
#include "lessons/narration/Piece.h"

namespace sonavo {

struct OwnPieceRec {
    SongHeaderRec Song;
    SongTablesRec Tables;
    LessonOptionsRec Options;
    TimelineRec Timeline;
    TotalsRec Totals;
    ViewRec View;
};

/// The piece as `LoadPiece` would put it in force.
OwnPieceRec BuildOwnPiece(const PieceRec& piece);

/// What the score view is handed of it: nothing has been played or sung.
ScoreRec ScoreOf(const OwnPieceRec& piece);

}  // namespace sonavo
