#include "net/ChatRoomLinks.h"

#include "app/ClientClock.h"
#include "net/PosixSocketBackend.h"
#include "net/ReceivePath.h"
#include "net/SocketClient.h"
#include "net/SocketEvents.h"
#include "net/requests/FriendLetterRoomRequests.h"
#include "platform/ClientLogWrite.h"

namespace qx::network {

ChatRoomLinks& ChatRoomLinks::Instance() {
  static ChatRoomLinks links;
  return links;
}

int ChatRoomLinks::TakeSlot() {
  for (int i = 0; i < kChatRoomSlots; ++i) {
    const int slot = (nextSlot_ + i) % kChatRoomSlots;
    if (!used_[static_cast<size_t>(slot)]) {
      used_[static_cast<size_t>(slot)] = true;
      nextSlot_ = (slot + 1) % kChatRoomSlots;
      return slot;
    }
  }
  return -1;
}

int ChatRoomLinks::OpenSlots() const {
  int open = 0;
  for (const bool used : used_) open += used ? 0 : 1;
  return open;
}

CWsctlc* ChatRoomLinks::OpenRoom(int roomNumber, int chatWindowId, const std::string& address, uint32_t ticket) {
  const auto kept = links_.find(roomNumber);
  if (kept != links_.end()) {
    // A room opened again keeps its link and the window that owns it; the
    // new ticket logs in on that link.
    if (kept->second->IsSocketOpen()) {
      SendChatRoomLogin(kept->second.get(), static_cast<uint16_t>(roomNumber), ticket);
      return kept->second.get();
    }
    // A link the chat server closed gives way to a new one.
    CloseRoom(roomNumber);
  }
  const int slot = TakeSlot();
  if (slot < 0) {
    ClientLogWrite("[NET] chat room %d refused: all %d chat-room links are open\r\n", roomNumber, kChatRoomSlots);
    return nullptr;
  }
  const auto id = static_cast<uint32_t>(kFirstChatConnectionId + slot);
  auto link = std::make_unique<CWsctlc>(factory_ != nullptr ? factory_() : std::make_unique<PosixSocketBackend>());
  CWsctlc* raw = link.get();
  link->Startup();
  if (!link->CreateSocket(0) || !link->Connect(address.c_str(), kChatServerPort, id)) {
    ClientLogWrite("[NET] chat room %d: no link to %s:%d\r\n", roomNumber, address.c_str(), kChatServerPort);
    used_[static_cast<size_t>(slot)] = false;
    return nullptr;
  }
  SocketEventHub::SetHandler(id, [this, raw, chatWindowId](const NetworkSocketEvent& event) {
    if (event.type == SOCKET_EVENT_READABLE) raw->OnReadable();
    if (event.type == SOCKET_EVENT_WRITABLE) raw->OnWritable();
    if (event.type != SOCKET_EVENT_CLOSED) return;
    // What arrived before the close is still said in the room; then the
    // window tells of the lost link and the link is closed (its record
    // stays until the window leaves the room).
    DispatchReceivedPackets(raw, kChatLinkKind, chatWindowId);
    if (linkClosed_ != nullptr) linkClosed_(chatWindowId);
    raw->Close();
  });
  rooms_[roomNumber] = {roomNumber, raw, chatWindowId};
  links_[roomNumber] = std::move(link);
  slotOfRoom_[roomNumber] = slot;
  SendChatRoomLogin(raw, static_cast<uint16_t>(roomNumber), ticket);
  return raw;
}

void ChatRoomLinks::CloseRoom(int roomNumber) {
  const auto found = links_.find(roomNumber);
  if (found == links_.end()) return;
  const int slot = slotOfRoom_[roomNumber];
  SendChatRoomLeave(found->second.get());
  found->second->Close();
  SocketEventHub::RemoveHandler(static_cast<uint32_t>(kFirstChatConnectionId + slot));
  used_[static_cast<size_t>(slot)] = false;
  rooms_.erase(roomNumber);
  slotOfRoom_.erase(roomNumber);
  links_.erase(found);
  // The keep-alive's count starts again with the next room opened.
  if (links_.empty()) keepAliveStarted_ = false;
}

void ChatRoomLinks::CloseAll() {
  while (!links_.empty()) CloseRoom(links_.begin()->first);
}

void ChatRoomLinks::TickKeepAlive() {
  const uint32_t now = client::GetClientTickCount();
  if (!keepAliveStarted_) {
    keepAliveStarted_ = true;
    lastKeepAlive_ = now;
    return;
  }
  if (now - lastKeepAlive_ < kRoomKeepAliveMs) return;
  lastKeepAlive_ = now;
  // A link the chat server closed waits for its window to leave the room; it is not kept alive.
  for (const auto& [room, link] : links_) {
    if (link->IsSocketOpen()) SendChatRoomKeepAlive(link.get());
  }
}

}  // namespace qx::network
