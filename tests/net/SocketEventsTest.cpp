/*
 * Follows a socket event from PostSocketEvent, which checks the link id and translates the FD_
 * bit, through SocketEventQueue to the handler that SocketEventHub holds for that id. Queue and
 * hub are shared by all tests, so the fixture empties the one before and after each test and
 * clears the other afterwards.
 */
#include "net/SocketEvents.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/WindowMessages.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

namespace pf = qx::client::platform;

class SocketEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { TakeSocketEvents(); }
  void TearDown() override {
    TakeSocketEvents();
    // These are the ids the tests set handlers for. The handlers hold references to local
    // variables of a test, so one left behind would write to a dead stack frame.
    for (uint32_t id : {0u, 256u, 300u}) SocketEventHub::RemoveHandler(id);
  }
};

struct MessageCase {
  const char* name;
  int connectionId;
  unsigned bits;
  bool queued;
  // Not looked at when queued is false, since there is no event to compare.
  int type;
};

class PostSocketEventTest : public SocketEventsTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(PostSocketEventTest, QueuesOnlyKnownLinksAndEvents) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(PostSocketEvent(c.connectionId, c.bits, 10054), c.queued);
  NetworkSocketEvent event;
  // A refused post must also leave the queue empty, so Pop is expected to fail along with it.
  ASSERT_EQ(SocketEventQueue::Pop(event), c.queued);
  if (!c.queued) return;
  EXPECT_EQ(event.connectionId, static_cast<uint32_t>(c.connectionId));
  EXPECT_EQ(event.type, c.type);
  EXPECT_EQ(event.error, 10054);
}

// Id 0 and the ids 256 to 511 are known. 100 lies between them and 512 is the first one above.
INSTANTIATE_TEST_SUITE_P(
    Messages, PostSocketEventTest,
    ::testing::Values(MessageCase{"GameLinkRead", 0, pf::FD_READ, true, SOCKET_EVENT_READABLE},
                      MessageCase{"GameLinkWrite", 0, pf::FD_WRITE, true, SOCKET_EVENT_WRITABLE},
                      MessageCase{"GameLinkConnect", 0, pf::FD_CONNECT, true, SOCKET_EVENT_CONNECTED},
                      MessageCase{"GameLinkClose", 0, pf::FD_CLOSE, true, SOCKET_EVENT_CLOSED},
                      MessageCase{"FirstChatLink", 256, pf::FD_READ, true, SOCKET_EVENT_READABLE},
                      MessageCase{"LastChatLink", 511, pf::FD_CLOSE, true, SOCKET_EVENT_CLOSED},
                      MessageCase{"IdBetweenTheRangesIsIgnored", 100, pf::FD_READ, false, 0},
                      MessageCase{"IdAboveTheChatRangeIsIgnored", 512, pf::FD_READ, false, 0},
                      MessageCase{"AcceptNamesNoEvent", 0, pf::FD_ACCEPT, false, 0}),
    test::CaseName());

TEST_F(SocketEventsTest, HubCallsTheHandlerOfTheIdInQueueOrder) {
  std::vector<int> seen;
  SocketEventHub::SetHandler(0, [&seen](const NetworkSocketEvent& e) { seen.push_back(e.type); });
  // The close is posted ahead of the read to show that events keep their order and are not sorted
  // by type.
  PostSocketEvent(0, pf::FD_CLOSE, 0);
  PostSocketEvent(0, pf::FD_READ, 0);
  NetworkSocketEvent event;
  while (SocketEventQueue::Pop(event)) SocketEventHub::Dispatch(event);
  EXPECT_EQ(seen, (std::vector<int>{SOCKET_EVENT_CLOSED, SOCKET_EVENT_READABLE}));
}

TEST_F(SocketEventsTest, AnEmptyHandlerRemovesTheIdsHandler) {
  int calls = 0;
  SocketEventHub::SetHandler(256, [&calls](const NetworkSocketEvent&) { ++calls; });
  SocketEventHub::SetHandler(256, nullptr);
  // False tells the caller that nobody took the event.
  EXPECT_FALSE(SocketEventHub::Dispatch(NetworkSocketEvent{256, SOCKET_EVENT_READABLE, 0}));
  EXPECT_EQ(calls, 0);
}

TEST_F(SocketEventsTest, AHandlerMayReplaceItselfWhileItRuns) {
  int second = 0;
  // The first dispatch only installs the inner handler and the second runs it, hence 1 and not 2.
  // The hub has to cope with its entry being replaced while the old handler is still on the stack.
  SocketEventHub::SetHandler(300, [&second](const NetworkSocketEvent&) {
    SocketEventHub::SetHandler(300, [&second](const NetworkSocketEvent&) { ++second; });
  });
  EXPECT_TRUE(SocketEventHub::Dispatch(NetworkSocketEvent{300, SOCKET_EVENT_READABLE, 0}));
  EXPECT_TRUE(SocketEventHub::Dispatch(NetworkSocketEvent{300, SOCKET_EVENT_READABLE, 0}));
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace qx::network
