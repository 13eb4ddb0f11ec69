/// The list of an archive's pictures: one picture, or one run of them, to a line.
#pragma once

#include <string>
#include <vector>

#include "pictures/Expression.h"

namespace sonavo::tools {

struct EntryRec {
    std::string Source;
    int Width = 0;
    int Height = 0;
    Variables Settings;  ///< With `width` and `height` among them.
};

/// One entry for each picture, in the archive's order. Throws std::runtime_error, naming the line at fault.
std::vector<EntryRec> ParseManifest(const std::string& text);

}  // namespace sonavo::tools
