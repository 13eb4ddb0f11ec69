/// Calls the current screen once a tick. app/ says which screens there are, so that any screen can lead to any other.
#pragma once

#include <span>

#include "frame/Globals.h"

namespace sonavo {

struct ScreenRec {
    ScreenEnum Number;
    /// Begins each visit; may be null. By then the tick grid is restarted, the hints, message lines, focus, pop-up,
    /// edit and unserved input of the last screen are gone, and Visit.FrameCounter is 0. It may pass on to another
    /// screen.
    void (*Enter)();
    /// One tick.
    void (*Display)();
};

void SetScreenTable(std::span<const ScreenRec> screens);

void DisplayCurrentScreen();

/// As at the program's start: no screen visited yet.
void ResetScreenVisit();

/// Ends the program at the next tick.
inline void Quit() { CurrentScreen = screenQuit; }

/// The action of a button that does nothing but leave for another screen.
inline auto LeadTo(ScreenEnum screen) {
    return [screen] { CurrentScreen = screen; };
}

constexpr int frameCounterPeriod = 190;

struct ScreenVisitRec {
    /// The screen that led to the current one.
    ScreenEnum PreviousScreen = screenStartup;
    /// The frames shown in this visit, modulo frameCounterPeriod.
    int FrameCounter = 0;
};

inline ScreenVisitRec Visit;

/// The frame of the tutor animation that a screen shows now.
inline int TutorFrame() { return Visit.FrameCounter / 5; }

/// Clears the window to the background.
void BeginFrame();
/// Shows the frame and counts it.
void EndFrame();

}  // namespace sonavo
