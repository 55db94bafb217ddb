// The framework's single-line text field: an edit model with caret,
// selection, filter and length limit; typed characters and editing keys
// while it holds the focus; mouse caret placement, drag selection, select
// all; the clipboard; horizontal scrolling that keeps the caret in view;
// password masking; a placeholder; change and submit callbacks. While it
// holds the focus it is the script windows' focused field and the input's
// text-field flag is set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/UiFonts.h"
#include "framework/InteractiveControl.h"
#include "framework/KeyRepeatGate.h"
#include "framework/TextEditModel.h"
#include "ui/ScriptWindowManager.h"

namespace qx::framework {

class SFInputText : public SFInteractiveControl, public ui::IScriptTextField {
 public:
  struct Decoration {
    int32_t texture = 0;
    float source[4] = {0, 0, 0, 0};
    float slices[4] = {0, 0, 0, 0};
    bool showIdle = false;
    bool showHover = false;
    bool showFocus = false;
    bool showDisabled = false;
  };

  SFInputText();
  ~SFInputText() override;

  // Filtered and cut, caret at the end; onChange is not called.
  void SetText(const std::string& text);
  const std::string& GetText() const { return editor_.State().text; }
  void SetPlaceholder(std::string text) { placeholder_ = std::move(text); }
  const std::string& GetPlaceholder() const { return placeholder_; }
  void SetPlaceholderColor(uint32_t color) { placeholderColor_ = color; }
  void SetDisabledTextColor(uint32_t color) { disabledTextColor_ = color; }
  void SetSelectionColor(uint32_t color) { selectionColor_ = color; }
  void SetCaretColor(uint32_t color) { caretColor_ = color; }
  void SetPassword(bool password) { password_ = password; }
  bool IsPassword() const { return password_; }
  void SetCommitOnBlur(bool commit) { commitOnBlur_ = commit; }
  void SetSelectAllOnFocus(bool selectAll) { selectAllOnFocus_ = selectAll; }
  // Null selects the normal interface font (looked up when drawing, so a
  // re-created font set is followed).
  void SetFont(const client::UiFont* font) { font_ = font; }
  void SetPadding(int x, int y);
  void SetReadOnly(bool readOnly) { editor_.SetReadOnly(readOnly); }
  void SetMaxLength(int n);
  void SetInputMode(int mode);
  void SetTextProvider(std::function<std::string()> provider) { textProvider_ = std::move(provider); }
  void SetPlaceholderProvider(std::function<std::string()> provider) { placeholderProvider_ = std::move(provider); }
  void SetOnChange(std::function<void(const std::string&)> callback) { onChange_ = std::move(callback); }
  void SetOnSubmit(std::function<void(const std::string&)> callback) { onSubmit_ = std::move(callback); }
  // A texture of 30000 adds nothing.
  void AddDecoration(int32_t texture, const float source[4], const float slices[4], bool showIdle, bool showHover,
                     bool showFocus, bool showDisabled);
  const std::vector<Decoration>& Decorations() const { return decorations_; }

  // A typed character; true when the field used it.
  bool OnChar(unsigned character);
  // The frame's key state; true when the field used it.
  bool OnKeys();
  // The script windows hand their characters here (UTF-16 units; anything
  // wider is no character).
  bool TakeChar(uintptr_t character) override {
    return character <= 0xFFFFu && OnChar(static_cast<unsigned>(character));
  }
  // A classic text box took the keyboard.
  void LoseFocus() override { Blur(); }

  const SFTextEditModel& Editor() const { return editor_; }
  int ScrollOffset() const { return scrollOffset_; }
  // The text as shown: one '*' per byte in password mode.
  std::string ShownText() const;
  // The caret index nearest to a local x (UI units from the text's start).
  int CaretIndexAt(int x) const;
  // The width of a string in UI units in the field's font.
  int TextWidth(const std::string& text) const;
  void SyncScroll();
  bool CaretVisibleNow() const;

  bool HitTest(int x, int y) const override;
  void Render() override;
  bool Update() override;

 protected:
  void OnBindingsApplied() override;
  void HandleFocusGained(const SFEventContext& context) override;
  void HandleFocusLost(const SFEventContext& context) override;

 private:
  bool Usable() const { return focused_ && enabled_ && visible_; }
  void RestartCaretBlink();
  void Submit();
  void Changed();
  bool HandleShortcut(unsigned key, uint32_t now);

  SFTextEditModel editor_;
  const client::UiFont* font_ = nullptr;  // null: the normal interface font
  std::string placeholder_;
  uint32_t placeholderColor_ = 0xB08A8A8Au;
  uint32_t disabledTextColor_ = 0xFF808080u;
  uint32_t selectionColor_ = 0x884D6BA3u;
  uint32_t caretColor_ = 0xFFFFE4A0u;
  int paddingX_ = 4;
  int paddingY_ = 2;
  bool password_ = false;
  bool commitOnBlur_ = true;
  bool selectAllOnFocus_ = false;
  bool dragSelecting_ = false;
  int fallbackCharWidth_ = 7;
  int scrollOffset_ = 0;
  uint32_t caretBlinkStart_ = 0;
  std::vector<Decoration> decorations_;
  std::function<std::string()> textProvider_;
  std::function<std::string()> placeholderProvider_;
  std::function<void(const std::string&)> onChange_;
  std::function<void(const std::string&)> onSubmit_;
  KeyRepeatGate repeat_;
  // The Enter of this press has submitted already (as a character or as a
  // key state); cleared once the key is up.
  bool enterLatched_ = false;
};

}  // namespace qx::framework
