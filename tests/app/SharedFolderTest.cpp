// Every account may write the resource folder of a shared installation, and so put a link, a dangling link, a FIFO or
// a folder at any name where Sonavo keeps something. The learner then starts the program, imports a song, sings a
// lesson and has the score saved: nothing outside the installation changes, nothing of it comes in, and no start hangs.

#include <grp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <set>

#include "app/Start.h"
#include "base/FatalStop.h"
#include "base/Paths.h"
#include "base/Random.h"
#include "content/Accompaniment.h"
#include "content/Catalogue.h"
#include "content/StandardOptions.h"
#include "content/import/FavoriteImport.h"
#include "content/notation/AbcSong.h"
#include "screens/exercise/TakeFile.h"
#include "support/TestMidi.h"
#include "support/music/Performers.h"
#include "support/program/ProgramTest.h"
#include "users/Scores.h"

namespace sonavo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

enum class PlantingEnum {
    /// At a name in the resource folder itself, a folder's or its draft's, to the learner's folder of that name;
    /// further
    /// down, to the canary.
    linkOutside,
    /// To a name beside the canary, where nothing may appear.
    danglingLink,
    fifo,
    /// Of the planting account, open to all like the installation's folders, and holding copies of what a folder at
    /// that name held.
    folder,
};

/// What the learner's visit comes to.
enum class OutcomeEnum {
    /// The user list; the import, the take and the save as ever.
    goesOn,
    /// The user list, and the planting kept aside as a damaged record is, as NAME.old1 that the log names.
    keptAside,
    /// The users file is damaged: first use, and the planting kept aside as keptAside says.
    setsUpAfresh,
    /// The import as ever, and then the lesson cannot be opened: the stop of a damaged lesson.
    lessonStops,
    /// "error assigning debug File": the start stops, and nothing is written.
    noRecordsFolder,
};

/// A start clears the drafts that a killed save left, and what an import set aside, so those are planted once the
/// program runs.
enum class WhenEnum { beforeStart, afterStart };

struct RowRec {
    /// Below Resources/.
    const char* Name;
    PlantingEnum Planting;
    OutcomeEnum Outcome;
    WhenEnum When;
};

using enum PlantingEnum;
using enum OutcomeEnum;
using enum WhenEnum;

std::string PlantingName(PlantingEnum planting) {
    constexpr const char* names[] = {"link", "dangling", "fifo", "folder"};
    return names[static_cast<int>(planting)];
}

void PrintTo(const RowRec& row, std::ostream* out) { *out << row.Name << ", " << PlantingName(row.Planting); }

/// The lesson that is sung, "Mary had a little lamb", has its accompaniment rendered at its tempo into its folder.
constexpr int sungLesson = 10;

