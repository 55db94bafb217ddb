// The editing state of one text box: UTF-16 text, caret and selection, length
// limit, password mode, the character filters of the box options, clipboard
// commands and a one-step undo. It stands in for a native edit field, so it
// takes the characters and editing keys of the window messages.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx::client::platform {

class IClipboard;

// ---- Filter option bits ---------------------------------------------------------
inline constexpr unsigned kTextFilterDigits = 0x01;       // digits only
inline constexpr unsigned kTextFilterUpperAlnum = 0x02;   // A-Z and digits; a-z entered upper-case
inline constexpr unsigned kTextFilterRestricted = 0x10;   // printable ASCII without space, Thai letters
inline constexpr unsigned kTextFilterLeadingMinus = 0x20; // with digits only: one '-' at the start

// ---- Editing characters of WM_CHAR ---------------------------------------------------
inline constexpr char16_t kCharCopy = 3;       // Ctrl+C
inline constexpr char16_t kCharBackspace = 8;
inline constexpr char16_t kCharEnter = 13;
inline constexpr char16_t kCharPaste = 22;     // Ctrl+V
inline constexpr char16_t kCharCut = 24;       // Ctrl+X

// The mask shown for every text unit of a password box.
inline constexpr char16_t kPasswordMaskChar = u'*';

// Full-width forms U+FF01..U+FF5A become their ASCII counterparts and the
// ideographic space U+3000 a space; every other character stays.
char16_t FoldFullWidthChar(char16_t c);

class TextEditModel {
 public:
  // The most a box given no limit (0) takes: without a ceiling, pasting a
  // box's whole text into itself doubles it until memory runs out.
  static constexpr std::size_t kLargestText = 32767;

