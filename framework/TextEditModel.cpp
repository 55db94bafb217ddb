/*
 * Edits one record of text, caret and selection in place, counting positions in bytes. Characters
 * and pastes pass through the filter first and then meet in InsertText, which replaces the
 * selection and enforces the length limit. Keys either erase bytes directly or go through
 * MoveCaret. Operations that change the text finish by collapsing the selection onto the caret, so
 * anchor and end don't keep pointing at bytes that have gone. Boolean edits return false when they
 * refuse the input.
 */
#include "framework/TextEditModel.h"

#include <algorithm>
#include <cctype>

namespace qx::framework {

namespace {

// Takes an unsigned char because std::isspace is undefined for negative values other than EOF,
// which a plain char above 127 can become.
bool IsEditSpace(unsigned char c) { return std::isspace(c) != 0; }

}  // namespace

SFTextEditModel::SFTextEditModel() : state_(std::make_unique<Record>()) {}

SFTextEditModel::~SFTextEditModel() = default;

// Copies the whole record, so two models never share text or caret. Declaring the copy operations
// also leaves the class without implicit moves: state_ is never emptied, and the other methods
// dereference it unchecked.
SFTextEditModel::SFTextEditModel(const SFTextEditModel& other) : state_(std::make_unique<Record>(*other.state_)) {}

SFTextEditModel& SFTextEditModel::operator=(const SFTextEditModel& other) {
  *state_ = *other.state_;
  return *this;
}

// The anchor may lie on either side of the end. With anchor 5 and end 2 the selection still runs
// from 2 to 5.
int SFTextEditModel::SelectionStart() const { return std::min(state_->selection_anchor, state_->selection_end); }

int SFTextEditModel::SelectionEnd() const { return std::max(state_->selection_anchor, state_->selection_end); }

std::string SFTextEditModel::SelectedText() const {
  if (!HasSelection()) return {};
  // Both bounds are clamped, and the end never falls below the start, so substr can't throw and
  // the count can't turn negative.
  const int start = std::clamp(SelectionStart(), 0, Length());
  const int end = std::clamp(SelectionEnd(), start, Length());
  return state_->text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

// Also returns the length limit, read-only switch and filter to their defaults, not just the text.
void SFTextEditModel::Reset() { *state_ = Record{}; }

void SFTextEditModel::PlaceCaretAtEnd() {
  state_->caret = Length();
  CollapseSelection();
}

void SFTextEditModel::SetText(const std::string& text) {
  // The empty reference means the old text doesn't count: a minus or decimal point in it can't
  // block one in the new text. The read-only switch isn't consulted here, so a locked field can
  // still be filled by code.
  state_->text = FilterText(text, std::string());
  if (Length() > state_->max_length) state_->text.resize(static_cast<size_t>(state_->max_length));
  PlaceCaretAtEnd();
}

void SFTextEditModel::SetFilter(int filter) {
  state_->filter = filter;
  SetText(std::string(state_->text));
}

void SFTextEditModel::SetMaxLength(int n) {
  state_->max_length = std::max(n, 1);
  // Guarded because resize would pad a shorter text with NUL bytes.
  if (Length() > state_->max_length) state_->text.resize(static_cast<size_t>(state_->max_length));
  state_->caret = std::clamp(state_->caret, 0, Length());
  CollapseSelection();
}

void SFTextEditModel::MoveCaret(int position, bool extend) {
  position = std::clamp(position, 0, Length());
  if (extend) {
    // The anchor is fixed only when a selection begins. From caret 2, extending to 5 gives anchor
    // 2 and end 5; extending on to 1 keeps anchor 2, and the selection becomes 1 to 2.
    if (!HasSelection()) state_->selection_anchor = state_->caret;
  } else {
    state_->selection_anchor = position;
  }
  state_->caret = position;
  state_->selection_end = position;
}

void SFTextEditModel::SelectAll() {
  state_->selection_anchor = 0;
  state_->selection_end = state_->caret = Length();
}

void SFTextEditModel::CollapseSelection() { state_->selection_anchor = state_->selection_end = state_->caret; }

// The reference is the text searched for an existing minus or decimal mark. Control bytes are
// refused under every filter, so tabs and line breaks can't enter the single line.
bool SFTextEditModel::IsCharAllowed(unsigned char c, const std::string& reference) const {
  if (c < 32 || c == 127) return false;
  const bool hasMinus = reference.find('-') != std::string::npos;
  switch (state_->filter) {
    case kEditFilterInteger:
      if (c >= '0' && c <= '9') return true;
      return c == '-' && !hasMinus;
    case kEditFilterDecimal:
      if (c >= '0' && c <= '9') return true;
      if (c == '.' || c == ',') return reference.find_first_of(".,") == std::string::npos;
      return c == '-' && !hasMinus;
    case kEditFilterIdentifier:
      return std::isalnum(c) != 0 || c == '_';
    case kEditFilterHexadecimal:
      return std::isxdigit(c) != 0;
    default:
      return true;
  }
}

std::string SFTextEditModel::FilterText(const std::string& text, const std::string& reference) const {
  std::string kept;
  kept.reserve(text.size());
  for (char byte : text) {
    unsigned char c = static_cast<unsigned char>(byte);
    // A comma is turned into a point before the check, so the stored decimal text uses one mark.
    // InsertChar does the same for typed characters.
    if (state_->filter == kEditFilterDecimal && c == ',') c = '.';
    if (IsCharAllowed(c, reference)) kept.push_back(static_cast<char>(c));
  }
  return kept;
}

bool SFTextEditModel::InsertChar(unsigned code) {
  // Codes above 127 are refused before the cast, which would otherwise fold them onto unrelated
  // byte values.
  if (state_->read_only || code > 127) return false;
  unsigned char c = static_cast<unsigned char>(code);
  if (state_->filter == kEditFilterDecimal && c == ',') c = '.';
  if (!IsCharAllowed(c, state_->text)) return false;
  return InsertText(std::string(1, static_cast<char>(c)));
}

// Applies no filter of its own: InsertChar and Paste filter before calling, and a direct caller
// must do so too.
bool SFTextEditModel::InsertText(const std::string& text) {
  if (state_->read_only || text.empty()) return false;
  // The selection goes first because its bytes free room under the limit, and because it moves the
  // caret to where the new text belongs.
  DeleteSelection();
  const int room = state_->max_length - Length();
  if (room <= 0) return false;
  // Keeps only the leading part that fits. With limit 5, text "abc" and caret 1, inserting "wxyz"
  // has room for 2, giving "awxbc" and caret 3.
  const size_t count = std::min(static_cast<size_t>(room), text.size());
  const int caret = std::clamp(state_->caret, 0, Length());
  state_->text.insert(static_cast<size_t>(caret), text, 0, count);
  state_->caret = caret + static_cast<int>(count);
  CollapseSelection();
  return count > 0;
}

bool SFTextEditModel::Paste(const std::string& text) { return InsertText(FilterText(text, state_->text)); }

bool SFTextEditModel::DeleteSelection() {
  if (!HasSelection() || state_->read_only) return false;
  const int start = std::clamp(SelectionStart(), 0, Length());
  const int end = std::clamp(SelectionEnd(), start, Length());
  state_->text.erase(static_cast<size_t>(start), static_cast<size_t>(end - start));
  state_->caret = start;
  CollapseSelection();
  return true;
}

// Returns true when the key was handled, even if the caret was already at the edge and didn't
// move. Backspace and Delete return false when there is nothing to erase or the field is
// read-only.
bool SFTextEditModel::HandleKey(int key, bool shift, bool ctrl) {
  const std::string& text = state_->text;
  switch (key) {
    case kEditKeyBackspace:
      if (state_->read_only) return false;
      if (HasSelection()) return DeleteSelection();
      if (state_->caret <= 0) return false;
      state_->text.erase(static_cast<size_t>(state_->caret - 1), 1);
      --state_->caret;
      CollapseSelection();
      return true;
    case kEditKeyDelete:
      if (state_->read_only) return false;
      if (HasSelection()) return DeleteSelection();
      if (state_->caret >= Length()) return false;
      state_->text.erase(static_cast<size_t>(state_->caret), 1);
      CollapseSelection();
      return true;
    case kEditKeyHome:
      MoveCaret(0, shift);
      return true;
    case kEditKeyEnd:
      MoveCaret(Length(), shift);
      return true;
    case kEditKeyLeft: {
      if (!ctrl) {
        MoveCaret(state_->caret - 1, shift);
        return true;
      }
      // Skips spaces to the left, then the word before them. In "ab cd" the caret goes from 5 to
      // 3, and from 3 to 0.
      int p = std::clamp(state_->caret, 0, Length());
      while (p > 0 && IsEditSpace(static_cast<unsigned char>(text[static_cast<size_t>(p - 1)]))) --p;
      while (p > 0 && !IsEditSpace(static_cast<unsigned char>(text[static_cast<size_t>(p - 1)]))) --p;
      MoveCaret(p, shift);
      return true;
    }
    case kEditKeyRight: {
      if (!ctrl) {
        MoveCaret(state_->caret + 1, shift);
        return true;
      }
      // The mirror of the leftward jump, stopping at the end of a word: in "ab cd" from 0 to 2,
      // then from 2 to 5.
      int p = std::clamp(state_->caret, 0, Length());
      while (p < Length() && IsEditSpace(static_cast<unsigned char>(text[static_cast<size_t>(p)]))) ++p;
      while (p < Length() && !IsEditSpace(static_cast<unsigned char>(text[static_cast<size_t>(p)]))) ++p;
      MoveCaret(p, shift);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace qx::framework
