#include "base/DebugLog.h"

#include <cerrno>
#include <fstream>
#include <iostream>

namespace sonavo {
namespace {

std::ofstream DebugLog;

}  // namespace

int CreateDebugLog(const Path& path) {
    DebugLog = std::ofstream(path);
    if (!DebugLog) return errno;
    std::error_code ownedByAnotherAccount;
    permissions(path, worldWritableMode, ownedByAnotherAccount);
    return 0;
}

void CloseDebugLog() { DebugLog.close(); }

void WriteDebugLine(std::string_view line) { (DebugLog.is_open() ? DebugLog : std::cerr) << line << std::endl; }

}  // namespace sonavo
