/// The pieces that the tempo lesson shows and plays.
#pragma once

#include <array>
#include <string_view>

#include "lessons/narration/Piece.h"

namespace sonavo {

struct TempoMarkingRec {
    std::string_view Name;
    int Tempo;
};

/// The ones that are demonstrated and asked for.
constexpr auto tempoMarkings = std::to_array<TempoMarkingRec>({
    {"Largo", 50},
    {"Adagio", 70},
    {"Andante", 90},
    {"Moderato", 105},
    {"Allegro", 127},
    {"Vivace", 140},
    {"Presto", 168},
});

constexpr int markingAdagio = 1;
constexpr int markingPresto = 6;

/// Fifteen quarters in 4/4, of which two bars are played.
PieceRec QuarterNotesPiece(int tempo);

/// On the flute, without clicks.
void LoadRefrain(int marking);

/// Fourteen quarters in 3/4, for the learner to divide.
PieceRec BarExercisePiece();
inline constexpr std::array barExerciseSolution{3, 6, 9, 12};

// A bar holds more notes than beats, or fewer.
PieceRec MoreNotesPiece();
PieceRec FewerNotesPiece();

/// Five bars of 3/4.
PieceRec ThreeFourPiece();

// Two bars of 3/4 each, both with a note every half second.
PieceRec FastQuartersSample();
PieceRec SlowEighthsSample();

}  // namespace sonavo
