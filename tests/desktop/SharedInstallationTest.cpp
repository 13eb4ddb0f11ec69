// One installation that a family shares: accounts that own nothing of it import over each other's songs, and a second
// program started on it beside a running one keeps away from it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "base/Paths.h"
#include "content/Catalogue.h"
#include "content/import/FavoriteImport.h"
#include "support/TestMidi.h"
#include "support/desktop/Learner.h"
#include "users/Users.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// Ids that no account or file of a computer has.
constexpr uid_t firstAccountId = 64001, secondAccountId = 64002;

constexpr const char* onlyRootChangesAccount =
    "Only root can start the program as an account that owns nothing of the bundle, and these tests run as another.";

uid_t OwnerOf(const Path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_uid : 0;
}

/// A song as bands write them: a melody among chords, a bass line and drums, each on a track and a channel of its own,
/// after a track of tempo and meter. Four beats a bar at 120 a minute; the melody walks along `tune`.
Bytes BandSong(std::initializer_list<uint8_t> tune, int noteLength, int bars) {
    constexpr int bar = 4 * testQuarter;
    constexpr uint8_t chordChannel = 1, bassChannel = 2;
    TestTrack conductor, melody, chords, bass, drums;
    conductor.Text(0, metaTrackName, "Band").Tempo(120).Meter(4, 2);
    melody.Text(0, metaTrackName, "Melody");
    chords.Text(0, metaTrackName, "Piano");
    bass.Text(0, metaTrackName, "Bass");
    drums.Text(0, metaTrackName, "Drums");
    const std::vector<uint8_t> pitches(tune);
    for (int start = 0, note = 0; start < bars * bar; start += noteLength, ++note) {
        melody.Note(start, noteLength, pitches[note % pitches.size()], 90);
    }
    for (int start = 0; start < bars * bar; start += bar) {
        // C major and F major by turns.
        const uint8_t root = start / bar % 2 == 0 ? 48 : 53;
        for (const int step : {0, 4, 7}) chords.Note(start, bar, root + step, 50, chordChannel);
        bass.Note(start, bar / 2, root - 12, 70, bassChannel).Note(start + bar / 2, bar / 2, root - 5, 70, bassChannel);
        for (int beat = 0; beat < 4; ++beat) {
            drums.Note(start + beat * testQuarter, testQuarter / 4, beat % 2 == 0 ? 36 : 38, 100, midiDrumChannel);
        }
    }
    return TestMidi({conductor, melody, chords, bass, drums});
}

/// An entry of the installation: when it was last written, and the bytes of a record.
struct EntryRec {
    fs::file_time_type Written;
    Bytes Content;
    bool operator==(const EntryRec&) const = default;
};

class SharedInstallationTest : public Learner {
protected:
    /// Where the tests cannot start the program as another account, their own stands in for both.
    std::array<std::optional<AccountRec>, 2> Family() {
        if (geteuid() != 0) return {};
        return {desktop.AddAccount(firstAccountId), desktop.AddAccount(secondAccountId)};
    }

    Path PutSong(const std::string& name, const Bytes& midi) const {
        const Path song = fs::absolute(name);
        PutFile(song, midi);
        return song;
    }

    /// A start with the records that first use left: Alto's row on the user list leads to the lesson list.
    void StartAtLessonListAgain(const StartRec& start) {
        StartProgram(start);
        ClickAndPause(260, 188);
    }

    /// Once the import has graded the song, the lesson list follows, and its Exit quits. Returns the maximum stored.
    int AwaitGradeThenExit(const Path& song) {
        const Path accompaniment = LessonFolder(firstFavoriteLesson) / accompanimentFileName;
        Await(
            "the song's grade, or an alert",
            [&] {
                return AlertIsShown() ||
                       (ReadOwnFile(accompaniment, largestMidiFile) == ReadFile(song, largestMidiFile) &&
                        !exists(UngradedNotePath(firstFavoriteLesson)));
            },
            60'000);
        if (AlertIsShown())
            throw std::runtime_error("the import of " + song.filename().native() + " ended in an alert");
        desktop.Click(670, 598);  // the lesson list's Exit, which the import leaves for once the grade is stored
        EXPECT_EQ(desktop.WaitForExit(), 0) << "the lesson list's Exit after the import of " << song.filename();
        EXPECT_THAT(Leftovers(), IsEmpty()) << "after the import of " << song.filename();
        return MaxScore(firstFavoriteLesson);
    }

    /// Notes, drafts and folders set aside, in the folders of the records.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> found;
        for (const Path& folder : {desktop.Resource({}), desktop.Resource("ResourceFiles")}) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename();
                if (name.ends_with(".ungraded") || name.ends_with(".part") || name.find(".old") != std::string::npos) {
                    found.push_back(name);
                }
            }
        }
        return found;
    }

    /// Every entry of the resources with its time of writing, and each record byte for byte.
    std::map<Path, EntryRec> Installation() const {
        std::map<Path, EntryRec> entries;
        const Path records = desktop.Resource("ResourceFiles");
        for (const auto& entry : fs::recursive_directory_iterator(desktop.Resource({}))) {
            const bool isRecord = entry.path().parent_path() == records && entry.is_regular_file();
            entries[entry.path()] = {entry.last_write_time(),
                                     isRecord ? ReadOwnFile(entry.path(), largestInstalledFile).value() : Bytes{}};
        }
        return entries;
    }

    std::vector<std::string> ChangesSince(const std::map<Path, EntryRec>& before) const {
        const std::map<Path, EntryRec> after = Installation();
        std::vector<std::string> changed;
        const auto note = [&](const Path& path, std::string_view change) {
            changed.push_back(path.lexically_relative(desktop.Resource({})).native() + std::string(change));
        };
        for (const auto& [path, entry] : before) {
            if (!after.contains(path)) note(path, " is gone");
            if (after.contains(path) && after.at(path) != entry) note(path, " has changed");
        }
        for (const auto& [path, entry] : after) {
            if (!before.contains(path)) note(path, " is new");
        }
        return changed;
    }

    /// The red frame of the window that a program shows when it cannot start, around its large line and Quit.
    bool StartIsRefused() const {
        const auto isRed = [this](int x, int y) {
            const uint32_t pixel = desktop.Pixel(x, y);
            return pixel >> 16 > 0xA0 && (pixel >> 8 & 0xFF) < 0x50 && (pixel & 0xFF) < 0x50;
        };
        return isRed(250, 370) && isRed(874, 370) && isRed(600, 275) && isRed(600, 460);
    }
};

