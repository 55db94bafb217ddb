/*
 * Turns typed characters, editing keys and clipboard text into changes of one UTF-16 string with
 * an anchor and a caret. A typed character passes FilterFor and then ProcessCharacter, which
 * inserts, deletes or runs a clipboard command; PasteText puts a whole string through the same
 * filter before it touches the text. Insertions check the room first, and both insertions and
 * deletions save the undo snapshot before they change anything. Caret moves are snapped so that no
 * index splits a surrogate pair or a "\r\n". Line queries rest on LineStarts, which caches the
 * wrapped layout beside a copy of the text it was built from.
 */
#include "platform/TextEditModel.h"

#include <algorithm>

#include "platform/Clipboard.h"
#include "platform/TextConversion.h"
#include "platform/VirtualKeys.h"

namespace qx::client::platform {

namespace {

bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsWordSeparator(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Characters the edit field never enters as text (commands and controls).
bool IsControlCharacter(char16_t c) { return c < 0x20 || c == 0x7F; }

// Where a character would go, as the sign rule of a numeric box sees it.
struct InsertionPoint {
  bool atStart;       // the selection starts at 0
  bool textHasMinus;  // the text (the selection included) holds a '-'
  bool minusFollows;  // the text after the selection begins with '-'
};

// The box filter for one character as typed.
std::optional<char16_t> FilterFor(unsigned flags, char16_t typed, const InsertionPoint& at) {
  // Enter is handled before the box filter and never tested by it.
  if (typed == kCharEnter) return typed;
  const char16_t folded = FoldFullWidthChar(typed);
  // The first flag that matches decides, since each branch returns: with digits set, the
  // upper-case and restricted bits have no effect. The tests for text look at typed, not folded,
  // so a full-width '1' (U+FF11) is refused here.
  if ((flags & kTextFilterDigits) != 0) {
    if (folded == kCharBackspace || folded == kCharCopy || folded == kCharCut) return folded;
    // The pasted text goes through this filter character by character.
    if (typed == kCharPaste) return typed;
    const bool signedBox = (flags & kTextFilterLeadingMinus) != 0;
    // The minus is judged before the digits: '-' enters "5" at index 0, but is refused at index 1,
    // or anywhere once the text holds one.
    if (signedBox && typed == u'-') {
      if (at.atStart && !at.textHasMinus) return typed;
      return std::nullopt;
    }
    // Nothing goes in front of the leading minus: it would stop being leading.
    if (signedBox && at.atStart && at.minusFollows) return std::nullopt;
    if (IsAsciiDigit(typed)) return typed;
    return std::nullopt;
  }
  if ((flags & kTextFilterUpperAlnum) != 0) {
    // Copy, cut and paste characters are refused in this branch; the clipboard keys of HandleKey
    // do not pass through the filter.
    if (folded == kCharBackspace) return folded;
    if (IsAsciiDigit(typed) || (typed >= u'A' && typed <= u'Z')) return typed;
    if (typed >= u'a' && typed <= u'z') return static_cast<char16_t>(typed - 32);
    return std::nullopt;
  }
  if ((flags & kTextFilterRestricted) != 0) {
    if (folded == kCharBackspace) return folded;
    if ((typed >= 0x21 && typed <= 0x7E) || (typed >= 0x0E01 && typed <= 0x0E2E) ||
        (typed >= 0x0E30 && typed <= 0x0E3A)) {
      return typed;
    }
    return std::nullopt;
  }
  return folded;
}

}  // namespace

char16_t FoldFullWidthChar(char16_t c) {
  // Both ranges run in the same order, so one offset serves: U+FF21 minus 0xFEE0 is 0x41, 'A'.
  if (c >= 0xFF01 && c <= 0xFF5A) return static_cast<char16_t>(c - 0xFEE0);
  if (c == 0x3000) return u' ';
  return c;
}

// ---- Text ---------------------------------------------------------------------------

void TextEditModel::SetText(std::u16string_view text) {
  text_.assign(text.begin(), text.end());
  anchor_ = 0;
  caret_ = 0;
  // A high half typed into the old text must not pair with a low half typed into the new one.
  pendingHighSurrogate_ = 0;
  undo_.reset();
  typingRun_ = false;
  firstVisibleLine_ = 0;
}

std::u16string TextEditModel::DisplayText() const {
  if (password_) return std::u16string(text_.size(), kPasswordMaskChar);
  return text_;
}

// ---- Positions --------------------------------------------------------------------------

bool TextEditModel::IsBoundary(std::size_t index) const {
  // Both ends count as boundaries, which stops the loops of SnapToBoundary and NextBoundary and
  // keeps the two reads below in range.
  if (index == 0 || index >= text_.size()) return true;
  const char16_t before = text_[index - 1];
  const char16_t after = text_[index];
  if (IsHighSurrogate(before) && IsLowSurrogate(after)) return false;
  if (before == u'\r' && after == u'\n') return false;
  return true;
}

// One step back is always enough, because the unit before a low half or a '\n' cannot itself be
// the second part of a pair.
std::size_t TextEditModel::SnapToBoundary(std::size_t index) const {
  index = std::min(index, text_.size());
  while (!IsBoundary(index)) --index;
  return index;
}

// In "a\r\n", index 3 leads to 2, which lies inside the break, and so to 1; Backspace therefore
// removes the whole line break.
std::size_t TextEditModel::PreviousBoundary(std::size_t index) const {
  if (index == 0) return 0;
  return SnapToBoundary(index - 1);
}

std::size_t TextEditModel::NextBoundary(std::size_t index) const {
  if (index >= text_.size()) return text_.size();
  ++index;
  while (!IsBoundary(index)) ++index;
  return index;
}

// Skips blanks first, then the word before them: in "ab cd " index 6 goes to 5 and then to 3, the
// start of "cd".
std::size_t TextEditModel::WordLeft(std::size_t index) const {
  while (index > 0 && IsWordSeparator(text_[index - 1])) index = PreviousBoundary(index);
  while (index > 0 && !IsWordSeparator(text_[index - 1])) index = PreviousBoundary(index);
  return index;
}

// Mirrors WordLeft in the other order, word first and then blanks, so it stops at the start of the
// next word: in "ab cd" index 0 goes to 3.
std::size_t TextEditModel::WordRight(std::size_t index) const {
  while (index < text_.size() && !IsWordSeparator(text_[index])) index = NextBoundary(index);
  while (index < text_.size() && IsWordSeparator(text_[index])) index = NextBoundary(index);
  return index;
}

void TextEditModel::SetWrapWidth(int width, WidthMeasure measure) {
  wrapWidth_ = width > 0 ? width : 0;
  wrapMeasure_ = std::move(measure);
  // LineStarts compares only the text, so a new width or measure has to discard the layout here.
  layoutValid_ = false;
}

// Rebuilds the mutable cache when needed, even though it is const. The returned reference shows
// the new lines after the next rebuild, so do not hold it across an edit.
const std::vector<std::size_t>& TextEditModel::LineStarts() const {
  if (layoutValid_ && layoutText_ == text_) return lineStarts_;
  lineStarts_.assign(1, 0);
  layoutText_ = text_;
  layoutValid_ = true;
  if (!multiLine_) return lineStarts_;
  const bool wrap = wrapWidth_ > 0 && wrapMeasure_;
  const std::u16string_view text(text_);
  std::size_t hardStart = 0;
  for (;;) {
    const std::size_t newline = text.find(u'\n', hardStart);
    std::size_t contentEnd = newline == std::u16string_view::npos ? text.size() : newline;
    // Only '\n' ends a line; a '\r' directly before it is kept out of the measured content, and a
    // '\r' elsewhere is ordinary content.
    if (contentEnd > hardStart && text[contentEnd - 1] == u'\r') --contentEnd;
    std::size_t lineStart = hardStart;
    // Each pass splits one line off the front until the rest fits. With one unit per character and
    // width 5, "hello world" gives the starts 0 and 6.
    while (wrap && lineStart < contentEnd && wrapMeasure_(text.substr(lineStart, contentEnd - lineStart)) > wrapWidth_) {
      // The longest prefix that fits, at least one character.
      std::size_t fit = NextBoundary(lineStart);
      // At the end of the text NextBoundary returns the same index again, and end > fit then ends
      // the loop.
      for (std::size_t end = NextBoundary(fit); end <= contentEnd && end > fit; end = NextBoundary(end)) {
        if (wrapMeasure_(text.substr(lineStart, end - lineStart)) > wrapWidth_) break;
        fit = end;
      }
      // A blank right after the fitting part still ends this line.
      std::size_t breakAt = fit;
      // Looks backwards for the last blank, beginning one unit past the fitting part. In "hello
      // world" at width 5, fit is 5 and the blank at index 5 makes breakAt 6. Without a blank
      // breakAt stays at fit, inside the word.
      for (std::size_t k = std::min(fit + 1, contentEnd); k > lineStart; --k) {
        if (text[k - 1] == u' ') {
          breakAt = k;
          break;
        }
      }
      // A trailing blank that just overflows stays on its line: "hello " at width 5 would
      // otherwise gain an empty last line.
      if (breakAt >= contentEnd) break;
      lineStarts_.push_back(breakAt);
      lineStart = breakAt;
    }
    if (newline == std::u16string_view::npos) break;
    hardStart = newline + 1;
    // Added even when nothing follows the break, so "a\n" has the starts 0 and 2 and counts as two
    // lines.
    lineStarts_.push_back(hardStart);
  }
  return lineStarts_;
}

std::size_t TextEditModel::LineTextEnd(int line) const {
  const std::vector<std::size_t>& starts = LineStarts();
  // The last line has no following start to work back from; it, and any line number out of range,
  // ends at the end of the text.
  if (line < 0 || static_cast<std::size_t>(line) + 1 >= starts.size()) return text_.size();
  std::size_t end = starts[static_cast<std::size_t>(line) + 1];
  if (text_[end - 1] == u'\n') {
    --end;
    // The comparison with the line's start keeps the end from moving in front of it when the line
    // is empty.
    if (end > starts[static_cast<std::size_t>(line)] && text_[end - 1] == u'\r') --end;
  } else if (text_[end - 1] == u' ') {
    // A soft break keeps the caret before the blank it broke at.
    --end;
  }
  return end;
}

std::size_t TextEditModel::LineStart(std::size_t index) const {
  if (!multiLine_) return 0;
  return LineStarts()[static_cast<std::size_t>(LineOfIndex(index))];
}

std::size_t TextEditModel::LineEnd(std::size_t index) const {
  if (!multiLine_) return text_.size();
  return LineTextEnd(LineOfIndex(index));
}

int TextEditModel::LineCount() const {
  if (!multiLine_) return 1;
  return static_cast<int>(LineStarts().size());
}

int TextEditModel::LineOfIndex(std::size_t index) const {
  if (!multiLine_) return 0;
  index = std::min(index, text_.size());
  const std::vector<std::size_t>& starts = LineStarts();
  // upper_bound finds the first start beyond the index, and the line before that one holds it:
  // with starts 0 and 6, index 5 gives 0 and index 6 gives 1. The first start is 0, so the result
  // is not negative.
  return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), index) - starts.begin()) - 1;
}

