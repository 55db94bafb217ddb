/*
 * Checks three small frames byte by byte as the server gets them: the enciphered keep-alive, the
 * plain round-trip ping and the enciphered report of a decrypt error. The tests set the globals
 * that the senders read, such as the game server flag, the send serial, the clock and the hero
 * pointer, then send once and compare the captured body with its filter removed. The send serial
 * ties them together: the keep-alive uses one up and the ping must not.
 */
#include "net/KeepAlive.h"

#include <gtest/gtest.h>

#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/DecryptErrorReport.h"
#include "net/GameConnection.h"
#include "net/RoundTripPing.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

using testing::Bytes;
using testing::RemoveRequestFilter;

class KeepAliveTest : public testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    // Four different bytes reveal the byte order; the magic speed 250 shows that a small value
    // still fills four bytes.
    hero_.attack_speed = 0x01020304;
    hero_.magic_speed = 250;
    savedHero_ = assets::CharacterAttr;
    assets::CharacterAttr = &hero_;
  }
  void TearDown() override {
    // hero_ ends with the fixture, so the global must stop pointing at it. This also restores the
    // pointer after the test that sets it to null.
    assets::CharacterAttr = savedHero_;
    SentRequestTest::TearDown();
  }

  assets::CharacterAttribute hero_;
  assets::CharacterAttribute* savedHero_ = nullptr;
};

TEST_F(KeepAliveTest, NothingLeavesWhileTheLinkIsNotAGameServerLink) {
  g_bGameServerLink = 0;
  SendCheck();
  EXPECT_TRUE(SentBytes().empty());
  // The link check comes before the serial is taken, so a skipped keep-alive leaves no gap in the
  // count.
  EXPECT_EQ(g_byPacketSerialSend, 0);
}

TEST_F(KeepAliveTest, OnAGameServerLinkTheCheckGoesEncipheredWithTickAndBothSpeeds) {
  g_bGameServerLink = 1;
  g_byPacketSerialSend = 7;
  clock_.nowMs = 0x00ABCDEF;
  SendCheck();

  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].wire[0], 0xC3);
  ASSERT_TRUE(frames[0].deciphered);
  // The frame carries the serial from before the increment: 7 is sent and 8 is left for the next
  // frame.
  EXPECT_EQ(frames[0].serial, 7);
  EXPECT_EQ(g_byPacketSerialSend, 8) << "the keep-alive uses up a serial";
  const Bytes expected{0x0E, 0x00,                    // head, byte 0
                       0xEF, 0xCD, 0xAB, 0x00,        // tick count
                       0x04, 0x03, 0x02, 0x01,        // attack speed
                       0xFA, 0x00, 0x00, 0x00};       // magic speed
  EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), expected);
}

TEST_F(KeepAliveTest, WithoutAHeroRecordTheSpeedsAreZero) {
  // The sender has to cope with a null hero record: the frame still leaves at full length, with
  // eight zero bytes after the tick.
  assets::CharacterAttr = nullptr;
  g_bGameServerLink = 1;
  clock_.nowMs = 1;
  SendCheck();
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_TRUE(frames[0].deciphered);
  EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), (Bytes{0x0E, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(KeepAliveTest, ThePingGoesPlainAsEightBytesAndLeavesTheSerialAlone) {
  g_byPacketSerialSend = 7;
  SendRoundTripPingPacket(0x10203);
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  const Bytes& wire = frames[0].wire;
  // Mark, size, head and sub code take four bytes and the value four more: 0x10203 goes out as 03
  // 02 01 00.
  ASSERT_EQ(wire.size(), 8u);
  EXPECT_EQ(wire[0], 0xC1);
  EXPECT_EQ(wire[1], 8);
  EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), (Bytes{0x71, kRoundTripPingSubCode, 0x03, 0x02, 0x01, 0x00}));
  EXPECT_EQ(g_byPacketSerialSend, 7);
}

// code and detail are ints here, but the frame carries one byte of each, so the expectation casts
// them down.
struct ReportCase {
  const char* name;
  int code;
  int detail;
};

class DecryptErrorReportTest : public testing::SentRequestTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(DecryptErrorReportTest, TheReportGoesEncipheredUnderHeadF1) {
  const ReportCase& c = GetParam();
  std::vector<std::pair<int, int>> observed;
  // The observer writes to a local vector by reference, so it is unregistered right after the
  // send, before the assertions can leave the function.
  SetDecryptErrorReportObserver([&](int code, int detail) { observed.push_back({code, detail}); });
  SendDecryptErrorReport(c.code, c.detail);
  SetDecryptErrorReportObserver(nullptr);

  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_TRUE(frames[0].deciphered);
  EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3),
            (Bytes{0xF1, kDecryptErrorReportSubCode, static_cast<uint8_t>(c.code), static_cast<uint8_t>(c.detail)}));
  // The observer gets the full ints, once per report, independent of the bytes on the wire.
  EXPECT_EQ(observed, (std::vector<std::pair<int, int>>{{c.code, c.detail}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DecryptErrorReportTest,
                         ::testing::Values(ReportCase{"FrameThatFailedToDecipher", kDecryptReportDecipherFailed, 0},
                                           ReportCase{"PlainAnswerOfHead19", kDecryptReportPlainAnswer, 0x19}),
                         test::CaseName());

}  // namespace
}  // namespace qx::network
