/// The letters that the keyboard gives and the bitmap fonts draw, one Latin-1 byte each, and the system's spelling of
/// a file's name in UTF-8. A typed name becomes a path through Latin1ToUtf8, and a path is shown through Utf8ToLatin1.
#pragma once

#include <string>
#include <string_view>

namespace sonavo {

/// Stands for a letter that Latin-1 lacks, and for a byte that is not part of a UTF-8 letter.
constexpr char notLatin1 = '?';

/// ASCII stays as it is; every other letter takes two bytes.
std::string Latin1ToUtf8(std::string_view letters);

/// Each UTF-8 letter up to U+00FF becomes its byte, and each other one notLatin1, as does each byte outside a letter:
/// such a name cannot be typed back.
std::string Utf8ToLatin1(std::string_view spelt);

}  // namespace sonavo
