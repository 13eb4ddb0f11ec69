/// The arithmetic that picture sources write between braces. assets/art/README.md lists what it knows.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace sonavo::tools {

using Value = std::variant<double, std::string>;
using Variables = std::map<std::string, Value, std::less<>>;

/// Throws std::runtime_error for bad syntax, an unknown name, or text where a number is needed.
Value Evaluate(std::string_view expression, const Variables& variables);

/// A number if the whole text reads as one, else the text itself.
Value ParseValue(std::string_view text);

double ToNumber(const Value& value);
std::string ToText(const Value& value);

}  // namespace sonavo::tools
