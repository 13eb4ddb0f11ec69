#include "app/Start.h"

#include <cerrno>
#include <iostream>

#include "app/FatalAlertScreen.h"
#include "app/ScreenTable.h"
#include "app/StartupScreen.h"
#include "base/DebugLog.h"
#include "base/FatalStop.h"
#include "base/InstallationLock.h"
#include "base/Paths.h"
#include "content/AccompanimentSource.h"
#include "content/ExportFile.h"
#include "content/LessonLoader.h"
#include "content/import/FavoriteImport.h"
#include "engine/CountOffStage.h"
#include "engine/Options.h"
#include "engine/Players.h"
#include "engine/Song.h"
#include "engine/Take.h"
#include "engine/Timeline.h"
#include "frame/Capture.h"
#include "frame/FrameClock.h"
#include "frame/PopupMenu.h"
#include "frame/ScreenDriver.h"
#include "frame/Sound.h"
#include "frame/SoundBank.h"
#include "frame/TextEdit.h"
#include "lessons/intro/IntroLesson.h"
#include "lessons/intro/IntroRuns.h"
#include "lessons/narration/Lesson.h"
#include "lessons/notelength/NoteLengthLesson.h"
#include "lessons/tempo/TempoLesson.h"
#include "platform/Speakers.h"
#include "scoreview/Figures.h"
#include "scoreview/NotationTextures.h"
#include "screens/favorites/FavoriteScreens.h"
#include "screens/lesson/LessonScreens.h"
#include "screens/replay/ReplayScreen.h"
#include "screens/score/FavoriteGrade.h"
#include "users/Scores.h"
#include "users/UserSelectionScreen.h"
#include "users/Users.h"

namespace sonavo {
namespace {

constexpr int exitOutsideBundle = 2;
constexpr int exitNoLogFolder = 7;
constexpr int exitCannotCreateLog = 8;

void FindResources(const Path& executable) {
    if (executable.parent_path().filename() != "bin") {
        std::cerr << "Sonavo must stay in the \"bin\" folder beside its \"Resources\".\n";
        EndProgram(exitOutsideBundle);
    }
    ResourceDir = executable.parent_path().parent_path() / "Resources";
}

void StartDebugLog() {
    const Path path = ResourcePath("ResourceFiles/debug.txt");
    const int error = CreateDebugLog(path);
    if (error == 0) return;
    // A link in the folder's place may lead to another account's files, and the program writes nothing there.
    const bool noFolder = error == ENOENT || error == ENOTDIR || error == ELOOP;
    std::cerr << (noFolder ? "error assigning debug File. error =" : "error creating debug File. error =") << error
              << ' ' << path.native() << '\n';
    if (error == ELOOP) {
        std::cerr << "ResourceFiles in Sonavo's Resources is a link, not a folder of the installation. Put the folder "
                     "back from a copy of the bundle.\n";
    }
    // What a bundle copied without its permissions looks like to another account.
    if (error == EACCES || error == EPERM || error == EROFS) {
        std::cerr
            << "Sonavo keeps its records in its bundle, and this account cannot write there. Copy the bundle with its "
               "permissions (cp -a), or make Resources and the folders in it writable.\n";
    }
    EndProgram(noFolder ? exitNoLogFolder : exitCannotCreateLog);
}

/// What a save that was killed left behind: a favourite between two songs, and drafts.
void ClearInterruptedSaves() {
    RecoverFavorites();
    ClearDrafts(ResourceDir);
    std::error_code missing;
    std::filesystem::remove(DraftPath(GetExportFilePath()), missing);
}

void OpenSoundDevices() {
    const bool haveSpeakers = OpenSpeakers();
    if (!OpenCaptureDevice()) {
        ReportMissingDevice("input");
    } else if (!haveSpeakers) {
        ReportMissingDevice("output");
    }
}

/// Every shared record back to what the program starts with, so that a second start inherits nothing from the first.
void SetStaticDefaults() {
    // The log of an earlier start in this process is not this start's, which may be refused before it has one.
    CloseDebugLog();
    KeyboardFocus = {};
    ResetPopupMenu();
    ResetTextEdit();
    ResetScreenVisit();
    ResetScreenDriver();
    ResetMessageBar();
    ResetNarration();
    ResetGeneralIntro();
    ResetIntroRuns();
    ResetTempoIntro();
    ResetNoteLengthIntro();
    ResetFigures();
    ResetNotationTextures();
    // The last start's buffers may still be attached to its sources, which the new ones know nothing of.
    SoundSources = {};
    SoundBuffers = {};
    ResetLessonSample();
    ResetReplay();
    Players = {};
    ResetFrameClock();
    ResetCapture();
    ResetCountOffStage();
    Timeline = {};
    View = {};
    ResetTake();
    Song = {};
    Tables = {};
    ResetOptions();
    LessonRoute = {};
    CancelLoadingAccompaniment();
    CurrentScreen = screenStartup;
    CurrentLesson = 0;
    CurrentUser = {};
    UserTable = {};
    ResetScores();
    ResetUserSelection();
    ResetLessonSelection();
    ResetImport();
    ResetFavoriteGrading();
    ResetStartup();
}

}  // namespace

void StartSonavo(const Path& executable) {
    SetStaticDefaults();
    FindResources(executable);
    SetScreenTable(ScreenTable());
    // Beside a program that runs on this installation, a second one touches none of its files, the log included.
    if (LockInstallation(ResourceDir)) {
        StartDebugLog();
        ClearInterruptedSaves();
        OpenSoundDevices();
    } else {
        ReportRunningInstallation();
    }
    OpenWindow("Sonavo", QueueInput);
    StartFrameTimer();
}

}  // namespace sonavo
