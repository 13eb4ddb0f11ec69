#include "base/ShortString.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <sstream>

namespace sonavo {
namespace {

/// The value with exactly so many decimals.
std::string FormatFixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

}  // namespace

double ShortStrToReal(std::string_view text) {
    double digits = 0;
    double divisor = 1;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.') afterPoint = true;
        if (c < '0' || c > '9') continue;
        digits = digits * 10 + (c - '0');
        if (afterPoint) divisor *= 10;
    }
    return digits / divisor;
}

std::string RealToShortStr(double value) {
    if (value == 0) return "0";
    std::string text = FormatFixed(value, 4);
    while (text.ends_with('0') && !text.ends_with(".0")) text.pop_back();
    return text;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace sonavo
