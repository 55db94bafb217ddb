// The friend menu of the classic social windows, behind the HUD's social
// button: the windows that blink with unseen messages, the friends a room
// was asked for and not yet given, the new-letter mark and its blinking, the
// button's images, and the room questions the answers ask of the open chat
// windows. It is an old window for its place and size only.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/UIBaseWindow.h"

namespace qx::ui {

inline constexpr int kNoRoomWindow = 0;
inline constexpr int kRoomWindowWithoutPartner = 0xFFFF;

inline constexpr int kFriendMenuBlinkSound = 40;

class CUIFriendMenu : public CUIBaseWindow {
 public:
  CUIFriendMenu() { Init(); }
  // Placed on the HUD's button line: ((W - 640) / 2 + 582, H - 45), 52 x 0.
  void Init();
  // The chat timer's work (every 15 s): every friend's row of the open
  // friend window shows the friend list's state again.
  void OnRefreshTimer();

  // The chat action on a friend: the name joins the pending requests, then
  // the room request goes out. A name of more than 10 characters is refused.
  void RequestRoomWith(const std::string& friendName);
  // False (nothing kept) for an empty name or one of more than 10 characters.
  bool AddPendingRequest(const std::string& friendName);
  bool HasPendingRequest(const std::string& friendName) const;
  void RemovePendingRoom(const std::string& friendName);
  const std::vector<std::string>& PendingRooms() const { return pendingRooms_; }

  // Among the open chat windows of at most two members, the one whose
  // member other than the hero has the name; 0 when none, 0xFFFF when
  // that member's name is empty.
  int FindChatWithFriend(const std::string& name) const;
  // Every open chat window gets text 402 and the offline mark.
  void MarkAllChatsOffline();
  // Sound 40, and the window joins the blinking windows once.
  void Blink(int windowId);
  void Unblink(int windowId);
  bool HasBlinkingWindows() const { return !blinking_.empty(); }
  const std::vector<int>& BlinkingWindows() const { return blinking_; }

  void SetNewLetter(bool on) { newLetter_ = on; }
  bool NewLetter() const { return newLetter_; }
  // One blink of the letter mark; after six the mark stops blinking.
  void TickLetterBlink();
  // The main frame's update: the frame counter wraps after 23.
  void AdvanceFrame() { frameCount_ = frameCount_ >= 23 ? 0 : frameCount_ + 1; }
  int GetFrameCount() const { return frameCount_; }
  // The social button's images: pressed while the friend window is open,
  // the blink while a window blinks, the letter mark while a letter is
  // unread (blinking while the new-letter mark is set).
  void RenderHudButton();

  void Reset();

 private:
  std::vector<std::string> pendingRooms_;
  std::vector<int> blinking_;
  bool newLetter_ = false;
  int letterBlinkCount_ = 0;
  int frameCount_ = 0;
  int buttonLineY_ = 0;
  int buttonHeight_ = 18;
};

CUIFriendMenu& GetFriendMenu();

}  // namespace qx::ui
