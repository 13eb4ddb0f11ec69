/// The bar along the bottom of the window: what the screen is for, hints, and modal alerts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sonavo {

enum MessageIconEnum {
    iconAlert = 0,
    iconRelax = 1,
    iconSetUp = 2,
    iconInformation = 3,
    iconChoose = 4,
    iconListen = 5,
    iconCountOff = 6,
    iconSing = 7,
    iconClap = 8,
    iconLoudness = 9,
    iconAnalyze = 10,
    iconProgress = 11,
    iconStatistics = 12,
    iconCount = 14,
};

/// With a first line, a modal alert that the next click, Return or Escape dismisses; without, two lines of hints.
struct MessageLinesRec {
    std::string Line1;
    std::string Line2;
    std::string Line3;
};

/// What the bar shows besides its title. Empty at the start of every visit.
struct MessageBarRec {
    /// About the widget under the pointer.
    std::string PointerHint;
    /// What to do in the current step.
    std::string GuidanceHint;
    MessageLinesRec MessageLines;
    /// Runs when the alert is dismissed.
    std::function<void()> AlertFollowUp;
};

inline MessageBarRec MessageBar;

inline bool AlertIsShown() { return !MessageBar.MessageLines.Line1.empty(); }

/// Also forgets the follow-up.
void SetAlertLines(std::string line1, std::string line2 = {}, std::string line3 = {});
void ShowAlert(MessageLinesRec lines, std::function<void()> followUp = {});
/// For a screen that gives up and leaves: the alert appears on the one that follows.
void CarryAlertToNextScreen(MessageLinesRec lines);
void RaiseCarriedAlert();

/// No hints and no message lines.
void ClearMessageBar();
/// Also forgets an alert carried to the next screen, and the icons, as before start-up.
void ResetMessageBar();

void LoadMessageIcons();

/// Across the window, up to x 589, and up to x 439. Hints wrap to the width.
void DrawMessageBar(MessageIconEnum icon, std::string_view title);
void DrawMessageBarMedium(MessageIconEnum icon, std::string_view title);
void DrawMessageBarNarrow(MessageIconEnum icon, std::string_view title);

}  // namespace sonavo
