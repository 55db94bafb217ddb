// A chat room against the loopback peer's chat server (the link asks for
// 55980 and is led to the peer's free port): the room address opens a room
// link, the login carries the ticket as decimal text, a masked message
// reaches the room window, and after 15 s of the driven clock a keep-alive
// arrives; with every slot taken no link opens, a room opened again keeps
// its open link, and a room for a friend whose room waits is not opened.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/SceneId.h"
#include "net/ChatConnectionRegistry.h"
#include "net/MemorySocketBackend.h"
#include "net/NetworkPump.h"
#include "net/NetworkWindowHooks.h"
#include "net/SocketEvents.h"
#include "answers/ChatRoomAnswers.h"
#include "answers/ChatRoomServices.h"
#include "answers/ChatServerDispatcher.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/FriendLetterRoomRequests.h"
#include "tests/net/NetTestSupport.h"
#include "tests/net/RedirectedRoomBackend.h"
#include "tests/net/SentRequestCapture.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"

namespace qx::network {
namespace chat_room_loopback_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// Stands in for the room windows and turns each call into a text record, so a test compares plain
// strings instead of window state. The fixture owns one and registers its address globally, so the
// registration must not outlive the fixture.
class RecordingRooms : public IChatRoomServices {
 public:
  int CreateRoomWindow(int kind, const std::string& friendName) override {
    created.push_back(std::to_string(kind) + " " + friendName);
    // The id is taken after the push, so the first window is 41 and the second 42. The received
    // line "41/3:hello" relies on this.
    return 40 + static_cast<int>(created.size());
  }
  void AddRoomLine(int windowId, int sender, const std::string& text) override {
    lines.push_back(std::to_string(windowId) + "/" + std::to_string(sender) + ":" + text);
  }
  // Gives the same answer for every friend name. Tests steer the dispatcher by setting
  // partnerWindow beforehand; it starts at 0.
  int FindRoomWindowByFriend(const std::string&) override { return partnerWindow; }
  std::vector<std::string> created, lines;
  int partnerWindow = 0;
};

// Builds the 33-byte room address payload: address at 0 to 14, room at 15, ticket at 17, kind at
// 21, name at 22 to 31, result at 32. Nothing checks lengths, so callers must keep the address to
// 15 bytes and the name to 10. The terminators aren't copied; the zero fill ends shorter texts.
Bytes RoomAddress(const char* address, uint16_t room, uint32_t ticket, uint8_t kind, const char* name, uint8_t result) {
  Bytes data(33, 0);
  std::memcpy(data.data(), address, std::strlen(address));
  data[15] = static_cast<uint8_t>(room);
  data[16] = static_cast<uint8_t>(room >> 8);
  // Low byte first: 987654321 is 0x3ADE68B1, so bytes 17 to 20 become B1 68 DE 3A.
  for (int i = 0; i < 4; ++i) data[17 + i] = static_cast<uint8_t>(ticket >> (8 * i));
  data[21] = kind;
  std::memcpy(data.data() + 22, name, std::strlen(name));
  data[32] = result;
  return test::MakeC1Frame(kChatRoomAddressHead, data);
}

// Puts the process-wide registry, services, hooks and scene into a known state for each test and
// restores them afterwards. The registry is a singleton, so links or a backend factory left behind
// would leak into the next test's slot counts.
class ChatRoomLoopbackTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetChatRoomServices(&rooms_);
    // The hooks are global, so the whole set is copied before one is replaced and put back in
    // TearDown.
    keptHooks_ = GetNetworkWindowHooks();
    GetNetworkWindowHooks().chatRooms = [] { return &CChatConnectionRegistry::Instance().Rooms(); };
    client::CurrentSceneId = client::kSceneMainGame;
  }
  void TearDown() override {
    // Links are closed first, while the services and hooks they may still reach are in place.
    CChatConnectionRegistry::Instance().CloseAll();
    CChatConnectionRegistry::Instance().SetBackendFactory(nullptr);
    GetNetworkWindowHooks() = keptHooks_;
    // rooms_ is destroyed with the fixture, so the global pointer to it has to be cleared here.
    SetChatRoomServices(nullptr);
    client::CurrentSceneId = client::kSceneNone;
    NetLinkTest::TearDown();
  }
  RecordingRooms rooms_;
  NetworkWindowHooks keptHooks_;
};

