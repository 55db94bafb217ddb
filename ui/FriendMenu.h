// The friend menu of the classic social windows: the rooms with news, the
// friends a room was asked for and not yet given, the new-letter mark, and
// the room questions the answers ask of the open chat windows.
#pragma once

#include <string>
#include <vector>

namespace qx::ui {

inline constexpr int kNoRoomWindow = 0;
inline constexpr int kRoomWindowWithoutPartner = 0xFFFF;

class CUIFriendMenu {
 public:
  // The periodic refresh of every friend's state in the friend window.
  void OnRefreshTimer() {}

  // The chat action on a friend: the name joins the pending requests, then
  // the room request goes out.
  void RequestRoomWith(const std::string& friendName);
  void RemovePendingRoom(const std::string& friendName);
  const std::vector<std::string>& PendingRooms() const { return pendingRooms_; }

  // Among the open chat windows of at most two members, the one whose
  // member other than the hero has the name; 0 when none, 0xFFFF when
  // that member's name is empty.
  int FindRoomWindowByName(const std::string& name) const;
  // Every open chat window gets text 402 and the offline mark.
  void MarkAllRoomsOffline();
  // Sound 40, and the window joins the rooms with news once.
  void MarkRoomActivity(int chatWindowId);
  const std::vector<int>& RoomsWithNews() const { return roomsWithNews_; }

  void SetNewLetter(bool on) { newLetter_ = on; }
  bool NewLetter() const { return newLetter_; }

  void Reset();

 private:
  std::vector<std::string> pendingRooms_;
  std::vector<int> roomsWithNews_;
  bool newLetter_ = false;
};

CUIFriendMenu& GetFriendMenu();

}  // namespace qx::ui
