#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <map>

#include "app/Start.h"
#include "base/Wave.h"
#include "content/Catalogue.h"
#include "content/import/FavoriteImport.h"
#include "support/program/ProgramTest.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;

using testing::ExitedWithCode;
using testing::HasSubstr;
using StartupTest = ProgramTest;

using FileIdentities = std::map<Path, std::pair<ino_t, std::string>>;

/// Each file, folder and link below the folder, by its inode and content, so that a file replaced even by the same
/// bytes shows.
FileIdentities FilesBelow(const Path& folder) {
    FileIdentities files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat status {};
        lstat(entry.path().c_str(), &status);
        std::string content;
        if (entry.is_symlink()) {
            content = fs::read_symlink(entry.path());
        } else if (entry.is_regular_file()) {
            content = *ReadTextFile(entry.path(), largestInstalledFile);
        }
        files[entry.path()] = {status.st_ino, content};
    }
    return files;
}

TEST_F(StartupTest, ShowsItsVersionAndPlaysTheTuneWhileLoading) {
    StartSonavo(Resource("../bin/sonavo").lexically_normal());
    WaitForText("Sonavo version 1.0");
    WaitForScreen(screenFirstUse);
    EXPECT_EQ(scripted::PlayedSounds.size(), 1U);
}

TEST_F(StartupTest, WithoutAMicrophoneItSaysSoAndQuits) {
    scripted::PlugMicrophone(false);
    StartProgram();
    EXPECT_TRUE(Shows("Your sound input device is not supported"));
    EXPECT_EXIT(ClickText("Quit"), ExitedWithCode(0), "");
}

TEST_F(StartupTest, BesideARunningProgramASecondOneTouchesNothingAndQuits) {
    StartAtUserList();
    // The first program in the middle of an import: the note is written, the song's folder is being filled, and a
    // save of the users is under way too.
    const Path favorite = LessonFolder(firstFavoriteLesson);
    PutFile(DraftPath(favorite) / "ABC-Notes.txt", "half a song");
    PutFile(UngradedNotePath(firstFavoriteLesson), "the coming song");
    PutFile(DraftPath(Resource("ResourceFiles/UsersFile")), "half the users");
    PutFile(Resource("ResourceFiles/debug.txt"), "the first program's log\n");
    const auto before = FilesBelow(Resource(""));
    EXPECT_EXIT(
        {
            scripted::SwitchOnNewMachine();
            StartProgram();
            std::cerr << ShownTexts();
            ClickText("Quit");
        },
        ExitedWithCode(0), "Sonavo is already running on this installation");
    EXPECT_THAT(Changes(before, FilesBelow(Resource(""))), testing::IsEmpty());

    // Once the first program has ended, a start clears what it left, as after a kill.
    StartAgainAtLessonList();
    for (const Path& left :
         {DraftPath(favorite), UngradedNotePath(firstFavoriteLesson), DraftPath(Resource("ResourceFiles/UsersFile"))}) {
        EXPECT_FALSE(exists(left)) << left;
    }
    EXPECT_THAT(*ReadTextFile(Resource("ResourceFiles/debug.txt"), largestLog),
                testing::Not(HasSubstr("first program")));
}

TEST_F(StartupTest, AKilledProgramKeepsNobodyOut) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t first = fork();
    if (first == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        StartProgram();
        const char screen = CurrentScreen == screenFirstUse ? 'y' : 'n';
        write(started[1], &screen, 1);
        for (;;) pause();
    }
    close(started[1]);
    char screen = 'n';
    const bool firstStarted = read(started[0], &screen, 1) == 1 && screen == 'y';
    close(started[0]);
    scripted::SwitchOnNewMachine();
    // Nor does the second program look for a microphone.
    scripted::PlugMicrophone(false);
    StartProgram();
    const std::string refused = ShownTexts();
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    ASSERT_TRUE(firstStarted);
    EXPECT_THAT(refused, HasSubstr("Sonavo is already running on this installation"));

    scripted::SwitchOnNewMachine();
    StartProgram();
    EXPECT_EQ(CurrentScreen, screenFirstUse);
}