TEST_F(ChatRoomLoopbackTest, RoomLinkLogsInTalksAndKeepsAlive) {
  test::LoopbackPeer::Options options;
  options.scrambledPort = true;
  test::LoopbackPeer server(options);
  ASSERT_NE(server.Port(), 0) << "no port of the scrambled range is free";
  // The redirecting backend takes the real port from here, so it must be set before a room link
  // opens. The port the link asked for is read back from the same place below.
  testing::RoomPorts().listening = server.Port();
  CChatConnectionRegistry::Instance().SetBackendFactory(testing::MakeRedirectedRoomBackend);
  Bytes text = {'h', 'e', 'l', 'l', 'o'};
  // Only the text is masked, starting from its own first byte; the sender and length bytes put in
  // front of it stay plain.
  client::ApplyXorMask3(text.data(), text.size());
  Bytes message{3, static_cast<uint8_t>(text.size())};
  message.insert(message.end(), text.begin(), text.end());
  // The steps run in order: the message goes out only after the login frame has arrived, then the
  // peer waits for the keep-alive and for the client to close.
  server.Accept().ReceiveFrames(1).SendBytes(test::MakeC1Frame(0x04, message)).ReceiveFrames(1).WaitForClientClose();
  server.Start();

  const Bytes address = RoomAddress("127.0.0.1", 0x0203, 987654321u, 0, "Friend", 1);
  EXPECT_EQ(ReceiveChatRoomAddress(address.data(), static_cast<int>(address.size()), false), 1);
  // The 1 is the kind handed to CreateRoomWindow, not the kind byte of the address, which is 0
  // here.
  ASSERT_EQ(rooms_.created, std::vector<std::string>{"1 Friend"});
  ASSERT_EQ(CChatConnectionRegistry::Instance().Rooms().size(), 1u);
  EXPECT_EQ(CChatConnectionRegistry::Instance().OpenSlots(), kChatRoomSlots - 1);
  EXPECT_EQ(testing::RoomPorts().asked, kChatServerPort) << "a room link asks for the chat server's port";

  ASSERT_TRUE(testing::PumpUntil([this] { return !rooms_.lines.empty(); })) << server.Failure();
  EXPECT_EQ(rooms_.lines, std::vector<std::string>{"41/3:hello"});

  PumpNetwork();  // starts the keep-alive's count
  // The clock moves by exactly one interval. Without the pump before it, the count would only
  // begin at the pump after it and no keep-alive would be due.
  clock_.nowMs += kRoomKeepAliveMs;
  PumpNetwork();
  // The peer's script ends by waiting for the client's close, so the link must close before Finish
  // is asked for the result.
  CChatConnectionRegistry::Instance().CloseAll();
  ASSERT_TRUE(server.Finish()) << server.Failure();

  const std::vector<test::PeerFrame> frames = server.Frames();
  ASSERT_GE(frames.size(), 2u);
  // Once the request filter is removed, the head is at 0, the room at 2 and 3 with its low byte
  // first, and the ticket from 4 on. The ticket's mask starts afresh at its own first byte, hence
  // the separate copy.
  const Bytes login = RemoveRequestFilter(frames[0].body, 3);
  Bytes ticket(login.begin() + 4, login.end());
  client::ApplyXorMask3(ticket.data(), ticket.size());
  EXPECT_EQ(login[0], kRoomLoginHead);
  EXPECT_EQ(login[2] | login[3] << 8, 0x0203);
  // The explicit length of 10 keeps the zero after the nine digits; built from the literal alone,
  // the string would stop before it.
  EXPECT_EQ(std::string(ticket.begin(), ticket.end()), std::string("987654321\0", 10));
  EXPECT_EQ(RemoveRequestFilter(frames[1].body, 3), Bytes{kRoomKeepAliveHead});
}

TEST_F(ChatRoomLoopbackTest, WithEverySlotTakenNoLinkOpens) {
  CChatConnectionRegistry::Instance().SetBackendFactory(
      []() -> std::unique_ptr<INetworkSocketBackend> { return std::make_unique<MemorySocketBackend>(true); });
  // Every room number differs, because opening a number that already has an open link takes no
  // further slot.
  for (int room = 0; room < kChatRoomSlots; ++room) {
    ASSERT_NE(CChatConnectionRegistry::Instance().OpenRoom(room, room, "127.0.0.1", 1), nullptr) << room;
  }
  EXPECT_EQ(CChatConnectionRegistry::Instance().OpenSlots(), 0);
  EXPECT_EQ(CChatConnectionRegistry::Instance().OpenRoom(999, 1, "127.0.0.1", 1), nullptr);
  EXPECT_EQ(CChatConnectionRegistry::Instance().Rooms().count(999), 0u);
  EXPECT_EQ(LogCount("[NET] chat room 999 refused: all 256 chat-room links are open"), 1) << Log();
  CChatConnectionRegistry::Instance().CloseRoom(5);
  EXPECT_NE(CChatConnectionRegistry::Instance().OpenRoom(999, 1, "127.0.0.1", 1), nullptr)
      << "a freed slot is used again";
}

