/// The pictures of the general introduction, and the panels and labels that go with them.
#pragma once

#include <string_view>

#include "lessons/narration/Pictures.h"

namespace sonavo {

/// Entries of `IntroPictures`. Those between the first two are the talking figure.
enum IntroPictureEnum {
    pictureScope = 0,
    pictureWalkingMouth = 26,
    ringTall = 31,
    pictureMicrophone,
    ringWide,
    ringGap,
    pictureRock,
    pictureBlues,
    pictureKing,
    pictureSheetMusic,
    pictureWaltz,
    ringCurve,
    ringAccentedWord,
    pictureBand,
    pictureSerenade,
    pictureInstruments,
    ringScores,
    ringTimeSignature,
    ringSmall,
};

// clang-format off
inline PictureSetRec IntroPictures{0, {
    {758, 409}, {190, 210, 30}, {152, 207}, {87, 130}, {749, 95}, {124, 95}, {350, 414}, {347, 481}, {365, 456},
    {482, 286}, {480, 360}, {868, 57}, {217, 436}, {450, 641}, {843, 251}, {668, 555}, {193, 59}, {152, 207}, {85, 82},
}};
// clang-format on

// The animations, each held only while a topic needs it.
inline PictureSetRec WalkInFrames{1, {{190, 210, 46}}};
inline PictureSetRec NoiseTraces{2, {{277, 222, 40}}};
inline PictureSetRec SungTraces{3, {{277, 222, 26}}};
inline PictureSetRec PianoFrames{4, {{503, 512, 16}}};
inline PictureSetRec WalkFrames{5, {{190, 210, 27}}};

/// Behind the rings, in front of the score.
constexpr double illustrationDepth = 8;
constexpr double scopeTraceDepth = 7.5;

void DrawIllustration(IntroPictureEnum picture, Point place);

/// By the bottom left corner of its picture.
void DrawRing(IntroPictureEnum ring, int x, int y);
void DrawSmallRing(int x, int y);
void DrawTimeSignatureRing(int x, int y);

constexpr Rect scopeArea = Rect::At(50, 120, 758, 409);
constexpr Rect scopeScreen = Rect::At(107, 262, 277, 222);

void DrawScope(Rect area = scopeArea);
/// A frame of `NoiseTraces` or `SungTraces`; they repeat.
void DrawRecordedTrace(const PictureSetRec& traces, int frame, Rect area = scopeScreen);
/// `Analysis.SmoothedWindow` on the scope's screen.
void DrawLiveTrace();

/// The picture of a music example, above a panel that names it.
void DrawNowPlaying(IntroPictureEnum picture, Point place, std::string_view caption);

constexpr Color termColor{0, 0.6, 0.6};

/// The name of the sign that is being introduced.
void DrawTerm(std::string_view term, int x, int y);

}  // namespace sonavo