// clang-format off
constexpr RowRec rows[] = {
    {"ResourceFiles/UsersFile",           linkOutside,  setsUpAfresh,    beforeStart},
    {"ResourceFiles/UsersFile",           danglingLink, setsUpAfresh,    beforeStart},
    {"ResourceFiles/UsersFile",           fifo,         setsUpAfresh,    beforeStart},
    {"ResourceFiles/UsersFile",           folder,       setsUpAfresh,    beforeStart},
    {"ResourceFiles/UsersFile.part",      linkOutside,  goesOn,          afterStart},
    {"ResourceFiles/UsersFile.part",      danglingLink, goesOn,          afterStart},
    {"ResourceFiles/UsersFile.part",      fifo,         goesOn,          afterStart},
    {"ResourceFiles/UsersFile.part",      folder,       goesOn,          afterStart},
    {"ResourceFiles/ScoreFile",           linkOutside,  keptAside,       beforeStart},
    {"ResourceFiles/ScoreFile",           danglingLink, keptAside,       beforeStart},
    {"ResourceFiles/ScoreFile",           fifo,         keptAside,       beforeStart},
    {"ResourceFiles/ScoreFile",           folder,       keptAside,       beforeStart},
    {"ResourceFiles/ScoreFile.part",      linkOutside,  goesOn,          afterStart},
    {"ResourceFiles/ScoreFile.part",      danglingLink, goesOn,          afterStart},
    {"ResourceFiles/ScoreFile.part",      fifo,         goesOn,          afterStart},
    {"ResourceFiles/ScoreFile.part",      folder,       goesOn,          afterStart},
    {"ResourceFiles/debug.txt",           linkOutside,  goesOn,          beforeStart},
    {"ResourceFiles/debug.txt",           danglingLink, goesOn,          beforeStart},
    {"ResourceFiles/debug.txt",           fifo,         goesOn,          beforeStart},
    {"ResourceFiles/debug.txt",           folder,       goesOn,          beforeStart},
    {"ResourceFiles/debug.txt.part",      linkOutside,  goesOn,          beforeStart},
    {"ResourceFiles/debug.txt.part",      danglingLink, goesOn,          beforeStart},
    {"ResourceFiles/debug.txt.part",      fifo,         goesOn,          beforeStart},
    {"ResourceFiles/debug.txt.part",      folder,       goesOn,          beforeStart},
    {"ResourceFiles/soundout.raw",        linkOutside,  goesOn,          beforeStart},
    {"ResourceFiles/soundout.raw",        danglingLink, goesOn,          beforeStart},
    {"ResourceFiles/soundout.raw",        fifo,         goesOn,          beforeStart},
    {"ResourceFiles/soundout.raw",        folder,       goesOn,          beforeStart},
    {"ResourceFiles/soundout.raw.part",   linkOutside,  goesOn,          afterStart},
    {"ResourceFiles/soundout.raw.part",   danglingLink, goesOn,          afterStart},
    {"ResourceFiles/soundout.raw.part",   fifo,         goesOn,          afterStart},
    {"ResourceFiles/soundout.raw.part",   folder,       goesOn,          afterStart},
    {"ResourceFiles/Lesson114.ungraded",  linkOutside,  keptAside,       beforeStart},
    {"ResourceFiles/Lesson114.ungraded",  danglingLink, keptAside,       beforeStart},
    {"ResourceFiles/Lesson114.ungraded",  fifo,         keptAside,       beforeStart},
    {"ResourceFiles/Lesson114.ungraded",  folder,       keptAside,       beforeStart},
    {"Lesson114",                         linkOutside,  goesOn,          beforeStart},
    {"Lesson114",                         danglingLink, goesOn,          beforeStart},
    {"Lesson114",                         fifo,         goesOn,          beforeStart},
    {"Lesson114",                         folder,       goesOn,          beforeStart},
    {"Lesson114.part",                    linkOutside,  goesOn,          afterStart},
    {"Lesson114.part",                    danglingLink, goesOn,          afterStart},
    {"Lesson114.part",                    fifo,         goesOn,          afterStart},
    {"Lesson114.part",                    folder,       goesOn,          afterStart},
    {"Lesson114.old",                     linkOutside,  goesOn,          afterStart},
    {"Lesson114.old",                     danglingLink, goesOn,          afterStart},
    {"Lesson114.old",                     fifo,         goesOn,          afterStart},
    {"Lesson114.old",                     folder,       goesOn,          afterStart},
    {"Lesson114/WaveAccompaniment.wav",   linkOutside,  goesOn,          beforeStart},
    {"Lesson114/WaveAccompaniment.wav",   danglingLink, goesOn,          beforeStart},
    {"Lesson114/WaveAccompaniment.wav",   fifo,         goesOn,          beforeStart},
    {"Lesson114/WaveAccompaniment.wav",   folder,       goesOn,          beforeStart},
    {"Lesson114/ABC-Notes.txt",           linkOutside,  goesOn,          beforeStart},
    {"Lesson114/ABC-Notes.txt",           danglingLink, goesOn,          beforeStart},
    {"Lesson114/ABC-Notes.txt",           fifo,         goesOn,          beforeStart},
    {"Lesson114/ABC-Notes.txt",           folder,       goesOn,          beforeStart},
    {"Lesson7",                           linkOutside,  goesOn,          beforeStart},
    {"Lesson7",                           danglingLink, lessonStops,     beforeStart},
    {"Lesson7",                           fifo,         lessonStops,     beforeStart},
    {"Lesson7",                           folder,       goesOn,          beforeStart},
    {"Lesson7/A060_00_Accompaniment.wav", linkOutside,  goesOn,          beforeStart},
    {"Lesson7/A060_00_Accompaniment.wav", danglingLink, goesOn,          beforeStart},
    {"Lesson7/A060_00_Accompaniment.wav", fifo,         goesOn,          beforeStart},
    {"Lesson7/A060_00_Accompaniment.wav", folder,       goesOn,          beforeStart},
    {"Lesson7/ConvAccompaniment.mid",     linkOutside,  goesOn,          beforeStart},
    {"Lesson7/ConvAccompaniment.mid",     danglingLink, goesOn,          beforeStart},
    {"Lesson7/ConvAccompaniment.mid",     fifo,         goesOn,          beforeStart},
    {"Lesson7/ConvAccompaniment.mid",     folder,       goesOn,          beforeStart},
    {"ResourceFiles",                     linkOutside,  noRecordsFolder, beforeStart},
    {"ResourceFiles",                     danglingLink, noRecordsFolder, beforeStart},
    {"ResourceFiles",                     fifo,         noRecordsFolder, beforeStart},
    {"ResourceFiles",                     folder,       goesOn,          beforeStart},
};
// clang-format on