TEST_F(StartupTest, AnIncompleteBundleHasItsExitCodes) {
    EXPECT_EXIT(StartSonavo(Resource("sonavo")), ExitedWithCode(2), "");
    {
        const UnwritableFolder records(Resource("ResourceFiles"));
        EXPECT_EXIT(StartProgram(), ExitedWithCode(8), "error creating debug File. error =");
    }
    const TemporaryFolder elsewhere;
    std::filesystem::rename(Resource("ResourceFiles"), elsewhere / "ResourceFiles");
    std::filesystem::create_directory_symlink(elsewhere / "ResourceFiles", Resource("ResourceFiles"));
    EXPECT_EXIT(StartProgram(), ExitedWithCode(7), "error assigning debug File. error =");
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere / "ResourceFiles"));
    std::filesystem::remove(Resource("ResourceFiles"));
    EXPECT_EXIT(StartProgram(), ExitedWithCode(7), "error assigning debug File. error =");
}

// Whatever another account leaves at the log's name is replaced, and leads nowhere.
TEST_F(StartupTest, TheLogTakesThePlaceOfWhateverLiesAtItsName) {
    const TemporaryFolder elsewhere;
    PutFile(elsewhere / "private", "the learner's");
    const Path log = Resource("ResourceFiles/debug.txt");
    const std::function<void()> plantings[] = {
        [&] { std::filesystem::create_symlink(elsewhere / "private", log); },
        [&] { std::filesystem::create_symlink(elsewhere / "new", log); },
        [&] { ASSERT_EQ(mkfifo(log.c_str(), 0666), 0); },
        [&] { std::filesystem::create_directory(log); },
    };
    for (const auto& plant : plantings) {
        std::filesystem::remove_all(log);
        plant();
        StartProgram();
        EXPECT_EQ(std::filesystem::symlink_status(log).type(), std::filesystem::file_type::regular);
        EXPECT_EQ(std::filesystem::status(log).permissions(), std::filesystem::perms(0666));
    }
    EXPECT_EQ(ReadTextFile(elsewhere / "private", largestTestText), "the learner's");
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "new"));
    EXPECT_TRUE(std::filesystem::is_directory(log.native() + ".old1"));
}

TEST_F(StartupTest, ABundleDeepDownALongPathKeepsItsRecords) {
    const TemporaryFolder place;
    const Path bundle = place / std::string(200, 'a') / std::string(200, 'b') / "Sonavo";
    LinkResources(bundle / "Resources");
    StartSonavo(bundle / "bin/sonavo");
    WaitForScreen(screenFirstUse);
    Type("Alto\n\n\n");
    WaitForScreen(screenUserSelection);
    EXPECT_EQ(FileSize(bundle / "Resources/ResourceFiles/UsersFile"), 78240U);
}

TEST_F(StartupTest, ADamagedFileGetsItsNumberedStop) {
    using Damage = void (*)(Bytes&);
    const Damage empty = [](Bytes& file) { file.clear(); };
    const Damage halve = [](Bytes& file) { file.resize(file.size() / 2); };
    const Damage spoilMagic = [](Bytes& file) { file[2] = '?'; };
    const Damage spoilLength = [](Bytes& file) { file[8] = '?'; };
    const Damage spoilMiddle = [](Bytes& file) { file[file.size() / 2] ^= 0xFF; };
    const struct {
        const char* File;
        Damage Apply;
        int Stop;
    } cases[] = {
        {"images.prod/Images6", empty, 4254},
        {"images.prod/Images6", spoilMagic, 4263},
        {"images.prod/Images6", spoilLength, 4270},
        {"images.prod/Images6", halve, 4271},
        {"Sounds/HeIsAJollyGoodFellow.ogg", halve, 4029},
        {"Sounds/HeIsAJollyGoodFellow.ogg", spoilMiddle, 4029},
        {"Sounds/countNumClick.wav", spoilMagic, 4005},
        {"Sounds/countNumClick.wav", halve, 4007},
    };
    for (const auto& [name, damage, stop] : cases) {
        const Bytes sound = *ReadFile(Resource(name), largestInstalledFile);
        Bytes damaged = sound;
        damage(damaged);
        PutFile(Resource(name), damaged);
        EXPECT_EXIT(StartProgram(), ExitedWithCode(stop % 250), "") << stop;
        EXPECT_THAT(*ReadTextFile(Resource("ResourceFiles/debug.txt"), largestLog),
                    HasSubstr("stopNumber=" + std::to_string(stop)));
        PutFile(Resource(name), sound);
    }
}

}  // namespace
}  // namespace sonavo