// The column is counted in text units, not in measured width, and taken afresh from the index on
// each call, so passing through a short line loses the former column.
std::size_t TextEditModel::MoveLines(std::size_t index, int delta) const {
  const int line = LineOfIndex(index);
  const std::size_t column = index - LineStart(index);
  const int target = std::clamp(line + delta, 0, LineCount() - 1);
  const std::size_t start = multiLine_ ? LineStarts()[static_cast<std::size_t>(target)] : 0;
  return SnapToBoundary(std::min(start + column, LineTextEnd(target)));
}

void TextEditModel::SetFirstVisibleLine(int line) { firstVisibleLine_ = std::clamp(line, 0, LineCount() - 1); }

void TextEditModel::KeepCaretVisible() {
  // Removed lines take the scroll position with them.
  firstVisibleLine_ = std::min(firstVisibleLine_, LineCount() - 1);
  if (!multiLine_ || visibleLines_ == 0) return;
  const int line = LineOfIndex(caret_);
  if (line < firstVisibleLine_) {
    firstVisibleLine_ = line;
  } else if (line >= firstVisibleLine_ + visibleLines_) {
    firstVisibleLine_ = line - visibleLines_ + 1;
  }
}

bool TextEditModel::TextHasMinus() const { return text_.find(u'-') != std::u16string::npos; }