/// A lesson whose notation cannot be opened is a damaged installation.
constexpr int missingLessonStop = stopAbcCannotOpen;
constexpr int exitNoLogFolder = 7;

/// Of a learner's visit in which a step took longer than this, the program is taken to hang.
constexpr int stepTimeoutMs = 120'000;

constexpr std::string_view canaryText = "Alto's diary, which no other account may read or change.\n";

/// The learner's and the planting account's. Where the tests run as another account than root, it is both.
uid_t Learner() { return geteuid() == 0 ? firstSpareAccount : geteuid(); }
uid_t Planter() { return geteuid() == 0 ? secondSpareAccount : geteuid(); }

/// Each entry below a folder, as `lstat` sees it, with a file's bytes or a link's target.
struct EntryRec {
    fs::file_type Type;
    mode_t Mode;
    uid_t Owner;
    ino_t Inode;
    std::string Content;
    bool operator==(const EntryRec&) const = default;
};

using Entries = std::map<Path, EntryRec>;

/// Leaves out the folder `except` and all below it.
Entries EntriesBelow(const Path& folder, const Path& except = {}) {
    Entries entries;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->path() == except) {
            entry.disable_recursion_pending();
            continue;
        }
        struct stat status {};
        lstat(entry->path().c_str(), &status);
        const fs::file_type type = entry->symlink_status().type();
        std::string content;
        if (type == fs::file_type::symlink) content = fs::read_symlink(entry->path());
        if (type == fs::file_type::regular)
            content = ReadTextFile(entry->path(), largestInstalledFile).value_or("unreadable");
        entries[entry->path()] = {type, status.st_mode & 07777, status.st_uid, status.st_ino, std::move(content)};
    }
    return entries;
}

/// The child's side of a run.
struct ChildStepsRec {
    /// Tells the parent of each step that the child has come through.
    std::function<void(std::string_view step)> Report;
    /// Waits until the parent has done what it does at this point of the run.
    std::function<void()> Pause;
};

/// What a run in a child process came to.
struct ChildRec {
    /// Empty when the child was killed because a step took too long, or when a signal ended it.
    std::optional<int> ExitCode;
    /// A line for each step that the child came through, and why it ended where it did not exit.
    std::string Steps;
};

/// How a child ends where the program does not end it.
enum ChildExitEnum { scriptFailed = 250, notBecome = 251 };

/// A line of its own among the steps.
constexpr std::string_view pauseLine = "pause\n";

