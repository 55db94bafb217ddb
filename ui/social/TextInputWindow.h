// The text-input window of the older social windows: a caption, one short
// input box (a character name of at most 10 characters) with OK and Cancel.
// OK or Enter hands a non-empty text to its owner window (message 11, the
// text kept by the manager for the owner to take) and closes; Cancel closes
// without a word, and so does Escape. A right press on a character while it waits puts that
// character's name into the box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/kit/ClassicButton.h"
#include "ui/kit/UIBaseWindow.h"

namespace qx::ui {
class CUITextInputBox;
}

namespace qx::ui::social {

inline constexpr int kTextInputOkButton = 1;
inline constexpr int kTextInputCancelButton = 2;
inline constexpr int kTextInputNameCharacters = 10;

class CUITextInputWindow : public CUIBaseWindow {
 public:
  CUITextInputWindow();
  ~CUITextInputWindow() override;

  // The caption and the owner window id.
  void Init(const char* caption, uint32_t owner) override;
  void Relayout() override;
  void RenderSub() override;
  int HandleMessage() override;
  void DoActionSub(int messageOnly) override;
  bool TextInputHasFocus() const override;

  uint32_t Owner() const { return owner_; }
  // Replaces the box's text (a name picked in the world).
  void SetText(const std::string& text);
  // The box's text as typed.
  std::string Text() const;
  // OK: a non-empty text goes to the owner and the window closes.
  void Submit();
  // Escape: the window closes as its Cancel closes it.
  void CloseByEscape();

 private:
  void Close();

  uint32_t owner_ = 0;
  std::unique_ptr<CUITextInputBox> box_;
  CUIButton ok_;
  CUIButton cancel_;
  bool closing_ = false;
};

// The add-friend text-input window is open and waits for a name.
bool AddFriendInputWaitsForName();
// Puts the name (its first 10 characters) into the add-friend input box.
void GiveAddFriendInputName(const std::string& name);

}  // namespace qx::ui::social
