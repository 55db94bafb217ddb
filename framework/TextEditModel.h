// The editing core of the framework's single-line text field: a byte
// string with a caret, a selection, a length limit, a read-only switch and
// a character filter, and the operations keys and characters produce. It
// knows nothing of drawing, focus or the clipboard.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qx::framework {

// Character filters.
inline constexpr int kEditFilterAny = 0;
inline constexpr int kEditFilterInteger = 1;
inline constexpr int kEditFilterDecimal = 2;
inline constexpr int kEditFilterIdentifier = 3;
inline constexpr int kEditFilterHexadecimal = 4;

// Virtual-key codes the model handles.
inline constexpr int kEditKeyBackspace = 0x08;
inline constexpr int kEditKeyEnd = 0x23;
inline constexpr int kEditKeyHome = 0x24;
inline constexpr int kEditKeyLeft = 0x25;
inline constexpr int kEditKeyRight = 0x27;
inline constexpr int kEditKeyDelete = 0x2E;

class SFTextEditModel {
 public:
  struct Record {
    std::string text;
    int32_t caret = 0;
    int32_t selection_anchor = 0;
    int32_t selection_end = 0;
    int32_t max_length = 255;
    bool read_only = false;
    int32_t filter = kEditFilterAny;
  };

  SFTextEditModel();
  ~SFTextEditModel();
  SFTextEditModel(const SFTextEditModel& other);
  SFTextEditModel& operator=(const SFTextEditModel& other);

  int GetCaret() const { return state_->caret; }
  int GetMaxLength() const { return state_->max_length; }
  bool IsReadOnly() const { return state_->read_only; }
  bool HasSelection() const { return state_->selection_anchor != state_->selection_end; }
  int SelectionStart() const;
  int SelectionEnd() const;
  std::string SelectedText() const;
  const Record& State() const { return *state_; }

  void Reset();
  // Filtered as a new text, cut to the maximum length, caret at the end.
  void SetText(const std::string& text);
  // The current text filtered again as a new text under the new filter.
  void SetFilter(int filter);
  // At least 1; a longer text is cut.
  void SetMaxLength(int n);
  void SetReadOnly(bool readOnly) { state_->read_only = readOnly; }

  // Clamped to the text; with extend the selection grows from its anchor.
  void MoveCaret(int position, bool extend);
  void SelectAll();
  void CollapseSelection();

  bool IsCharAllowed(unsigned char c, const std::string& reference) const;
  std::string FilterText(const std::string& text, const std::string& reference) const;
  bool InsertChar(unsigned code);
  bool InsertText(const std::string& text);
  bool Paste(const std::string& text);
  bool DeleteSelection();
  bool HandleKey(int key, bool shift, bool ctrl);

 private:
  int Length() const { return static_cast<int>(state_->text.size()); }
  void PlaceCaretAtEnd();

  std::unique_ptr<Record> state_;
};

}  // namespace qx::framework
