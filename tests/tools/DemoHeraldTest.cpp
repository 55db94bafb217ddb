// The blood castle's herald in the demo server: a talk to him ends the event
// with the end state and the final result frame (kind 255, success, the
// hero's row), in that order; a talk to anyone else is not his.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoCastleDuelRoad.h"
#include "tools/writers/SamplePlaces.h"

namespace qx::demo {
namespace demo_herald_test {

Bytes TalkTo(uint16_t key) { return {0x30, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key & 0xFF)}; }

TEST(DemoHeraldTest, TheHeraldsTalkEndsTheBloodCastleWithTheHerosResult) {
  EXPECT_FALSE(DemoCastleDuelRoad::Takes(TalkTo(test::kSampleHeraldKey + 1)));
  ASSERT_TRUE(DemoCastleDuelRoad::Takes(TalkTo(test::kSampleHeraldKey)));
  std::vector<std::string> lines;
  DemoCastleDuelRoad road([&](const std::string& line) { lines.push_back(line); });
  const std::vector<Bytes> frames = road.Answer(TalkTo(test::kSampleHeraldKey), 0x1234, "Ana", 0);
  ASSERT_EQ(frames.size(), 2u);
  const Bytes& state = frames[0];
  ASSERT_GE(state.size(), 4u);
  EXPECT_EQ(state[2], 0x9B);
  EXPECT_EQ(state[3], 2) << "the blood castle's end";
  const Bytes& result = frames[1];
  ASSERT_EQ(result.size(), 5u + 24u);
  EXPECT_EQ(result[2], 0x93);
  EXPECT_EQ(result[3], 1) << "success";
  EXPECT_EQ(result[4], 255) << "the blood castle's final result";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&result[5]), 3), "Ana");
  EXPECT_EQ(result[5 + 16] | result[5 + 17] << 8, kDemoBloodCastleResult[1]);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("herald"), std::string::npos);
}

}  // namespace demo_herald_test
}  // namespace qx::demo