// replaced must not exceed the text size, or the subtraction wraps. SetText may leave more text
// than the limit allows, hence the test before the second subtraction: 12 units with 5 replaced
// keep 7, which leaves 3 under a limit of 10.
std::size_t TextEditModel::RoomFor(std::size_t replaced) const {
  const std::size_t kept = text_.size() - replaced;
  return kept >= maxLength_ ? 0 : maxLength_ - kept;
}

// ---- Selection ------------------------------------------------------------------------

void TextEditModel::Select(std::size_t anchor, std::size_t caret) {
  // Ending the run makes the next typed character save its own snapshot, so typing before and
  // after a caret move undoes separately.
  EndTypingRun();
  pendingHighSurrogate_ = 0;
  anchor_ = SnapToBoundary(anchor);
  caret_ = SnapToBoundary(caret);
  KeepCaretVisible();
}

void TextEditModel::MoveCaret(std::size_t target, bool extend) {
  EndTypingRun();
  pendingHighSurrogate_ = 0;
  caret_ = SnapToBoundary(target);
  if (!extend) anchor_ = caret_;
  KeepCaretVisible();
}

// ---- Editing ----------------------------------------------------------------------------

void TextEditModel::RememberUndo(bool typing) {
  if (typing && typingRun_) return;
  undo_ = Snapshot{text_, anchor_, caret_};
  typingRun_ = typing;
}

