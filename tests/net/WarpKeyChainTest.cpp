// The move key chain with the test deployment's forty constants: the value
// (unsigned) modulo 10 picks the row, next = value × first + second −
// (third ÷ fourth) with a signed quotient and 32-bit wrap. The sequences
// were worked out by hand from the test constants; they pass through rows
// with a negative dividend, a negative divisor and INT_MIN ÷ -1.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "net/WarpKeyGenerator.h"
#include "net/requests/FeatureRequests.h"
#include "tests/net/NetTestSupport.h"

namespace qx::network {
namespace {

class WarpKeyChainTest : public testing::NetLinkTest {};

TEST_F(WarpKeyChainTest, TheChainFollowsTheDeploymentsFourConstantsARow) {
  struct Case {
    uint32_t start;
    std::array<uint32_t, 6> sequence;
  };
  const Case cases[] = {
      {0x12345678u, {0x90A06EACu, 0x8307C358u, 0xEC0AF6CCu, 0xA6C83E38u, 0x2C8F0BA3u, 0x410384FFu}},
      {0x00000003u, {0xC0C3E4F6u, 0x5CB157FEu, 0x2CB3C690u, 0x75F6811Au, 0x88B2BAD5u, 0xD3552C48u}},
      {0xFFFFFFF1u, {0xB9078485u, 0xCFF66E5Bu, 0x8D71BE59u, 0xD2FB40CCu, 0xFE2DF88Fu, 0xD39ACDABu}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    uint32_t value = c.start;
    for (const uint32_t expected : c.sequence) {
      value = CKeyGenerater::Instance().Next(value);
      EXPECT_EQ(value, expected);
    }
    // The warp request keeps the chain: its value after a move is the next key.
    SetWarpKeyChainStart(c.start);
    SendRequestWarp(7);
    EXPECT_EQ(WarpKeyChainValue(), c.sequence[0]);
  }
}

TEST_F(WarpKeyChainTest, ADivisorOfZeroGivenInCodeCountsAsOne) {
  std::array<uint32_t, kWarpKeyRows> ones{};
  ones.fill(1);
  std::array<uint32_t, kWarpKeyRows> zeros{};
  std::array<uint32_t, kWarpKeyRows> twenty{};
  twenty.fill(20);
  CKeyGenerater generator;
  generator.SetRows(ones, zeros, twenty, zeros);
  EXPECT_EQ(generator.Next(5), 5u - 20u);
}

}  // namespace
}  // namespace qx::network
