/*
 * Checks which port numbers count as game server ports and that the byte scramble on a stream can
 * be undone. The port cases sit on both sides of each end of the range. The stream case sends
 * every byte value once from one buffer into another with the two keys set first, then restores
 * the second buffer in place.
 */
#include "net/StreamScramble.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

struct ScramblePortCase {
  const char* name;
  uint16_t port;
  bool scrambled;
};

class GameServerPortTest : public ::testing::TestWithParam<ScramblePortCase> {};

TEST_P(GameServerPortTest, OnlyTheRange55901To56000IsScrambled) {
  EXPECT_EQ(IsGameServerPortNumber(GetParam().port), GetParam().scrambled);
}

INSTANTIATE_TEST_SUITE_P(Ports, GameServerPortTest,
                         ::testing::Values(ScramblePortCase{"JustBelow", 55900, false}, ScramblePortCase{"First", 55901, true},
                                           ScramblePortCase{"ChatRooms", 55980, true}, ScramblePortCase{"Last", 56000, true},
                                           ScramblePortCase{"JustAbove", 56001, false}, ScramblePortCase{"Zero", 0, false},
                                           ScramblePortCase{"Highest", 65535, false}, ScramblePortCase{"ConnectServer", 44405, false}),
                         test::CaseName());

TEST(StreamScrambleTest, SendingAddsThenXorsAndReceivingUndoesIt) {
  SetStreamScrambleKeys(0x47, 0xB2);
  std::vector<uint8_t> plain(256);
  for (int i = 0; i < 256; ++i) plain[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  std::vector<uint8_t> wire(plain.size());
  ScrambleStream(wire.data(), plain.data(), plain.size());
  EXPECT_EQ(wire[0], static_cast<uint8_t>(0x47 ^ 0xB2));
  // 0xC1 + 0x47 is 0x108, which is cut to 0x08, and the XOR with 0xB2 then gives 0xBA.
  EXPECT_EQ(wire[0xC1], static_cast<uint8_t>(static_cast<uint8_t>(0xC1 + 0x47) ^ 0xB2)) << "the add wraps at 8 bits";
  UnscrambleStream(wire.data(), wire.size());
  EXPECT_EQ(wire, plain);
}

}  // namespace
}  // namespace qx::network
