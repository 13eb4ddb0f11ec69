/// The platform of the tests: a virtual clock, a microphone that the test feeds, and a record of what was drawn and
/// played. It refuses what the real devices refuse.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Drawing.h"
#include "platform/Speakers.h"
#include "platform/Window.h"

namespace sonavo::scripted {

/// A machine fresh from the box: the clock at zero, nothing shown, no texture, buffer or source, nothing played, the
/// microphone plugged in, a silent room, and frames at their usual cost. A test calls it before the program starts.
void SwitchOnNewMachine();

/// Virtual time. It passes only while the program waits for its timer, sleeps or shows a frame.
double TimeMs();
/// What showing a frame costs; raise it to play a slow computer.
constexpr double usualFrameCostMs = 1;
inline double FrameCostMs = usualFrameCostMs;

/// Waits for the program's timer and lets it fire.
void FireTimer();
/// As the window would report it.
void SendInput(const InputRec& input);

/// The sound in the room at a virtual time in milliseconds, in sample units. It is asked when the program reads a
/// block, so it may look at the program's state. Empty is silence.
inline std::function<double(double timeMs)> RoomSound;
/// Unplugged, the microphone cannot be opened, and one that was open stays dead until it is opened again.
void PlugMicrophone(bool pluggedIn);

struct TextRec {
    std::string Text;
    Point Position;  ///< As given to DrawText.
    Color Ink;
    FontEnum Font;
};

enum class ShapeEnum { line, curve, outline, rectangle, polygon, points };

struct ShapeRec {
    ShapeEnum Kind;
    std::vector<Point> Points;  ///< Of an outline or a rectangle: two opposite corners.
    Color Ink;
    double Depth;
};

struct PictureRec {
    Texture Picture;
    Rect Area;
    double Depth;
};

struct FrameRec {
    std::vector<TextRec> Texts;
    std::vector<ShapeRec> Shapes;
    std::vector<PictureRec> Pictures;
};

/// What the window shows: the last frame that was swapped in.
const FrameRec& ShownFrame();
int FramesShown();

struct PlayedSoundRec {
    double TimeMs;
    SoundSource Source;
    SoundBuffer Buffer;
    double Gain;
    int Offset;  ///< The sample at which it started or resumed.
};

/// Every start of a source so far; a test may clear it.
inline std::vector<PlayedSoundRec> PlayedSounds;
const PcmRec& BufferContent(SoundBuffer buffer);
/// The sample that a playing or paused source has reached.
int SourcePosition(SoundSource source);

int LiveTextures();
int LiveBuffers();

}  // namespace sonavo::scripted
