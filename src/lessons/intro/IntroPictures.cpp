#include "lessons/intro/IntroPictures.h"

#include <vector>

#include "engine/Take.h"
#include "frame/Text.h"
#include "lessons/narration/Page.h"
#include "scoreview/Oscilloscope.h"

namespace sonavo {

void DrawIllustration(IntroPictureEnum picture, Point place) {
    DrawSetPicture(IntroPictures, picture, place, illustrationDepth);
}

void DrawRing(IntroPictureEnum ring, int x, int y) { DrawSetPicture(IntroPictures, ring, Point{x, y}); }

void DrawSmallRing(int x, int y) { DrawSetPicture(IntroPictures, ringSmall, Rect::At(x, y, 78, 75)); }

void DrawTimeSignatureRing(int x, int y) { DrawSetPicture(IntroPictures, ringTimeSignature, Rect::At(x, y, 138, 188)); }

void DrawScope(Rect area) { DrawSetPicture(IntroPictures, pictureScope, area, illustrationDepth); }

void DrawRecordedTrace(const PictureSetRec& traces, int frame, Rect area) {
    DrawSetPicture(traces, frame % traces.Count(), area, scopeTraceDepth);
}

void DrawLiveTrace() {
    constexpr Color phosphorGreen{0.25, 0.75, 0.56};
    constexpr Point origin{112, scopeScreen.Center().Y};
    constexpr double pixelsPerSample = 1.0 / 256;

    std::vector<Point> trace;
    const int start = FindScopeTraceStart(ScoreInForce());
    for (int offset = 0; offset < scopeTraceLength; ++offset) {
        trace.emplace_back(origin.X + offset, origin.Y + Analysis.SmoothedWindow[start + offset] * pixelsPerSample);
    }
    SetColor(phosphorGreen);
    DrawLineStrip(trace, scopeTraceDepth, 2);
}

void DrawNowPlaying(IntroPictureEnum picture, Point place, std::string_view caption) {
    SetColor(white);
    FillRect(Rect::At(150, 110, 700, 60), illustrationDepth);
    SetColor(captionBlue);
    DrawText("Now Playing sample of", 155, 150);
    DrawText(caption, 155, 130);
    DrawIllustration(picture, place);
}

void DrawTerm(std::string_view term, int x, int y) {
    SetColor(termColor);
    DrawTextLarge(term, x, y);
}

}  // namespace sonavo
