#include <gtest/gtest.h>

#include <cmath>

#include "base/Units.h"
#include "engine/Options.h"
#include "engine/Pitch.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "screens/score/RunStatistics.h"

namespace sonavo {
namespace {

constexpr int rest = -1;
constexpr int eighth = 1;
constexpr int quarter = 3;
constexpr int half = 7;

/// At tempo 60.
class RunStatisticsTest : public testing::Test {
protected:
    RunStatisticsTest() {
        Tables.NoteCount = Timeline.MelodyCursor = 0;
        Tables.Notes[0] = {};
        Options.WaitTillHit = false;
    }

    NoteRec& Append(int pitch, double length, bool played = true) {
        NoteRec& note = Tables.Notes[Tables.NoteCount++];
        note.Letter = pitch == rest ? restLetter : 'A';
        note.RawStaffPos = pitch == rest ? 0 : PitchToStaffPosition(pitch);
        note.PlayedAtMs = played ? note.StartMs : notPlayed;
        if (played) Timeline.MelodyCursor = Tables.NoteCount;
        Tables.Notes[Tables.NoteCount] = {};
        Tables.Notes[Tables.NoteCount].BeatPos = note.BeatPos + length;
        Tables.Notes[Tables.NoteCount].StartMs =
            static_cast<int>(Tables.Notes[Tables.NoteCount].BeatPos * 1000 / quarterNoteLength);
        return note;
    }

    void AppendClapped(double length, int errorMs) {
        NoteRec& note = Append(pitchA4, length);
        note.OnsetPeak = 20000;
        note.OnsetPeakSample = (note.StartMs + errorMs) * sampleRate / 1000;
    }

    UserRec user_;
};

TEST_F(RunStatisticsTest, CountsOnlyTheNotesThatWerePlayedBeforeStop) {
    Song.ExerciseType = ExerciseTypeEnum::song;
    Append(rest, 16);
    Append(pitchA4, 16);
    Append(pitchC4, 16, false);
    // A tick every 100 ms: ten fall into the rest, five into the note.
    Timeline.TickIndex = 15;
    for (int tick = 0; tick < Timeline.TickIndex; ++tick) Analysis.TickTimeMs[tick] = 100 * (tick + 1);
    const double sung[] = {440, 440, 500, 880, pitchTooQuiet};
    std::ranges::copy(sung, Analysis.TickFrequency.begin() + 10);
    Analysis.TickPitchVerdict.fill(verdictNone);
    Analysis.TickPitchVerdict[10] = Analysis.TickPitchVerdict[11] = verdictOk;

    AddRunToStatistics(user_);

    const PitchStatRec& a4 = user_.PitchStats[pitchA4];
    EXPECT_EQ(a4.Presentations, 1);
    EXPECT_EQ(a4.SamplesObserved, 5);
    EXPECT_EQ(a4.Hits, 2);
    EXPECT_EQ(a4.SamplesRespected, 3);
    EXPECT_DOUBLE_EQ(a4.SumFreq, 1380);
    EXPECT_DOUBLE_EQ(a4.SumLogFreq, std::log(440.0 * 440 * 500));
    EXPECT_EQ(user_.PitchStats[pitchC4].Presentations, 0);
}

TEST_F(RunStatisticsTest, ALengthIsJudgedByTheClapThatEndsIt) {
    Song.ExerciseType = ExerciseTypeEnum::rhythm;
    AppendClapped(16, 0);
    AppendClapped(16, 100);
    AppendClapped(16, -200);
    AppendClapped(32, 300);
    Append(rest, 8);
    AppendClapped(16, 50);
    Append(pitchA4, 16, false);

    AddRunToStatistics(user_);

    const TimingStatRec& quarters = user_.DurationStats[quarter].Note;
    EXPECT_EQ(quarters.Presentations, 3);
    EXPECT_EQ(quarters.Hits, 1);
    EXPECT_EQ(quarters.Taken, 2);
    EXPECT_NEAR(quarters.ErrSum, -100, 0.1);
    EXPECT_NEAR(quarters.ErrSumSq, 50'000, 20);
    EXPECT_EQ(user_.DurationStats[half].Note.Presentations, 0);
    EXPECT_EQ(user_.DurationStats[eighth].Rest.Hits, 1);
}

TEST_F(RunStatisticsTest, ABrokenRestIsNotTimedAndATripletIsNotCounted) {
    Song.ExerciseType = ExerciseTypeEnum::rhythm;
    Append(rest, 16).MiddlePeak = 9000;
    for (int i = 0; i < 3; ++i) AppendClapped(16.0 / 3, 0);
    AppendClapped(16, 0);

    AddRunToStatistics(user_);

    EXPECT_EQ(user_.DurationStats[quarter].Rest.AfterMaximas, 1);
    EXPECT_EQ(user_.DurationStats[quarter].Rest.Taken, 0);
    for (const DurationStatRec& length : user_.DurationStats) EXPECT_EQ(length.Note.Presentations, 0);
}

}  // namespace
}  // namespace sonavo
