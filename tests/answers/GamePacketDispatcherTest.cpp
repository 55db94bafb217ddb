/*
 * Checks how a received frame finds its handler by head, sub-code and minimum size, and what
 * result comes back. The first half drives a router over two small tables whose handlers note
 * their name, the size and the enciphered flag in one shared list. Result 0 stands for a malformed
 * frame or a handler that refused, and 1 for a handled or ignored one. The second half calls the
 * game's own dispatcher, then feeds bytes through a scripted socket and the receive path and
 * counts what reaches the log.
 */
#include "answers/GamePacketDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/ReceivePath.h"
#include "net/SocketClient.h"
#include "tests/net/NetTestSupport.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

using testing::Bytes;

// ---- Recording handlers ----------------------------------------------------------

struct Call {
  std::string handler;
  int size = 0;
  bool enciphered = false;
};

// The handlers are plain functions with no object of their own, so they share this one list, which
// is built on first use.
std::vector<Call>& RoutedCalls() {
  static std::vector<Call> calls;
  return calls;
}

int RecordLogin(const uint8_t*, int size, bool enciphered) {
  RoutedCalls().push_back({"login", size, enciphered});
  return 1;
}
int RecordCreation(const uint8_t*, int size, bool enciphered) {
  RoutedCalls().push_back({"creation", size, enciphered});
  return 1;
}
// Returns 0 so that a case can show the handler's refusal becoming the router's result.
int RejectJoinMap(const uint8_t*, int size, bool enciphered) {
  RoutedCalls().push_back({"joinMap", size, enciphered});
  return 0;
}
int RecordServerList(const uint8_t*, int size, bool enciphered) {
  RoutedCalls().push_back({"serverList", size, enciphered});
  return 1;
}
int RecordSiege(const uint8_t*, int size, bool enciphered) {
  RoutedCalls().push_back({"siege", size, enciphered});
  return 1;
}
int RecordSkill(const uint8_t*, int size, bool enciphered) {
  RoutedCalls().push_back({"skill", size, enciphered});
  return 1;
}
int RejectShop(const uint8_t*, int size, bool enciphered) {
  RoutedCalls().push_back({"shop", size, enciphered});
  return 0;
}
int RecordGuildAny(const uint8_t*, int size, bool enciphered) {
  RoutedCalls().push_back({"guildAny", size, enciphered});
  return 1;
}
int RecordGuildTwo(const uint8_t*, int size, bool enciphered) {
  RoutedCalls().push_back({"guildTwo", size, enciphered});
  return 1;
}
// Its row has head 0xFF, which the router must ignore before it looks at the rows, so a call noted
// here fails the case.
int RecordNever(const uint8_t*, int size, bool enciphered) {
  RoutedCalls().push_back({"never", size, enciphered});
  return 1;
}

// A row holds the head, the sub-code, the smallest frame size in bytes and the handler.
constexpr AnswerRoute kLoginRows[] = {
    {0xF1, 0x01, 5, RecordLogin},
    {0xF3, 0x01, 20, RecordCreation},
    {0xF3, 0x03, 128, RejectJoinMap},
    {0xF4, 0x06, 3, RecordServerList},
};

// The any-code row of head 0x50 stands before the exact one on purpose: sub-code 2 must reach
// guildTwo by the better match, not by table order.
constexpr AnswerRoute kWorldRows[] = {
    {0xB2, 0x11, 3, RecordSiege},
    {0x19, kAnyCode, 3, RecordSkill},
    {0x30, kAnyCode, 6, RejectShop},
    {0x50, kAnyCode, 3, RecordGuildAny},
    {0x50, 0x02, 3, RecordGuildTwo},
    {0xFF, kAnyCode, 3, RecordNever},
};

// A frame of size bytes: kind, size field, head, then the given bytes and zeros.
Bytes Frame(uint8_t kind, uint8_t head, size_t size, Bytes after = {}) {
  // The head is written without a check, so size must be at least 3 for C1 and 4 for C2. A C1 size
  // is kept in one byte and holds up to 255; for C2, 300 becomes 01 2C.
  Bytes frame(size, 0);
  frame[0] = kind;
  size_t at = 2;
  if (kind == 0xC2) {
    frame[1] = static_cast<uint8_t>(size >> 8);
    frame[2] = static_cast<uint8_t>(size);
    at = 3;
  } else {
    frame[1] = static_cast<uint8_t>(size);
  }
  frame[at] = head;
  // The first given byte lands right behind the head, at byte 3 in C1 and byte 4 in C2. Bytes that
  // do not fit into size are dropped.
  for (size_t i = 0; i < after.size() && at + 1 + i < size; ++i) frame[at + 1 + i] = after[i];
  return frame;
}

