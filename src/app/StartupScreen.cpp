#include "app/StartupScreen.h"

#include "app/StartupSteps.h"
#include "frame/FrameClock.h"
#include "frame/Screens.h"
#include "frame/Text.h"
#include "scoreview/Figures.h"

namespace sonavo {
namespace {

constexpr Rect progressBar{362, 762, 270, 290};
constexpr Color progressColor{0.95, 0.6, 0.25};

/// Made afresh at each start.
struct StartupRec {
    std::vector<std::function<void()>> Steps;
    std::size_t StepsDone = 0;
};

StartupRec Startup;

void DrawCentered(FontEnum font, std::string_view text, int y) {
    DrawBitmapText(font, text, {(windowWidth - BitmapTextWidth(font, text)) / 2, y}, textDepth);
}

void DrawProgress(double fraction) {
    SetColor(black);
    DrawCentered(FontEnum::large, VersionText, 345);
    DrawCentered(FontEnum::regular, "Loading ...", 300);
    DrawOutline(progressBar, textDepth);
    SetColor(progressColor);
    FillRect(Rect::At(progressBar.X1, progressBar.Y1, progressBar.Width() * fraction, progressBar.Height()),
             outlineDepth);
}

}  // namespace

void EnterStartup() { Startup = {StartupSteps()}; }

void DisplayStartup() {
    if (Startup.StepsDone == Startup.Steps.size()) return OpenFirstScreen();
    Startup.Steps[Startup.StepsDone++]();
    BeginFrame();
    DrawPicture(NarratorStillTexture, Rect::At((windowWidth - figureWidth) / 2.0, 390, figureWidth, figureHeight),
                outlineDepth);
    DrawProgress(static_cast<double>(Startup.StepsDone) / static_cast<double>(Startup.Steps.size()));
    EndFrame();
    // The next step follows at once.
    RestartTickGrid();
}

}  // namespace sonavo
