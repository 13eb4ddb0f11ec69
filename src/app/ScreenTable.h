/// Every screen of the program.
#pragma once

#include <span>

#include "frame/Screens.h"

namespace sonavo {

std::span<const ScreenRec> ScreenTable();

}  // namespace sonavo
