/*
 * Checks how bytes from a link become plain frames at the dispatcher, first over a loopback peer
 * and then over a ScriptedBackend fed by hand. OnReadable brings bytes into the connection, and
 * ProcessReceivedPackets splits them into frames, deciphers them, compares serials and dispatches,
 * which the fixture records in dispatched_. The expected serial, g_byPacketSerialRecv, is a global
 * carried from frame to frame, and the tests count on it being 0 when they start.
 */
#include "net/ReceivePath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "net/DecryptErrorReport.h"
#include "net/GameConnection.h"
#include "net/SocketClient.h"
#include "answers/ChatServerDispatcher.h"
#include "tests/net/NetTestSupport.h"
#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

using testing::Bytes;
using testing::NetLinkTest;
using testing::PumpUntil;
using testing::ScriptedBackend;
namespace peer = qx::test;

Bytes Data(size_t count, uint8_t first = 0x10) {
  Bytes data(count);
  // The values wrap after 255: Data(400, 0x01) has 0x00 at index 255 and then starts over.
  for (size_t i = 0; i < count; ++i) data[i] = static_cast<uint8_t>(first + i);
  return data;
}

// ---- Against the loopback peer ------------------------------------------------

struct LinkCase {
  const char* name;
  bool scrambled;
};

class ReceivePathLinkTest : public NetLinkTest, public ::testing::WithParamInterface<LinkCase> {};

// The lists cut each frame into pieces, so a receive can end inside a header or a cipher block.
// Nothing may be dispatched until its frame is whole.
TEST_P(ReceivePathLinkTest, SplitPlainAndEncipheredFramesArriveInOrderAsPlainFrames) {
  peer::LoopbackPeer::Options options;
  options.scrambledPort = GetParam().scrambled;
  peer::LoopbackPeer server(options);
  const Bytes plain = peer::MakeC1Frame(0xF1, Data(6));
  const Bytes secret = peer::MakeC1Frame(0x19, Data(20, 0x80));
  const Bytes longSecret = peer::MakeC2Frame(0xF3, Data(400, 0x01));
  server.Accept()
      .SendBytes(plain, {1, 2})
      .SendEnciphered(secret, {3, 5, 7})
      .SendEnciphered(longSecret, {2, 200})
      .WaitForClientClose();
  server.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", server.Port()), 1);

  ASSERT_TRUE(PumpUntil([this] { return dispatched_.size() >= 3; }));
  ASSERT_EQ(dispatched_.size(), 3u);
  EXPECT_EQ(dispatched_[0].frame, plain);
  EXPECT_FALSE(dispatched_[0].enciphered);
  EXPECT_EQ(dispatched_[1].frame, secret) << "a C3 frame is handed over as the C1 frame it carried";
  EXPECT_EQ(dispatched_[1].head, 0x19);
  EXPECT_TRUE(dispatched_[1].enciphered);
  EXPECT_EQ(dispatched_[2].frame, longSecret) << "a C4 frame comes back as its C2 frame";
  EXPECT_TRUE(dispatched_[2].enciphered);
  // Only enciphered frames carry a serial: three frames arrived, two of them enciphered, so the
  // next one expected is 2.
  EXPECT_EQ(g_byPacketSerialRecv, 2);

  g_pNetworkClient->Close();
  EXPECT_TRUE(server.Finish()) << server.Failure();
}

INSTANTIATE_TEST_SUITE_P(Ports, ReceivePathLinkTest,
                         ::testing::Values(LinkCase{"GameServerPortWithScramble", true},
                                           LinkCase{"OtherPortWithoutScramble", false}),
                         test::CaseName());

