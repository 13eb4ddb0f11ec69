/// Alto at the shipped program, from its first use to the lesson list, and on to a favourite's import.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/desktop/Desktop.h"

namespace sonavo {

/// The first user that first use adds.
constexpr int altoId = 1;
/// The maximum of a favourite that no song has been graded in.
constexpr int emptyFavoriteMax = 867;

/// Fails the test, naming what it waited for, when the time runs out first.
void Await(const std::string& what, const std::function<bool()>& condition, int timeoutMs = 30'000);

class Learner : public testing::Test {
protected:
    void SetUp() override;

    /// Up to its first screen, which has to be one of a computer with sound devices.
    void StartProgram(const StartRec& start = {});
    /// A first use, which Alto goes through as its screen offers, up to the user list.
    void StartAtUserListThroughFirstUse(const StartRec& start = {});
    void StartAtLessonList(const StartRec& start = {});

    /// The message bar's icon tells the screens, and the phases of a run, apart. A look may catch the window while a
    /// frame is put into it, half the old picture and half the new, so the icon is the one that two looks more than a
    /// frame apart agree on.
    std::vector<uint32_t> Icon() const;
    /// A page without a message bar, such as the lesson loader's while it renders an accompaniment, is no next icon,
    /// nor is an alert, such as those that first use shows on the way to the user list.
    void WaitForNextIcon(const std::string& what);
    void ClickAndPause(int x, int y);
    void ClickToReach(int x, int y, const std::string& what);

    /// From the list's first page to the page that shows the lesson; where its row is, from the top.
    int TurnToRowOf(int lesson);
    /// From the list's first page through the lesson's overview.
    void StartLesson(int lesson);
    /// From the list's first page: types the song's path into the import of the first favourite and clicks Import.
    void StartImport(const Path& song);
    /// The same from the page that holds the import, where the list opens for a user who chose it last.
    void StartImportOnItsPage(const Path& song);

    /// The message bar is tinted for an alert.
    bool AlertIsShown() const;
    /// As the score file holds it.
    static int MaxScore(int lesson);

    Desktop desktop;

private:
    std::vector<uint32_t> icon_;
};

}  // namespace sonavo
