/// The one window, its input, and the clock and timer of its event loop.
#pragma once

#include <string>

#include "platform/Geometry.h"

namespace sonavo {

enum class Key { character, enter, tab, escape, backspace, del, left, right, up, down, other };

enum class InputKindEnum { key, press, release, drag, hover };

struct InputRec {
    InputKindEnum Kind = InputKindEnum::hover;
    Point Pointer;
    /// Of a press, release or drag: the right button rather than the left. No other button is reported.
    bool RightButton = false;
    Key PressedKey = Key::other;
    /// Of Key::character.
    char Character = 0;
};

/// Closing the window ends the program with exit code 0.
void OpenWindow(const std::string& title, void (*onInput)(const InputRec&));

/// Calls the function once, from the event loop.
void StartTimer(int delayMs, void (*onTimer)());

[[noreturn]] void RunEventLoop();

/// Since the window opened.
int ElapsedMs();
void SleepMs(int milliseconds);

}  // namespace sonavo
