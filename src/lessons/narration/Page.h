/// What surrounds every scene of a narrated lesson: the title, the navigation and the message bar.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frame/MessageBar.h"
#include "platform/Geometry.h"

namespace sonavo {

constexpr Color captionBlue{0, 0, 1};
constexpr Color magenta{1, 0, 1};

/// Of rules, scales and the panels behind texts.
constexpr double backdropDepth = 11;

struct HeadingRec {
    int TitleX = 20;
    int RuleLeft = 15;
    int RuleRight = 1100;
};

constexpr HeadingRec indentedHeading{30, 25};

/// "introduction: " and the name of the topic.
std::string IntroductionTitle();

/// The title, and the rules above and below the scene.
void DrawHeading(std::string_view title, HeadingRec heading = {});

/// Clears the window, and draws the heading.
void BeginPage(std::string_view title, HeadingRec heading = {});

enum class NavigationEnum { boxed, buttonsOnly };

/// Draws the buttons and the message bar, and shows the frame. Without `drawBar`, the bar is the lesson's.
void EndPage(MessageIconEnum icon = iconInformation, std::string_view title = "Learn how the program works",
             NavigationEnum navigation = NavigationEnum::boxed,
             void (*drawBar)(MessageIconEnum icon, std::string_view title) = nullptr);

void DrawWaitingBar(int done, int total);

/// It appears with the step at which Purrin says it.
struct PanelLineRec {
    int Step = 0;
    std::string_view Text;
};

/// The white panel at the right on which a lesson is summed up.
void DrawSummaryPanel(std::span<const PanelLineRec> lines, Point bottomLeft = {735, 140}, int width = 350);

}  // namespace sonavo
