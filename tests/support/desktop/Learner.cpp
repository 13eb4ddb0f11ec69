#include "support/desktop/Learner.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "base/Paths.h"
#include "content/Catalogue.h"
#include "users/Scores.h"

namespace sonavo {

using namespace std::chrono_literals;

namespace {

constexpr int lessonsPerPage = 8, firstRowY = 188, rowHeight = 22;

int RowOf(int lesson) { return firstRowY + rowHeight * ((lesson - 1) % lessonsPerPage); }

}  // namespace

void Await(const std::string& what, const std::function<bool()>& condition, int timeoutMs) {
    if (!Eventually(condition, timeoutMs)) throw std::runtime_error("waited in vain for " + what);
}

void Learner::SetUp() {
    ResourceDir = desktop.Resource({});
    desktop.StartSoundServer();
}

void Learner::StartProgram(const StartRec& start) {
    desktop.StartProgram(start);
    desktop.WaitForFirstScreen(start.Program);
    const std::string log = ReadOwnTextFile(desktop.Resource("ResourceFiles/debug.txt"), largestLog).value_or("");
    if (log.find("device is not supported") != std::string::npos) {
        throw std::runtime_error("the program found no sound device: " + log);
    }
    icon_ = Icon();
}

void Learner::StartAtUserListThroughFirstUse(const StartRec& start) {
    StartProgram(start);
    desktop.Type("Alto\n\n\n");
    WaitForNextIcon("the user list");
}

void Learner::StartAtLessonList(const StartRec& start) {
    StartAtUserListThroughFirstUse(start);
    ClickAndPause(260, 188);
}

std::vector<uint32_t> Learner::Icon() const {
    constexpr int mostLooks = 50;
    constexpr auto moreThanAFrame = 60ms;
    // Where the icon stands, from the window's top left corner.
    constexpr int iconLeft = 30, iconTop = 685, iconSize = 70;
    const auto look = [&] { return desktop.Pixels(iconLeft, iconTop, iconSize, iconSize); };
    std::vector<uint32_t> icon = look();
    for (int count = 0; count < mostLooks; ++count) {
        std::this_thread::sleep_for(moreThanAFrame);
        std::vector<uint32_t> again = look();
        if (again == icon) break;
        icon = std::move(again);
    }
    return icon;
}

void Learner::WaitForNextIcon(const std::string& what) {
    Await(what, [&] {
        const auto icon = Icon();
        return icon != icon_ && std::ranges::count(icon, icon.front()) != std::ssize(icon) && !AlertIsShown();
    });
    std::this_thread::sleep_for(20ms);
    icon_ = Icon();
}

void Learner::ClickAndPause(int x, int y) {
    const auto page = [&] { return desktop.Pixels(20, 40, 920, 520); };
    const auto before = page();
    desktop.Click(x, y);
    Await("an answer to the click at " + std::to_string(x) + ", " + std::to_string(y),
          [&] { return page() != before; });
    // The first answer may have been to the pointer's arrival alone, and a busy machine may hold up the frame that
    // serves the click itself: the next frames have served it.
    const double answeredMs = NowMs();
    constexpr int framesThatServeIt = 2;
    Await("the frames after a click", [&] { return desktop.FramesShownSince(answeredMs) >= framesThatServeIt; });
    std::this_thread::sleep_for(500ms);
    icon_ = Icon();
}

void Learner::ClickToReach(int x, int y, const std::string& what) {
    desktop.Click(x, y);
    WaitForNextIcon(what);
}

int Learner::TurnToRowOf(int lesson) {
    for (int page = 0; page < (lesson - 1) / lessonsPerPage; ++page) ClickAndPause(230, 402);
    return RowOf(lesson);
}

void Learner::StartLesson(int lesson) {
    ClickToReach(160, TurnToRowOf(lesson), "the overview");
    ClickToReach(720, 598, "the lesson");
}

void Learner::StartImport(const Path& song) {
    TurnToRowOf(loadFavoriteLesson);
    StartImportOnItsPage(song);
}

void Learner::StartImportOnItsPage(const Path& song) {
    // The import shows the lesson list's icon.
    ClickAndPause(160, RowOf(loadFavoriteLesson));
    ClickAndPause(200, 287);
    desktop.Type(song);
    desktop.Click(60, 446);
}

bool Learner::AlertIsShown() const {
    // Left of the icon, where the bar's own tint shows: (255, 237, 230) for an alert, (254, 250, 241) otherwise.
    const uint32_t pixel = desktop.Pixel(15, 720);
    const uint32_t red = pixel >> 16, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
    return red >= 0xFD && green >= 0xE8 && green <= 0xF2 && blue >= 0xE0 && blue <= 0xEA;
}

int Learner::MaxScore(int lesson) {
    LoadScoreFile();
    return GetLessonMaxScore(lesson);
}

}  // namespace sonavo
