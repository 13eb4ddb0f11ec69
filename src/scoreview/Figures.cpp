#include "scoreview/Figures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "base/Units.h"
#include "engine/Options.h"
#include "engine/Song.h"
#include "engine/Timeline.h"
#include "frame/FrameClock.h"
#include "frame/Screens.h"
#include "frame/Text.h"
#include "frame/Textures.h"
#include "scoreview/Guides.h"

namespace sonavo {
namespace {

constexpr Rect progressBar{362, 762, 270, 290};
constexpr Color progressColor{0.95, 0.6, 0.25};

void DrawCentered(FontEnum font, std::string_view text, int y) {
    DrawBitmapText(font, text, {(windowWidth - BitmapTextWidth(font, text)) / 2, y}, textDepth);
}

constexpr int stillArchive = 6;
constexpr int tutorArchive = 7;
constexpr int pendulumArchive = 9;
constexpr int walkArchive = 10;

constexpr int tutorWidth = 200;
constexpr int tutorHeight = 104;
constexpr Point tutorCenter{175, 150};
constexpr double tutorDepth = 12;

constexpr double figureDepth = 6;
constexpr int groundY = 90;
constexpr int beatNumberY = 280;
/// From the left edge of a walking picture.
constexpr int batonTipX = 170;
constexpr int walkFrames = 27;

/// In the order of the archive.
enum BatonEnum { batonCarried, batonStruck, batonLifted, batonHigh, batonPoses };

/// By the number of whole ticks until the note begins.
constexpr BatonEnum kick[] = {batonStruck, batonLifted, batonHigh, batonLifted};

std::array<Texture, tutorFrames> tutorTextures{};
std::array<Texture, batonPoses * walkFrames> walkTextures{};

void LoadArchive(int number, std::span<Texture> textures, int width = figureWidth, int height = figureHeight) {
    OpenImageArchive(number);
    LoadNextTextures(textures, width, height);
    CloseImageArchive();
}

/// Empty unless a kick is under way.
std::optional<BatonEnum> KickingBaton() {
    if (!Options.RhythmKick || Timeline.MelodyCursor >= Tables.NoteCount) return std::nullopt;
    const NoteRec& note = Tables.Notes[Timeline.MelodyCursor];
    if (note.IsRest() || note.ContinuesTie()) return std::nullopt;
    const int ticksToGo = static_cast<int>((note.StartMs + Timeline.TimeShiftMs - FrameClock.CaptureClockMs) / tickMs);
    if (ticksToGo >= std::ssize(kick)) return std::nullopt;
    return ticksToGo < 0 ? batonLifted : kick[ticksToGo];
}

void DrawWalkingCat(const ViewRec& view, BatonEnum restingBaton, bool mirrored, int ground = groundY) {
    if (!Options.ShowCatFigure) return;
    // Mirrored, the steps run in reverse, so that the feet still push the right way.
    const int step = std::max(Timeline.TickIndex, 0) % walkFrames;
    const int frame = mirrored ? walkFrames - 1 - step : step;
    const int facing = mirrored ? -1 : 1;
    const double tailEnd =
        std::round(PlayHeadX(view, FrameClock.CaptureClockMs, Timeline.MelodyCursor)) - facing * batonTipX;
    DrawPicture(walkTextures[KickingBaton().value_or(restingBaton) * walkFrames + frame],
                Rect::At(tailEnd, ground, facing * figureWidth, figureHeight), figureDepth);
}

}  // namespace

void DrawLoadingFrame(std::string_view heading, double fraction) {
    BeginFrame();
    DrawPicture(NarratorStillTexture, Rect::At((windowWidth - figureWidth) / 2.0, 390, figureWidth, figureHeight),
                outlineDepth);
    SetColor(black);
    DrawCentered(FontEnum::large, heading, 345);
    DrawCentered(FontEnum::regular, "Loading ...", 300);
    DrawProgressBar(progressBar, fraction);
    EndFrame();
}

void DrawProgressBar(Rect area, double fraction) {
    SetColor(black);
    DrawOutline(area, textDepth);
    SetColor(progressColor);
    FillRect(Rect::At(area.X1, area.Y1, area.Width() * fraction, area.Height()), outlineDepth);
}

void ResetFigures() {
    NarratorStillTexture = 0;
    PendulumTextures = {};
    tutorTextures = {};
    walkTextures = {};
}

void LoadFigureStep(int step) {
    switch (step) {
        case 0: return LoadArchive(tutorArchive, tutorTextures, tutorWidth, tutorHeight);
        case 1: return LoadArchive(stillArchive, {&NarratorStillTexture, 1});
        case 2: return LoadArchive(pendulumArchive, PendulumTextures);
        case 3: return LoadArchive(walkArchive, walkTextures);
    }
}

void DrawTutorFrame(int frame) {
    DrawPicture(tutorTextures[std::max(frame, 0) % tutorFrames],
                Rect::At(tutorCenter.X - tutorWidth / 2.0, tutorCenter.Y - tutorHeight / 2.0, tutorWidth, tutorHeight),
                tutorDepth);
}

void DrawPendulum(int step, Point place) {
    constexpr int lastStep = 2 * std::ssize(PendulumTextures) - 1;
    const int picture = std::max(std::min(step, lastStep - step), 0);
    DrawPicture(PendulumTextures[picture], Rect::At(place.X, place.Y, figureWidth, figureHeight), figureDepth);
}

void DrawMetronome(const ViewRec& view, int step) {
    DrawPendulum(step, {view.NotesStartX - figureWidth, groundY});
    SetColor(black);
    DrawTextLarge(std::to_string(Timeline.BeatInBar), view.NotesStartX - figureWidth / 2.0, beatNumberY);
}

void DrawCatFigure(const ViewRec& view) { DrawWalkingCat(view, batonCarried, false); }

void DrawCatFigureOnGuideLine(const ViewRec& view) { DrawWalkingCat(view, batonCarried, false, guideLineY); }

void DrawCatFigureMirrored(const ViewRec& view) { DrawWalkingCat(view, batonCarried, true); }

void DrawClappingFigureCue(const ViewRec& view) {
    DrawWalkingCat(view, Tables.Notes[Timeline.MelodyCursor].IsRest() ? batonCarried : batonStruck, true);
}

}  // namespace sonavo
