// The links of the chat rooms: one connection per room to the chat server
// at port 55980, under connection id 256 + slot of a table of 256 slots
// handed out from a rolling start, and the keep-alive every 15 seconds.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "net/NetworkWindowHooks.h"

namespace qx::network {

inline constexpr int kChatRoomSlots = 256;
inline constexpr uint16_t kChatServerPort = 55980;
inline constexpr uint32_t kRoomKeepAliveMs = 15000;

class INetworkSocketBackend;

class CChatConnectionRegistry {
 public:
  static CChatConnectionRegistry& Instance();

  // A new link for the room's chat window, connected to address:55980 and
  // logged in with the ticket. Null (nothing sent, no id used) when every
  // slot is taken or the connect call fails. A room that has an open link
  // keeps it, with its window: the ticket logs in on it again.
  CWsctlc* OpenRoom(int roomNumber, int chatWindowId, const std::string& address, uint32_t ticket);
  // Sends the leave request, closes the link and frees its slot.
  void CloseRoom(int roomNumber);
  void CloseAll();
  // The keep-alive on every open room once 15 s passed since the last (the
  // friend menu's `SendChatKeepAlives`, walked over the links here).
  void TickKeepAlive();

  const std::map<int, ChatRoomConnection>& Rooms() const { return rooms_; }
  int OpenSlots() const;
  // Told the chat window id of a room whose link the server closed; the
  // boot registers the line in the room's window. Null: nothing is shown.
  using LinkClosedHandler = void (*)(int chatWindowId);
  void SetLinkClosedHandler(LinkClosedHandler handler) { linkClosed_ = handler; }
  // Tests and the demo give the links a back end of their own; null: the POSIX one.
  using BackendFactory = std::unique_ptr<INetworkSocketBackend> (*)();
  void SetBackendFactory(BackendFactory factory) { factory_ = factory; }

 private:
  int TakeSlot();

  std::array<bool, kChatRoomSlots> used_{};
  int nextSlot_ = 0;
  std::map<int, ChatRoomConnection> rooms_;
  std::map<int, std::unique_ptr<CWsctlc>> links_;
  std::map<int, int> slotOfRoom_;
  BackendFactory factory_ = nullptr;
  LinkClosedHandler linkClosed_ = nullptr;
  uint32_t lastKeepAlive_ = 0;
  bool keepAliveStarted_ = false;
};

}  // namespace qx::network
