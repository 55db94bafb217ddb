// The manager of the older social windows, as far as the network pump sees
// it: the chat rooms, each with its own chat-server link and chat window.
#pragma once

#include <map>

namespace qx::network {
class CWsctlc;
}

namespace qx::ui {

// One chat room: its number, its link (connection id 256 + slot) and the id
// of its chat window.
struct ChatRoomConnection {
  int roomNumber = 0;
  network::CWsctlc* connection = nullptr;
  int chatWindowId = 0;
};

class CUIWindowMgr {
 public:
  // The manager of the friend window; null while it does not exist.
  static CUIWindowMgr* GetInstance();
  static void Create();
  static void Destroy();

  // The chat rooms by room number.
  const std::map<int, ChatRoomConnection>& ChatRooms() const { return rooms_; }
  // Registers or replaces a room; the link stays owned by the caller.
  void AddChatRoom(const ChatRoomConnection& room) { rooms_[room.roomNumber] = room; }
  void RemoveChatRoom(int roomNumber) { rooms_.erase(roomNumber); }

 private:
  std::map<int, ChatRoomConnection> rooms_;
};

}  // namespace qx::ui