// A closed link frees its slot, and CloseAll frees every one.
TEST_F(ChatRoomLoopbackTest, AClosedLinkFreesItsSlot) {
  CChatConnectionRegistry::Instance().SetBackendFactory(
      []() -> std::unique_ptr<INetworkSocketBackend> { return std::make_unique<MemorySocketBackend>(true); });
  ASSERT_NE(CChatConnectionRegistry::Instance().OpenRoom(1, 41, "127.0.0.1", 1), nullptr);
  ASSERT_NE(CChatConnectionRegistry::Instance().OpenRoom(2, 42, "127.0.0.1", 1), nullptr);
  EXPECT_EQ(CChatConnectionRegistry::Instance().OpenSlots(), kChatRoomSlots - 2);
  CChatConnectionRegistry::Instance().CloseRoom(1);
  EXPECT_EQ(CChatConnectionRegistry::Instance().OpenSlots(), kChatRoomSlots - 1) << "a closed link frees its slot";
  EXPECT_EQ(CChatConnectionRegistry::Instance().Rooms().count(1), 0u);
  CChatConnectionRegistry::Instance().CloseAll();
  EXPECT_EQ(CChatConnectionRegistry::Instance().OpenSlots(), kChatRoomSlots);
}

// Non-owning pointers in the order the links were opened. Each is valid only while its link keeps
// the backend alive, and the list outlives a single test, so tests clear it themselves.
std::vector<MemorySocketBackend*>& MadeRoomBackends() {
  static std::vector<MemorySocketBackend*> made;
  return made;
}

std::unique_ptr<INetworkSocketBackend> RecordedRoomBackend() {
  auto backend = std::make_unique<MemorySocketBackend>();
  // The raw pointer is noted before ownership passes to the link, which leaves the test a way to
  // read what was sent.
  MadeRoomBackends().push_back(backend.get());
  return backend;
}

// The heads and tickets of the logins a room link sent, and the heads of
// its other requests.
std::vector<std::string> RoomRequests(const MemorySocketBackend& backend) {
  Bytes stream = backend.Sent();
  std::vector<test::PeerFrame> frames;
  EXPECT_TRUE(test::CutPeerFrames(test::TestPeerCipherKeys(), stream, frames));
  std::vector<std::string> out;
  for (const test::PeerFrame& frame : frames) {
    const Bytes body = RemoveRequestFilter(frame.body, 3);
    // The empty check comes first so that body[0] is never read from an empty body. A login too
    // short to hold a room number is listed by its head alone.
    if (body.empty() || body[0] != kRoomLoginHead || body.size() < 4) {
      out.push_back("head " + std::to_string(body.empty() ? -1 : body[0]));
      continue;
    }
    Bytes ticket(body.begin() + 4, body.end());
    client::ApplyXorMask3(ticket.data(), ticket.size());
    const char* digits = reinterpret_cast<const char*>(ticket.data());
    // The ticket field may be padded with zeros or filled to its end, so strnlen stops at the
    // first zero but never passes the field. Ticket 111 for room 2 gives "login 2 111".
    out.push_back("login " + std::to_string(body[2] | body[3] << 8) + " " +
                  std::string(digits, strnlen(digits, ticket.size())));
  }
  return out;
}

