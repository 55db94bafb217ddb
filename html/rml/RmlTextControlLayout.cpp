/*
 * Turns an editor's value into placed lines of text, and a point back into an offset in that
 * value. ShownEditor picks the editor, LayOutTextControl fills a TextControlLayout from it, and
 * ValueOffsetAt searches the lines of that layout. The layout counts in offsets of the shown text,
 * which differ from value offsets only for a password, so two helpers convert on the way in and on
 * the way out. Both directions measure with the same advances and text size, so a press lands
 * where the text was laid out.
 */
#include "html/rml/RmlTextControlLayout.h"

#include <algorithm>
#include <cmath>

#include "html/rml/RmlFormControls.h"

namespace qx::rml {
namespace {

// Bounds the lines of one control: addLine returns false once this many are stored, and the text
// after them gets no line.
constexpr size_t kMaxShownLines = 4096;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Offsets in the value, as offsets in what shows (a mask is one byte a code point).
size_t ShownOffsetOf(const TextEditor& editor, size_t at) {
  if (!editor.IsPassword()) return at;
  const std::string& value = editor.Value();
  size_t n = 0;
  for (size_t i = 0; i < at && i < value.size(); ++i) n += !IsContinuationByte(value[i]);
  return n;
}

// Steps over one whole code point for each mask character: in "aéb", which is 4 bytes long, shown
// offset 2 gives byte 3.
size_t ValueOffsetOf(const TextEditor& editor, size_t shown) {
  if (!editor.IsPassword()) return shown;
  const std::string& value = editor.Value();
  size_t i = 0;
  for (size_t n = 0; n < shown && i < value.size(); ++n) {
    ++i;
    while (i < value.size() && IsContinuationByte(value[i])) ++i;
  }
  return i;
}

}  // namespace

// The result may refer to fallback, so fallback must live as long as the result is used.
const TextEditor& ShownEditor(const Element& e, TextEditor& fallback) {
  if (const TextEditor* editor = e.EditorSlot().get()) return *editor;
  fallback.SetMultiline(e.Tag() == "textarea");
  fallback.SetPassword(ControlKind(e) == "password");
  const std::string* value = e.Attribute("value");
  std::string text = value != nullptr ? *value : std::string();
  // A value attribute, even an empty one, wins over the textarea's child text.
  if (value == nullptr && e.Tag() == "textarea") {
    for (int i = 0; i < e.ChildCount(); ++i) {
      if (e.Child(i)->IsText()) text += e.Child(i)->Text();
    }
  }
  fallback.SetValue(text);
  return fallback;
}

float ShownAdvance(const TextControlLayout& layout, FontMetrics& fonts, size_t from, size_t to) {
  float w = 0;
  for (size_t i = from; i < to && i < layout.shown.size();) w += fonts.Advance(NextCodepoint(layout.shown, i), layout.size);
  return w;
}

void LayOutTextControl(const Element& e, const TextEditor& editor, FontMetrics& fonts, float left, float top,
                       TextControlLayout& out) {
  const LayoutBox& b = e.Box();
  const ComputedStyle& s = e.Style();
  const bool focused = e.HasPseudoClass(kPseudoFocus);
  out.shown = editor.DisplayText();
  out.lines.clear();
  out.size = TextSizePx(fonts, s);
  out.ascent = fonts.Ascent(out.size);
  out.descent = fonts.Descent(out.size);
  out.caret = ShownOffsetOf(editor, editor.Caret());
  out.selectionBegin = ShownOffsetOf(editor, editor.SelectionBegin());
  out.selectionEnd = ShownOffsetOf(editor, editor.SelectionEnd());
  const float width = b.ContentWidth(), height = b.ContentHeight();
  const float lineHeight = out.ascent + out.descent;
  float baseline = top + out.ascent;
  // A single line sits in the middle of the box.
  if (e.Tag() != "textarea") baseline = top + std::max(0.0f, (height - lineHeight) / 2) + out.ascent;
  // A textarea wraps its long lines at spaces (inside a word when it has
  // none) unless its wrap attribute is off.
  const bool textarea = e.Tag() == "textarea";
  const std::string* wrapAttribute = e.Attribute("wrap");
  // Nothing fits in a box without width, so its text is left unwrapped.
  const bool wrap = textarea && width > 0 &&
                    (wrapAttribute == nullptr || (*wrapAttribute != "off" && *wrapAttribute != "nowrap"));
  auto addLine = [&](size_t begin, size_t end) {
    TextControlLine line;
    line.begin = begin;
    line.end = end;
    line.baseline = baseline;
    const float lineWidth = ShownAdvance(out, fonts, line.begin, line.end);
    line.x = left;
    if (s.Is(PropertyId::TextAlign, "center")) line.x = left + (width - lineWidth) / 2;
    else if (s.Is(PropertyId::TextAlign, "right")) line.x = left + width - lineWidth;
    // A caret past the right edge scrolls the line left so it shows.
    if (!wrap && focused && out.caret >= line.begin && out.caret <= line.end) {
      const float caretX = line.x + ShownAdvance(out, fonts, line.begin, out.caret);
      // With left 10, width 100 and the caret at 130, the limit is 109: the line moves left by 21
      // and the last pixel stays free for the caret.
      if (caretX > left + width - 1) line.x -= caretX - (left + width - 1);
    }
    out.lines.push_back(line);
    baseline += lineHeight;
    return out.lines.size() < kMaxShownLines;
  };
  const std::string& shown = out.shown;
  // One pass for each stretch between newlines. Empty text, or text that ends in a newline, still
  // gets a last empty line, so the caret has a line to stand on.
  for (size_t start = 0;;) {
    const size_t nl = shown.find('\n', start);
    const size_t end = nl == std::string::npos ? shown.size() : nl;
    bool room = true;
    size_t at = start;
    while (room && wrap) {
      // The longest run from at that fits, cut at its last space.
      float used = 0;
      size_t i = at, lastSpace = std::string::npos;
      while (i < end) {
        size_t next = i;
        const float advance = fonts.Advance(NextCodepoint(shown, next), out.size);
        // The first character is taken even when it is wider than the box; otherwise at would
        // never advance and the loop would not end.
        if (used + advance > width && i > at) break;
        if (shown[i] == ' ') lastSpace = i;
        used += advance;
        i = next;
      }
      if (i >= end) break;
      if (shown[i] == ' ') {
        room = addLine(at, i);
        at = i + 1;
      } else if (lastSpace != std::string::npos && lastSpace > at) {
        // With room for five equal characters, "abc defg" stops at offset 5 and breaks at the
        // space at 3: the line is [0, 3) and the next starts at 4. The space itself belongs to
        // neither line.
        room = addLine(at, lastSpace);
        at = lastSpace + 1;
      } else {
        room = addLine(at, i);
        at = i;
      }
    }
    if (!room || !addLine(at, end) || nl == std::string::npos) break;
    start = nl + 1;
  }
  // A focused textarea moves its lines up until the caret's line shows.
  if (textarea && focused) {
    for (const TextControlLine& line : out.lines) {
      // Where a word was cut, the same offset ends one line and begins the next; the first of the
      // two counts as the caret's line.
      if (out.caret < line.begin || out.caret > line.end) continue;
      const float over = line.baseline + out.descent - (top + height);
      if (over > 0) {
        // All lines move by the same amount, since ValueOffsetAt relies on even spacing from the
        // first baseline.
        for (TextControlLine& l : out.lines) l.baseline -= over;
      }
      break;
    }
  }
}

size_t ValueOffsetAt(const TextControlLayout& layout, const TextEditor& editor, FontMetrics& fonts, float x, float y) {
  if (layout.lines.empty()) return 0;
  const float lineHeight = layout.ascent + layout.descent;
  size_t index = 0;
  if (lineHeight > 0) {
    // With the first baseline at 20, ascent 12 and descent 4, a y of 41 gives floor((41 - 8) / 16)
    // = 2, the third line. Points above or below the text are clamped to the first or last line.
    const float row = std::floor((y - (layout.lines.front().baseline - layout.ascent)) / lineHeight);
    index = static_cast<size_t>(std::clamp(row, 0.0f, static_cast<float>(layout.lines.size() - 1)));
  }
  const TextControlLine& line = layout.lines[index];
  // The boundary nearest the point: past a character's middle is after it.
  float at = line.x;
  size_t offset = line.begin;
  for (size_t i = line.begin; i < line.end;) {
    const size_t before = i;
    const float advance = fonts.Advance(NextCodepoint(layout.shown, i), layout.size);
    if (x < at + advance / 2) {
      offset = before;
      return ValueOffsetOf(editor, offset);
    }
    at += advance;
    offset = i;
  }
  return ValueOffsetOf(editor, std::min(offset, line.end));
}

}  // namespace qx::rml
