#include "lessons/narration/Narrator.h"

#include <algorithm>
#include <array>

#include "base/Rounding.h"
#include "frame/Text.h"
#include "lessons/narration/Lesson.h"
#include "lessons/narration/Page.h"
#include "lessons/narration/Voice.h"

namespace sonavo {
namespace {

// A caption lies over the figure where the two meet; the tail goes behind it.
constexpr double balloonDepth = 2.5;
constexpr double mouthDepth = 3;
constexpr double bodyDepth = 4;
constexpr double tailDepth = 6;

constexpr int captionIndent = 5;
constexpr int captionLineHeight = 20;
constexpr int tailBase = 12;

/// Each of the first five poses has a body and then its four mouths.
constexpr int BodyEntry(PoseEnum pose) { return 1 + 5 * pose; }
constexpr int MouthEntry(PoseEnum pose, MouthEnum mouth) { return BodyEntry(pose) + 1 + mouth; }
constexpr int hushEntry = 30;

MouthEnum CurrentMouth(const FigureRec& figure) {
    constexpr std::array cycle{mouthNarrow, mouthHalfOpen, mouthWide, mouthWide, mouthHalfOpen, mouthNarrow};
    const std::optional<int> step = TalkStep();
    return step ? cycle[*step % cycle.size()] : figure.RestMouth;
}

Rect BoxOf(const BalloonRec& balloon, const Caption& lines) {
    const int width = balloon.Width != 0 ? balloon.Width : CaptionWidth(lines) + captionIndent;
    const int height = balloon.Height != 0 ? balloon.Height : CaptionHeight(lines);
    return Rect::At(std::max(0, std::min(balloon.X, windowWidth - width)), balloon.Y, width, height);
}

std::array<Point, 3> TailOf(const BalloonRec& balloon, const Rect& box) {
    if (balloon.Kind == balloonRight) {
        const double top = box.Y2 - balloon.TailOffset;
        return {{{box.X2, top - tailBase}, {box.X2 + 18, top - 7}, {box.X2, top}}};
    }
    const double left = std::clamp<double>(balloon.X + balloon.TailOffset, box.X1, box.X2 - tailBase);
    if (balloon.Kind == balloonUp) return {{{left, box.Y2}, {left + tailBase, box.Y2}, {left + 7, box.Y2 + 50}}};
    return {{{left, box.Y1}, {left + 7, box.Y1 - 10}, {left + tailBase, box.Y1}}};
}

}  // namespace

void PerformDirections(std::span<const DirectionRec> directions) {
    for (const DirectionRec& direction : directions) {
        if (Narration.ScriptStep >= direction.FirstStep && Narration.ScriptStep <= direction.LastStep)
            direction.Perform();
    }
}

void PlayCues(CueTable cues) {
    if (const NarrationCueRec* cue = FindCue(cues, Narration.ScriptStep)) PlayCue(*cue);
}

void PlayCue(const NarrationCueRec& cue) {
    if (Narration.ScriptStep == cue.FirstStep) StartCueClip(cue);
    // The balloon first, so that the soft edge of the figure blends with it.
    DrawBalloon(cue.Balloon, cue.Lines);
    DrawNarrator(cue.Figure);
}

void PlayCuesAt(CueTable cues, int anchorX) {
    if (const NarrationCueRec* cue = FindCue(cues, Narration.ScriptStep)) PlayCue(Moved(*cue, anchorX));
}

void NarrateTopic(std::span<const DirectionRec> directions, CueTable cues) {
    BeginPage(IntroductionTitle());
    PerformDirections(directions);
    PlayCues(cues);
    EndPage();
}

void DrawNarrator(const FigureRec& figure) {
    if (figure.Pose == poseNone) return;
    const PictureSetRec& pictures = *CurrentNarratedLesson().Figures;
    const Point place{figure.X, figure.Y};
    if (figure.Pose == poseHush) return DrawSetPicture(pictures, hushEntry, place, bodyDepth);

    const bool extra = figure.Pose >= posePointRight;
    if (extra) {
        DrawSetPicture(ExtraFigurePictures, figure.Pose - posePointRight, place, bodyDepth);
    } else {
        DrawSetPicture(pictures, BodyEntry(figure.Pose), place, bodyDepth);
    }
    DrawSetPicture(pictures, MouthEntry(extra ? posePointLeft : figure.Pose, CurrentMouth(figure)), place, mouthDepth);
}

void DrawBalloon(const BalloonRec& balloon, const Caption& lines) {
    if (balloon.Kind == balloonNone) return;
    const Rect box = BoxOf(balloon, lines);
    SetColor(white);
    FillRect(box, balloonDepth);
    FillPolygon(TailOf(balloon, box), tailDepth);
    SetColor(captionBlue);
    double y = box.Y2;
    for (const std::string_view line : lines) {
        y -= captionLineHeight;
        DrawTextFront(ShownText(line), box.X1 + captionIndent, y);
    }
}

int Glide(int from, int to, int firstStep, int lastStep) {
    const double share = static_cast<double>(Narration.ScriptStep - firstStep) / (lastStep - firstStep);
    return from + Nearest((to - from) * std::clamp(share, 0.0, 1.0));
}

}  // namespace sonavo