// A room opened again keeps its open link, in its slot and with the window
// that owns it: the new ticket logs in on that link and nothing leaves. A
// link the chat server closed gives way to a new one.
TEST_F(ChatRoomLoopbackTest, ARoomOpenedAgainKeepsItsOpenLinkAndLogsInOnIt) {
  MadeRoomBackends().clear();
  CChatConnectionRegistry::Instance().SetBackendFactory(RecordedRoomBackend);
  CWsctlc* link = CChatConnectionRegistry::Instance().OpenRoom(2, 42, "127.0.0.1", 111);
  ASSERT_NE(link, nullptr);
  // Window 43 and ticket 222 differ from the first call, so the checks below can tell which of the
  // two was kept and which was used.
  EXPECT_EQ(CChatConnectionRegistry::Instance().OpenRoom(2, 43, "127.0.0.1", 222), link);
  ASSERT_EQ(MadeRoomBackends().size(), 1u) << "no second connection";
  EXPECT_EQ(CChatConnectionRegistry::Instance().Rooms().at(2).chatWindowId, 42)
      << "the window that owns the link keeps it";
  EXPECT_EQ(CChatConnectionRegistry::Instance().OpenSlots(), kChatRoomSlots - 1);
  EXPECT_EQ(RoomRequests(*MadeRoomBackends()[0]), (std::vector<std::string>{"login 2 111", "login 2 222"}))
      << "no leave between the logins";

  // Closing the link itself rather than calling CloseRoom leaves the registry to discover the dead
  // link on the next OpenRoom.
  link->Close();  // as the chat server's close leaves it
  CWsctlc* fresh = CChatConnectionRegistry::Instance().OpenRoom(2, 44, "127.0.0.1", 333);
  ASSERT_NE(fresh, nullptr);
  ASSERT_EQ(MadeRoomBackends().size(), 2u);
  EXPECT_EQ(CChatConnectionRegistry::Instance().Rooms().at(2).chatWindowId, 44);
  EXPECT_EQ(CChatConnectionRegistry::Instance().OpenSlots(), kChatRoomSlots - 1) << "the closed link's slot was freed";
  // Only the second backend is read, since the first may have gone with the replaced link.
  EXPECT_EQ(RoomRequests(*MadeRoomBackends()[1]), std::vector<std::string>{"login 2 333"});
  CChatConnectionRegistry::Instance().CloseAll();
  MadeRoomBackends().clear();
}

// A room for a friend whose one-to-one room still waits for its partner is
// a request under way: no window opens and no link.
TEST_F(ChatRoomLoopbackTest, ARoomForAFriendWhoseRoomWaitsForItsPartnerIsIgnored) {
  // The recording factory is installed although no link is expected, so one opened by mistake
  // would show up in the list.
  CChatConnectionRegistry::Instance().SetBackendFactory(RecordedRoomBackend);
  MadeRoomBackends().clear();
  rooms_.partnerWindow = 0xFFFF;
  const Bytes address = RoomAddress("127.0.0.1", 7, 5u, 1, "Friend", 1);
  // The packet still returns 1, just as when a room opens, so only the empty lists below show that
  // it was ignored.
  EXPECT_EQ(ReceiveChatRoomAddress(address.data(), static_cast<int>(address.size()), false), 1);
  EXPECT_TRUE(rooms_.created.empty());
  EXPECT_TRUE(CChatConnectionRegistry::Instance().Rooms().empty());
  EXPECT_TRUE(MadeRoomBackends().empty());
}

// Feeds frames straight to the dispatcher for window 9, without a link or registry entry. The
// table pins the text limit at 100 bytes, the dropping of a length that exceeds the frame, and the
// heads that add no line.
TEST_F(ChatRoomLoopbackTest, ChatServerFramesByHead) {
  struct Case {
    const char* name;
    uint8_t head;
    Bytes data;
    std::vector<std::string> lines;
  };
  const auto message = [](size_t n) {
    Bytes text(n, 'm');
    client::ApplyXorMask3(text.data(), text.size());
    // The length byte states n truthfully; the case that claims 50 bytes but carries one is
    // therefore written out by hand.
    Bytes data{7, static_cast<uint8_t>(n)};
    data.insert(data.end(), text.begin(), text.end());
    return data;
  };
  const Case cases[] = {
      {"MessageOf100IsShown", 0x04, message(100), {"9/7:" + std::string(100, 'm')}},
      {"MessageOf101IsDropped", 0x04, message(101), {}},
      {"MessageLongerThanTheFrame", 0x04, {7, 50, 'a'}, {}},
      // Length 0 has no text bytes at all: nothing may be read for it.
      {"MessageOf0IsAnEmptyLine", 0x04, message(0), {"9/7:"}},
      {"Head3Ignored", 0x03, {1, 2, 3}, {}},
      {"Head5Ignored", 0x05, message(5), {}},
      {"Head12Ignored", 0x0C, message(5), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one recorder, so lines from the previous case must go before the next is
    // compared.
    rooms_.lines.clear();
    const Bytes frame = test::MakeC1Frame(c.head, c.data);
    // No size is passed along, so the dispatcher can judge a message's length only from the
    // frame's own bytes.
    DispatchChatServerPacket(9, c.head, frame.data());
    EXPECT_EQ(rooms_.lines, c.lines);
  }
}

}  // namespace chat_room_loopback_test
}  // namespace qx::network