TEST_F(NetLinkTest, AnInvalidFirstByteIsLoggedWithDiagnosticsAndClosesTheLink) {
  peer::LoopbackPeer server;
  // A whole four-byte frame fills offsets 0 to 3 and the bad byte 0xC5 stands at offset 4 of 7,
  // which gives the ofs=4 and buffered=7 in the log.
  server.Accept().SendBytes({0xC1, 0x04, 0x01, 0x02, 0xC5, 0x00, 0x00}).WaitForClientClose();
  server.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", server.Port()), 1);
  ASSERT_TRUE(PumpUntil([this] { return LogCount("[NET] Conexao encerrada") > 0; }));
  EXPECT_TRUE(server.Finish()) << server.Failure();
  EXPECT_EQ(LogCount("[Packet Error] Invalid header.\r\n"), 1);
  EXPECT_EQ(LogCount("[PKTDIAG] invalid-header ofs=4 buffered=7 "), 1);
  EXPECT_EQ(LogCount("[PKTDIAG] at: C5 00 00 \r\n"), 1);
  EXPECT_EQ(LogCount("[PKTDIAG] -01 size=4 head: C1 04 01 02 "), 1);
  EXPECT_EQ(LogCount("[NET] Conexao encerrada pelo servidor/rede (evento Closed, erro=10053) \r\n"), 1)
      << "the link's own close reaches its handler";
  EXPECT_TRUE(dispatched_.empty()) << "the frame before the bad byte went with the link";
}

// ---- Over a scripted back end -------------------------------------------------

class ReceivePathTest : public NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    client_ = std::make_unique<CNetworkSocketClient>(std::make_unique<ScriptedBackend>(socket_));
    client_->Connect("127.0.0.1", 55901, 0);
    SetDecryptErrorReportObserver([this](int code, int detail) { reports_.push_back({code, detail}); });
  }
  void TearDown() override {
    // The observer captures this and the chat handler captures a test's local vector, so both are
    // removed before anything they point to could be used again.
    SetDecryptErrorReportObserver(nullptr);
    SetChatServerPacketHandler(nullptr);
    client_.reset();
    NetLinkTest::TearDown();
  }

  // Hands the bytes to the link as one receive and runs the receive path.
  void Receive(const Bytes& bytes, int kind = kGameLinkKind) {
    socket_.incoming.push_back(bytes);
    // ASSERT leaves only this helper, not the test that called it; the test goes on and fails at
    // its own checks.
    ASSERT_EQ(client_->OnReadable(), 1);
    // 42 is the window number that a chat link's frames are dispatched with.
    ProcessReceivedPackets(client_.get(), kind, 42);
  }

  // The serial is passed in and not counted here, so a test can send one that the receiver does
  // not expect.
  static Bytes Enciphered(const Bytes& plainFrame, uint8_t serial) {
    return peer::EncipherFrame(peer::TestPeerCipherKeys(), plainFrame, serial);
  }

  // Shared with the ScriptedBackend inside client_: the test adds to incoming and the back end
  // reads from it. Declared before client_ so that it outlives it.
  ScriptedBackend::State socket_;
  std::unique_ptr<CNetworkSocketClient> client_;
  std::vector<std::pair<int, int>> reports_;
};

// Without a logic tick ProcessReceivedPackets dispatches nothing, but the frames must not be lost:
// both come out on the first pass that has one.
TEST_F(ReceivePathTest, FramesWaitForALogicTickThenAllGoInArrivalOrder) {
  clock_.logicTick = false;
  Receive(peer::MakeC1Frame(0x01, {}));
  Receive(peer::MakeC1Frame(0x02, {}));
  EXPECT_TRUE(dispatched_.empty());
  clock_.logicTick = true;
  ProcessReceivedPackets(client_.get(), kGameLinkKind, 0);
  ASSERT_EQ(dispatched_.size(), 2u);
  EXPECT_EQ(dispatched_[0].head, 0x01);
  EXPECT_EQ(dispatched_[1].head, 0x02);
}

TEST_F(ReceivePathTest, AOneBlockC3FrameBecomesASixByteC1Frame) {
  const Bytes wire = Enciphered(peer::MakeC1Frame(0x26, {0xA1, 0xA2, 0xA3}), 0);
  // Serial, head and three data bytes make 5 plain bytes, which fit one block. On the wire that is
  // C3, the size byte and 11 bytes of cipher text. After deciphering, the serial goes and two
  // header bytes come in: 5 - 1 + 2 = 6.
  ASSERT_EQ(wire.size(), 13u);
  Receive(wire);
  ASSERT_EQ(dispatched_.size(), 1u);
  EXPECT_EQ(dispatched_[0].frame, (Bytes{0xC1, 0x06, 0x26, 0xA1, 0xA2, 0xA3}));
  EXPECT_TRUE(dispatched_[0].enciphered);
}

