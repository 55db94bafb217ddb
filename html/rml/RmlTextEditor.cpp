/*
 * Edits one UTF-8 string with a caret and an anchor, both byte offsets; the selection is the
 * stretch between them. Typed text, pasted text and values set from outside all go through
 * InsertText, which filters and cuts the text before it replaces the selection. Caret keys and
 * deletions find their target with Previous and Next, which step by code points, or with the word
 * and line helpers. ProcessKey ties these together and reports whether the value changed.
 */
#include "html/rml/RmlTextEditor.h"

#include <algorithm>
#include <cctype>

#include "html/rml/RmlKeys.h"
#include "platform/ClientLogWrite.h"
#include "platform/Clipboard.h"
#include "platform/TextConversion.h"

namespace qx::rml {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Each byte from 0x80 up counts as part of a word, so accented letters do not split one, and
// neither does punctuation outside ASCII.
bool IsWordByte(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u >= 0x80 || std::isalnum(u) || u == '_';
}

// Length of the code point starting with the byte.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 6) return 2;
  if ((lead >> 4) == 14) return 3;
  if ((lead >> 3) == 30) return 4;
  // A stray continuation byte or an invalid lead counts as one byte, so a scan over malformed text
  // still moves on.
  return 1;
}

}  // namespace

size_t TextEditor::CodepointCount() const {
  size_t n = 0;
  for (char c : value_) n += IsContinuation(c) ? 0 : 1;
  return n;
}

void TextEditor::SetValue(std::string_view value) {
  value_.clear();
  // Must be reset before InsertText, which reads the selection from these offsets and would
  // otherwise use them on the emptied value.
  caret_ = anchor_ = 0;
  const bool wasMultiline = multiline_;
  multiline_ = true;  // a value set from outside keeps its lines
  InsertText(value);
  multiline_ = wasMultiline;
  caret_ = anchor_ = value_.size();
}

void TextEditor::SetMaxLength(long long codepoints) {
  maxLength_ = codepoints < 0 ? -1 : codepoints;
  if (maxLength_ < 0 || static_cast<long long>(CodepointCount()) <= maxLength_) return;
  size_t at = 0;
  // Finds the byte where the limit falls: a limit of 2 cuts "aéb" at byte 3, after the two-byte é.
  for (long long n = 0; n < maxLength_ && at < value_.size(); ++n) at = Next(at);
  value_.resize(at);
  // Pulls both offsets back inside the shortened value.
  SetSelection(anchor_, caret_);
}

std::string TextEditor::SelectedText() const { return value_.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()); }

void TextEditor::SetSelection(size_t anchor, size_t caret) {
  auto fit = [&](size_t at) {
    at = std::min(at, value_.size());
    while (at > 0 && at < value_.size() && IsContinuation(value_[at])) --at;
    return at;
  };
  anchor_ = fit(anchor);
  caret_ = fit(caret);
}

size_t TextEditor::Previous(size_t at) const {
  if (at == 0) return 0;
  --at;
  while (at > 0 && IsContinuation(value_[at])) --at;
  return at;
}

size_t TextEditor::Next(size_t at) const {
  if (at >= value_.size()) return value_.size();
  // The minimum matters when the value ends in the middle of a sequence: the lead byte then
  // promises more bytes than there are.
  return std::min(value_.size(), at + SequenceLength(static_cast<unsigned char>(value_[at])));
}

// Passes the gap first and then the word: from the end of "ab cd " it goes over the space and "cd"
// and stops at byte 3.
size_t TextEditor::WordLeft(size_t at) const {
  while (at > 0 && !IsWordByte(value_[Previous(at)])) at = Previous(at);
  while (at > 0 && IsWordByte(value_[Previous(at)])) at = Previous(at);
  return at;
}

// Passes the rest of the word and then the gap, so it lands on the start of the next word: from 0
// in "ab cd" to 3.
size_t TextEditor::WordRight(size_t at) const {
  while (at < value_.size() && IsWordByte(value_[at])) at = Next(at);
  while (at < value_.size() && !IsWordByte(value_[at])) at = Next(at);
  return at;
}

size_t TextEditor::LineStart(size_t at) const {
  if (!multiline_) return 0;
  // The search starts one byte before at, because a newline at the offset itself ends this line
  // and does not start it. Offset 0 is handled apart, as 0 - 1 would wrap around.
  const size_t nl = at == 0 ? std::string::npos : value_.rfind('\n', at - 1);
  return nl == std::string::npos ? 0 : nl + 1;
}

size_t TextEditor::LineEnd(size_t at) const {
  if (!multiline_) return value_.size();
  const size_t nl = value_.find('\n', at);
  return nl == std::string::npos ? value_.size() : nl;
}

// Only the sign of lines counts; a call moves one line. The column is counted in code points and
// cut to the target line: down from byte 3 of "abcd\nx" aims at column 3 and stops at byte 6. Up
// from the first line goes to the start of the value, down from the last to its end.
size_t TextEditor::VerticalMove(size_t at, int lines) const {
  size_t start = LineStart(at);
  size_t column = 0;
  for (size_t i = start; i < at; i = Next(i)) ++column;
  if (lines < 0) {
    if (start == 0) return 0;
    start = LineStart(start - 1);
  } else {
    const size_t end = LineEnd(at);
    if (end >= value_.size()) return value_.size();
    start = end + 1;
  }
  size_t out = start;
  const size_t end = LineEnd(start);
  for (size_t i = 0; i < column && out < end; ++i) out = Next(out);
  return out;
}

void TextEditor::EraseSelection() {
  const size_t begin = SelectionBegin();
  value_.erase(begin, SelectionEnd() - begin);
  caret_ = anchor_ = begin;
}