// Checks neither the limit nor the undo step; callers do both first.
void TextEditModel::ReplaceSelection(std::u16string_view units) {
  const std::size_t start = SelectionStart();
  text_.replace(start, SelectionEnd() - start, units.data(), units.size());
  caret_ = SnapToBoundary(start + units.size());
  anchor_ = caret_;
  KeepCaretVisible();
}

bool TextEditModel::InsertTyped(std::u16string_view units) {
  // All or nothing: a surrogate pair or "\r\n" needs two free units, and a refusal leaves the
  // selection and the undo step as they were.
  if (units.size() > RoomFor(SelectionEnd() - SelectionStart())) return false;
  RememberUndo(true);
  ReplaceSelection(units);
  return true;
}

bool TextEditModel::DeleteRange(std::size_t start, std::size_t end) {
  // Backspace at index 0 and Delete at the end arrive here with an empty range and must not
  // overwrite the undo snapshot.
  if (start >= end) return false;
  RememberUndo(false);
  text_.erase(start, end - start);
  // Removing what stood between two halves of a pair joins them.
  caret_ = SnapToBoundary(start);
  anchor_ = caret_;
  KeepCaretVisible();
  return true;
}

bool TextEditModel::DeleteSelection() {
  if (!HasSelection()) return false;
  return DeleteRange(SelectionStart(), SelectionEnd());
}

std::optional<char16_t> TextEditModel::FilterCharacter(char16_t typed) const {
  const bool minusFollows = SelectionEnd() < text_.size() && text_[SelectionEnd()] == u'-';
  return FilterFor(filterFlags_, typed, {SelectionStart() == 0, TextHasMinus(), minusFollows});
}