struct RouteCase {
  const char* name;
  int head;
  Bytes frame;
  int result;
  const char* handler;  // nullptr: none runs
};

class GamePacketRouterTest : public ::testing::TestWithParam<RouteCase> {
 protected:
  // The list outlives each case, so calls of the case before would be counted without this.
  void SetUp() override { RoutedCalls().clear(); }
};

TEST_P(GamePacketRouterTest, RoutesByHeadSubCodeAndMinimumSize) {
  const RouteCase& c = GetParam();
  const GamePacketRouter router{std::span<const AnswerRoute>(kLoginRows), std::span<const AnswerRoute>(kWorldRows)};
  EXPECT_EQ(router.Dispatch(c.head, c.frame.data(), static_cast<int>(c.frame.size()), true), c.result);
  if (c.handler == nullptr) {
    // The message after the check is evaluated only when the check fails, so front() is not
    // reached on an empty list.
    EXPECT_TRUE(RoutedCalls().empty()) << RoutedCalls().front().handler;
  } else {
    ASSERT_EQ(RoutedCalls().size(), 1u);
    EXPECT_EQ(RoutedCalls()[0].handler, c.handler);
    EXPECT_EQ(RoutedCalls()[0].size, static_cast<int>(c.frame.size()));
    EXPECT_TRUE(RoutedCalls()[0].enciphered) << "the enciphered flag is passed on";
  }
}

Bytes WithSizeByte(Bytes frame, uint8_t size) {
  frame[1] = size;
  return frame;
}

INSTANTIATE_TEST_SUITE_P(
    FrameChecks, GamePacketRouterTest,
    ::testing::Values(
        RouteCase{"DeclaredTenOfElevenBytesIsMalformed", 0x19, WithSizeByte(Frame(0xC1, 0x19, 11), 10), 0, nullptr},
        RouteCase{"C2DeclaredSizeIsHighByteFirst", 0x19, Frame(0xC2, 0x19, 300), 1, "skill"},
        RouteCase{"TwoBytesAreMalformed", 0x19, Bytes{0xC1, 0x02}, 0, nullptr},
        RouteCase{"C2OfThreeBytesIsMalformed", 0x19, Bytes{0xC2, 0x00, 0x03}, 0, nullptr},
        RouteCase{"C1OfThreeBytesWithAnIgnoredHead", 0x55, Frame(0xC1, 0x55, 3), 1, nullptr},
        RouteCase{"HeadAboveFEIsIgnoredEvenWithARow", 0xFF, Frame(0xC1, 0xFF, 8), 1, nullptr}),
    test::CaseName());

// For F1 in a C2 frame byte 3 is the head itself, so the sub-code reads as 0xF1, no row fits and
// the result is 1 although 0x01 stands at byte 4. Pairs such as 19 and 20 bytes test both sides of
// a minimum. A frame too short for a sub-code is malformed under F3 but ignored under F4.
INSTANTIATE_TEST_SUITE_P(
    SubCodes, GamePacketRouterTest,
    ::testing::Values(
        RouteCase{"F1SubCode01", 0xF1, Frame(0xC1, 0xF1, 5, {0x01}), 1, "login"},
        RouteCase{"F1BelowItsMinimum", 0xF1, Frame(0xC1, 0xF1, 4, {0x01}), 0, nullptr},
        RouteCase{"F1UnknownSubCode06IsIgnored", 0xF1, Frame(0xC1, 0xF1, 8, {0x06}), 1, nullptr},
        RouteCase{"F1ReadsByte3EvenInC2", 0xF1, Frame(0xC2, 0xF1, 8, {0x01}), 1, nullptr},
        RouteCase{"F3C1OfThreeBytesIsMalformed", 0xF3, Frame(0xC1, 0xF3, 3), 0, nullptr},
        RouteCase{"F3C2OfFourBytesIsMalformed", 0xF3, Frame(0xC2, 0xF3, 4), 0, nullptr},
        RouteCase{"F3CreationOf19BytesIsMalformed", 0xF3, Frame(0xC1, 0xF3, 19, {0x01}), 0, nullptr},
        RouteCase{"F3CreationOf20Bytes", 0xF3, Frame(0xC1, 0xF3, 20, {0x01}), 1, "creation"},
        RouteCase{"F3JoinMapOf127BytesIsMalformed", 0xF3, Frame(0xC1, 0xF3, 127, {0x03}), 0, nullptr},
        RouteCase{"F3JoinMapFalseResultIsMalformed", 0xF3, Frame(0xC1, 0xF3, 128, {0x03}), 0, "joinMap"},
        RouteCase{"F3UnknownSubCodeIsIgnored", 0xF3, Frame(0xC1, 0xF3, 30, {0x77}), 1, nullptr},
        RouteCase{"F4InC2ReadsByte4", 0xF4, Frame(0xC2, 0xF4, 10, {0x06}), 1, "serverList"},
        RouteCase{"F4C1OfThreeBytesIsIgnored", 0xF4, Frame(0xC1, 0xF4, 3), 1, nullptr},
        RouteCase{"OtherHeadsInC2ReadByte4", 0xB2, Frame(0xC2, 0xB2, 9, {0x11}), 1, "siege"},
        RouteCase{"OtherHeadsInC1ReadByte3", 0xB2, Frame(0xC1, 0xB2, 9, {0x11}), 1, "siege"},
        RouteCase{"ExactSubCodeBeforeAnyCode", 0x50, Frame(0xC1, 0x50, 6, {0x02}), 1, "guildTwo"},
        RouteCase{"AnyCodeTakesTheOtherSubCodes", 0x50, Frame(0xC1, 0x50, 6, {0x03}), 1, "guildAny"},
        RouteCase{"AnyCodeTakesAFrameWithoutSubCode", 0x50, Frame(0xC1, 0x50, 3), 1, "guildAny"},
        RouteCase{"HandlerFalseResultGivesZero", 0x30, Frame(0xC1, 0x30, 6), 0, "shop"},
        RouteCase{"BelowTheMinimumNoHandlerRuns", 0x30, Frame(0xC1, 0x30, 5), 0, nullptr}),
    test::CaseName());

