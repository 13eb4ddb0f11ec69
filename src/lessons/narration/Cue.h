/// The rows that a narrated lesson's script is written in.
///
/// A script moves on by one step a tick. Cues are plain data: the program plays them and the build speaks their clips
/// from the same tables, so a file that holds cues (`*Script.cpp`) calls nothing outside this header.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/SoundEnum.h"

namespace sonavo {

enum ClipKindEnum {
    clipNone,    // the voice is left alone
    clipStop,    // the voice is silenced
    clipSpeech,  // spoken by the build from the cue's words
    clipSound,   // music or an effect that another tool makes
    clipBank,    // a sound of the sound bank
};

struct ClipRec {
    ClipKindEnum Kind = clipNone;
    std::string_view Name;  // a file in Sounds/; ".ogg" is understood
    SoundEnum BankSound = noSound;

    constexpr ClipRec(ClipKindEnum kind = clipNone, std::string_view name = {}) : Kind(kind), Name(name) {}
    constexpr ClipRec(const char* speech) : Kind(clipSpeech), Name(speech) {}
};

constexpr ClipRec Sound(std::string_view name) { return {clipSound, name}; }

constexpr ClipRec Bank(SoundEnum sound) {
    ClipRec clip(clipBank);
    clip.BankSound = sound;
    return clip;
}

/// Purrin's poses, in the order of their pictures. The last two are in `ExtraFigurePictures`.
enum PoseEnum {
    poseNone = -1,
    poseTalk,
    posePointLeft,
    poseLiftBaton,
    poseRaiseBaton,
    posePointUp,
    poseHush,
    posePointRight,
    posePointDown,
};

enum MouthEnum { mouthNarrow, mouthHalfOpen, mouthWide, mouthSmile };

/// Where the bottom left corner of the talking figure is, how it stands, and its mouth while it does not talk.
struct FigureRec {
    int X = 0;
    int Y = 0;
    PoseEnum Pose = poseNone;
    MouthEnum RestMouth = mouthSmile;
};

constexpr FigureRec At(int x, int y, PoseEnum pose = poseTalk, MouthEnum restMouth = mouthSmile) {
    return {x, y, pose, restMouth};
}

enum BalloonKindEnum { balloonNone, balloonDown, balloonUp, balloonRight };

/// A width or height of 0 is taken from the caption. The tail is counted from the left edge, or for a tail to the
/// right from the top edge.
struct BalloonRec {
    BalloonKindEnum Kind = balloonNone;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int TailOffset = 0;
};

constexpr BalloonRec Down(int x, int y, int width, int height, int tail) {
    return {balloonDown, x, y, width, height, tail};
}
constexpr BalloonRec Up(int x, int y, int width, int height, int tail) {
    return {balloonUp, x, y, width, height, tail};
}
constexpr BalloonRec Right(int x, int y, int width, int height, int tail) {
    return {balloonRight, x, y, width, height, tail};
}
constexpr BalloonRec Down(int x, int y, int tail) { return Down(x, y, 0, 0, tail); }
constexpr BalloonRec Up(int x, int y, int tail) { return Up(x, y, 0, 0, tail); }
constexpr BalloonRec Right(int x, int y, int tail) { return Right(x, y, 0, 0, tail); }

using Caption = std::array<std::string_view, 3>;

/// Parts the words of a cue into phrases, one for each stretch of `Talk`. It is neither shown nor spoken.
constexpr char phraseMark = '|';

/// What is said and shown during a window of script steps. The cues of one table are ascending and disjoint.
struct NarrationCueRec {
    int FirstStep = 0;
    int LastStep = 0;
    /// Starts at the first step, and has time until the next cue of the table that starts or stops a clip.
    ClipRec Clip;
    FigureRec Figure;
    /// When the mouth moves, in steps from the clip's start: {end}, or {end, start, end, ...} for several phrases.
    /// The build fits the speech to it. Left empty, the speech takes its own time and the mouth follows the clip.
    std::vector<int> Talk;
    BalloonRec Balloon;
    Caption Lines;
    /// What is spoken, where that is not the caption.
    std::string_view Words;
};

using CueTable = std::span<const NarrationCueRec>;

/// Every cue table of a lesson, each branch included.
using Script = std::vector<CueTable>;

/// A stretch of talking, in steps from the start of a clip; the end is not part of it.
struct TalkRec {
    int Start = 0;
    int End = 0;
};

/// Null between the windows.
const NarrationCueRec* FindCue(CueTable cues, int step);

/// With its figure and its balloon further to the right.
NarrationCueRec Moved(NarrationCueRec cue, int distance);

std::vector<TalkRec> TalkStretches(const NarrationCueRec& cue);

/// The path of a clip below the resource folder.
std::string ClipPath(std::string_view name);

/// A caption line as the learner reads it.
std::string ShownText(std::string_view line);

/// The smallest balloon that holds the caption.
int CaptionWidth(const Caption& lines);
int CaptionHeight(const Caption& lines);

}  // namespace sonavo
