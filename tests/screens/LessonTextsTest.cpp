#include <gmock/gmock.h>

#include "content/Catalogue.h"
#include "screens/lesson/LessonTexts.h"

namespace sonavo {
namespace {

using testing::ElementsAre;

void ExpectFits(const TextLines& lines, std::size_t mostLines) {
    EXPECT_GE(lines.size(), 1u);
    EXPECT_LE(lines.size(), mostLines);
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 86u) << line;
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("available yet")));
    }
}

TEST(LessonTextsTest, EveryLessonHasTextsThatFitTheirPanels) {
    for (int lesson = 1; lesson <= lastLesson; ++lesson) {
        SCOPED_TRACE(lesson);
        ExpectFits(LessonIntroductionText(lesson), 15);
        ExpectFits(LessonDescription(lesson), 12);
        ExpectFits(DescribeLessonSample(lesson).Lines, 2);
    }
}

TEST(LessonTextsTest, IntervalLessonsNameTheirSizeAndTask) {
    EXPECT_THAT(LessonIntroductionText(51), ElementsAre("1 Semitone down from the starting note."));
    EXPECT_THAT(LessonIntroductionText(56), ElementsAre("3 Semitones up from the starting note."));
    EXPECT_THAT(LessonIntroductionText(115), ElementsAre("12 Semitones up or down given a random reference note."));
    EXPECT_THAT(LessonDescription(50),
                ElementsAre("Interval / ear training: Going up 1 semitone from the starting note"));
    EXPECT_THAT(LessonDescription(48), ElementsAre("Interval / ear training:  Going up or down 2 semitones given ",
                                                   "the fixed reference note La."));
}

TEST(LessonTextsTest, ClementineIsNotRestartedBeforeItsEnd) { EXPECT_EQ(DescribeLessonSample(28).LengthMs, 29'000); }

}  // namespace
}  // namespace sonavo
