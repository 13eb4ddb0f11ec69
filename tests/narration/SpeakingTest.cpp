#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Units.h"
#include "narration/Fitting.h"

namespace sonavo::tools {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

TEST(Clips, HaveTimeUntilTheVoiceIsNextUsed) {
    const NarrationCueRec cues[] = {
        {10, 29, "Hello", At(0, 0), {5, 8, 18}, Down(0, 0, 40), {"Hi,|", "how are", "you?"}},
        {30, 49, clipNone, At(0, 0)},
        {.FirstStep = 50, .LastStep = 99, .Clip = "Good", .Lines = {"Good"}},
    };
    const NarrationCueRec branch[] = {
        {.FirstStep = 0, .LastStep = 19, .Clip = "Good", .Words = "good!"},
        {20, 99, clipStop},
    };
    Problems problems;
    const std::vector<SpokenClipRec> clips = CollectClips({cues, branch}, problems);

    EXPECT_THAT(problems, ElementsAre());
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_THAT(clips[0].Phrases, ElementsAre(FieldsAre("Hi,", 0, 5, 8), FieldsAre("how are you?", 8, 18, 40)));
    EXPECT_THAT(clips[1].Phrases, ElementsAre(FieldsAre("Good", 0, 0, 20)));
}

TEST(Clips, FaultsOfATableAreNamed) {
    const NarrationCueRec first{.FirstStep = 0, .LastStep = 9, .Clip = "Yes", .Words = "Yes"};
    const std::pair<NarrationCueRec, std::string> cases[] = {
        {{9, 20}, "out of order"},
        {{10, 20, clipNone, {}, {}, Down(0, 0, 49, 30, 0), {"Sixsix"}}, "does not fit"},
        {{10, 20, clipNone, {}, {}, Down(0, 0, 99, 30, 0), {"Two", "lines"}}, "does not fit"},
        {{10, 20, "Two", {}, {3, 5, 8}, {}, {"One phrase"}}, "one phrase for each"},
        {{10, 20, "Mute"}, "one phrase for each"},
        {{.FirstStep = 10, .LastStep = 20, .Clip = "Yes", .Words = "No"}, "differ in its words"},
    };
    for (const auto& [second, problem] : cases) {
        const NarrationCueRec cues[] = {first, second};
        Problems problems;
        CollectClips({cues}, problems);
        EXPECT_THAT(problems, ElementsAre(HasSubstr(problem)));
    }
}

TEST(Fitting, FillsTheTalkingTimeAndReportsWhatCannotFit) {
    const std::string words = "The notes move along on a steady beat.";
    const SpokenClipRec clips[] = {{"Fits", {{words, 0, 42, 60}, {words, 60, 108, 130}}},
                                   {"Long", {{words, 0, 0, 25}}}};
    const std::vector<SpokenPhraseRec> spoken = SpeakFitted(clips);

    ASSERT_EQ(spoken.size(), 3u);
    EXPECT_NEAR(spoken[0].End(), 42, 2);
    EXPECT_NEAR(spoken[1].End(), 108, 2);
    EXPECT_NEAR(Seconds(JoinPhrases(std::span(spoken).first(2))) * 1000 / tickMs, 108, 2);
    EXPECT_TRUE(spoken[2].IsCutOff());
    EXPECT_DOUBLE_EQ(spoken[2].Rate, 1.2);
}

}  // namespace
}  // namespace sonavo::tools
