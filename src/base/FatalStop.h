/// How the program ends: on request, or with a numbered stop when its installation is damaged.
#pragma once

#include <cstdlib>
#include <string_view>

namespace sonavo {

/// Ends the process. Fuzzers put a function that throws in its place.
inline void (*ExitHandler)(int exitCode) = std::exit;

[[noreturn]] void EndProgram(int exitCode);

/// Logs the stop and ends the program with the stop number modulo 250 (1 in place of 0). Stop number 0 is a plain quit.
[[noreturn]] void FatalStop(int errorHint, int stopNumber, std::string_view text = {});

}  // namespace sonavo
