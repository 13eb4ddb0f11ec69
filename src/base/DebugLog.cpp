#include "base/DebugLog.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>

namespace sonavo {
namespace {

/// -1 while there is none.
int DebugLog = -1;

}  // namespace

int CreateDebugLog(const Path& path) {
    CloseDebugLog();
    DebugLog = CreateSharedFile(path);
    return DebugLog < 0 ? errno : 0;
}

void CloseDebugLog() {
    if (DebugLog >= 0) close(DebugLog);
    DebugLog = -1;
}

void WriteDebugLine(std::string_view line) {
    if (DebugLog < 0) {
        std::cerr << line << std::endl;
        return;
    }
    const std::string text = std::string(line) + '\n';
    // A log that cannot take a line has nowhere to say so.
    [[maybe_unused]] const ssize_t written = write(DebugLog, text.data(), text.size());
}

}  // namespace sonavo
