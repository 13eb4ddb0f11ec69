/// The page that the exercise options and the replay options share: one table of options, and each screen's buttons.
#pragma once

#include "frame/ScreenDriver.h"

namespace sonavo {

enum class OptionsForEnum { exercise, replay };

/// Adds the options that the screen offers, showing the values in force, to its own form. The form's first widget
/// starts the run or the replay; it has the focus at first, and again when a number has been entered.
void OpenOptionsPage(OptionsForEnum purpose, const FormRec& ownForm);

/// False when an action has left the screen.
bool ServeOptionsPage();

/// All but the two boxes on the left, the screen's own labels and the message bar.
void DrawOptionsPage(int soundBoxBottom);

}  // namespace sonavo
