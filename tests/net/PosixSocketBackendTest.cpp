/*
 * Runs a PosixSocketBackend against loopback sockets and swapped-in host resolvers and checks what
 * it reports to the client. A test calls CreateSocket, then Connect, then Poll;
 * DeliverSocketMessages turns the posted window messages into events on the shared
 * SocketEventQueue, where PollForEvents collects them. The connect limit is measured on the
 * fixture's clock_, so ten seconds pass in one assignment, while waits for peers and threads use
 * real time with a three-second cap. The resolver hook and its flag are shared with resolver
 * threads, so the fixture resets the flag before each test and drains the threads after it.
 */
#include "net/PosixSocketBackend.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "net/SocketEvents.h"
#include "platform/MessageQueue.h"
#include "platform/PlatformServices.h"
#include "platform/ServiceShortcuts.h"
#include "platform/WindowMessages.h"
#include "tests/net/NetTestSupport.h"
#include "tools/writers/LoopbackPeer.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

namespace pf = qx::client::platform;
using testing::Bytes;
using testing::DeliverSocketMessages;
using testing::NetLinkTest;

// Atomic because BlockingResolver reads it on a resolver thread while the fixture writes it from
// the test's own thread.
std::atomic<bool> g_releaseResolvers{false};
std::atomic<int> g_resolveCalls{0};

// Holds its thread until the test releases it (at most a few seconds), then finds nothing.
int BlockingResolver(const std::string&, uint32_t&) {
  ++g_resolveCalls;
  // The cap lets the thread end by itself even if the release never comes, so a failing test
  // cannot hang the run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!g_releaseResolvers && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return 11001;
}

// Zero means found. The address goes out in network byte order: 0x7F000001 is stored as the bytes
// 7F 00 00 01, which is 127.0.0.1.
int LoopbackResolver(const std::string&, uint32_t& address) {
  address = htonl(0x7F000001u);
  return 0;
}

// A nonzero result is the error itself: the back end passes this same 11001 on in its close event.
// The address is left unwritten.
int MissingHostResolver(const std::string&, uint32_t&) { return 11001; }

