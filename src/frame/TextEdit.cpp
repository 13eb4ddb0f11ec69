#include "frame/TextEdit.h"

#include <algorithm>
#include <utility>

#include "base/Rounding.h"
#include "frame/MessageBar.h"
#include "frame/Text.h"

namespace sonavo {
namespace {

struct TextEditRec {
    WidgetRec* Widget = nullptr;
    std::string Buffer;
    std::string SavedText;
    int Cursor = 0;
};

TextEditRec TextEdit;

int Length() { return static_cast<int>(TextEdit.Buffer.size()); }

int Columns(const WidgetRec& field) { return Trunc((field.Area.Width() - textInset) / characterWidth); }

/// A text longer than its field slides left so that the cursor stays in sight.
int FirstShownCharacter() { return std::max(TextEdit.Cursor - Columns(*TextEdit.Widget), 0); }

void UpdateEditField() {
    WidgetRec& field = *TextEdit.Widget;
    field.Caption = field.Kind == widgetPasswordField ? std::string(TextEdit.Buffer.size(), '*') : TextEdit.Buffer;
}

void Insert(char character) {
    const FieldRec& field = TextEdit.Widget->Field;
    if (TextEdit.Buffer.size() >= field.MaxLength || !field.Accepts(character, TextEdit.Buffer)) return;
    TextEdit.Buffer.insert(TextEdit.Cursor++, 1, character);
}

}  // namespace

void ResetTextEdit() { TextEdit = {}; }

WidgetRec* EditedField() { return TextEdit.Widget; }

void BeginEdit(WidgetRec& field) {
    TextEdit = {&field, field.Field.StartsEmpty ? "" : field.Caption, field.Caption};
    TextEdit.Cursor = Length();
    UpdateEditField();
    field.State = stateNormal;
    KeyboardFocus.FocusedWidget = &field;
    MessageBar.GuidanceHint = field.Field.Guidance;
}

void FinishEdit(EditEndEnum end) {
    const auto finish = TextEdit.Widget->Field.Finish;
    const std::string text = TextEdit.Buffer;
    DropEdit();
    if (finish) finish(text, end);
}

void CancelEdit() {
    TextEdit.Widget->Caption = TextEdit.SavedText;
    DropEdit();
}

void DropEdit() {
    if (!TextEdit.Widget) return;
    TextEdit = {};
    KeyboardFocus.FocusedWidget = nullptr;
    MessageBar.GuidanceHint.clear();
}

void ApplyEditKey(Key key, char character) {
    if (key == Key::character) Insert(character);
    if (key == Key::backspace && TextEdit.Cursor > 0) TextEdit.Buffer.erase(--TextEdit.Cursor, 1);
    if (key == Key::del) TextEdit.Buffer.erase(TextEdit.Cursor, 1);
    if (key == Key::left) TextEdit.Cursor = std::max(TextEdit.Cursor - 1, 0);
    if (key == Key::right) TextEdit.Cursor = std::min(TextEdit.Cursor + 1, Length());
    UpdateEditField();
}

void PlaceEditCursor(Point pointer) {
    const int column = Nearest((pointer.X - TextEdit.Widget->Area.X1 - textInset) / characterWidth);
    TextEdit.Cursor = std::clamp(FirstShownCharacter() + column, 0, Length());
}

FieldViewRec ViewOfField(const WidgetRec& field) {
    if (&field != TextEdit.Widget) return {field.Caption.substr(0, Columns(field))};
    const int first = std::min(FirstShownCharacter(), static_cast<int>(field.Caption.size()));
    return {field.Caption.substr(first, Columns(field)), TextEdit.Cursor - first};
}

}  // namespace sonavo
