#include "ContentTest.h"
#include "content/PartsFile.h"

namespace sonavo {
namespace {

constexpr int noteCount = 16;

PartsFileRec ReadLines(const std::string& lines) { return ReadExerciseParts("Pitch\n1\n" + lines, noteCount); }

TEST(PartsFile, ReadsPartsUpToTheFirstOtherLine) {
    const PartsFileRec file = ReadExerciseParts(
        "IntervalLast\n4.5\n0; 7; f; 27;\\\n39; a; 36; n.\n 8 ;\t11; s; 20-30; x; 40; u 2.\n12;15;h;1;2;r;0;R "
        "12.\n\n0;x",
        noteCount);
    EXPECT_EQ(file.Type, ExerciseTypeEnum::intervalLast);
    EXPECT_EQ(file.SpeedFactor, 4.5);
    const auto fields = [](const ExercisePartRec& part) {
        return Row(std::array{part.First, part.Last, static_cast<int>(part.Order), part.LowPitch, part.HighPitch,
                              part.RefMode, part.ReferencePitch, part.IntervalCode, static_cast<int>(part.State)},
                   std::identity()) +
               ",";
    };
    EXPECT_EQ(Row(file.Parts, fields), "0 7 0 27 39 0 36 0 5, 8 11 1 20 30 3 40 5 5, 12 15 4 1 2 4 0 50 9,");
}

TEST(PartsFile, IntervalsAreWhatTheirLettersSay) {
    const std::pair<std::string, std::set<std::optional<int>>> cases[] = {
        {"n", {std::nullopt}}, {"d 0", {0}}, {"u 12", {12}}, {"d 1", {-1}}, {"r3", {-3, 3}}, {"R 5", {std::nullopt}}};
    for (const auto& [text, expected] : cases) {
        const int code = ReadLines("0;1;f;27;39;a;36;" + text + ".").Parts[0].IntervalCode;
        std::set<std::optional<int>> drawn;
        for (int draw = 0; draw < 40; ++draw) drawn.insert(DrawInterval(code));
        EXPECT_EQ(drawn, expected) << text;
    }
}

TEST(PartsFile, TheRandomPitchOfNaturalsIsAWhiteKey) {
    std::set<int> drawn;
    for (int draw = 0; draw < 100; ++draw) drawn.insert(ReadLines("0;7;c;27;33;a;36;n.").Parts[0].RandomPitch);
    EXPECT_THAT(drawn, testing::ElementsAre(27, 29, 31, 32));
}

TEST(PartsFile, EachMistakeHasItsStop) {
    const std::string part = "0; 3; f; 27; 39; a; 36; n.\n";
    const auto repeated = [&](int count) {
        std::string text;
        while (count-- > 0) text += part;
        return text;
    };
    const std::pair<std::string, int> cases[] = {
        {part + "5; 7; f; 27; 39; a; 36; n.", 7258},
        {"1; 7; f; 27; 39; a; 36; n.", 7258},
        {repeated(1024), 0},
        {repeated(1025), 7260},
        {"0; 16; f; 27; 39; a; 36; n.", 7261},
        {"0; 7; f; 40000; 39; a; 36; n.", 7262},
        {"0; 7; f; 27; 52; a; 36; n.", 7263},
        {"0; 7; f; 27; 39; a; 51; n.", 7264},
        {"0; 7; f; 27; 39; a; 36; u 13.", 7265},
        {"0; 7; f; 27; 39; a; 36; R 13.", 7268},
        {"0; 7; f; 27; 39; a; 36; n", 7269},
        {"0; 7; f; 27; 39; a; 36; x.", 7269},
        {"0; 7; q; 27; 39; a; 36; n.", 7269},
        {"0" + std::string(1000, ' ') + part, stopPartsLineTooLong},
        {"% none", stopPartsNone},
        {"0; 7; c; 28; 28; a; 36; n.", stopPartsNoNaturalNote},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(RefusalOf([&] { ReadLines(testCase.first); }), testCase.second) << testCase.first.substr(0, 60);
    }
    const std::pair<std::string, int> headings[] = {
        {"Pitch \n1\n", 7254}, {"Song\n4.6\n", 7256}, {"Song\n0.05\n", 7256}, {"Song\n0.1\n", 0}};
    for (const auto& heading : headings) {
        EXPECT_EQ(RefusalOf([&] { ReadExerciseParts(heading.first + part, noteCount); }), heading.second);
    }
}

}  // namespace
}  // namespace sonavo