// Keeps resolver threads from leaking out of one test into the next, where they would still count
// against the limit of kMaxResolverThreads.
class PosixSocketBackendTest : public NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    // The previous test's TearDown left this true. Without the reset BlockingResolver would return
    // at once, and the ninth resolve could find a thread free again.
    g_releaseResolvers = false;
    g_resolveCalls = 0;
  }
  void TearDown() override {
    // Released before the wait below; otherwise a blocked resolver would hold TearDown until its
    // own three-second cap.
    g_releaseResolvers = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The threads must be gone before the resolver is reset and the base fixture is torn down,
    // since they may still be running this test's resolver. The deadline bounds the wait.
    while (RunningResolverThreads() > 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    SetHostResolver(nullptr);
    NetLinkTest::TearDown();
  }

  // Polls the back end once a pass, delivering its socket messages, until
  // events of the listed types have arrived (or a few seconds passed).
  std::vector<NetworkSocketEvent> PollForEvents(PosixSocketBackend& backend, size_t count) {
    std::vector<NetworkSocketEvent> events;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The count is a lower bound, not a limit: the inner loop empties the queue, so a pass that
    // brings several events can return more than asked for, and a timeout returns fewer. Callers
    // therefore check the size or compare the whole list.
    while (events.size() < count && std::chrono::steady_clock::now() < deadline) {
      backend.Poll(0);
      // Poll only posts window messages; the queue stays empty until they are delivered, so
      // delivery has to come between Poll and Pop.
      DeliverSocketMessages();
      NetworkSocketEvent event;
      while (SocketEventQueue::Pop(event)) events.push_back(event);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return events;
  }

  // Reduces the events to their types so that one comparison checks both the number and the order.
  // Errors and connection ids are lost here and need checks of their own.
  static std::vector<int> Types(const std::vector<NetworkSocketEvent>& events) {
    std::vector<int> types;
    for (const NetworkSocketEvent& e : events) types.push_back(e.type);
    return types;
  }
};

// The peer sends straight after accepting, so its bytes may already be waiting when the connect
// completes. Readable must still come third, after connected and writable.
TEST_F(PosixSocketBackendTest, AConnectReportsConnectedThenWritableBeforeAnythingElse) {
  test::LoopbackPeer peer;
  peer.Accept().SendBytes({0xC1, 0x03, 0x01}).WaitForClientClose();
  peer.Start();
  PosixSocketBackend backend;
  ASSERT_TRUE(backend.CreateSocket(0));
  ASSERT_TRUE(backend.Connect("127.0.0.1", peer.Port(), 0));
  const std::vector<NetworkSocketEvent> events = PollForEvents(backend, 3);
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(Types(events), (std::vector<int>{SOCKET_EVENT_CONNECTED, SOCKET_EVENT_WRITABLE, SOCKET_EVENT_READABLE}));
  uint8_t buffer[8] = {};
  // The result is the number of bytes received, 3, not the size of the buffer, 8.
  EXPECT_EQ(backend.Recv(buffer, sizeof(buffer)), 3);
  backend.Close();
  // Finish comes after Close because the peer's script ends by waiting for the client to close.
  EXPECT_TRUE(peer.Finish()) << peer.Failure();
}

struct PortCase {
  const char* name;
  // Picks the peer's kind of port and is also the answer expected from IsGameServerPort.
  bool scrambled;
};

class BackendPortTest : public PosixSocketBackendTest, public ::testing::WithParamInterface<PortCase> {};

// The peer removes the scramble itself on a scrambled port and reads raw bytes
// otherwise; either way it must see the frame the client meant to send.
TEST_P(BackendPortTest, BytesCrossBothWaysAsTheyWereMeant) {
  test::LoopbackPeer::Options options;
  options.scrambledPort = GetParam().scrambled;
  test::LoopbackPeer peer(options);
  const Bytes toClient{0xC1, 0x05, 0xF4, 0x06, 0x00};
  peer.Accept().ReceiveFrames(1).SendBytes(toClient).WaitForClientClose();
  peer.Start();

  PosixSocketBackend backend;
  ASSERT_TRUE(backend.CreateSocket(0));
  ASSERT_TRUE(backend.Connect("127.0.0.1", peer.Port(), 0));
  // Takes both connect events now, so that the later poll sees the readable event alone. The peer
  // cannot send any sooner, as its script first waits for one whole frame.
  ASSERT_EQ(PollForEvents(backend, 2).size(), 2u);
  EXPECT_EQ(backend.IsGameServerPort(), GetParam().scrambled);

  const Bytes frame{0xC1, 0x04, 0xF4, 0x03};
  const Bytes callersCopy = frame;
  EXPECT_EQ(backend.Send(frame.data(), static_cast<int>(frame.size())), 4);
  EXPECT_EQ(frame, callersCopy) << "the caller's bytes are never scrambled in place";

  ASSERT_EQ(Types(PollForEvents(backend, 1)), (std::vector<int>{SOCKET_EVENT_READABLE}));
  uint8_t buffer[16] = {};
  ASSERT_EQ(backend.Recv(buffer, sizeof(buffer)), 5);
  EXPECT_EQ(Bytes(buffer, buffer + 5), toClient);
  backend.Close();
  ASSERT_TRUE(peer.Finish()) << peer.Failure();
  // Read only after Finish, when the peer has run its script to the end.
  EXPECT_EQ(peer.ReceivedBytes(), frame);
}

INSTANTIATE_TEST_SUITE_P(Ports, BackendPortTest,
                         ::testing::Values(PortCase{"SystemPickedPortPassesBytesUnchanged", false},
                                           PortCase{"GameServerPortScramblesEveryByte", true}),
                         test::CaseName());

TEST_F(PosixSocketBackendTest, APeerThatLeavesIsReportedOnceAsClosed) {
  test::LoopbackPeer peer;
  peer.AcceptAndClose();
  peer.Start();
  PosixSocketBackend backend;
  ASSERT_TRUE(backend.CreateSocket(0));
  ASSERT_TRUE(backend.Connect("127.0.0.1", peer.Port(), 0));
  std::vector<NetworkSocketEvent> events = PollForEvents(backend, 3);
  ASSERT_EQ(Types(events), (std::vector<int>{SOCKET_EVENT_CONNECTED, SOCKET_EVENT_WRITABLE, SOCKET_EVENT_CLOSED}));
  // Zero marks an orderly close; a failed resolve or a timeout carries its error code here
  // instead.
  EXPECT_EQ(events[2].error, 0);
  // A socket at end of stream stays readable, so each further poll sees the same condition again.
  // The back end has to remember that it has already posted the close.
  for (int pass = 0; pass < 5; ++pass) {
    backend.Poll(0);
    DeliverSocketMessages();
  }
  EXPECT_TRUE(SocketEventQueue::Empty()) << "the close is posted once";
  backend.Close();
  EXPECT_TRUE(peer.Finish()) << peer.Failure();
}

// A game server that closes with unread bytes resets the link; the link is
// still that server's until the client closes it, so its loss is reported
// as the game link's (the reconnect starts) and not as some other link's.
// The server resets the link once the client's first frame came: a reset
// that comes before the client first looks at its connect fails the connect
// itself (a close with the reset's error, alone).
TEST_F(PosixSocketBackendTest, AGameServerLinkThatThePeerResetsStaysAGameServerLink) {
  test::LoopbackPeer::Options options;
  options.scrambledPort = true;
  test::LoopbackPeer peer(options);
  peer.Accept().ReceiveFrames(1).Reset();
  peer.Start();
  PosixSocketBackend backend;
  ASSERT_TRUE(backend.CreateSocket(0));
  ASSERT_TRUE(backend.Connect("127.0.0.1", peer.Port(), 0));
  // Both events are taken before the frame is sent, because the frame is what triggers the reset.
  ASSERT_EQ(Types(PollForEvents(backend, 2)), (std::vector<int>{SOCKET_EVENT_CONNECTED, SOCKET_EVENT_WRITABLE}))
      << "port " << peer.Port() << ": " << peer.Failure();
  const Bytes frame{0xC1, 0x04, 0xF4, 0x03};
  ASSERT_EQ(backend.Send(frame.data(), static_cast<int>(frame.size())), 4);
  ASSERT_EQ(Types(PollForEvents(backend, 1)), (std::vector<int>{SOCKET_EVENT_CLOSED})) << peer.Failure();
  PeerAddressRecord address;
  EXPECT_FALSE(backend.PeerAddress(address)) << "a reset socket no longer names its peer";
  // The answer cannot come from asking the socket for its peer, since that has just failed; it has
  // to be kept from the connect until Close.
  EXPECT_TRUE(backend.IsGameServerPort());
  backend.Close();
  EXPECT_FALSE(backend.IsGameServerPort()) << "a closed link is no one's";
  EXPECT_TRUE(peer.Finish()) << peer.Failure();
}

struct RefusedConnectCase {
  const char* name;
  const char* host;
  bool createSocket;
  // False takes the platform app, and with it the main window, away for the length of the Connect
  // call.
  bool window;
};

class RefusedConnectTest : public PosixSocketBackendTest, public ::testing::WithParamInterface<RefusedConnectCase> {};

TEST_P(RefusedConnectTest, FailsAtOnceWithInvalidArgument) {
  const RefusedConnectCase& c = GetParam();
  PosixSocketBackend backend;
  if (c.createSocket) {
    ASSERT_TRUE(backend.CreateSocket(0));
  }
  // The app is removed only around Connect, after CreateSocket has run. No ASSERT stands between
  // removal and return, so an early exit cannot leave later code without an app.
  if (!c.window) pf::SetPlatformApp(nullptr);
  const bool started = backend.Connect(c.host, 55901, 0);
  if (!c.window) pf::SetPlatformApp(&app_);
  EXPECT_FALSE(started);
  EXPECT_EQ(backend.LastError(), 10022);
  // A refused connect is told through the return value and LastError alone. An event as well would
  // make the client handle the same failure twice.
  EXPECT_TRUE(SocketEventQueue::Empty());
}

INSTANTIATE_TEST_SUITE_P(Connects, RefusedConnectTest,
                         ::testing::Values(RefusedConnectCase{"NullHost", nullptr, true, true},
                                           RefusedConnectCase{"EmptyHost", "", true, true},
                                           RefusedConnectCase{"NoSocket", "127.0.0.1", false, true},
                                           RefusedConnectCase{"NoMainWindow", "127.0.0.1", true, false}),
                         test::CaseName());

// The peer is never started and accepts nothing, which keeps the first connect pending for the
// whole test.
TEST_F(PosixSocketBackendTest, ASecondConnectWhileOneIsUnderWayIsRefused) {
  test::LoopbackPeer::Options options;
  options.neverAccept = true;
  test::LoopbackPeer peer(options);
  PosixSocketBackend backend;
  ASSERT_TRUE(backend.CreateSocket(0));
  ASSERT_TRUE(backend.Connect("127.0.0.1", peer.Port(), 0));
  EXPECT_TRUE(backend.IsConnecting());
  EXPECT_FALSE(backend.Connect("127.0.0.1", peer.Port(), 0));
  EXPECT_EQ(backend.LastError(), 10022);
  uint8_t byte = 0;
  EXPECT_EQ(backend.Send(&byte, 1), -1) << "nothing is sent before the connect completes";
  // The code differs from the 10022 of the refused connect: 10035 is the Winsock would-block code,
  // so the caller can tell "not yet" from "wrong call".
  EXPECT_EQ(backend.LastError(), 10035);
}

TEST_F(PosixSocketBackendTest, AConnectThatNeverCompletesFailsOnceAfterTenSeconds) {
  test::LoopbackPeer::Options options;
  options.neverAccept = true;
  test::LoopbackPeer peer(options);
  PosixSocketBackend backend;
  ASSERT_TRUE(backend.CreateSocket(0));
  ASSERT_TRUE(backend.Connect("127.0.0.1", peer.Port(), 0));
  // Polling alone never uses up the limit: clock_ stands still here, so twenty passes are still at
  // zero milliseconds.
  for (int pass = 0; pass < 20; ++pass) EXPECT_EQ(backend.Poll(0), 0);
  clock_.nowMs += 9999;
  EXPECT_EQ(backend.Poll(0), 0) << "still within the limit";
  // The limit is inclusive: 9999 ms still counts as pending, and 9999 + 1 = 10000 ms fails.
  clock_.nowMs += 1;
  EXPECT_EQ(backend.Poll(0), -1);
  EXPECT_EQ(backend.Poll(0), 0) << "the failure is reported once";
  const std::vector<SocketEvent> events = TakeSocketEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].eventBits, pf::FD_CLOSE);
  EXPECT_EQ(events[0].error, 10060u);
  // The back end has closed its own socket by now, although the test never called Close.
  EXPECT_EQ(backend.SocketHandle(), -1);
}

