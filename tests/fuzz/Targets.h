/// Every reader of files, as a function of arbitrary bytes. A refusal or a numbered stop is a sound answer.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/Bytes.h"

namespace sonavo {

struct FuzzTargetRec {
    std::string_view Name;
    void (*Read)(ByteSpan input);
    /// Small sound inputs to start from.
    std::vector<Bytes> (*Seeds)();
};

/// Also makes the scratch installation that they work in.
std::span<const FuzzTargetRec> FuzzTargets();

/// False when the program would have stopped.
bool Feed(const FuzzTargetRec& target, ByteSpan input);

}  // namespace sonavo
