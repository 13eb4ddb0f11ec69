#include "content/notation/TextScanner.h"

#include <algorithm>
#include <cstdint>

namespace sonavo {

std::string_view TakeLine(std::string_view& text) {
    TextScanner scanner(text);
    const std::string_view line = scanner.TakeUntil("\n");
    scanner.Take();
    text = scanner.Rest();
    return line;
}

std::string TakeLogicalLine(std::string_view& text) {
    std::string line;
    while (!text.empty()) {
        line += text.front();
        text.remove_prefix(1);
        line += TakeLine(text);
        if (line.back() != '\\') break;
        line.pop_back();
    }
    return line;
}

char TextScanner::Take() {
    const char next = Peek();
    if (!AtEnd()) rest_.remove_prefix(1);
    return next;
}

bool TextScanner::Accept(std::string_view text) {
    if (!rest_.starts_with(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
}

std::string_view TextScanner::TakeUntil(std::string_view stops) {
    const std::string_view taken = rest_.substr(0, rest_.find_first_of(stops));
    rest_.remove_prefix(taken.size());
    return taken;
}

bool TextScanner::SkipSpace() {
    const std::size_t before = rest_.size();
    while (IsOneOf(Peek(), " \t")) Take();
    return rest_.size() < before;
}

int TextScanner::ReadNumber() {
    int number = 0;
    while (IsDigit(Peek())) number = std::min<int>(number * 10 + (Take() - '0'), INT16_MAX);
    return number;
}

}  // namespace sonavo