TEST_F(PosixSocketBackendTest, AHostNameIsResolvedOffTheMainThreadThenConnected) {
  test::LoopbackPeer peer;
  peer.Accept().WaitForClientClose();
  peer.Start();
  SetHostResolver(LoopbackResolver);
  PosixSocketBackend backend;
  ASSERT_TRUE(backend.CreateSocket(0));
  ASSERT_TRUE(backend.Connect("peer.test", peer.Port(), 0));
  // LoopbackResolver answers at once, yet the back end still counts as resolving: no Poll has run
  // since Connect.
  EXPECT_TRUE(backend.IsResolving());
  EXPECT_EQ(Types(PollForEvents(backend, 2)), (std::vector<int>{SOCKET_EVENT_CONNECTED, SOCKET_EVENT_WRITABLE}));
  backend.Close();
  EXPECT_TRUE(peer.Finish()) << peer.Failure();
}

// Connect has already returned true when the look-up fails, so the error can reach the client only
// through an event. The close comes alone, with no connected event before it.
TEST_F(PosixSocketBackendTest, AHostThatIsNotFoundClosesWithItsError) {
  SetHostResolver(MissingHostResolver);
  PosixSocketBackend backend;
  ASSERT_TRUE(backend.CreateSocket(0));
  ASSERT_TRUE(backend.Connect("nowhere.test", 55901, 0));
  const std::vector<NetworkSocketEvent> events = PollForEvents(backend, 1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, SOCKET_EVENT_CLOSED);
  EXPECT_EQ(events[0].error, 11001);
}

