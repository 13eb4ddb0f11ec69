#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/notation/AbcFields.h"
#include "content/notation/AbcReader.h"
#include "content/notation/AbcTokens.h"
#include "content/notation/TextScanner.h"
#include "course/Course.h"
#include "engine/Pitch.h"
#include "engine/View.h"
#include "frame/Text.h"
#include "scoreview/NotationTextures.h"

namespace sonavo {
namespace {

constexpr int pitchC4 = 27;
constexpr int pitchC6 = 51;
constexpr int saintsLesson = 24;

void ForEachExercise(const std::function<void(int lesson)>& check) {
    for (const int lesson : Exercises()) {
        SCOPED_TRACE(LessonTitles[lesson]);
        LoadBuiltLesson(lesson);
        check(lesson);
    }
}

/// The room that all bar lines so far take, by the position of each.
std::map<double, int> BarLines(std::span<const NoteRec> track) {
    std::map<double, int> barLines;
    for (const NoteRec& element : track) {
        if (element.BarLine != barNone) barLines[element.BeatPos] = element.SpacingMs;
    }
    return barLines;
}

TEST(NotationTest, EveryLessonLoadsForEveryVoiceAndLiesInItsRange) {
    for (int lesson = 1; lesson <= lastIntervalLesson; ++lesson) {
        for (const TessituraEnum tessitura : allTessituras) {
            SCOPED_TRACE(LessonTitles[lesson]);
            LoadBuiltLesson(lesson, tessitura);
            EXPECT_EQ(LoadedParts().back().Last, Tables.NoteCount - 1);
            for (const NoteRec& note : LoadedMelody()) {
                EXPECT_THAT(glyphDurations, testing::Contains(note.Duration));
                if (note.IsRest()) continue;
                const int written = note.Pitch + OctavesBelowWritten(tessitura) * halfStepsPerOctave;
                EXPECT_TRUE(written >= pitchC4 && written <= pitchC6) << written;
            }
        }
    }
}

TEST(NotationTest, BarsAddUpAndTheChordsKeepStep) {
    ForEachExercise([](int) {
        const int barLength = Song.MeterNumerator * wholeNoteLength / Song.MeterDenominator;
        const std::map<double, int> barLines = BarLines(LoadedMelody());
        int due = barLength - Song.Anacrusis;
        for (const auto& [position, room] : barLines) {
            EXPECT_EQ(position, due);
            due += barLength;
        }
        // The last bar leaves room for the upbeat.
        EXPECT_EQ(Tables.Notes[Tables.NoteCount].BeatPos, due - (Song.Anacrusis > 0 ? barLength - Song.Anacrusis : 0));

        std::map<double, int> roomByPosition;
        for (const NoteRec& chord : std::span(Tables.Chords).first(Tables.ChordCount))
            roomByPosition[chord.BeatPos] = chord.SpacingMs;
        EXPECT_THAT(roomByPosition, testing::IsSupersetOf(barLines));
    });
}

TEST(NotationTest, EverySongEndsWithItsBarLine) {
    ForEachExercise([](int) { EXPECT_NE(Tables.Notes[Tables.NoteCount].BarLine, barNone); });
}

/// The lesson that introduces flags keeps them; beams come later in the course.
constexpr int flagsLesson = 12;

TEST(NotationTest, EighthsThatShareABeatAreBeamed) {
    constexpr int eighth = quarterNoteLength / 2;
    ForEachExercise([](int lesson) {
        if (lesson == flagsLesson || Song.MeterDenominator != 4) return;
        for (int index = 0; index + 1 < Tables.NoteCount; ++index) {
            const NoteRec& note = Tables.Notes[index];
            const NoteRec& next = Tables.Notes[index + 1];
            const bool onBeat = static_cast<int>(note.BeatPos + Song.Anacrusis) % quarterNoteLength == 0;
            const bool pair = note.Duration == eighth && next.Duration == eighth;
            if (!onBeat || !pair || note.IsRest() || next.IsRest() || next.BarLine != barNone) continue;
            EXPECT_NE(note.BeamState, beamNone) << "note " << index;
        }
    });
}

/// A random lesson's chord row names each note instead (see the test of random lessons).
TEST(NotationTest, AChordIsNamedWhereTheHarmonyChangesAndStruckAtEveryStrum) {
    ForEachExercise([](int) {
        if (LoadedLessonIsRandom()) return;
        std::string named;
        int names = 0;
        for (const NoteRec& chord : std::span(Tables.Chords).first(Tables.ChordCount)) {
            if (!chord.ChordText.empty()) {
                EXPECT_NE(chord.ChordText, named) << "at " << chord.BeatPos;
                named = chord.ChordText;
                ++names;
            }
            if (!named.empty()) {
                EXPECT_NE(chord.ChordSound, noSound) << "at " << chord.BeatPos;
            }
        }
        EXPECT_GT(names, 0);
    });
    LoadBuiltLesson(saintsLesson);
    std::string names;
    int strums = 0;
    for (const NoteRec& chord : std::span(Tables.Chords).first(Tables.ChordCount)) {
        names += chord.ChordText.empty() ? "" : chord.ChordText + " ";
        strums += chord.ChordSound != noSound;
    }
    EXPECT_EQ(names, "C G7 C C7 F C G7 C ");
    EXPECT_EQ(strums, 31);
}

TEST(NotationTest, ADynamicIsMarkedOnlyWhereItChanges) {
    ForEachExercise([](int) {
        char before = ' ';
        for (const NoteRec& note : LoadedMelody()) {
            if (note.IsRest()) continue;
            if (note.Dynamic != ' ') {
                EXPECT_NE(note.Dynamic, before) << "at " << note.BeatPos;
            }
            before = note.Dynamic == ' ' ? before : note.Dynamic;
        }
    });
}

TEST(NotationTest, EachSungNoteHasOneSyllableThatEndsBeforeTheNext) {
    ForEachExercise([](int lesson) {
        if (Song.ExerciseType == ExerciseTypeEnum::rhythm) return;
        for (int index = 0; index < Tables.NoteCount; ++index) {
            const NoteRec& note = Tables.Notes[index];
            if (note.IsRest()) continue;
            const bool held = note.SlurMark == markInner || note.SlurMark == markLast;
            EXPECT_NE(note.Lyric, "") << "note " << index;
            EXPECT_EQ(note.Lyric == "_", held) << "note " << index;
            const int roomMs = note.LengthMs + BarSpacing(Tables.Notes[index + 1].BarLine);
            EXPECT_LT(note.Lyric.size() * characterWidth, roomMs * View.PxPerMs) << note.Lyric;
        }

        // A syllable too many would be overwritten by the next line, and leave no trace in the song.
        const std::string file = *ReadTextFile(NotationFolder(lesson) / notesFileName, largestLessonText);
        std::size_t syllables = 0;
        for (std::string_view text = file; !text.empty();) {
            const AbcLineRec line = ClassifyAbcLine(TakeLine(text));
            if (line.Field == 'w') syllables += SplitSyllables(line.Text.substr(0, line.Text.find('\n'))).size();
        }
        EXPECT_EQ(syllables, Tables.NoteCount - std::ranges::count_if(LoadedMelody(), &NoteRec::IsRest));
    });
}

TEST(NotationTest, RandomLessonsDifferFromRunToRunAndTheirChordsFollow) {
    std::set<int> random;
    ForEachExercise([&](int lesson) {
        const std::vector<NoteRec> before(LoadedMelody().begin(), LoadedMelody().end());
        LoadBuiltLesson(lesson);
        if (std::ranges::equal(before, LoadedMelody(), {}, &NoteRec::Pitch, &NoteRec::Pitch)) return;
        random.insert(lesson);
        ASSERT_EQ(Tables.ChordCount, Tables.NoteCount);
        for (int index = 0; index < Tables.NoteCount; ++index) {
            EXPECT_EQ(Tables.Chords[index].ChordSound, TransposeChord(chordC, Tables.Notes[index].Pitch - pitchC4));
        }
    });
    std::set<int> expected{5, 9, 14, 15, 17, 19};
    for (int lesson = firstIntervalLesson; lesson <= lastIntervalLesson; ++lesson) expected.insert(lesson);
    EXPECT_EQ(random, expected);
}

TEST(NotationTest, IntervalLessonsAskWhatTheirTitlesSay) {
    for (int lesson = firstIntervalLesson; lesson <= lastIntervalLesson; ++lesson) {
        const std::string& title = LessonTitles[lesson];
        SCOPED_TRACE(title);
        const auto says = [&](std::string_view words) { return title.find(words) != std::string::npos; };
        const int size = std::stoi(title.substr(title.find(' ')));
        std::set<int> expected;
        if (!says("Down")) expected.insert(size);
        if (!says("Up")) expected.insert(-size);

        LoadBuiltLesson(lesson);
        std::set<int> steps;
        for (const ExercisePartRec& part : LoadedParts()) {
            steps.insert(Tables.Notes[part.Last].Pitch - Tables.Notes[part.First].Pitch);
            EXPECT_EQ(Tables.Notes[part.First].Hidden, says("(Last)"));
            EXPECT_EQ(Tables.Notes[part.Last].Hidden, !says("("));
        }
        EXPECT_EQ(steps, expected);
    }
}

TEST(NotationTest, TheFavoritesAreReadyAndEmpty) {
    ResourceDir = BuiltResources();
    EXPECT_TRUE(FileSize(LessonFolder(loadFavoriteLesson) / emptySampleFileName));
    for (int lesson = firstFavoriteLesson; lesson <= lastLesson; ++lesson) {
        EXPECT_TRUE(std::filesystem::is_empty(LessonFolder(lesson)));
    }
}

}  // namespace
}  // namespace sonavo
