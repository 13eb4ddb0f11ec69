/// Short texts as the screens and the data files hold them, and the numbers in them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sonavo {

constexpr std::size_t shortStringCapacity = 255;

inline std::string CutShortString(std::string_view text, std::size_t capacity = shortStringCapacity) {
    return std::string(text.substr(0, capacity));
}

/// Reads the digits and the first "." as a number; every other character is ignored.
double ShortStrToReal(std::string_view text);

/// Integer digits, "." and one to four decimals; "0" for 0.
std::string RealToShortStr(double value);

bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace sonavo
