/// Purrin outside the narrations: the tutor on the screens, the count-off, and the cat that walks along the staff.
#pragma once

#include <array>
#include <string_view>

#include "engine/View.h"
#include "platform/Drawing.h"

namespace sonavo {

/// The size of every picture of Purrin standing.
constexpr int figureWidth = 190;
constexpr int figureHeight = 210;

/// Purrin listening.
inline Texture NarratorStillTexture = 0;

/// Purrin bounces a ball while a metronome swings from one side to the other.
inline std::array<Texture, 12> PendulumTextures{};

/// None of the pictures loaded, as before start-up.
void ResetFigures();

/// Start-up runs the steps from 0 up. The first is enough for DrawTutorFrame.
constexpr int figureSteps = 4;
void LoadFigureStep(int step);

/// Any frame from 0 up; the loop repeats after `tutorFrames`.
constexpr int tutorFrames = 38;
void DrawTutorFrame(int frame);

/// Outlined, and filled from the left to `fraction`, from 0 to 1.
void DrawProgressBar(Rect area, double fraction);

/// A whole frame: Purrin standing over the heading, "Loading ..." and a bar filled to `fraction`, from 0 to 1.
void DrawLoadingFrame(std::string_view heading, double fraction);

/// One swing there and back, with the steps 0 to 23, and its bottom left corner at `place`.
void DrawPendulum(int step, Point place);

/// The pendulum before the first note, under the number of the beat.
void DrawMetronome(const ViewRec& view, int step);

// The cat on the staff, if `ShowCatFigure` is on. His baton's tip follows the clock, and with `RhythmKick` it strikes
// every note that begins.

/// He walks behind the baton.
void DrawCatFigure(const ViewRec& view);

/// The same, on the guide line, where the screen's controls reach up to where he would walk.
void DrawCatFigureOnGuideLine(const ViewRec& view);

/// He walks backwards ahead of it, like a conductor facing the singers.
void DrawCatFigureMirrored(const ViewRec& view);

/// The conductor for clapping: his baton stays down, ready for the next note, unless a rest comes.
void DrawClappingFigureCue(const ViewRec& view);

}  // namespace sonavo