  // ---- Settings ---------------------------------------------------------------------
  void SetFilterFlags(unsigned flags) { filterFlags_ = flags; }
  unsigned FilterFlags() const { return filterFlags_; }
  // Most text units typing and pasting may reach; 0 means the largest text.
  // The current text is not shortened.
  void SetMaxLength(std::size_t units) { maxLength_ = units == 0 ? kLargestText : units; }
  std::size_t MaxLength() const { return maxLength_; }
  // A password box shows masks and refuses to copy or cut.
  void SetPassword(bool password) { password_ = password; }
  bool IsPassword() const { return password_; }
  // A multi-line box takes Enter as a line break ("\r\n") and moves by lines.
  void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }
  bool IsMultiLine() const { return multiLine_; }

  // ---- Text -------------------------------------------------------------------------
  const std::u16string& Text() const { return text_; }
  // Replaces the whole text, whatever the filters and the limit; caret at 0,
  // the undo step is dropped.
  void SetText(std::u16string_view text);
  // What a renderer shows: the text, or one mask per unit in a password box,
  // so the caret and selection indices hold for both.
  std::u16string DisplayText() const;

  // ---- Caret and selection (indices into the text units) ------------------------------
  std::size_t Caret() const { return caret_; }
  std::size_t Anchor() const { return anchor_; }
  std::size_t SelectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
  std::size_t SelectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
  bool HasSelection() const { return anchor_ != caret_; }
  // Selects from the anchor to the caret; indices past the end mean the end,
  // and an index inside a surrogate pair or a "\r\n" moves to its start.
  void Select(std::size_t anchor, std::size_t caret);
  void SelectAll() { Select(0, text_.size()); }

  // ---- Characters ---------------------------------------------------------------------
  // The box filter applied to a character as typed: the character to enter
  // (the full-width fold, upper-case for a-z with the letters option), or
  // nothing when the filter refuses it. In a signed numeric box nothing may
  // be typed in front of the leading '-'.
  std::optional<char16_t> FilterCharacter(char16_t typed) const;
  // What the edit field does with a character that passed the filter:
  // backspace, copy, cut, paste, a line break in multi-line boxes, or
  // insertion. A high surrogate waits for its low half. True when the text,
  // the selection or the clipboard changed.
  bool ProcessCharacter(char16_t c, IClipboard& clipboard);
  // FilterCharacter, then ProcessCharacter.
  bool TypeCharacter(char16_t typed, IClipboard& clipboard);

  // ---- Clipboard commands ---------------------------------------------------------------
  // The selection, or nothing when it is empty or the box is a password box.
  std::optional<std::u16string> CopyText() const;
  bool Copy(IClipboard& clipboard) const;
  bool Cut(IClipboard& clipboard);
  bool Paste(IClipboard& clipboard);
  // Enters text as if its characters were typed one after the other: when the
  // filter would refuse any of them nothing is entered; what does not fit the
  // limit is dropped. A single-line box takes the text up to its first line
  // break. True when the text changed.
  bool PasteText(std::u16string_view text);
  // Deletes the selection; false when there is none.
  bool DeleteSelection();

  // ---- Keys -------------------------------------------------------------------------
  // Editing keys of WM_KEYDOWN (Windows virtual-key codes): arrows, Home,
  // End, Page Up/Down, Delete, Insert, Ctrl+A, with Shift extending the
  // selection. False for keys the field does not use.
  bool HandleKey(unsigned virtualKey, bool shift, bool control, IClipboard& clipboard);

  // ---- Undo -----------------------------------------------------------------------------
  bool CanUndo() const { return undo_.has_value(); }
  // Goes back to the text before the last edit; undoing again redoes it.
  bool Undo();

  // ---- Lines (multi-line boxes) ------------------------------------------------------------
  int LineCount() const;
  // The line of a text index, counted from 0.
  int LineOfIndex(std::size_t index) const;
  int FirstVisibleLine() const { return firstVisibleLine_; }
  // Scrolls so that the line is the first one shown (limited to the lines there are).
  void SetFirstVisibleLine(int line);
  void ScrollLines(int delta) { SetFirstVisibleLine(firstVisibleLine_ + delta); }
  // Lines the box shows; 0 (unknown) keeps caret moves from scrolling.
  void SetVisibleLineCount(int lines) { visibleLines_ = lines > 0 ? lines : 0; }
  int VisibleLineCount() const { return visibleLines_; }
  // Soft breaks of a multi-line box: a line wider than the width (in the
  // measure's units) breaks after its last blank that fits, or inside a word
  // that has none. Width 0 or no measure: lines end only at line breaks.
  using WidthMeasure = std::function<int(std::u16string_view)>;
  void SetWrapWidth(int width, WidthMeasure measure);
  // Start index of every shown line, the first one 0.
  const std::vector<std::size_t>& LineStarts() const;
  // Where the line's own text ends (before its line break).
  std::size_t LineTextEnd(int line) const;

 private:
  struct Snapshot {
    std::u16string text;
    std::size_t anchor = 0;
    std::size_t caret = 0;
  };

  bool IsBoundary(std::size_t index) const;
  std::size_t SnapToBoundary(std::size_t index) const;
  std::size_t PreviousBoundary(std::size_t index) const;
  std::size_t NextBoundary(std::size_t index) const;
  std::size_t WordLeft(std::size_t index) const;
  std::size_t WordRight(std::size_t index) const;
  std::size_t LineStart(std::size_t index) const;
  std::size_t LineEnd(std::size_t index) const;
  std::size_t MoveLines(std::size_t index, int delta) const;
  bool TextHasMinus() const;
  std::size_t RoomFor(std::size_t replaced) const;

  void MoveCaret(std::size_t target, bool extend);
  bool InsertTyped(std::u16string_view units);
  void ReplaceSelection(std::u16string_view units);
  bool DeleteRange(std::size_t start, std::size_t end);
  void RememberUndo(bool typing);
  void EndTypingRun() { typingRun_ = false; }
  void KeepCaretVisible();

  std::u16string text_;
  std::size_t anchor_ = 0;
  std::size_t caret_ = 0;
  std::size_t maxLength_ = kLargestText;
  unsigned filterFlags_ = 0;
  bool password_ = false;
  bool multiLine_ = false;
  char16_t pendingHighSurrogate_ = 0;
  std::optional<Snapshot> undo_;
  bool typingRun_ = false;
  int firstVisibleLine_ = 0;
  int visibleLines_ = 0;
  int wrapWidth_ = 0;
  WidthMeasure wrapMeasure_;
  // The line starts of layoutText_; rebuilt when the text or the width changes.
  mutable std::vector<std::size_t> lineStarts_;
  mutable std::u16string layoutText_;
  mutable bool layoutValid_ = false;
};

}  // namespace qx::client::platform
