/// Calls the current screen once a tick. app/ says which screens there are, so that any screen can lead to any other.
#pragma once

#include <span>

#include "frame/Globals.h"

namespace sonavo {

struct ScreenRec {
    ScreenEnum Number;
    /// Begins each visit; may be null. By then the tick grid is restarted, the hints, message lines, focus, pop-up,
    /// edit and unserved input of the last screen are gone, and FrameCounter is 0. It may pass on to another screen.
    void (*Enter)();
    /// One tick.
    void (*Display)();
};

void SetScreenTable(std::span<const ScreenRec> screens);

void DisplayCurrentScreen();

/// Ends the program at the next tick.
inline void Quit() { CurrentScreen = screenQuit; }

/// The screen that led to the current one.
inline ScreenEnum PreviousScreen = screenStartup;

/// The action of a button that does nothing but leave for another screen.
inline auto LeadTo(ScreenEnum screen) {
    return [screen] { CurrentScreen = screen; };
}

/// The frames shown in this visit, modulo frameCounterPeriod.
inline int FrameCounter = 0;
constexpr int frameCounterPeriod = 190;

/// The frame of the tutor animation that a screen shows now.
inline int TutorFrame() { return FrameCounter / 5; }

/// Clears the window to the background.
void BeginFrame();
/// Shows the frame and counts it.
void EndFrame();

}  // namespace sonavo
