/*
 * Runs one frame of network work in a fixed order: poll the links, dispatch the queued socket
 * events, then process the received packets. Chat rooms are walked over a copy of their numbers,
 * and each is looked up again just before use, because handlers may change the room map during the
 * walk.
 */
#include "net/NetworkPump.h"

#include <map>
#include <vector>

#include "net/ChatConnectionRegistry.h"
#include "net/GameConnection.h"
#include "net/NetworkWindowHooks.h"
#include "net/ReceivePath.h"
#include "net/SocketClient.h"
#include "net/SocketEvents.h"
#include "net/requests/PartyGuildRequests.h"

namespace qx::network {

namespace {

NetworkPumpStep g_step = nullptr;

// Room numbers first: a dispatched frame may open or close rooms meanwhile.
std::vector<int> ChatRoomNumbers(const std::map<int, ChatRoomConnection>& chatRooms) {
  std::vector<int> rooms;
  for (const auto& entry : chatRooms) rooms.push_back(entry.first);
  return rooms;
}

// The pointer is good only until the map changes, so callers fetch it anew for each room; null
// means the room or the whole map is gone.
const ChatRoomConnection* FindChatRoom(int roomNumber) {
  const std::map<int, ChatRoomConnection>* chatRooms = NetworkChatRooms();
  if (chatRooms == nullptr) return nullptr;
  const auto found = chatRooms->find(roomNumber);
  return found != chatRooms->end() ? &found->second : nullptr;
}

}  // namespace

void PollConnections() {
  g_pNetworkClient->Poll(0);
  const std::map<int, ChatRoomConnection>* chatRooms = NetworkChatRooms();
  if (chatRooms == nullptr) return;
  for (int room : ChatRoomNumbers(*chatRooms)) {
    const ChatRoomConnection* chat = FindChatRoom(room);
    if (chat != nullptr && chat->connection != nullptr) chat->connection->Poll(0);
  }
}

void ProcessReceivedPacketQueues() {
  // Retry, due requests and chat keep-alives run even when there are no chat rooms, since the
  // early return comes after them.
  RetryConnect();
  SendDueGuildUnionListRequest();
  CChatConnectionRegistry::Instance().TickKeepAlive();
  ProcessReceivedPackets(g_pNetworkClient, kGameLinkKind, 0);
  const std::map<int, ChatRoomConnection>* chatRooms = NetworkChatRooms();
  if (chatRooms == nullptr) return;
  for (int room : ChatRoomNumbers(*chatRooms)) {
    const ChatRoomConnection* chat = FindChatRoom(room);
    if (chat != nullptr && chat->connection != nullptr)
      ProcessReceivedPackets(chat->connection, kChatLinkKind, chat->chatWindowId);
  }
}

void PumpNetwork() {
  // A replacement step takes over the whole frame: no polling, dispatching or packet processing
  // happens beside it.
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