TEST(GamePacketRouterTestPlain, ANullFrameIsMalformed) {
  // Head 0x19 has a row and 10 bytes would be enough for it, so the 0 can come only from the null
  // frame.
  const GamePacketRouter router{std::span<const AnswerRoute>(kWorldRows)};
  EXPECT_EQ(router.Dispatch(0x19, nullptr, 10, false), 0);
}

// ---- The game's dispatcher behind the receive path -------------------------------

class GamePacketDispatcherTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    client_ = std::make_unique<CNetworkSocketClient>(std::make_unique<testing::ScriptedBackend>(socket_));
    client_->Connect("127.0.0.1", 44405, 0);
  }
  void TearDown() override {
    // The client goes first, while socket_, which its backend was built on, still exists.
    client_.reset();
    NetLinkTest::TearDown();
  }

  // OnReadable takes the scripted bytes in, and ProcessReceivedPackets then works through the
  // frames in them. A failed ASSERT leaves just this helper, and the calling test goes on.
  void Receive(const Bytes& bytes) {
    socket_.incoming.push_back(bytes);
    ASSERT_EQ(client_->OnReadable(), 1);
    ProcessReceivedPackets(client_.get(), kGameLinkKind, 0);
  }

  testing::ScriptedBackend::State socket_;
  std::unique_ptr<CNetworkSocketClient> client_;
};

TEST_F(GamePacketDispatcherTest, AFrameWhoseSizeFieldDisagreesIsMalformed) {
  const Bytes frame = WithSizeByte(Frame(0xC1, 0x19, 11), 10);
  EXPECT_EQ(DispatchGamePacket(0x19, frame.data(), 11, false), 0);
  // The temporary frame lives until the end of the whole statement, so its data pointer stays
  // valid during the call.
  EXPECT_EQ(DispatchGamePacket(0xFF, Frame(0xC1, 0xFF, 3).data(), 3, false), 1);
  EXPECT_EQ(DispatchGamePacket(0x55, Frame(0xC1, 0x55, 3).data(), 3, false), 1) << "unknown heads are ignored";
  EXPECT_EQ(DispatchGamePacket(0xF1, Frame(0xC1, 0xF1, 6, {0x06}).data(), 6, false), 1);
}

TEST_F(GamePacketDispatcherTest, EachMalformedFrameIsLoggedAsStrangeWithItsDump) {
  // Two character answers too short for their sub-code, in one receive.
  Bytes stream{0xC1, 0x03, 0xF3};
  const Bytes next = Frame(0xC2, 0xF3, 4);
  stream.insert(stream.end(), next.begin(), next.end());
  Receive(stream);
  EXPECT_EQ(LogCount("Strange packet\r\n"), 2);
  // The number is the first four bytes read low byte first, with a zero for the missing one: C1 03
  // F3 gives 0x00F303C1. The bytes after the colon stand in frame order.
  EXPECT_EQ(LogCount("0x00F303C1 : C103F3"), 1) << Log();
  EXPECT_EQ(LogCount("0xF30400C2 : C20004F3"), 1) << Log();
}

TEST_F(GamePacketDispatcherTest, IgnoredHeadsLeaveNoTrace) {
  Receive(Frame(0xC1, 0x55, 3));
  Receive(Frame(0xC2, 0x66, 40));
  EXPECT_EQ(LogCount("Strange packet"), 0);
}

}  // namespace
}  // namespace qx::network