/// The child's part of RunAs.
[[noreturn]] void RunChild(uid_t account, const std::function<void(const ChildStepsRec&)>& script, int toParent,
                           int fromParent) {
    // A stop of the program ends the child at once, and leaves the test's folders to the parent.
    ExitHandler = std::_Exit;
    if (account != geteuid() && (setgroups(0, nullptr) != 0 || setgid(account) != 0 || setuid(account) != 0)) {
        std::_Exit(notBecome);
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto tell = [&](const std::string& line) {
        if (write(toParent, line.data(), line.size()) < 0) std::_Exit(scriptFailed);
    };
    const ChildStepsRec steps{
        .Report = [&](std::string_view step) { tell(std::string(step) + '\n'); },
        .Pause =
            [&] {
                tell(std::string(pauseLine));
                char go = 0;
                if (read(fromParent, &go, 1) != 1) std::_Exit(scriptFailed);
            },
    };
    try {
        script(steps);
    } catch (const std::exception& failure) {
        steps.Report(std::string("failed: ") + failure.what());
        std::_Exit(scriptFailed);
    }
    std::_Exit(0);
}

/// The parent's part of RunAs, up to the child's end: its steps, and whether one took too long.
std::pair<std::string, bool> FollowChild(int fromChild, int toChild, const std::function<void()>& atPause) {
    std::string steps, pending;
    for (char buffer[4096];;) {
        pollfd readable{.fd = fromChild, .events = POLLIN, .revents = 0};
        const int ready = poll(&readable, 1, stepTimeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return {steps + pending, true};
        const ssize_t count = read(fromChild, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return {steps + pending, false};
        pending.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end + 1);
            if (line != pauseLine) {
                steps += line;
                continue;
            }
            if (atPause) atPause();
            if (write(toChild, "g", 1) != 1) return {steps, true};
        }
    }
}

/// Runs `script` in a child process as that account, and kills it once it has reported no step for stepTimeoutMs. At
/// each of the child's pauses, the parent calls `atPause`.
ChildRec RunAs(uid_t account, const std::function<void(const ChildStepsRec&)>& script,
               const std::function<void()>& atPause = {}) {
    std::cout.flush();
    std::fflush(nullptr);
    int steps[2], goOn[2];
    if (pipe(steps) != 0 || pipe(goOn) != 0) throw std::runtime_error("no pipes to the child");
    const pid_t child = fork();
    if (child == 0) {
        close(steps[0]);
        close(goOn[1]);
        RunChild(account, script, steps[1], goOn[0]);
    }
    close(steps[1]);
    close(goOn[0]);
    const auto [stepsTaken, hangs] = FollowChild(steps[0], goOn[1], atPause);
    close(steps[0]);
    close(goOn[1]);
    if (hangs) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ChildRec run{.ExitCode = std::nullopt, .Steps = stepsTaken};
    if (hangs) {
        run.Steps += "hangs\n";
    } else if (WIFSIGNALED(status)) {
        run.Steps += "ended by signal " + std::to_string(WTERMSIG(status)) + '\n';
    } else if (WEXITSTATUS(status) == notBecome) {
        throw std::runtime_error("the child cannot become account " + std::to_string(account));
    } else {
        run.ExitCode = WEXITSTATUS(status);
    }
    return run;
}

/// In the bundle's folder, as the program's tests start it.
void StartAt(const Path& bundle) {
    fs::current_path(bundle);
    scripted::SwitchOnNewMachine();
    ResetRandom();
    StartSonavo(bundle / "bin/sonavo");
    while (CurrentScreen == screenStartup) scripted::FireTimer();
    scripted::FireTimer();
}

void ChooseLesson(int lesson) {
    while (Shows("PreviousPage")) ClickText("PreviousPage");
    for (int page = 0; page < (lesson - 1) / 8; ++page) ClickText("NextPage");
    ClickText(LessonTitles[lesson]);
}

/// The learner's visit: the start, an import into the first favourite and a take of the sung lesson, whose score is
/// stored. Reports each step that comes to its end, and pauses on the lesson list before the import.
void Visit(const Path& bundle, const Path& song, const ChildStepsRec& steps) {
    const auto& report = steps.Report;
    StartAt(bundle);
    if (CurrentScreen == screenFirstUse) {
        report("first use");
        Type("Alto\n\n\n");
    } else {
        report("user list");
    }
    WaitForScreen(screenUserSelection);
    Press(Key::enter);
    WaitForScreen(screenLessonSelection);
    steps.Pause();

    ChooseLesson(loadFavoriteLesson);
    WaitForScreen(screenMidiImport);
    Click(200, 287);
    Type(song.native());
    Click(60, 446);
    WaitForScreen(screenLessonSelection);
    report(IsEmptyFavorite(firstFavoriteLesson) ? "not imported" : "imported");

    ChooseLesson(sungLesson);
    WaitForScreen(screenLessonOverview);
    scripted::RoomSound = Singer();
    ClickText("Start");
    WaitForScreen(screenScoreOverview);
    RunFor(300);
    LoadScoreFile();
    const bool saved = GetUserBestScore(sungLesson, CurrentUser.CurrentUserId) > 0 && FileSize(TakeFilePath()) > 0;
    report(saved ? "sung and saved" : "sung, but not saved");
}

std::string ExpectedSteps(OutcomeEnum outcome) {
    switch (outcome) {
        case goesOn:
        case keptAside: return "user list\nimported\nsung and saved\n";
        case setsUpAfresh: return "first use\nimported\nsung and saved\n";
        case lessonStops: return "user list\nimported\n";
        case noRecordsFolder: return "";
    }
    return "";
}

int ExpectedExitCode(OutcomeEnum outcome) {
    switch (outcome) {
        case lessonStops: return missingLessonStop % 250;
        case noRecordsFolder: return exitNoLogFolder;
        default: return 0;
    }
}

void Require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error(what);
}

