#include "base/DebugLog.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace sonavo {
namespace {

/// -1 while there is none.
int DebugLog = -1;

/// While the log is being made, what was in its way is told; it goes into the log once there is one.
bool Creating = false;
std::vector<std::string> Pending;

void Write(std::string_view line) {
    const std::string text = std::string(line) + '\n';
    // A log that cannot take a line has nowhere to say so.
    [[maybe_unused]] const ssize_t written = write(DebugLog, text.data(), text.size());
}

}  // namespace

int CreateDebugLog(const Path& path) {
    CloseDebugLog();
    Creating = true;
    DebugLog = CreateSharedFile(path);
    const int error = DebugLog < 0 ? errno : 0;
    Creating = false;
    for (const std::string& line : std::exchange(Pending, {})) WriteDebugLine(line);
    return error;
}

void CloseDebugLog() {
    if (DebugLog >= 0) close(DebugLog);
    DebugLog = -1;
}

void WriteDebugLine(std::string_view line) {
    if (Creating) {
        Pending.emplace_back(line);
    } else if (DebugLog < 0) {
        std::cerr << line << std::endl;
    } else {
        Write(line);
    }
}

}  // namespace sonavo
