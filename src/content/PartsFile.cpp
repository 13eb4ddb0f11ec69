#include "content/PartsFile.h"

#include <algorithm>

#include "base/Random.h"
#include "base/ShortString.h"
#include "content/notation/TextScanner.h"
#include "engine/Pitch.h"

namespace sonavo {
namespace {

constexpr int maxHighPitch = 51;
constexpr int maxReferencePitch = 50;

// The interval codes: unison, then up, down and either way for each size, then the sizes of "R".
constexpr int intervalUnison = 1;
constexpr int intervalFirstUp = 2;
constexpr int intervalStoredOnly = 38;
enum DirectionEnum { directionUp, directionDown, directionEither, directionCount };

struct KeywordRec {
    std::string_view Text;
    ExerciseTypeEnum Type;
};

constexpr KeywordRec keywords[] = {
    {"Pitch", ExerciseTypeEnum::pitch},
    {"Rhythm", ExerciseTypeEnum::rhythm},
    {"Loudness", ExerciseTypeEnum::loudness},
    {"NoteOk", ExerciseTypeEnum::noteOk},
    {"Song", ExerciseTypeEnum::song},
    {"IntervalFirst", ExerciseTypeEnum::intervalFirst},
    {"IntervalLast", ExerciseTypeEnum::intervalLast},
    {"NameInterval", ExerciseTypeEnum::nameInterval},
    {"LeftOrRight", ExerciseTypeEnum::leftOrRight},
    {"HowManyNotes", ExerciseTypeEnum::howManyNotes},
    {"WhichNote", ExerciseTypeEnum::whichNote},
    {"NoteInChord", ExerciseTypeEnum::noteInChord},
    {"SingleChordNote", ExerciseTypeEnum::singleChordNote},
    {"EarTraining", ExerciseTypeEnum::earTraining},
    {"Triad", ExerciseTypeEnum::triad},
    {"SeventhChord", ExerciseTypeEnum::seventhChord},
    {"MoveNotes", ExerciseTypeEnum::moveNotes},
    {"LearningBox", ExerciseTypeEnum::learningBox},
    {"SingleNoteRecognition", ExerciseTypeEnum::singleNoteRecognition},
    {"IntervalRecognition", ExerciseTypeEnum::intervalRecognition},
    {"SamePitchExercise", ExerciseTypeEnum::samePitchExercise},
    {"AbsolutePitchTest", ExerciseTypeEnum::absolutePitchTest},
    {"PitchGridTest", ExerciseTypeEnum::pitchGridTest},
};

void Require(bool condition, int stopNumber) {
    if (!condition) throw FormatError{stopNumber};
}

/// The fields of a part line. A wrong separator or letter is only noted, so that a wrong number is reported first.
class PartLine {
public:
    explicit PartLine(std::string_view line) : scanner_(line) {}

    bool WellFormed() const { return wellFormed_; }

    char Peek() {
        scanner_.SkipSpace();
        return scanner_.Peek();
    }

    char Take() {
        scanner_.SkipSpace();
        return scanner_.Take();
    }

    int Number() {
        scanner_.SkipSpace();
        return scanner_.ReadNumber();
    }

    /// Takes one character and returns its place among those allowed.
    int Expect(std::string_view allowed) {
        const std::size_t place = allowed.find(Take());
        wellFormed_ &= place != std::string_view::npos;
        return place == std::string_view::npos ? 0 : static_cast<int>(place);
    }

private:
    TextScanner scanner_;
    bool wellFormed_ = true;
};

int ReadIntervalCode(PartLine& line) {
    const int direction = line.Expect("nudrR") - 1;
    if (direction < 0) return intervalNone;
    const int size = line.Number();
    Require(size <= halfStepsPerOctave, stopPartsBadInterval + direction);
    if (size == 0) return intervalUnison;
    if (direction > directionEither) return intervalStoredOnly + size;
    return intervalFirstUp + (size - 1) * directionCount + direction;
}

int DrawRandomPitch(const ExercisePartRec& part) {
    std::vector<int> choices;
    for (int pitch = part.LowPitch; pitch <= part.HighPitch; ++pitch) {
        if (part.Order != PartOrderEnum::randomNaturals || !IsBlackKey(pitch)) choices.push_back(pitch);
    }
    Require(!choices.empty(), stopPartsNoNaturalNote);
    return choices[RandomInt(static_cast<int>(choices.size()))];
}

ExercisePartRec ReadPart(PartLine line, const std::vector<ExercisePartRec>& earlier, int noteCount) {
    ExercisePartRec part;
    part.First = line.Number();
    Require(part.First == 0 || (!earlier.empty() && part.First == earlier.back().Last + 1), stopPartsGap);
    Require(part.First <= noteCount, stopPartsFirstBeyondSong);
    Require(std::ssize(earlier) < maxExerciseParts, stopPartsTooMany);
    line.Expect(";");
    part.Last = line.Number();
    Require(part.Last < noteCount, stopPartsLastBeyondSong);
    line.Expect(";");
    part.Order = static_cast<PartOrderEnum>(line.Expect("fscrh"));
    line.Expect(";");
    part.LowPitch = line.Number();
    line.Take();  // Any one character stands between the two pitches.
    part.HighPitch = line.Number();
    Require(part.HighPitch <= maxHighPitch, stopPartsBadHighPitch);
    line.Expect(";");
    part.RefMode = line.Expect("abcxr");
    line.Expect(";");
    part.ReferencePitch = line.Number();
    Require(part.ReferencePitch <= maxReferencePitch, stopPartsBadReferencePitch);
    line.Expect(";");
    part.IntervalCode = ReadIntervalCode(line);
    line.Expect(".");
    Require(line.WellFormed(), stopPartsSyntax);
    Require(part.LowPitch <= part.HighPitch, stopPartsBadLowPitch);
    part.RandomPitch = DrawRandomPitch(part);
    return part;
}

}  // namespace

PartsFileRec ReadExerciseParts(std::string_view text, int noteCount) {
    const auto keyword = std::ranges::find(keywords, TakeLine(text), &KeywordRec::Text);
    Require(keyword != std::end(keywords), stopPartsUnknownType);
    PartsFileRec file{.Type = keyword->Type, .SpeedFactor = ShortStrToReal(TakeLine(text))};
    Require(file.SpeedFactor >= minSpeedFactor && file.SpeedFactor <= maxSpeedFactor, stopPartsBadSpeedFactor);
    while (!text.empty()) {
        const std::string line = TakeLogicalLine(text);
        if (!IsDigit(PartLine(line).Peek())) break;
        Require(line.size() <= maxLineLength, stopPartsLineTooLong);
        file.Parts.push_back(ReadPart(PartLine(line), file.Parts, noteCount));
    }
    Require(!file.Parts.empty(), stopPartsNone);
    file.Parts.back().State = partLast;
    return file;
}

std::string_view ExerciseTypeKeyword(ExerciseTypeEnum type) {
    return std::ranges::find(keywords, type, &KeywordRec::Type)->Text;
}

std::optional<int> DrawInterval(int intervalCode) {
    if (intervalCode == intervalNone || intervalCode >= intervalStoredOnly) return std::nullopt;
    if (intervalCode == intervalUnison) return 0;
    const int size = (intervalCode - intervalFirstUp) / directionCount + 1;
    int direction = (intervalCode - intervalFirstUp) % directionCount;
    if (direction == directionEither) direction = RandomInt(2);
    return direction == directionUp ? size : -size;
}

bool IsBlackKey(int pitch) { return PitchToStaffPosition(pitch) % staffStep != 0; }

}  // namespace sonavo
