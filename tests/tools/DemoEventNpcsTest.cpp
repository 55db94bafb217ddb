// The demo server's event NPCs: their talks raise the lucky-coin menu, the
// Gold Bowman's code window and the Reravor state, and the window requests
// get answers laid out where the client reads them.
#include "tools/demo/DemoEventNpcs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx::demo {
namespace {

// Each test builds a request body by hand, starting at its head byte, and sends it through One,
// which checks that the class claims the body and replies with a single frame. Answers carry two
// frame bytes before the head, so a body's byte 0 is compared at frame offset 2. Talk writes the
// key high byte first, while the numbers in the answers are read low byte first by LE32, which
// checks no length.
test::Bytes Talk(uint16_t key) { return {0x30, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)}; }
int32_t LE32(const test::Bytes& frame, size_t at) {
  return static_cast<int32_t>(frame[at] | frame[at + 1] << 8 | frame[at + 2] << 16 | frame[at + 3] << 24);
}

class DemoEventNpcsTest : public ::testing::Test {
 protected:
  // EXPECT_ is used because ASSERT_ cannot return from a function that yields a value; with no
  // frame, an empty one goes back.
  test::Bytes One(const test::Bytes& body) {
    EXPECT_TRUE(DemoEventNpcs::Takes(body));
    std::vector<test::Bytes> frames = npcs_.Answer(body);
    EXPECT_EQ(frames.size(), 1u);
    return frames.empty() ? test::Bytes{} : frames[0];
  }
  // Declared before npcs_, whose callback writes here, so it is built first and destroyed last.
  std::vector<std::string> log_;
  DemoEventNpcs npcs_{[this](const std::string& line) { log_.push_back(line); }};
};

TEST_F(DemoEventNpcsTest, TalksOpenTheMenuTheCodeWindowAndTheReravorState) {
  EXPECT_FALSE(DemoEventNpcs::Takes(Talk(1100))) << "the smith stays the shop's";
  const test::Bytes menu = One(Talk(kDemoLuckyCoinNpcKey));
  EXPECT_EQ(menu[2], 0x30);
  EXPECT_EQ(menu[3], 32) << "the lucky-coin NPC's menu";
  const test::Bytes bowman = One(Talk(kDemoGoldBowmanKey));
  ASSERT_GE(bowman.size(), 14u) << "the answer the client reads covers 14 bytes";
  EXPECT_EQ(bowman[2], 0x94);
  EXPECT_EQ(bowman[3], 2) << "kind 2: the code window";
  const test::Bytes state = One(Talk(kDemoReravorGateKey));
  ASSERT_EQ(state.size(), 12u);
  EXPECT_EQ(state[2], 0xD1);
  EXPECT_EQ((std::vector<int>{state[3], state[4], state[5], state[6]}), (std::vector<int>{0, 2, 4, 1}));
  EXPECT_EQ(LE32(state, 8), 3600);
  EXPECT_EQ(One({0xD1, 0x00})[2], 0xD1) << "the window's refresh";
  EXPECT_EQ(One({0xD1, 0x01})[4], 2) << "the entry is refused";
  EXPECT_EQ(DemoEventNpcs::StandingAround().size(), 1u);
}

TEST_F(DemoEventNpcsTest, CoinAndCodeRequestsAreAnsweredWhereTheClientReads) {
  const test::Bytes count = One({0xBF, 0x0B});
  EXPECT_EQ(count[3], 0x0B);
  EXPECT_EQ(LE32(count, 4), kDemoLuckyCoins) << "the count at offset 4";
  const test::Bytes registered = One({0xBF, 0x0C});
  EXPECT_EQ(registered[3], 0x0C);
  EXPECT_EQ(registered[4], 1);
  EXPECT_EQ(LE32(registered, 8), kDemoLuckyCoins + 1) << "the new count at offset 8";
  const test::Bytes exchanged = One({0xBF, 0x0D, 20, 0, 0, 0});
  EXPECT_EQ(exchanged[3], 0x0D);
  EXPECT_EQ(exchanged[4], 1);
  // The code comes in two zero-padded pieces, ABCD from byte 1 and E at byte 6; the answer below
  // must join them across the zero at byte 5.
  const test::Bytes code = One({0x9D, 'A', 'B', 'C', 'D', 0, 'E', 0, 0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_EQ(code.size(), 68u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&code[4])), "Codigo ABCDE registrado");
  EXPECT_TRUE(DemoEventNpcs::Takes({0x97}));
  // Claimed yet answered with nothing, so One, which expects one frame, does not fit here.
  EXPECT_TRUE(npcs_.Answer({0x97}).empty());
  EXPECT_FALSE(DemoEventNpcs::Takes({0xBF, 0x00})) << "the temple's entry is not theirs";
}

}  // namespace
}  // namespace qx::demo