bool TextEditModel::ProcessCharacter(char16_t c, IClipboard& clipboard) {
  // The waiting half is cleared before anything else, so it can pair only with the very next
  // character; one that is not a low half is then handled as usual.
  if (pendingHighSurrogate_ != 0) {
    const char16_t high = pendingHighSurrogate_;
    pendingHighSurrogate_ = 0;
    if (IsLowSurrogate(c)) {
      const char16_t pair[2] = {high, c};
      return InsertTyped(std::u16string_view(pair, 2));
    }
    // A high half without its low half is dropped.
  }
  if (IsHighSurrogate(c)) {
    pendingHighSurrogate_ = c;
    return false;
  }
  if (IsLowSurrogate(c)) return false;

  switch (c) {
    case kCharBackspace:
      if (HasSelection()) return DeleteSelection();
      return DeleteRange(PreviousBoundary(caret_), caret_);
    case kCharCopy:
      return Copy(clipboard);
    case kCharCut:
      return Cut(clipboard);
    case kCharPaste:
      return Paste(clipboard);
    case kCharEnter:
      return multiLine_ && InsertTyped(u"\r\n");
    default:
      break;
  }
  if (IsControlCharacter(c)) return false;
  return InsertTyped(std::u16string_view(&c, 1));
}

bool TextEditModel::TypeCharacter(char16_t typed, IClipboard& clipboard) {
  const std::optional<char16_t> entered = FilterCharacter(typed);
  if (!entered) return false;
  return ProcessCharacter(*entered, clipboard);
}

// ---- Clipboard ------------------------------------------------------------------------------

