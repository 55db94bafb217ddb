// The demo server's jewel bank: a withdrawal takes at most what a row holds
// and an emptied row leaves the list; a deposit adds one; rows not held and
// short requests are ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoJewelBank.h"

namespace qx::demo {
namespace {

std::vector<uint8_t> Request(uint8_t sub, uint8_t row, uint32_t count) {
  return {0x4F, sub, row, 0, 0, 0, static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8),
          static_cast<uint8_t>(count >> 16), static_cast<uint8_t>(count >> 24)};
}

TEST(DemoJewelBankTest, WithdrawalsAndDepositsChangeTheListedRows) {
  std::vector<std::string> log;
  DemoJewelBank bank([&log](const std::string& line) { log.push_back(line); });
  const std::vector<uint8_t> first = bank.ListFrame();
  ASSERT_GE(first.size(), 6u);
  EXPECT_EQ(first[4], 0x01);
  EXPECT_EQ(first[5], 3) << "three rows";
  struct Case {
    const char* name;
    std::vector<uint8_t> body;
    bool answered;
    int rows;
  };
  const Case cases[] = {
      {"one of the first row", Request(0x07, 0, 1), true, 3},
      {"more than the last row holds empties it", Request(0x07, 2, 99), true, 2},
      {"a deposit adds one", Request(0x06, 1, 0), true, 2},
      {"a row not held", Request(0x07, 2, 1), false, 2},
      {"too short", {0x4F, 0x07, 0}, false, 2},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(DemoJewelBank::Takes(c.body)) << c.name;
    const std::vector<std::vector<uint8_t>> answers = bank.Answer(c.body);
    ASSERT_EQ(answers.size(), c.answered ? 1u : 0u) << c.name;
    if (c.answered) {
      EXPECT_EQ(answers[0][5], c.rows) << c.name;
    }
  }
  EXPECT_FALSE(DemoJewelBank::Takes({0x4F, 0x01}));
  EXPECT_EQ(log.front(), "jewel bank withdrawal of 1 from row 0");
}

}  // namespace
}  // namespace qx::demo
