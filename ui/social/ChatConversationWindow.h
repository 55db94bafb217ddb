// The conversation window of a chat room (kinds 1 and 2 of the older social
// windows): the room's talk over an input line, the member list once more
// than two people are in the room, and the friends panel with its invite
// button. It draws the room record of the same id in the social window set
// (title, lines, members, offline mark) and hands the typed line to it; the
// record leaves its room when the window closes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/ClassicButton.h"
#include "ui/kit/SocialListBoxes.h"
#include "ui/kit/UIBaseWindow.h"

namespace qx::ui {
class CUITextInputBox;
}

namespace qx::ui::social {

class CUIChatWindow;

inline constexpr int kChatPanelButton = 1;
inline constexpr int kChatInviteButton = 2;
inline constexpr int kChatOnePanel = 1;
inline constexpr int kChatTwoPanels = 2;

class CUIChatConversationWindow : public CUIBaseWindow {
 public:
  // Kind 1 (a room the hero asked for) or 2 (an invitation).
  explicit CUIChatConversationWindow(int kind);
  ~CUIChatConversationWindow() override;

  void Init(const char* title, uint32_t parentId) override;
  void Relayout() override;
  void RenderSub() override;
  int HandleMessage() override;
  void DoActionSub(int messageOnly) override;
  bool TextInputHasFocus() const override;

  int Kind() const { return kind_; }
  int LayoutMode() const { return layout_; }
  // The room record of this window; null once the social set lost it.
  CUIChatWindow* Room() const;
  // Enter in the input line: the typed text goes to the room, the line empties.
  void SubmitTyped();
  void SetTypedText(const std::string& text);
  std::string TypedText() const;
  // Title, new lines and members taken over from the room record.
  void SyncWithRoom();
  CUISimpleChatListBox& Messages() { return messages_; }
  CUIChatPalListBox& MemberList() { return members_; }
  CUIChatPalListBox& FriendsPanel() { return friends_; }

 private:
  void TogglePanel();
  void InviteSelected();
  void RefreshFriendPanel();
  void PlaceInput();
  int MemberCount() const;

  int kind_;
  int layout_ = kChatOnePanel;
  std::unique_ptr<CUITextInputBox> input_;
  CUISimpleChatListBox messages_;
  CUIChatPalListBox members_;
  CUIButton panelButton_;
  CUIChatPalListBox friends_;
  CUIButton inviteButton_;
  int lastWidth_ = -1;
  // A room the hero opened takes the keys at its first layout.
  bool focusOnLayout_ = false;
  size_t shownLines_ = 0;
  std::vector<std::string> shownMembers_;
};

}  // namespace qx::ui::social
