#include "support/program/Learner.h"

#include <algorithm>
#include <stdexcept>

#include "base/Rounding.h"

namespace sonavo {
namespace {

/// Long enough for an action, and for the first frame of the screen it leads to.
void LetProgramAnswer() { RunFor(3 * tickMs); }

void SendPointer(InputKindEnum kind, int x, int y) { scripted::SendInput({kind, {x, windowHeight - y}}); }

std::string JoinTexts(char separator) {
    std::string joined;
    for (const scripted::TextRec& text : scripted::ShownFrame().Texts) joined += text.Text + separator;
    return joined;
}

[[noreturn]] void ThrowMissing(std::string_view words) {
    throw std::runtime_error("\"" + std::string(words) + "\" is not in the window, which shows:\n" + ShownTexts());
}

}  // namespace

void RunFor(double milliseconds) {
    for (const double end = scripted::TimeMs() + milliseconds; scripted::TimeMs() < end;) scripted::FireTimer();
}

bool RunUntil(const std::function<bool()>& condition, double timeoutMs) {
    for (const double end = scripted::TimeMs() + timeoutMs; !condition(); scripted::FireTimer()) {
        if (scripted::TimeMs() >= end) return false;
    }
    return true;
}

bool Shows(std::string_view words) { return JoinTexts(' ').find(words) != std::string::npos; }

std::string ShownTexts() { return JoinTexts('\n'); }

void WaitForText(std::string_view words, double timeoutMs) {
    if (!RunUntil([words] { return Shows(words); }, timeoutMs)) ThrowMissing(words);
}

void Click(int x, int y) {
    for (const auto kind : {InputKindEnum::hover, InputKindEnum::press, InputKindEnum::release})
        SendPointer(kind, x, y);
    LetProgramAnswer();
}

void ClickText(std::string_view caption) {
    const auto& texts = scripted::ShownFrame().Texts;
    const auto text = std::ranges::find(texts, caption, &scripted::TextRec::Text);
    if (text == texts.end()) ThrowMissing(caption);
    Click(Trunc(text->Position.X) + 4, windowHeight - Trunc(text->Position.Y) - 4);
}

void PointerEvent(InputKindEnum kind, int x, int y) {
    SendPointer(kind, x, y);
    LetProgramAnswer();
}

void Press(Key key) {
    scripted::SendInput({.Kind = InputKindEnum::key, .PressedKey = key});
    LetProgramAnswer();
}

void Type(std::string_view text) {
    for (const char character : text) {
        const Key key = character == '\n' ? Key::enter : character == '\t' ? Key::tab : Key::character;
        scripted::SendInput({.Kind = InputKindEnum::key, .PressedKey = key, .Character = character});
    }
    LetProgramAnswer();
}

}  // namespace sonavo