TEST_F(ReceivePathTest, AC4FrameOf300DecipheredBytesBecomesAC2FrameOf302) {
  // Serial, head and 298 data bytes.
  const Bytes plain = peer::MakeC2Frame(0x4E, Data(298));
  const Bytes wire = Enciphered(plain, 0);
  ASSERT_EQ(wire[0], 0xC4);
  Receive(wire);
  ASSERT_EQ(dispatched_.size(), 1u);
  // The 300 deciphered bytes lose the serial and gain a three-byte header: 300 - 1 + 3 = 302, or
  // 0x012E, which is why the size bytes are 01 and 2E.
  ASSERT_EQ(dispatched_[0].frame.size(), 302u);
  EXPECT_EQ(dispatched_[0].frame[0], 0xC2);
  EXPECT_EQ(dispatched_[0].frame[1], 0x01);
  EXPECT_EQ(dispatched_[0].frame[2], 0x2E);
  EXPECT_EQ(dispatched_[0].frame, plain);
}

TEST_F(ReceivePathTest, AnEncipheredFrameWithoutCipherTextIsDroppedAndAdvancesTheSerial) {
  // The C3 frame's size of 2 covers only its own header. It must be skipped by exactly those two
  // bytes, or the C1 frame behind it would not be found.
  Receive({0xC3, 0x02, 0xC1, 0x03, 0x07});
  ASSERT_EQ(dispatched_.size(), 1u);
  EXPECT_EQ(dispatched_[0].head, 0x07);
  EXPECT_EQ(g_byPacketSerialRecv, 1);
}

struct SerialCase {
  const char* name;
  std::vector<uint8_t> sent;
  // Whether each frame is handed over as enciphered; a frame whose serial mismatched is handed
  // over as not enciphered.
  std::vector<bool> enciphered;
  uint8_t expectedAfter;
};

class ReceiveSerialTest : public ReceivePathTest, public ::testing::WithParamInterface<SerialCase> {};

