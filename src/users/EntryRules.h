/// What may be typed as a name and as a password.
#pragma once

#include <cctype>
#include <string_view>

namespace sonavo {

inline bool AcceptsInName(char character, std::string_view text) {
    if (character == ' ') return !text.empty();
    return std::isalnum(static_cast<unsigned char>(character)) || character == '-' || character == '_';
}

inline bool AcceptsInPassword(char character, std::string_view text) {
    return character == ' ' || character == '+' || AcceptsInName(character, text);
}

}  // namespace sonavo
