// The friend window of the older social windows (kind 3, one at a time): a
// strip of three tabs (friends, letters, conversations) and the check box
// that refuses chat invitations. The friends tab lists the friend list in
// two sortable columns (name, state) and offers adding a friend (through the
// text-input window), removing one (through a question), asking for a chat
// room with one and writing one a letter.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/kit/ClassicButton.h"
#include "ui/kit/LeftClickZoneArm.h"
#include "ui/kit/SocialListBoxes.h"
#include "ui/kit/UIBaseWindow.h"
#include "ui/social/ChatRoomListTab.h"
#include "ui/social/LetterBoxTab.h"

namespace qx::ui::social {

inline constexpr int kFriendTabFriends = 0;
inline constexpr int kFriendTabLetters = 1;
inline constexpr int kFriendTabConversations = 2;

inline constexpr int kFriendAddButton = 1;
inline constexpr int kFriendRemoveButton = 2;
inline constexpr int kFriendChatButton = 3;
inline constexpr int kFriendLetterButton = 4;

// The friends tab: the friend list and its four buttons.
class CUIFriendListTabWindow : public CUITabWindow {
 public:
  void Init(const char* title, uint32_t parentId) override;
  void Relayout() override;
  void RenderSub() override;
  int HandleMessage() override;
  void DoActionSub(int messageOnly) override;
  void DoMouseActionSub() override;

  // The list box reloaded from the friend list, the selected friend kept selected.
  void RefreshList();
  CUIChatPalListBox& ListBox() { return list_; }
  // The name of the selected row; empty when none is selected.
  std::string SelectedName();
  int NameColumnWidth() const { return nameColumn_; }
  int StateColumnWidth() const { return stateColumn_; }

 private:
  void OnButton(int button);
  // A window a button opened gets its place and size against its parent.
  static void ArrangeOpened(uint32_t windowId);

  CUIChatPalListBox list_;
  std::array<CUIButton, 4> buttons_;
  LeftClickZoneArm headerArm_;  // the header the left press began on
  int nameColumn_ = 120;
  int stateColumn_ = 60;
};

class CUIFriendWindow : public CUIBaseWindow {
 public:
  CUIFriendWindow();
  ~CUIFriendWindow() override;

  void Init(const char* title, uint32_t parentId) override;
  void Relayout() override;
  void RenderSub() override;
  int HandleMessage() override;
  void DoActionSub(int messageOnly) override;
  void DoMouseActionSub() override;

  int CurrentTab() const { return currentTab_; }
  int HoveredTab() const { return hoveredTab_; }
  void SetCurrentTab(int tab);
  CUIFriendListTabWindow& FriendsTab() { return friends_; }
  CUILetterBoxTabWindow& LettersTab() { return letters_; }
  CUIChatRoomListTabWindow& ConversationsTab() { return conversations_; }

 private:
  CUIBaseWindow& Tab(int tab);
  // The list box of the tab, which takes the keyboard focus with it.
  uint32_t TabListId(int tab);
  void ArrangeTabs();

  int currentTab_ = kFriendTabFriends;
  int hoveredTab_ = kFriendTabFriends;
  // The tab cell or the chat switch the left press began on.
  LeftClickZoneArm stripArm_;
  CUIFriendListTabWindow friends_;
  CUIChatRoomListTabWindow conversations_;
  CUILetterBoxTabWindow letters_;
};

// The friend window's list reloaded from the friend list, when the window is open.
void RefreshFriendWindowList();

}  // namespace qx::ui::social
