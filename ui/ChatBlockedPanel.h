// The block list's panel beside the chat input line: a name line to type a
// name into (Enter blocks it), the list of blocked names with its selection
// and scroll bar, and a button that removes the selected name. It shows the
// names of the block list it is given and changes them through it, so the
// file is saved with every change.
#pragma once

#include <memory>
#include <string>

#include "ui/UIListBox.h"
#include "ui/kit/NewUIButton.h"

namespace qx::ui {

class CEIChatBlocked;
class CUITextInputBox;

inline constexpr int kChatBlockedPanelWidth = 190;
inline constexpr int kChatBlockedPanelHeight = 200;
inline constexpr int kChatBlockedRemoveText = 3506;
inline constexpr int kChatBlockedTitleText = 125;
inline constexpr int kChatBlockedInputTexture = 34094;
inline constexpr int kChatBlockedMarkTexture = 31703;
inline constexpr int kChatBlockedButtonTexture = 31812;

class ChatBlockedPanel {
 public:
  explicit ChatBlockedPanel(CEIChatBlocked& names);
  ~ChatBlockedPanel();
  ChatBlockedPanel(const ChatBlockedPanel&) = delete;
  ChatBlockedPanel& operator=(const ChatBlockedPanel&) = delete;

  // Places the list, the button and the name line at (x, y), loads the
  // input line's picture and shows the block list's names.
  void Create(int x, int y);
  // Shows the name line (with the keyboard focus) while the panel is open;
  // hides it when it closes.
  void SetOpen(bool open);
  // The name line's text goes to the block list, which saves it; the line is emptied.
  void AddFromInput();
  void SetInputText(const std::string& text);
  std::string InputText() const;
  bool HasFocus() const;
  // The name line's own step of each frame.
  void UpdateInput();

  void Render();
  // Selection and scrolling of the list, the remove button; true while the
  // mouse is over the panel.
  bool UpdateMouseEvent();

  int X() const { return x_; }
  int Y() const { return y_; }
  const CUIListBox& List() const { return list_; }
  CUIListBox& List() { return list_; }
  CNewUIButton& RemoveButton() { return removeButton_; }
  CUITextInputBox* NameInput() const { return nameInput_.get(); }

 private:
  // The list shows the block list's names again when they changed.
  void SyncList();
  void RemoveSelected();

  CEIChatBlocked& names_;
  int x_ = 0, y_ = 0;
  CUIListBox list_;
  CNewUIButton removeButton_;
  std::unique_ptr<CUITextInputBox> nameInput_;
  bool textureLoaded_ = false;
};

}  // namespace qx::ui
