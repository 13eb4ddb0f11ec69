/// Turns a picture source, which is SVG with {expressions} and <?instructions?>, into plain SVG.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/Expression.h"

namespace sonavo::tools {

/// Gives the text of a source by its name, or throws.
using SourceReader = std::function<std::string(const std::string& name)>;

struct SettingRec {
    std::string Name;
    std::string Text;  ///< Its expressions are not yet evaluated.
};

/// Throws std::runtime_error, naming the source at fault.
std::string ExpandSource(const std::string& name, Variables variables, const SourceReader& read);

/// Replaces every {expression} by its value.
std::string Substitute(std::string_view text, const Variables& variables);

/// Removes the first word from `text`. Blanks inside braces or double quotes belong to the word.
std::string TakeWord(std::string_view& text);

/// Reads `name=value name="two words" name={1 + 2}`.
std::vector<SettingRec> ParseSettings(std::string_view text);

/// The values that `red|green|blue` or `0..11` stands for.
std::vector<Value> ListValues(std::string_view list, const Variables& variables);

}  // namespace sonavo::tools
