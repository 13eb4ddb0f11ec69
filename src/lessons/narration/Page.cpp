#include "lessons/narration/Page.h"

#include <algorithm>

#include "frame/Screens.h"
#include "frame/Text.h"
#include "lessons/narration/Lesson.h"

namespace sonavo {
namespace {

constexpr LabelRec navigationLabels[] = {
    {"Change Topic ........ ", 620, 50},
    {"Quit Introduction ... ", 620, 28},
};

}  // namespace

std::string IntroductionTitle() { return "introduction: " + std::string(LessonTopicName()); }

void BeginPage(std::string_view title, HeadingRec heading) {
    BeginFrame();
    SetColor(black);
    DrawText(title, heading.TitleX, 702);
    DrawRule(heading.RuleLeft, heading.RuleRight, 697);
    SetColor(magenta);
    DrawLine({1, 101}, {1100, 101}, backdropDepth);
}

void EndPage(MessageIconEnum icon, std::string_view title, NavigationEnum navigation) {
    if (navigation == NavigationEnum::boxed) {
        DrawTitledBox("Navigation:", {615, 1103, 22, 70});
        DrawLabels(navigationLabels);
    }
    DrawLessonWidgets();
    CurrentNarratedLesson().DrawMessageBar(icon, title);
    EndFrame();
}

void DrawWaitingBar(int done, int total) {
    constexpr Rect track{615, 865, 100, 120};
    const double share = std::clamp(static_cast<double>(done) / total, 0.0, 1.0);
    SetColor({0.5, 0, 0.3});
    FillRect(track, 9);
    SetColor({1, 0, 0.3});
    FillRect(Rect::At(track.X1, track.Y1, share * track.Width(), track.Height()), 6);
}

}  // namespace sonavo