TEST_F(PosixSocketBackendTest, ANinthResolveAtOnceFailsWithNoBufferSpace) {
  SetHostResolver(BlockingResolver);
  // Keeps every back end alive, so that each resolve stays under way and holds its thread while
  // the next one starts.
  std::vector<std::unique_ptr<PosixSocketBackend>> resolving;
  for (int i = 0; i < kMaxResolverThreads; ++i) {
    resolving.push_back(std::make_unique<PosixSocketBackend>());
    ASSERT_TRUE(resolving.back()->CreateSocket(0));
    ASSERT_TRUE(resolving.back()->Connect("slow.test", 55901, 0)) << "resolve " << i;
  }
  PosixSocketBackend ninth;
  ASSERT_TRUE(ninth.CreateSocket(0));
  // With no thread free the failure is immediate, in the return value, unlike a host that is not
  // found, which is reported later by an event.
  EXPECT_FALSE(ninth.Connect("slow.test", 55901, 0));
  EXPECT_EQ(ninth.LastError(), 10055);
  EXPECT_EQ(ninth.SocketHandle(), -1) << "the refused back end is closed";
}

TEST_F(PosixSocketBackendTest, AResolveThatOutlastsTheLimitIsAbandoned) {
  SetHostResolver(BlockingResolver);
  PosixSocketBackend backend;
  ASSERT_TRUE(backend.CreateSocket(0));
  ASSERT_TRUE(backend.Connect("slow.test", 55901, 0));
  // Moves straight to the limit while BlockingResolver still holds its thread. The back end gives
  // up without waiting for it; TearDown releases and drains the thread.
  clock_.nowMs += 10000;
  EXPECT_EQ(backend.Poll(0), -1);
  EXPECT_FALSE(backend.IsResolving());
  const std::vector<SocketEvent> events = TakeSocketEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].error, 10060u);
}