std::optional<std::u16string> TextEditModel::CopyText() const {
  if (password_ || !HasSelection()) return std::nullopt;
  return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

bool TextEditModel::Copy(IClipboard& clipboard) const {
  const std::optional<std::u16string> selected = CopyText();
  return selected && clipboard.WriteText(*selected);
}

bool TextEditModel::Cut(IClipboard& clipboard) {
  // The selection is deleted only after the copy succeeded, so a password box or a failed
  // clipboard write loses no text.
  if (!Copy(clipboard)) return false;
  return DeleteSelection();
}

bool TextEditModel::Paste(IClipboard& clipboard) {
  std::u16string text;
  if (!clipboard.ReadText(text)) return false;
  return PasteText(text);
}

bool TextEditModel::PasteText(std::u16string_view source) {
  EndTypingRun();
  pendingHighSurrogate_ = 0;
  // When neither break occurs both finds give npos, and substr then takes the whole source.
  if (!multiLine_) source = source.substr(0, std::min(source.find(u'\r'), source.find(u'\n')));

  // The state typing would see, without building each intermediate text:
  // the selection stays until the first character that fits replaces it.
  const std::size_t start = SelectionStart();
  const std::size_t end = SelectionEnd();
  const std::size_t room = RoomFor(end - start);
  const std::u16string_view before = std::u16string_view(text_).substr(0, start);
  const std::u16string_view selected = std::u16string_view(text_).substr(start, end - start);
  const std::u16string_view after = std::u16string_view(text_).substr(end);
  const bool minusOutside =
      before.find(u'-') != std::u16string_view::npos || after.find(u'-') != std::u16string_view::npos;
  const bool minusSelected = selected.find(u'-') != std::u16string_view::npos;
  bool selectionPending = start != end;
  bool minusInserted = false;
  std::u16string inserted;

  const bool minusFollows = !after.empty() && after.front() == u'-';
  const auto filter = [&](char16_t typed) {
    // The selected minus counts until the first character is entered: with "-5" fully selected,
    // pasting "-7" is refused, just as typing '-' there would be.
    const bool hasMinus = minusOutside || (selectionPending && minusSelected) || minusInserted;
    const bool atStart = start + inserted.size() == 0;
    return FilterFor(filterFlags_, typed, {atStart, hasMinus, atStart && minusFollows});
  };

  for (std::size_t i = 0; i < source.size(); ++i) {
    char16_t units[2] = {source[i], 0};
    std::size_t count = 1;
    if (source[i] == u'\r' || source[i] == u'\n') {
      // Only multi-line text gets here; a line break is an Enter, which no filter sees.
      if (source[i] == u'\r' && i + 1 < source.size() && source[i + 1] == u'\n') ++i;
      units[0] = u'\r';
      units[1] = u'\n';
      count = 2;
    } else {
      const std::optional<char16_t> entered = filter(source[i]);
      // The filter runs before the room test, so a refused character rejects the paste even if it
      // lies beyond the limit. text_ is still untouched, and there is nothing to roll back.
      if (!entered) return false;
      units[0] = *entered;
      if (IsHighSurrogate(units[0])) {
        if (i + 1 >= source.size() || !IsLowSurrogate(source[i + 1])) continue;  // lone half: dropped
        const std::optional<char16_t> low = filter(source[i + 1]);
        if (!low) return false;
        ++i;
        units[1] = *low;
        count = 2;
      } else if (IsLowSurrogate(units[0]) || IsControlCharacter(units[0])) {
        continue;
      }
    }
    // This test keeps inserted.size() within room, so the subtraction cannot wrap. A shorter
    // character may still fit later: with one unit left, a pair is dropped but a following 'a'
    // enters.
    if (count > room - inserted.size()) continue;  // does not fit: dropped like a typed character
    inserted.append(units, count);
    selectionPending = false;
    if (units[0] == u'-') minusInserted = true;
  }
  // When nothing could be entered, the selection and the earlier undo step survive.
  if (inserted.empty()) return false;
  RememberUndo(false);
  ReplaceSelection(inserted);
  return true;
}

// ---- Keys -------------------------------------------------------------------------------------

bool TextEditModel::HandleKey(unsigned virtualKey, bool shift, bool control, IClipboard& clipboard) {
  pendingHighSurrogate_ = 0;
  switch (virtualKey) {
    case VK_UP:
      if (multiLine_) {
        MoveCaret(MoveLines(caret_, -1), shift);
        return true;
      }
      // In a single-line box Up acts as Left, and Down below acts as Right, Control and Shift
      // included.
      [[fallthrough]];
    case VK_LEFT:
      MoveCaret(control ? WordLeft(caret_) : PreviousBoundary(caret_), shift);
      return true;
    case VK_DOWN:
      if (multiLine_) {
        MoveCaret(MoveLines(caret_, 1), shift);
        return true;
      }
      [[fallthrough]];
    case VK_RIGHT:
      MoveCaret(control ? WordRight(caret_) : NextBoundary(caret_), shift);
      return true;
    case VK_HOME:
      MoveCaret(multiLine_ && !control ? LineStart(caret_) : 0, shift);
      return true;
    case VK_END:
      MoveCaret(multiLine_ && !control ? LineEnd(caret_) : text_.size(), shift);
      return true;
    case VK_PRIOR:
    case VK_NEXT: {
      if (!multiLine_) return false;
      // With an unknown number of visible lines a page is one line, so the keys still move the
      // caret.
      const int page = std::max(1, visibleLines_);
      MoveCaret(MoveLines(caret_, virtualKey == VK_PRIOR ? -page : page), shift);
      return true;
    }
    case VK_DELETE:
      if (shift && control) return false;
      if (HasSelection()) {
        // The results of the edits are ignored: true means that the field used the key, even if
        // nothing was deleted.
        if (shift) Cut(clipboard);
        else DeleteSelection();
      } else if (shift) {
        DeleteRange(PreviousBoundary(caret_), caret_);
      } else if (control) {
        // Deletes up to the end of the shown line but not its break; with the caret already there
        // the range is empty and nothing happens.
        DeleteRange(caret_, LineEnd(caret_));
      } else {
        DeleteRange(caret_, NextBoundary(caret_));
      }
      return true;
    case VK_INSERT:
      if (shift) {
        Paste(clipboard);
        return true;
      }
      if (control) {
        Copy(clipboard);
        return true;
      }
      return false;
    case VK_A:
      if (!control) return false;
      SelectAll();
      return true;
    default:
      return false;
  }
}

// ---- Undo ---------------------------------------------------------------------------------------

bool TextEditModel::Undo() {
  if (!undo_) return false;
  // The current state is captured before it is overwritten and becomes the new snapshot, so a
  // second Undo swaps back.
  Snapshot current{text_, anchor_, caret_};
  text_ = std::move(undo_->text);
  // The snapping reads text_, so the restored text has to be in place before the two indices.
  anchor_ = SnapToBoundary(undo_->anchor);
  caret_ = SnapToBoundary(undo_->caret);
  undo_ = std::move(current);
  typingRun_ = false;
  pendingHighSurrogate_ = 0;
  KeepCaretVisible();
  return true;
}

}  // namespace qx::client::platform
