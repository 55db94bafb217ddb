#include "net/NetworkPump.h"

#include <vector>

#include "net/GameConnection.h"
#include "net/ReceivePath.h"
#include "net/SocketClient.h"
#include "net/SocketEvents.h"
#include "ui/UIWindowMgr.h"

namespace qx::network {

namespace {

NetworkPumpStep g_step = nullptr;

// Room numbers first: a dispatched frame may open or close rooms meanwhile.
std::vector<int> ChatRoomNumbers(const ui::CUIWindowMgr& manager) {
  std::vector<int> rooms;
  for (const auto& entry : manager.ChatRooms()) rooms.push_back(entry.first);
  return rooms;
}

const ui::ChatRoomConnection* FindChatRoom(int roomNumber) {
  const ui::CUIWindowMgr* manager = ui::CUIWindowMgr::GetInstance();
  if (manager == nullptr) return nullptr;
  const auto found = manager->ChatRooms().find(roomNumber);
  return found != manager->ChatRooms().end() ? &found->second : nullptr;
}

}  // namespace

void PollConnections() {
  g_pNetworkClient->Poll(0);
  const ui::CUIWindowMgr* manager = ui::CUIWindowMgr::GetInstance();
  if (manager == nullptr) return;
  for (int room : ChatRoomNumbers(*manager)) {
    const ui::ChatRoomConnection* chat = FindChatRoom(room);
    if (chat != nullptr && chat->connection != nullptr) chat->connection->Poll(0);
  }
}

void ProcessReceivedPacketQueues() {
  RetryConnect();
  ProcessReceivedPackets(g_pNetworkClient, kGameLinkKind, 0);
  const ui::CUIWindowMgr* manager = ui::CUIWindowMgr::GetInstance();
  if (manager == nullptr) return;
  for (int room : ChatRoomNumbers(*manager)) {
    const ui::ChatRoomConnection* chat = FindChatRoom(room);
    if (chat != nullptr && chat->connection != nullptr)
      ProcessReceivedPackets(chat->connection, kChatLinkKind, chat->chatWindowId);
  }
}

void PumpNetwork() {
  if (g_step != nullptr) {
    g_step();
    return;
  }
  PollConnections();
  NetworkSocketEvent event;
  while (SocketEventQueue::Pop(event)) SocketEventHub::Dispatch(event);
  ProcessReceivedPacketQueues();
}

void SetNetworkPumpStep(NetworkPumpStep step) { g_step = step; }

}  // namespace qx::network
