#include "lessons/narration/OwnPiece.h"

#include <utility>

#include "frame/FrameClock.h"

namespace sonavo {
namespace {

const AnalysisRec nothingHeard{};

}  // namespace

OwnPieceRec BuildOwnPiece(const PieceRec& piece) {
    // The piece is built in force and swapped out again; rewinding its time line also rewinds the clock.
    OwnPieceRec own{Song, Tables, Options, Timeline, Totals, View};
    const int capturedSamples = FrameClock.CapturedSampleCount;
    const int clockMs = FrameClock.CaptureClockMs;
    LoadPiece(piece);
    std::swap(own.Song, Song);
    std::swap(own.Tables, Tables);
    std::swap(own.Options, Options);
    std::swap(own.Timeline, Timeline);
    std::swap(own.Totals, Totals);
    std::swap(own.View, View);
    FrameClock.CapturedSampleCount = capturedSamples;
    FrameClock.CaptureClockMs = clockMs;
    return own;
}

ScoreRec ScoreOf(const OwnPieceRec& piece) {
    return {piece.Song, piece.Tables, piece.Options, LabelMode, piece.Timeline, nothingHeard, piece.Totals, 0};
}

}  // namespace sonavo
