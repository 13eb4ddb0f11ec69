/// The only screen of a program that cannot start: a computer that lacks a microphone or speakers, or an installation
/// that another program is using.
#pragma once

#include <string_view>

namespace sonavo {

/// Selects this screen. The direction is "input" or "output".
void ReportMissingDevice(std::string_view direction);
/// Selects this screen, and writes no log: the log is the other program's.
void ReportRunningInstallation();

void EnterFatalAlert();
void DisplayFatalAlert();

}  // namespace sonavo
