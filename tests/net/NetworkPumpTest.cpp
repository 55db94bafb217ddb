/*
 * Pushes socket events into the shared queue, runs PumpNetwork once and checks what reached the
 * handlers. The fixture sets up a chat room on socket id 256 whose bytes come from a scripted
 * backend; its handler records each event and reads the room when the event says readable. Queue,
 * hub, packet handler, window manager and hooks outlive a single test, so SetUp puts them in place
 * and TearDown takes them back.
 */
#include "net/NetworkPump.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "net/NetworkWindowHooks.h"
#include "net/SocketClient.h"
#include "net/SocketEvents.h"
#include "answers/ChatServerDispatcher.h"
#include "tests/net/NetTestSupport.h"
#include "tools/writers/PeerFrames.h"
#include "ui/UIWindowMgr.h"

namespace qx::network {
namespace {

using testing::NetLinkTest;
using testing::ScriptedBackend;

class NetworkPumpTest : public NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    ui::CUIWindowMgr::Create();
    room_ = std::make_unique<CWsctlc>(std::make_unique<ScriptedBackend>(socket_));
    room_->Connect("127.0.0.1", 55980, 256);
    // 31 is the window number the chat packet handler must report for this room. The list gets a
    // raw pointer, so TearDown destroys the window manager before it resets room_.
    ui::CUIWindowMgr::GetInstance()->AddChatRoom(ChatRoomConnection{7, room_.get(), 31});
    keptHooks_ = GetNetworkWindowHooks();
    GetNetworkWindowHooks().chatRooms = [] { return &ui::CUIWindowMgr::GetInstance()->ChatRooms(); };
    SocketEventHub::SetHandler(256, [this](const NetworkSocketEvent& event) {
      handled_.push_back({event.connectionId, event.type});
      if (event.type == SOCKET_EVENT_READABLE) room_->OnReadable();
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it must leave the hub before the fixture is gone.
    SocketEventHub::RemoveHandler(256);
    SetChatServerPacketHandler(nullptr);
    GetNetworkWindowHooks() = keptHooks_;
    ui::CUIWindowMgr::Destroy();
    room_.reset();
    NetLinkTest::TearDown();
  }

  ScriptedBackend::State socket_;
  std::unique_ptr<CWsctlc> room_;
  std::vector<std::pair<uint32_t, int>> handled_;
  NetworkWindowHooks keptHooks_;
};

TEST_F(NetworkPumpTest, OnePassReadsAChatRoomsBytesAndDispatchesItsFrames) {
  std::vector<std::pair<int, int>> chat;
  SetChatServerPacketHandler([&chat](int window, int head, const uint8_t*) { chat.push_back({window, head}); });
  socket_.incoming.push_back(test::MakeC1Frame(0x05, {0x01}));
  SocketEventQueue::Push(NetworkSocketEvent{256, SOCKET_EVENT_READABLE, 0});
  PumpNetwork();
  EXPECT_EQ(chat, (std::vector<std::pair<int, int>>{{31, 0x05}}));
}

TEST_F(NetworkPumpTest, EventsRaisedWhileDrainingAreHandledInTheSameDrain) {
  SocketEventHub::SetHandler(0, [](const NetworkSocketEvent&) {
    SocketEventQueue::Push(NetworkSocketEvent{256, SOCKET_EVENT_CLOSED, 10054});
  });
  SocketEventQueue::Push(NetworkSocketEvent{0, SOCKET_EVENT_READABLE, 0});
  PumpNetwork();
  EXPECT_EQ(handled_, (std::vector<std::pair<uint32_t, int>>{{256u, SOCKET_EVENT_CLOSED}}));
  EXPECT_TRUE(SocketEventQueue::Empty());
}

TEST_F(NetworkPumpTest, EventsOfIdsWithoutAHandlerAreDropped) {
  // No handler exists for id 300. Its event must vanish without holding up the one queued behind
  // it.
  SocketEventQueue::Push(NetworkSocketEvent{300, SOCKET_EVENT_READABLE, 0});
  SocketEventQueue::Push(NetworkSocketEvent{256, SOCKET_EVENT_WRITABLE, 0});
  PumpNetwork();
  EXPECT_EQ(handled_, (std::vector<std::pair<uint32_t, int>>{{256u, SOCKET_EVENT_WRITABLE}}));
  EXPECT_TRUE(SocketEventQueue::Empty());
}

}  // namespace
}  // namespace qx::network
