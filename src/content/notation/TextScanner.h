/// What the readers of the lesson texts share: logical lines, a cursor within a line, and the way to refuse a text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sonavo {

/// Thrown for a text outside its format. For a lesson's own file it becomes this fatal stop.
struct FormatError {
    int StopNumber;
};

constexpr std::size_t maxLineLength = 1000;

/// Takes the line off the front of the text, with its line end.
std::string_view TakeLine(std::string_view& text);

/// Takes one logical line off the front of the text. A line that ends with a backslash goes on in the next. An empty
/// line does not stand by itself: its line end is the first character of the line that follows.
std::string TakeLogicalLine(std::string_view& text);

constexpr bool IsDigit(char character) { return character >= '0' && character <= '9'; }
constexpr bool IsOneOf(char character, std::string_view set) { return set.find(character) != std::string_view::npos; }

class TextScanner {
public:
    explicit TextScanner(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }
    std::string_view Rest() const { return rest_; }

    /// Beyond the end, both give a NUL.
    char Peek(std::size_t ahead = 0) const { return ahead < rest_.size() ? rest_[ahead] : '\0'; }
    char Take();

    /// Takes the text only if it stands next.
    bool Accept(std::string_view text);

    /// Takes everything before the first of these characters, or up to the end.
    std::string_view TakeUntil(std::string_view stops);

    /// Blanks and tabs; true when there were any.
    bool SkipSpace();

    /// 0 where no digit stands, and at most 32767.
    int ReadNumber();

private:
    std::string_view rest_;
};

}  // namespace sonavo