TEST_F(SharedInstallationTest, AccountsThatOwnNothingOfTheBundleImportEachOverTheOthersSong) {
    if (geteuid() != 0) GTEST_SKIP() << onlyRootChangesAccount;
    const auto [first, second] = Family();
    const Path rising = PutSong("rising.mid", BandSong({60, 62, 64, 65, 67, 65, 64, 62}, testQuarter, 12));
    const Path falling = PutSong("falling.mid", BandSong({72, 71, 69, 67, 65, 64}, 2 * testQuarter, 16));

    StartAtLessonList({.Account = first});
    ASSERT_EQ(OwnerOf(desktop.Resource("ResourceFiles/UsersFile")), firstAccountId) << "first use by the account";
    StartImport(rising);
    const int risingMax = AwaitGradeThenExit(rising);
    EXPECT_NE(risingMax, emptyFavoriteMax);

    // The list opens at the page of the import, Alto's last lesson.
    StartAtLessonListAgain({.Account = second});
    EXPECT_EQ(MaxScore(firstFavoriteLesson), risingMax) << "a start by the other account";
    StartImportOnItsPage(falling);
    const int fallingMax = AwaitGradeThenExit(falling);
    EXPECT_EQ(OwnerOf(LessonFolder(firstFavoriteLesson)), secondAccountId) << "the import by the other account";
    ASSERT_NE(fallingMax, risingMax) << "the two songs have maxima of their own";
    EXPECT_NE(fallingMax, emptyFavoriteMax);

    StartAtLessonListAgain({.Account = first});
    EXPECT_EQ(MaxScore(firstFavoriteLesson), fallingMax) << "a start by the other account";
    StartImportOnItsPage(rising);
    EXPECT_EQ(AwaitGradeThenExit(rising), risingMax);
}

// Only one program keeps the records in memory; a second would save its own copy of them over the first one's.
TEST_F(SharedInstallationTest, ASecondProgramBesideARunningOneTouchesNoFileAndTheFirstKeepsTheRecords) {
    const auto [first, second] = Family();
    StartAtUserListThroughFirstUse({.Account = first});
    const auto before = Installation();

    StartProgram({.Program = ProgramEnum::second, .Account = second});
    EXPECT_THAT(ChangesSince(before), IsEmpty()) << "while the second program runs";
    ASSERT_TRUE(StartIsRefused()) << "the second program's alert";
    desktop.Click(300, 426, ProgramEnum::second);  // its Quit, on top of the first program's window
    EXPECT_EQ(desktop.WaitForExit(10'000, ProgramEnum::second), 0);
    EXPECT_THAT(ChangesSince(before), IsEmpty()) << "once the second program has quit";

    ClickAndPause(260, 368);  // the new user's name, on the first program's user list
    desktop.Type("Bob\n\n");
    const auto bobsRow = [] {
        LoadUsersFile();
        return std::ranges::find(UserTable, "Bob", &UserRec::Name) - UserTable.begin();
    };
    Await("Bob in the users file", [&] { return bobsRow() < std::ssize(UserTable); });
    desktop.KillProgram();

    // A killed program keeps nobody out.
    StartProgram({.Account = second});
    ClickAndPause(260, 188 + 22 * static_cast<int>(bobsRow()));
    desktop.Click(670, 598);  // the lesson list's Exit
    EXPECT_EQ(desktop.WaitForExit(), 0) << "Bob's row on the user list leads to the lesson list";
}

}  // namespace
}  // namespace sonavo
