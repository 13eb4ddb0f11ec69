/// The one pop-up menu, hanging from the button that opened it.
#pragma once

#include "frame/Widget.h"
#include "platform/Window.h"

namespace sonavo {

/// As at the program's start: closed, and no button of an earlier start is touched.
void ResetPopupMenu();

bool PopupOpen();
void OpenPopupMenu(WidgetRec& button);
void ClosePopupMenu();

/// A release over an item chooses it; a press on the button, a click beside the menu and Escape close it.
void ServePopupMenu(const InputRec& input);

/// In front of everything else; nothing while it is closed.
void DrawPopupMenu();

}  // namespace sonavo