bool TextEditor::InsertText(std::string_view text) {
  std::string clean;
  clean.reserve(std::min(text.size(), kMaxControlValueBytes));
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    // A carriage return is dropped in either mode, so "\r\n" comes in as a plain "\n".
    if (u == '\n' && multiline_) clean.push_back(c);
    else if (u == '\t' || u == '\n' || u == '\r') continue;
    else if (u >= 0x20 && u != 0x7F) clean.push_back(c);
  }
  const bool hadSelection = HasSelection();
  const size_t selected = SelectionEnd() - SelectionBegin();
  // The selection is about to go, so the new text may use its room under both limits.
  const size_t kept = value_.size() - selected;
  const size_t byteRoom = kMaxControlValueBytes > kept ? kMaxControlValueBytes - kept : 0;
  size_t room = clean.size();
  if (maxLength_ >= 0) {
    size_t keptCodepoints = CodepointCount();
    for (size_t i = SelectionBegin(); i < SelectionEnd(); ++i) keptCodepoints -= IsContinuation(value_[i]) ? 0 : 1;
    long long left = std::max(0LL, maxLength_ - static_cast<long long>(keptCodepoints));
    size_t bytes = 0;
    // Turns the code points left into bytes: with room for one more, "éa" gets 2 bytes and the a
    // is cut.
    for (; bytes < clean.size() && left > 0; --left) bytes += SequenceLength(static_cast<unsigned char>(clean[bytes]));
    room = std::min(room, bytes);
  }
  if (room > byteRoom) {
    ClientLogWrite("[RML] text control: text past the %zu byte bound was dropped\r\n", kMaxControlValueBytes);
    room = byteRoom;
  }
  if (room < clean.size()) {
    while (room > 0 && IsContinuation(clean[room])) --room;
    clean.resize(room);
  }
  // Empty text over a selection still goes on, and erases it.
  if (clean.empty() && !hadSelection) return false;
  EraseSelection();
  value_.insert(caret_, clean);
  caret_ = anchor_ = caret_ + clean.size();
  return !clean.empty() || hadSelection;
}

// Moved also answers a copy and a caret key at the end of its way, so it tells that the key was
// used, not that the caret has a new place.
TextEditor::KeyResult TextEditor::ProcessKey(int key, int modifiers, client::platform::IClipboard& clipboard) {
  const bool shift = (modifiers & kModShift) != 0;
  const bool ctrl = (modifiers & kModCtrl) != 0;
  auto move = [&](size_t to) {
    caret_ = to;
    if (!shift) anchor_ = to;
    return KeyResult::Moved;
  };
  switch (key) {
    case kKeyLeft:
      // Without Shift, a selection collapses to the edge on the arrow's side, and the caret takes
      // no further step.
      if (!shift && HasSelection()) return move(SelectionBegin());
      return move(ctrl ? WordLeft(caret_) : Previous(caret_));
    case kKeyRight:
      if (!shift && HasSelection()) return move(SelectionEnd());
      return move(ctrl ? WordRight(caret_) : Next(caret_));
    case kKeyHome: return move(ctrl ? 0 : LineStart(caret_));
    case kKeyEnd: return move(ctrl ? value_.size() : LineEnd(caret_));
    case kKeyUp: return multiline_ ? move(VerticalMove(caret_, -1)) : KeyResult::Ignored;
    case kKeyDown: return multiline_ ? move(VerticalMove(caret_, 1)) : KeyResult::Ignored;
    case kKeyBack:
    case kKeyDelete: {
      if (!HasSelection()) {
        const bool back = key == kKeyBack;
        const size_t other = back ? (ctrl ? WordLeft(caret_) : Previous(caret_))
                                  : (ctrl ? WordRight(caret_) : Next(caret_));
        if (other == caret_) return KeyResult::Ignored;
        // Selects the stretch to delete, so EraseSelection below serves both cases.
        anchor_ = other;
      }
      EraseSelection();
      return KeyResult::Changed;
    }
    case kKeyReturn:
    case kKeyNumpadEnter:
      if (!multiline_) return KeyResult::Ignored;
      return InsertText("\n") ? KeyResult::Changed : KeyResult::Ignored;
    default: break;
  }
  if (!ctrl) return KeyResult::Ignored;
  if (key == kKeyA + 0) {
    SelectAll();
    return KeyResult::Moved;
  }
  if (key == kKeyA + 2 || key == kKeyA + 23) {  // C, X
    if (password_ || !HasSelection()) return KeyResult::Ignored;
    // A cut erases only after this write succeeds, so a failed one loses no text.
    if (!clipboard.WriteText(client::platform::Utf8ToWide(SelectedText()))) {
      ClientLogWrite("[RML] text control: the clipboard cannot be written\r\n");
      return KeyResult::Ignored;
    }
    if (key == kKeyA + 2) return KeyResult::Moved;
    EraseSelection();
    return KeyResult::Changed;
  }
  if (key == kKeyA + 21) {  // V
    std::u16string text;
    if (!clipboard.ReadText(text)) {
      ClientLogWrite("[RML] text control: the clipboard cannot be read\r\n");
      return KeyResult::Ignored;
    }
    return InsertText(client::platform::WideToUtf8(text)) ? KeyResult::Changed : KeyResult::Ignored;
  }
  return KeyResult::Ignored;
}

std::string TextEditor::DisplayText() const {
  if (!password_) return value_;
  // RmlTextControlLayout.cpp converts offsets by the same count of one mask byte for each code
  // point; the two must change together.
  return std::string(CodepointCount(), '*');
}

}  // namespace qx::rml
