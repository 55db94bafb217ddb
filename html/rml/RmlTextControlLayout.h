// Where the shown value of a text input or textarea lies: its lines (a
// textarea breaks at newlines and wraps long lines, unless wrap is off),
// each line's start after text-align, the shift that keeps a focused
// control's caret in view (sideways on one line, upwards in a textarea); the
// caret and selection in the shown text. The painter draws from
// it and a press in the control places the caret with it, so both agree.
#pragma once

#include <string>
#include <vector>

#include "html/rml/LayoutBox.h"
#include "html/rml/RmlElement.h"
#include "html/rml/RmlTextEditor.h"

namespace qx::rml {

struct TextControlLine {
  size_t begin = 0, end = 0;  // byte offsets in the shown text
  float x = 0;                // where the line's text starts
  float baseline = 0;
};

struct TextControlLayout {
  std::string shown;  // the value, or its mask for a password
  std::vector<TextControlLine> lines;
  float size = 0, ascent = 0, descent = 0;
  size_t caret = 0, selectionBegin = 0, selectionEnd = 0;  // offsets in shown
};

// The editor whose value the control shows: its own once made, else
// fallback filled from the value attribute (a textarea's from its text).
const TextEditor& ShownEditor(const Element& control, TextEditor& fallback);
// Lays the shown value out in the content box whose top-left corner lies at (left, top).
void LayOutTextControl(const Element& control, const TextEditor& editor, FontMetrics& fonts, float left, float top,
                       TextControlLayout& out);
// The width of shown[from, to).
float ShownAdvance(const TextControlLayout& layout, FontMetrics& fonts, size_t from, size_t to);
// The offset in the editor's value of the character boundary nearest (x, y).
size_t ValueOffsetAt(const TextControlLayout& layout, const TextEditor& editor, FontMetrics& fonts, float x, float y);

}  // namespace qx::rml
