/// The only screen of a computer that lacks a microphone or speakers.
#pragma once

#include <string_view>

namespace sonavo {

/// Selects this screen. The direction is "input" or "output".
void ReportMissingDevice(std::string_view direction);

void EnterFatalAlert();
void DisplayFatalAlert();

}  // namespace sonavo
