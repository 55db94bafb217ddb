#include "tools/demo/DemoJewelMixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoWorld.h"

namespace qx::demo {
namespace {

test::Bytes TalkTo(const Dweller& npc) {
  return {0x30, static_cast<uint8_t>(npc.key >> 8), static_cast<uint8_t>(npc.key)};
}

// The talks open their NPC windows, a combine and a split are answered with
// result 1 and named in the log, and what does not fit is ignored.
TEST(DemoJewelMixerTest, TheTalksOpenTheirBoxesAndBundlingIsAnsweredWithAGoodResult) {
  std::vector<std::string> log;
  DemoJewelMixer mixer([&log](const std::string& line) { log.push_back(line); });
  EXPECT_FALSE(DemoJewelMixer::Takes(TalkTo(kMixer))) << "the chaos mixer stays the mix window's";
  struct Case {
    const char* name;
    test::Bytes body;
    test::Bytes answer;  // C1 frame body after the size byte; empty: no answer
    std::string line;
  };
  const Case cases[] = {
      {"the jewel mixer's talk", TalkTo(kJewelMixer), {0x30, 9}, "talk to the jewel mixer: the jewel boxes open"},
      {"the reroll NPC's talk", TalkTo(kRerollNpc), {0x30, 80}, "talk to the reroll NPC: the reroll box opens"},
      {"a combine of twenty", {0xBC, 0x00, 3, 1}, {0xBC, 0x00, 1}, "jewel combine request: kind 3, 20 jewels: result 1"},
      {"a split", {0xBC, 0x01, 0, 1, 27}, {0xBC, 0x01, 1}, "jewel split request: kind 0, level 1, position 27: result 1"},
      {"a short combine", {0xBC, 0x00, 3}, {}, "a jewel combine request that does not fit: ignored"},
      {"a short split", {0xBC, 0x01, 0, 1}, {}, "a jewel split request that does not fit: ignored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(DemoJewelMixer::Takes(c.body));
    const std::vector<test::Bytes> answers = mixer.Answer(c.body);
    if (c.answer.empty()) {
      EXPECT_TRUE(answers.empty());
    } else {
      ASSERT_EQ(answers.size(), 1u);
      ASSERT_GE(answers[0].size(), 2 + c.answer.size());
      EXPECT_EQ(test::Bytes(answers[0].begin() + 2, answers[0].begin() + 2 + static_cast<long>(c.answer.size())),
                c.answer);
    }
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), c.line);
  }
  EXPECT_FALSE(DemoJewelMixer::Takes({0xBC, 0x05})) << "other sub-codes are not the mixer's";
}

}  // namespace
}  // namespace qx::demo
