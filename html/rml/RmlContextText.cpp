// The caret of a context's text controls under the mouse and the keys: a
// press in a focused text input or textarea places the caret at the nearest
// character, moving the held mouse selects, Shift keeps the far end; Up and
// Down in a textarea move to the shown line above or below, wrapped lines
// included.
#include <vector>

#include "html/rml/RmlClipChain.h"
#include "html/rml/RmlContext.h"
#include "html/rml/RmlFormControls.h"
#include "html/rml/RmlKeys.h"
#include "html/rml/RmlTextControlLayout.h"

namespace qx::rml {

void Context::LayOutShownText(Element& control, TextControlLayout& layout) {
  // The control's content box where it shows, as the painter lays it out.
  std::vector<ClipStep> chain;
  ClipChainOf(control, chain);
  float dx = 0, dy = 0;
  for (const ClipStep& step : chain) {
    if (!step.scrolls) continue;
    dx += step.element->Box().scrollX;
    dy += step.element->Box().scrollY;
  }
  const LayoutBox& b = control.Box();
  LayOutTextControl(control, ControlEditor(control), *fonts_, b.ContentX() - dx, b.ContentY() - dy, layout);
}

size_t Context::TextOffsetAtMouse(Element& control) {
  TextControlLayout layout;
  LayOutShownText(control, layout);
  return ValueOffsetAt(layout, ControlEditor(control), *fonts_, static_cast<float>(mouseX_),
                       static_cast<float>(mouseY_));
}

void Context::BeginTextSelection(Element& pressed, int modifiers) {
  textSelect_ = ElementRef();
  if (!IsTextControl(pressed) || FocusElement() != &pressed || pressed.Attribute("disabled") != nullptr) return;
  TextEditor& editor = ControlEditor(pressed);
  const size_t at = TextOffsetAtMouse(pressed);
  // Shift keeps the selection's far end and moves the caret to the press.
  const size_t anchor = (modifiers & kModShift) == 0                 ? at
                        : editor.Caret() == editor.SelectionBegin() ? editor.SelectionEnd()
                                                                    : editor.SelectionBegin();
  editor.SetSelection(anchor, at);
  textSelect_ = ElementRef(&pressed);
  textSelectAnchor_ = anchor;
}

void Context::ContinueTextSelection() {
  Element* control = textSelect_.Get();
  if (control == nullptr || active_.Get() == nullptr) return;
  if (FocusElement() != control || !IsTextControl(*control)) {
    textSelect_ = ElementRef();
    return;
  }
  ControlEditor(*control).SetSelection(textSelectAnchor_, TextOffsetAtMouse(*control));
}

bool Context::MoveTextareaCaretByLine(Element& textarea, int lines, bool extend) {
  TextEditor& editor = ControlEditor(textarea);
  TextControlLayout layout;
  LayOutShownText(textarea, layout);
  size_t at = 0;
  while (at + 1 < layout.lines.size() && layout.caret > layout.lines[at].end) ++at;
  const TextControlLine& line = layout.lines[at];
  size_t target = 0;
  if (lines < 0 && at == 0) {
    target = 0;  // above the first line: its start
  } else if (lines > 0 && at + 1 >= layout.lines.size()) {
    target = editor.Value().size();  // below the last: the end
  } else {
    const TextControlLine& to = layout.lines[lines < 0 ? at - 1 : at + 1];
    const float x = line.x + ShownAdvance(layout, *fonts_, line.begin, layout.caret);
    target = ValueOffsetAt(layout, editor, *fonts_, x, to.baseline - layout.ascent + 0.5f);
  }
  const size_t anchor = !extend ? target : editor.Caret() == editor.SelectionBegin() ? editor.SelectionEnd()
                                                                                      : editor.SelectionBegin();
  editor.SetSelection(anchor, target);
  return true;
}

}  // namespace qx::rml
