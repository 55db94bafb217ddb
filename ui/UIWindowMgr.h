// The manager of the older social windows, as far as the network pump and
// the classic controls see it: the chat rooms, each with its own chat-server
// link and chat window, and the windows registered by id, to which controls
// post their UI messages.
#pragma once

#include <cstdint>
#include <map>

#include "net/NetworkWindowHooks.h"
#include "ui/kit/UIControl.h"

namespace qx::ui {

// The id of the open modal window of the old windows, 0 while none is open.
inline uint32_t SocialModalWindowId = 0;

class CUIWindowMgr : public CUIMessage {
 public:
  // The manager of the friend window; null while it does not exist.
  static CUIWindowMgr* GetInstance();
  static void Create();
  static void Destroy();

  // The chat rooms by room number.
  const std::map<int, network::ChatRoomConnection>& ChatRooms() const { return rooms_; }
  // Registers or replaces a room; the link stays owned by the caller.
  void AddChatRoom(const network::ChatRoomConnection& room) { rooms_[room.roomNumber] = room; }
  void RemoveChatRoom(int roomNumber) { rooms_.erase(roomNumber); }

  // Registers a window (not owned) under its control id; the first one wins.
  void AddWindow(CUIBaseWindow* window);
  void RemoveWindow(uint32_t windowId) { windows_.erase(windowId); }
  // The window registered under the id, or null.
  CUIBaseWindow* FindWindow(uint32_t windowId) const;
  bool HasWindow(uint32_t windowId) const { return windows_.count(windowId) != 0; }
  // Queues the message on the window registered under the id; no window, no message.
  static void SendToWindow(uint32_t windowId, int messageId, int param1, int param2);

  // 1 once the windows have been drawn since the last update; held scroll
  // buttons of their lists step only then.
  int drawnSinceUpdate = 0;

 private:
  std::map<int, network::ChatRoomConnection> rooms_;
  std::map<uint32_t, CUIBaseWindow*> windows_;
};

}  // namespace qx::ui