// A mismatch sets the expectation from the received serial and not from the old expectation. For
// {5, 6, 7}: 5 is not 0, so that frame is flagged and 6 is expected next; 6 and 7 then match,
// leaving 8. The expectation is one byte, so after 0xFF it is 0.
TEST_P(ReceiveSerialTest, TheExpectationFollowsOnePastTheReceivedSerial) {
  const SerialCase& c = GetParam();
  for (uint8_t serial : c.sent) Receive(Enciphered(peer::MakeC1Frame(0x19, {serial}), serial));
  ASSERT_EQ(dispatched_.size(), c.sent.size()) << "mismatched frames still reach the dispatcher";
  for (size_t i = 0; i < c.sent.size(); ++i) EXPECT_EQ(dispatched_[i].enciphered, c.enciphered[i]) << "frame " << i;
  EXPECT_EQ(g_byPacketSerialRecv, c.expectedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Serials, ReceiveSerialTest,
    ::testing::Values(SerialCase{"ConsecutiveFromZero", {0, 1, 2}, {true, true, true}, 3},
                      SerialCase{"AJumpIsReportedOnceThenTheSenderIsFollowed", {5, 6, 7}, {false, true, true}, 8},
                      SerialCase{"WrapsAfter255", {0xFE, 0xFF, 0x00}, {false, true, true}, 1}),
    test::CaseName());

TEST_F(ReceivePathTest, ASerialMismatchIsLoggedWithBothSerials) {
  Receive(Enciphered(peer::MakeC1Frame(0x19, {1}), 5));
  EXPECT_EQ(LogCount("Decrypt error : g_byPacketSerialRecv(0x00), byDec(0x05)\r\n"), 1);
  EXPECT_EQ(LogCount("Dump : \r\n"), 1);
}

TEST_F(ReceivePathTest, AFrameThatFailsToDecipherIsReportedAndDropped) {
  Bytes broken = Enciphered(peer::MakeC1Frame(0x19, {1, 2, 3}), 0);
  broken.back() ^= 0x40;  // the check byte
  Bytes stream = broken;
  // Carries serial 1, so it matches only if the broken frame before it was counted too.
  const Bytes good = Enciphered(peer::MakeC1Frame(0x1E, {4}), 1);
  stream.insert(stream.end(), good.begin(), good.end());
  Receive(stream);
  EXPECT_EQ(reports_, (std::vector<std::pair<int, int>>{{6, 0}}));
  ASSERT_EQ(dispatched_.size(), 1u);
  EXPECT_EQ(dispatched_[0].head, 0x1E);
  EXPECT_TRUE(dispatched_[0].enciphered) << "the failed frame used up serial 0";
}

// The stream holds frames F1, 10 and 11 and three bytes of a nine-byte frame. Dispatching F1
// changes the scene, so 10 and 11 are thrown away and the partial bytes with them; kept, those
// bytes would be joined to whatever arrives next.
TEST_F(ReceivePathTest, LeavingTheMainSceneDropsTheRestOfTheQueueAndAPartialFrame) {
  client::CurrentSceneId = client::kSceneMainGame;
  answer_ = [](const testing::DispatchedFrame& seen) {
    if (seen.head == 0xF1) client::CurrentSceneId = client::kSceneCharacterSelect;
    return 1;
  };
  Bytes stream = peer::MakeC1Frame(0xF1, {0x02});
  for (uint8_t head : {0x10, 0x11}) {
    const Bytes more = peer::MakeC1Frame(head, {});
    stream.insert(stream.end(), more.begin(), more.end());
  }
  stream.insert(stream.end(), {0xC1, 0x09, 0x12});  // part of a further frame
  Receive(stream);
  ASSERT_EQ(dispatched_.size(), 1u);
  EXPECT_EQ(LogCount("[NET] saiu da cena principal: pacotes restantes da fila descartados\r\n"), 1);
  EXPECT_EQ(client_->Connection()->ReceivedCount(), 0);
  // A second pass shows that the frames were discarded and not just put off to the next tick.
  ProcessReceivedPackets(client_.get(), kGameLinkKind, 0);
  EXPECT_EQ(dispatched_.size(), 1u);
}

TEST_F(ReceivePathTest, AFrameTheDispatcherRejectsIsLoggedAsStrange) {
  // Zero means the dispatcher did not accept the frame; it is logged and nothing more.
  answer_ = [](const testing::DispatchedFrame&) { return 0; };
  Receive(peer::MakeC1Frame(0x77, {0x01}));
  EXPECT_EQ(LogCount("Strange packet\r\n"), 1);
}

// The link kind chooses the dispatcher after deciphering, so the chat handler sees the plain head
// 0x03 and the game dispatcher sees nothing.
TEST_F(ReceivePathTest, AChatLinkFrameGoesToTheChatDispatcherForItsWindow) {
  std::vector<std::pair<int, int>> chat;
  SetChatServerPacketHandler([&chat](int window, int head, const uint8_t*) { chat.push_back({window, head}); });
  Receive(Enciphered(peer::MakeC1Frame(0x03, {0x01}), 0), kChatLinkKind);
  EXPECT_EQ(chat, (std::vector<std::pair<int, int>>{{42, 0x03}}));
  EXPECT_TRUE(dispatched_.empty());
}

// The first byte ends up in the top eight bits, whatever the byte order of the machine. Eight
// different values make any swapped pair show.
TEST(ReadBigEndian64Test, ReadsTheMostSignificantByteFirst) {
  const uint8_t bytes[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  EXPECT_EQ(ReadBigEndian64(bytes), 0x0123456789ABCDEFull);
}

}  // namespace
}  // namespace qx::network
