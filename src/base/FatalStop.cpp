#include "base/FatalStop.h"

#include <algorithm>
#include <string>

#include "base/DebugLog.h"

namespace sonavo {

void EndProgram(int exitCode) {
    ExitHandler(exitCode);
    std::abort();
}

void FatalStop(int errorHint, int stopNumber, std::string_view text) {
    constexpr int exitCodeCount = 250;
    if (stopNumber == 0) EndProgram(0);
    std::string line = "Sonavo: strange situation detected stopNumber=" + std::to_string(stopNumber) +
                       " errorHint=" + std::to_string(errorHint);
    if (!text.empty()) line.append(" ").append(text);
    WriteDebugLine(line);
    EndProgram(std::max(stopNumber % exitCodeCount, 1));
}

}  // namespace sonavo