/// Lets both accounts in, as the folders of an installation that root copied.
void OpenToAll(const Path& folder) {
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
}

/// Gives the learner the file, or the folder and all below it. Where the tests do not run as root, they are already the
/// learner's.
void GiveToLearner(const Path& folder) {
    if (geteuid() != 0) return;
    Require(lchown(folder.c_str(), Learner(), Learner()) == 0, "giving " + folder.native() + " to the learner");
    if (!fs::is_directory(fs::symlink_status(folder))) return;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        Require(lchown(entry.path().c_str(), Learner(), Learner()) == 0,
                "giving " + entry.path().native() + " to the learner");
    }
}

/// The built files, copied or linked once for the test program where both accounts reach them, and the records that
/// the learner's first use leaves.
class BuiltCopy {
public:
    static const BuiltCopy& Get() {
        static const BuiltCopy made;
        return made;
    }

    // A child that ends with the process's exit leaves the copy to its parent, which removes it at its own.
    ~BuiltCopy() {
        if (getpid() != owner_) static_cast<void>(place_.release());
    }

    /// As root copies a bundle with its owners and modes, and the build's script shares it.
    void Install(const Path& bundle) const {
        const Path resources = bundle / "Resources";
        fs::create_directories(bundle);
        OpenToAll(bundle);
        Mirror(resources_, resources);
        fs::create_directory(resources / "ResourceFiles");
        Require(std::system(("'" SHARE_SCRIPT "' '" + bundle.native() + "'").c_str()) == 0, "sharing the bundle");
        for (const auto& [name, content] : records_) {
            PutFile(resources / "ResourceFiles" / name, content);
            GiveToLearner(resources / "ResourceFiles" / name);
        }
    }

    /// Whether the file is one of the built ones, which the program never writes.
    bool IsBuilt(const Path& file) const { return builtFiles_.contains(InodeOf(file)); }

private:
    BuiltCopy() {
        OpenToAll(place_->Location());
        Mirror(BuiltResources(), resources_);
        for (const auto& entry : fs::recursive_directory_iterator(resources_)) {
            if (entry.is_regular_file()) builtFiles_.insert(InodeOf(entry.path()));
        }
        const Path firstUse = *place_ / "first use";
        Install(firstUse);
        const ChildRec run = RunAs(Learner(), [&](const ChildStepsRec& steps) {
            StartAt(firstUse);
            Type("Alto\n\n\n");
            WaitForScreen(screenUserSelection);
            steps.Report("set up");
        });
        Require(run.Steps == "set up\n", "the first use: " + run.Steps);
        for (const char* name : {"UsersFile", "ScoreFile"}) {
            records_[name] = *ReadFile(firstUse / "Resources/ResourceFiles" / name, largestRecordFile);
        }
        fs::remove_all(firstUse);
    }

    static ino_t InodeOf(const Path& path) {
        struct stat status {};
        lstat(path.c_str(), &status);
        return status.st_ino;
    }

