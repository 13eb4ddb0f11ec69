/// What a learner does and sees at the program's window, on the scripted platform.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "support/ScriptedPlatform.h"

namespace sonavo {

/// Lets the program run for so much virtual time.
void RunFor(double milliseconds);
/// False when the time ran out first.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double timeoutMs = 60'000);

/// Whether a text in the window contains these words; the lines of a wrapped text count as one.
bool Shows(std::string_view words);
/// Every text in the window, a line each.
std::string ShownTexts();
/// Throws, with what the window shows instead, when the words do not appear in time.
void WaitForText(std::string_view words, double timeoutMs = 60'000);

// The pointer is given in pixels from the window's top left corner. Each of these lets the program answer.

void Click(int x, int y);
/// Clicks the first text that is exactly this caption; throws when there is none.
void ClickText(std::string_view caption);
void PointerEvent(InputKindEnum kind, int x, int y);
void Press(Key key);
/// "\n" is Return and "\t" Tab.
void Type(std::string_view text);

}  // namespace sonavo
