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

void DrawHeading(std::string_view title, HeadingRec heading) {
    SetColor(black);
    DrawText(title, heading.TitleX, 702);
    DrawRule(heading.RuleLeft, heading.RuleRight, 697);
    SetColor(magenta);
    DrawLine({1, 101}, {1100, 101}, backdropDepth);
}

void BeginPage(std::string_view title, HeadingRec heading) {
    BeginFrame();
    DrawHeading(title, heading);
}

void EndPage(MessageIconEnum icon, std::string_view title, NavigationEnum navigation,
             void (*drawBar)(MessageIconEnum icon, std::string_view title)) {
    if (navigation == NavigationEnum::boxed) {
        DrawTitledBox("Navigation:", {615, 1103, 22, 70});
        DrawLabels(navigationLabels);
    }
    DrawLessonWidgets();
    (drawBar ? drawBar : CurrentNarratedLesson().DrawMessageBar)(icon, title);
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

void DrawSummaryPanel(std::span<const PanelLineRec> lines, Point bottomLeft, int width) {
    constexpr int lineHeight = 20;
    const Rect panel = Rect::At(bottomLeft.X, bottomLeft.Y, width, lineHeight * static_cast<double>(lines.size() + 1));
    SetColor(white);
    FillRect(panel, 4);
    SetColor(captionBlue);
    double y = panel.Y2;
    for (const auto& [step, text] : lines) {
        if (Narration.ScriptStep >= step) DrawTextFront(text, panel.X1 + 5, y -= lineHeight);
    }
}

}  // namespace sonavo