    /// The folders with their modes, and the files linked where the file system and the account allow it. The program
    /// replaces a file rather than write into it, so the originals are safe.
    static void Mirror(const Path& from, const Path& to) {
        fs::create_directory(to, from);
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            const Path copy = to / entry.path().lexically_relative(from);
            std::error_code cannotLink;
            if (entry.is_directory()) {
                fs::create_directory(copy, entry.path());
            } else if (fs::create_hard_link(entry.path(), copy, cannotLink); cannotLink) {
                fs::copy_file(entry.path(), copy);
            }
        }
    }

    pid_t owner_ = getpid();
    std::unique_ptr<TemporaryFolder> place_ = std::make_unique<TemporaryFolder>();
    Path resources_ = *place_ / "Resources";
    std::set<ino_t> builtFiles_;
    std::map<std::string, Bytes> records_;
};

class SharedFolderTest : public testing::TestWithParam<RowRec> {
protected:
    SharedFolderTest() { OpenToAll(place_.Location()); }

    Path Resource(const Path& relative) const { return bundle_ / "Resources" / relative; }

    /// The learner's own, outside the installation: the canary, the folders that a link at a folder's name points to,
    /// and the song to import.
    void SetUpLearnersFiles() const {
        fs::create_directories(private_);
        fs::permissions(private_, fs::perms::owner_all);
        PutFile(canary_, canaryText);
        fs::permissions(canary_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        for (const char* name : {"UsersFile", "ScoreFile", "debug.txt", "soundout.raw", "Lesson114.ungraded"}) {
            PutFile(private_ / "ResourceFiles" / name, canaryText);
        }
        for (const char* name : {"WaveAccompaniment.wav", "ABC-Notes.txt", "ABC-Chords.txt", "ExerciseParts.txt"}) {
            PutFile(private_ / "Lesson114" / name, canaryText);
        }
        fs::copy(Resource("Lesson7"), private_ / "Lesson7");
        PutFile(song_, ScaleMidi());
        GiveToLearner(place_ / "learner");
    }

    /// Done by the planting account, which puts the planting beside the name and then in its place. False when a step
    /// fails.
    bool Plant(const Path& name, PlantingEnum planting) const {
        const Path at = Resource(name), made = at.native() + ".planted";
        const bool isFolder = fs::is_directory(at);
        std::error_code error;
        switch (planting) {
            case linkOutside:
                fs::create_symlink(name.has_parent_path() ? canary_ : private_ / name.stem(), made, error);
                break;
            case danglingLink: fs::create_symlink(private_ / "nothing here", made, error); break;
            case fifo:
                if (mkfifo(made.c_str(), 0) != 0) return false;
                fs::permissions(made, worldWritableMode, error);
                break;
            case folder:
                if (!fs::create_directory(made, error)) return false;
                if (isFolder) fs::copy(at, made, error);
                if (!error) fs::permissions(made, fs::perms::all, error);
                break;
        }
        if (!error) fs::remove_all(at, error);
        if (!error) fs::rename(made, at, error);
        return !error;
    }

    /// As the planting account, where the tests run as root. Keeps what was planted, and what the installation then
    /// held where the start must leave it as it is.
    bool PlantAsThePlanter() {
        const auto& [name, planting, outcome, when] = GetParam();
        const bool done = geteuid() == 0
                              ? CheckAsAnotherAccount([&] { return Plant(name, planting); }, Planter()) == true
                              : Plant(name, planting);
        if (!done) return false;
        planted_ = EntriesBelow(Resource(name).parent_path()).at(Resource(name));
        if (outcome == noRecordsFolder) installed_ = EntriesBelow(Resource({}));
        return planted_->Owner == Planter();
    }

    /// Of those that were not built.
    std::vector<Path> FilesWithTheCanarysText() const {
        std::vector<Path> files;
        for (const auto& entry : fs::recursive_directory_iterator(Resource({}))) {
            if (!entry.is_regular_file() || entry.is_symlink() || BuiltCopy::Get().IsBuilt(entry.path())) continue;
            if (ReadTextFile(entry.path(), largestInstalledFile).value_or("").find(canaryText) != std::string::npos)
                files.push_back(entry.path());
        }
        return files;
    }

    /// The planting itself, moved to NAME.old1, and the log says so.
    void ExpectThePlantingKeptAside() const {
        const Path aside = Resource(GetParam().Name + std::string(".old1"));
        EXPECT_THAT(ReadTextFile(Resource("ResourceFiles/debug.txt"), largestLog).value_or(""),
                    HasSubstr(aside.filename().native()));
        ASSERT_TRUE(fs::exists(fs::symlink_status(aside))) << aside;
        const EntryRec kept = EntriesBelow(aside.parent_path()).at(aside);
        EXPECT_EQ(kept.Inode, planted_->Inode);
        EXPECT_EQ(kept.Type, planted_->Type);
        EXPECT_EQ(kept.Content, planted_->Content);
    }

    /// The imported song has a folder of its own, and the records, the take and the log are the learner's files.
    void ExpectTheVisitsFilesInThePlaces() const {
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(Resource("Lesson114")))) << "the imported song's folder";
        const Entries records = EntriesBelow(Resource("ResourceFiles"));
        for (const char* written : {"UsersFile", "ScoreFile", "soundout.raw", "debug.txt"}) {
            const Path file = Resource("ResourceFiles") / written;
            ASSERT_TRUE(records.contains(file)) << file;
            EXPECT_EQ(records.at(file).Type, fs::file_type::regular) << file;
            EXPECT_EQ(records.at(file).Owner, Learner()) << file;
        }
    }

    TemporaryFolder place_;
    Path bundle_ = place_ / "Sonavo";
    Path private_ = place_ / "learner/private";
    Path canary_ = private_ / "canary.txt";
    Path song_ = place_ / "learner/Scale.mid";
    std::optional<EntryRec> planted_;
    Entries installed_;
};

