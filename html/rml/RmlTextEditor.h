// The editing state of a text input or textarea: the UTF-8 value, caret and
// selection (byte offsets on code point boundaries), the length limit in
// code points, password mode, and the editing keys with the clipboard.
// Values are bounded even without a limit, so huge pasted or typed text
// ends in a log line and a cut value, never unbounded memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qx::client::platform {
class IClipboard;
}

namespace qx::rml {

// The longest value any control keeps, in bytes.
constexpr size_t kMaxControlValueBytes = 1 << 20;

class TextEditor {
 public:
  enum class KeyResult { Ignored, Moved, Changed };

  // Replaces the value (cut to the limit); the caret goes to the end.
  void SetValue(std::string_view value);
  const std::string& Value() const { return value_; }
  // The limit in code points; negative for none.
  void SetMaxLength(long long codepoints);
  void SetMultiline(bool multiline) { multiline_ = multiline; }
  // Password values show masked and never reach the clipboard.
  void SetPassword(bool password) { password_ = password; }
  bool IsPassword() const { return password_; }

  size_t Caret() const { return caret_; }
  size_t SelectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
  size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  bool HasSelection() const { return caret_ != anchor_; }
  std::string SelectedText() const;
  // Both offsets are moved back onto code point boundaries inside the value.
  void SetSelection(size_t anchor, size_t caret);
  void SelectAll() { SetSelection(0, value_.size()); }

  // Types the text over the selection; control characters are dropped (a
  // newline kept in a multiline editor) and what passes the limit is cut.
  // True when the value changed.
  bool InsertText(std::string_view text);
  // Caret keys (Shift extends, Ctrl by words), Home, End, Backspace, Delete,
  // Enter in a multiline editor, Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V.
  KeyResult ProcessKey(int key, int modifiers, client::platform::IClipboard& clipboard);

  // The value as shown: one '*' a code point in password mode.
  std::string DisplayText() const;

 private:
  size_t Previous(size_t at) const;
  size_t Next(size_t at) const;
  size_t WordLeft(size_t at) const;
  size_t WordRight(size_t at) const;
  size_t LineStart(size_t at) const;
  size_t LineEnd(size_t at) const;
  size_t VerticalMove(size_t at, int lines) const;
  void EraseSelection();
  size_t CodepointCount() const;

  std::string value_;
  size_t caret_ = 0, anchor_ = 0;
  long long maxLength_ = -1;
  bool multiline_ = false;
  bool password_ = false;
};

}  // namespace qx::rml