// The back end under test is connection 0. The events and messages of 256 and 257 stand for other
// links and must survive its Close in their old order.
TEST_F(PosixSocketBackendTest, CloseDropsOnlyItsOwnEventsAndMessages) {
  test::LoopbackPeer::Options options;
  options.neverAccept = true;
  test::LoopbackPeer peer(options);
  PosixSocketBackend backend;
  ASSERT_TRUE(backend.CreateSocket(0));
  ASSERT_TRUE(backend.Connect("127.0.0.1", peer.Port(), 0));

  SocketEventQueue::Push(NetworkSocketEvent{0, SOCKET_EVENT_READABLE, 0});
  // 256 has a low byte of 0, so a comparison cut down to eight bits would take it for connection 0
  // and drop it.
  SocketEventQueue::Push(NetworkSocketEvent{256, SOCKET_EVENT_READABLE, 0});
  SocketEventQueue::Push(NetworkSocketEvent{0, SOCKET_EVENT_WRITABLE, 0});
  SocketEventQueue::Push(NetworkSocketEvent{257, SOCKET_EVENT_CLOSED, 0});
  pf::NativeWindow* const window = pf::GetMainWindowHandle();
  pf::PostWindowMessage(window, pf::kSocketMessageFirst, 0, pf::MakeLParam(pf::FD_READ, 0));
  // The message number carries the connection: kSocketMessageFirst plus the id. This one belongs
  // to 256, its neighbours to 0.
  pf::PostWindowMessage(window, pf::kSocketMessageFirst + 256, 0, pf::MakeLParam(pf::FD_READ, 0));
  pf::PostWindowMessage(window, pf::kSocketMessageFirst, 0, pf::MakeLParam(pf::FD_CLOSE, 0));

  backend.Close();

  // Reads the event queue only; the window messages are still in the main queue for the checks
  // below.
  const std::vector<SocketEvent> events = TakeSocketEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].connectionId, 256);
  EXPECT_EQ(events[1].connectionId, 257);
  pf::WindowMessage message;
  ASSERT_TRUE(pf::MainMessageQueue().Take(message));
  EXPECT_EQ(message.message, pf::kSocketMessageFirst + 256);
  // One message was left of three: both of connection 0's are gone, the read as well as the close.
  EXPECT_FALSE(pf::MainMessageQueue().Take(message));
}

// A quit belongs to no connection. If Close swallowed it while clearing its own messages, the main
// loop would never learn that it has to end.
TEST_F(PosixSocketBackendTest, AQuitFoundAmongTheDroppedMessagesIsKept) {
  test::LoopbackPeer::Options options;
  options.neverAccept = true;
  test::LoopbackPeer peer(options);
  PosixSocketBackend backend;
  ASSERT_TRUE(backend.CreateSocket(0));
  ASSERT_TRUE(backend.Connect("127.0.0.1", peer.Port(), 0));
  pf::PostQuitMessage(3);
  backend.Close();
  pf::WindowMessage message;
  ASSERT_TRUE(pf::MainMessageQueue().Take(message));
  EXPECT_EQ(message.message, pf::WM_QUIT);
  // The exit code travels in wParam, so the quit must be kept with its value and not merely posted
  // anew with a zero.
  EXPECT_EQ(static_cast<int>(message.wParam), 3);
}

}  // namespace
}  // namespace qx::network
