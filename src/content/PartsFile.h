/// "ExerciseParts.txt": the kind of exercise, how wide its score is drawn, and how its notes are divided into parts.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Song.h"

namespace sonavo {

constexpr double minSpeedFactor = 0.1;
constexpr double maxSpeedFactor = 4.5;

/// The `IntervalCode` of a part without an interval.
constexpr int intervalNone = 0;

/// Why a parts file is refused.
enum PartsStopEnum {
    stopPartsCannotOpen = 7252,
    stopPartsUnknownType = 7254,
    stopPartsBadSpeedFactor = 7256,
    stopPartsGap = 7258,
    stopPartsFirstBeyondSong = 7259,
    stopPartsTooMany = 7260,
    stopPartsLastBeyondSong = 7261,
    stopPartsBadLowPitch = 7262,
    stopPartsBadHighPitch = 7263,
    stopPartsBadReferencePitch = 7264,
    stopPartsBadInterval = 7265,  // for "u"; "d", "r" and "R" have the next three numbers
    stopPartsSyntax = 7269,
    stopPartsLineTooLong = 7286,
    stopPartsNone = 7287,
    stopPartsNoNaturalNote = 7288,
};

struct PartsFileRec {
    ExerciseTypeEnum Type = ExerciseTypeEnum::pitch;
    double SpeedFactor = 1;
    /// Never empty. Each has its `RandomPitch` drawn.
    std::vector<ExercisePartRec> Parts;
};

/// Throws FormatError.
PartsFileRec ReadExerciseParts(std::string_view text, int noteCount);

std::string_view ExerciseTypeKeyword(ExerciseTypeEnum type);

/// The half steps between two notes that a part's `IntervalCode` asks for; where it leaves the direction open, one is
/// drawn. Empty when the notes stay as they are.
std::optional<int> DrawInterval(int intervalCode);

bool IsBlackKey(int pitch);

}  // namespace sonavo
