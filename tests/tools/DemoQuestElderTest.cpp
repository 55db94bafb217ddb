// The demo's elder: a knight's talk answers with his quest group's state,
// quest 0 running, and nobody else's talk is his (the classes his quest
// leaves out: tests/tools/DemoCreatedHeroTest).
#include "tools/demo/DemoQuestElder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoQuests.h"
#include "tools/demo/DemoWorld.h"

namespace qx::demo {
namespace {

TEST(DemoQuestElderTest, HisTalkAnswersWithTheRunningStateOfHisQuest) {
  std::vector<std::string> log;
  DemoQuestElder elder([&](const std::string& line) { log.push_back(line); });
  const test::Bytes talk{0x30, static_cast<uint8_t>(kQuestElder.key >> 8), static_cast<uint8_t>(kQuestElder.key)};
  ASSERT_TRUE(DemoQuestElder::Takes(talk));
  const std::vector<test::Bytes> answer = elder.Answer(talk, 1);
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0], (test::Bytes{0xC1, 5, 0xA1, static_cast<uint8_t>(kDemoTrackedQuest), 0x01}));
  EXPECT_EQ(log, (std::vector<std::string>{"talk to the elder: his quest, the valley's wolves, is running"}));
  const test::Bytes lia{0x30, static_cast<uint8_t>(kQuestGiver.key >> 8), static_cast<uint8_t>(kQuestGiver.key)};
  EXPECT_FALSE(DemoQuestElder::Takes(lia));
  EXPECT_FALSE(DemoQuestElder::Takes({0x30, 0x04}));
}

}  // namespace
}  // namespace qx::demo
