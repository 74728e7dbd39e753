// The pointer label: the name of the object under the pointer, shown as the
// heads-up message (text slot 0) just above the pointer.
#pragma once
namespace kelvo {

// The text of a substitution variable whose name is exactly `name` (the first
// in table order), or null when no variable has that name. The conversation
// subsystem plugs its variable table in; until then no label is a variable.
using VariableLookup = const char* (*)(const char* name);
inline VariableLookup LabelVariableText = nullptr;

// Colour index of the label (white in the text colour table).
inline constexpr int kPointerLabelColour = 7;

// The label of the picked object: its display name, or the current text of
// the variable it is named after; empty with nothing picked or while text is typed.
const char* PointerLabelText();

// Left edge of a label of the given width at pointer x: it ends 5 pixels
// before the right edge of the layout and never starts left of x = 1.
int PointerLabelX(int mouseX, int labelWidth);

// Writes the label into text slot 0 in the given colour, above the pointer.
// Nothing changes during a cut scene or while the book or computer is open.
void UpdatePointerLabel(int colour);

}  // namespace kelvo