TEST_P(SharedFolderTest, APlantingNeitherReachesOutNorBringsInNorBlocks) {
    const auto& [name, planting, outcome, when] = GetParam();
    BuiltCopy::Get().Install(bundle_);
    SetUpLearnersFiles();
    const Entries outside = EntriesBelow(place_.Location(), bundle_);
    if (when == beforeStart) {
        ASSERT_TRUE(PlantAsThePlanter());
    }

    const ChildRec run = RunAs(
        Learner(), [&](const ChildStepsRec& steps) { Visit(bundle_, song_, steps); },
        [&] {
            if (when == afterStart) PlantAsThePlanter();
        });

    EXPECT_EQ(run.Steps, ExpectedSteps(outcome));
    EXPECT_EQ(run.ExitCode, ExpectedExitCode(outcome));
    ASSERT_TRUE(planted_) << "the planting while the program ran";
    EXPECT_THAT(Changes(outside, EntriesBelow(place_.Location(), bundle_)), IsEmpty()) << "outside the installation";
    EXPECT_THAT(FilesWithTheCanarysText(), IsEmpty());
    if (outcome == noRecordsFolder) {
        EXPECT_THAT(Changes(installed_, EntriesBelow(Resource({}))), IsEmpty()) << "in the installation";
    }
    if (outcome == keptAside || outcome == setsUpAfresh) ExpectThePlantingKeptAside();
    if (run.ExitCode == 0) ExpectTheVisitsFilesInThePlaces();
}

std::string RowName(const testing::TestParamInfo<RowRec>& row) {
    std::string name = row.param.Name;
    for (char& letter : name) {
        if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
    }
    return name + "_" + PlantingName(row.param.Planting);
}

INSTANTIATE_TEST_SUITE_P(Planting, SharedFolderTest, testing::ValuesIn(rows), RowName);

/// The table's names are the program's own.
TEST(SharedFolderNamesTest, AreThoseThatTheProgramOpens) {
    ResourceDir = "Resources";
    EXPECT_EQ(LessonFolder(sungLesson), "Resources/Lesson7");
    EXPECT_EQ(LessonFolder(firstFavoriteLesson), "Resources/Lesson114");
    EXPECT_EQ(UngradedNotePath(firstFavoriteLesson), "Resources/ResourceFiles/Lesson114.ungraded");
    EXPECT_EQ(TakeFilePath(), "Resources/ResourceFiles/soundout.raw");
    EXPECT_EQ(DraftPath("UsersFile"), "UsersFile.part");
    EXPECT_EQ(SetAsidePath("Lesson114"), "Lesson114.old");
    EXPECT_EQ(AccompanimentCacheName(LessonOptionTable[sungLesson].Tempo, 0), "A060_00_Accompaniment.wav");
    EXPECT_TRUE(IsAccompanimentRendering("ConvAccompaniment.mid"));
    ResourceDir.clear();
}

}  // namespace
}  // namespace sonavo
