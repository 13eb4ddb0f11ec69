/// The one text field that is being edited.
#pragma once

#include <optional>
#include <string>

#include "frame/Widget.h"
#include "platform/Window.h"

namespace sonavo {

/// From a widget's left edge to its text.
constexpr int textInset = 4;

/// As at the program's start: no field is edited, and none of an earlier start is touched.
void ResetTextEdit();

/// None while no field is edited.
WidgetRec* EditedField();

/// Gives the field the focus, the cursor at the end of its text, and shows its guidance. An edit that was under way is
/// dropped, its field keeping what was typed.
void BeginEdit(WidgetRec& field);
/// Ends the edit and hands the text to the field's Finish.
void FinishEdit(EditEndEnum end);
/// Ends the edit and puts the field's former text back.
void CancelEdit();
/// Ends the edit and tells no one.
void DropEdit();

/// Characters, Backspace, Delete, Left and Right.
void ApplyEditKey(Key key, char character);
void PlaceEditCursor(Point pointer);

/// As much of a field's text as fits, and the column of the cursor while it is edited.
struct FieldViewRec {
    std::string Text;
    std::optional<int> Cursor;
};

FieldViewRec ViewOfField(const WidgetRec& field);

}  // namespace sonavo
