#include "lessons/tempo/TempoPieces.h"

#include <utility>

#include "lessons/narration/PieceNotation.h"

namespace sonavo {
namespace {

// clang-format off
PieceRec Refrain(int tempo) {
    return {
        .Tempo = tempo,
        .Lengths = {
            quarter, quarter, quarter, quarter,   dottedQuarter, eighth, half,
            eighth, eighth, quarter, quarter, quarter,   whole,
            quarter, quarter, quarter, quarter,   dottedQuarter, eighth, half,
            eighth, eighth, eighth, eighth, quarter, quarter,   half, half},
        .StaffPositions = {
            e4, g4, c5, g4,   a4, g4, e4,
            f4, g4, a4, g4, e4,   d4,
            e4, g4, c5, b4,   a4, g4, f4,
            e4, f4, g4, e4, d4, f4,   d4, c4},
        .BarLines = {4, 7, 12, 13, 17, 20, 26, 28},
        .Flats = {16},
        .Beams = {{7, 8}, {20, 21}, {22, 23}},
        .Slurs = {{26, 27}},
        .Lyrics = {
            "Step", "by", "step", "we",   "walk", "a-", "long",
            "to", "the", "beat", "of", "a",   "song.",
            "Fast", "or", "slow,", "and",   "high", "or", "low,",
            "let", "it", "all", "be-", "gin", "to",   "flow.", "_"},
        .Parts = {{0, 3}, {4, 6}, {7, 11}, {12, 12}, {13, 16}, {17, 19}, {20, 25}, {26, 27}},
        .Voice = VoiceEnum::flute,
    };
}
// clang-format on

/// A bar of quarters and a bar of eighths, and then the given notes.
PieceRec MixedPiece(const std::vector<int>& ending, std::vector<int> barLines) {
    std::vector<int> lengths = EqualNotes(4, quarter);
    lengths.insert(lengths.end(), 8, eighth);
    lengths.insert(lengths.end(), ending.begin(), ending.end());
    return {.Lengths = lengths, .BarLines = std::move(barLines), .Beams = BeamedPairs(4, 11), .Parts = {{0, 3}}};
}

}  // namespace

PieceRec QuarterNotesPiece(int tempo) {
    return {.Tempo = tempo, .Lengths = EqualNotes(15, quarter), .BarLines = {4, 8, 12}, .Parts = {{0, 3}, {4, 7}}};
}

void LoadRefrain(int marking) {
    LoadPiece(Refrain(tempoMarkings[marking].Tempo));
    Options.BeatClicks = ClickEnum::noClicks;
}

PieceRec BarExercisePiece() {
    return {.Tempo = 70, .BeatsPerBar = 3, .Lengths = EqualNotes(14, quarter), .Parts = {{0, 2}}};
}

PieceRec MoreNotesPiece() { return MixedPiece(EqualNotes(7, quarter), {4, 12, 16}); }

PieceRec FewerNotesPiece() {
    return MixedPiece({half, quarter, quarter, quarter, quarter, quarter, quarter}, {4, 12, 15, 19});
}

PieceRec ThreeFourPiece() {
    PieceRec piece = BarExercisePiece();
    piece.Lengths.push_back(quarter);
    piece.BarLines = {3, 6, 9, 12, 15};
    return piece;
}

PieceRec FastQuartersSample() {
    return {.Tempo = 120, .BeatsPerBar = 3, .Lengths = EqualNotes(6, quarter), .BarLines = {3, 6}};
}

PieceRec SlowEighthsSample() {
    return {.BeatsPerBar = 3, .Lengths = EqualNotes(12, eighth), .BarLines = {6, 12}, .Beams = BeamedPairs(0, 11)};
}

}  // namespace sonavo
