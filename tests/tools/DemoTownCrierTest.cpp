// The demo server's town crier: a talk to him is answered with a conversation
// that names the sample's window "#conversa" and holds his lines and three
// answers; each answer sent back turns the page, the blessing is paid from
// the hero's money (and refused when it does not cover it), the farewell is
// answered with nothing, and an answer naming another NPC is not his.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tools/demo/DemoTownCrier.h"
#include "tools/writers/MonsterModelFixtures.h"

namespace qx::demo {
namespace {

std::vector<uint8_t> AnswerBody(int talk, int action, int npc) {
  const std::string text = "{\"cmd\":\"NPC_TALK\",\"sub\":1,\"data\":[{\"TalkId\":" + std::to_string(talk) +
                           ",\"ActionId\":" + std::to_string(action) + ",\"NpcIndex\":" + std::to_string(npc) + "}]}";
  std::vector<uint8_t> body = {0xF3, 0xF6};
  body.insert(body.end(), text.begin(), text.end());
  body.push_back(0);
  return body;
}

// The JSON text of a head-0xFE frame; empty for another frame.
std::string JsonText(const std::vector<uint8_t>& frame) {
  if (frame.size() < 6 || frame[0] != 0xC2 || frame[3] != 0xFE) return {};
  return std::string(frame.begin() + 5, frame.end());
}

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class DemoTownCrierTest : public ::testing::Test {
 protected:
  DemoTownCrier crier{[this](const std::string& line) { log.push_back(line); },
                    [this](uint32_t amount) -> std::optional<std::vector<uint8_t>> {
                      if (money < amount) return std::nullopt;
                      money -= amount;
                      return std::vector<uint8_t>{0xC1, 0x04, 0x22, 0xFE};
                    }};
  std::vector<std::string> log;
  uint64_t money = 1500;
};

TEST_F(DemoTownCrierTest, HisTalkOpensTheConversationWindowWithHisLinesAndAnswers) {
  const std::vector<uint8_t> talk = {0x30, kDemoTownCrierKey >> 8, kDemoTownCrierKey & 0xFF};
  EXPECT_TRUE(DemoTownCrier::TakesTalk(talk));
  EXPECT_FALSE(DemoTownCrier::TakesTalk({0x30, 0x04, 0x4C})) << "the smith's talk is not his";
  const std::vector<std::vector<uint8_t>> frames = crier.AnswerTalk();
  ASSERT_EQ(frames.size(), 1u);
  const std::string text = JsonText(frames[0]);
  for (const std::string& part : std::vector<std::string>{
           "\"Action\":\"OPEN\"", "\"TalkId\":1,", "\"WindowId\":\"#conversa\"", "\"NpcIndex\":1122",
        "\"NpcClass\":" + std::to_string(test::kSampleTownCrier.type), "\"Type\":\"text\"", "{\"Id\":1,\"Type\":\"talk\"",
        "{\"Id\":2,\"Type\":\"buy\"", "\"Zen\":1000", "{\"Id\":3,\"Type\":\"close\""})
    EXPECT_TRUE(Holds(text, part)) << part << " in " << text;
}

TEST_F(DemoTownCrierTest, EachAnswerTurnsThePageAndTheBlessingIsPaid) {
  struct Case {
    const char* name;
    int action;
    int npc;
    bool taken;
    size_t frames;
    const char* page;  // the TalkId of the page answered; null: none
    uint64_t moneyAfter;
  };
  const Case cases[] = {
      {"the news", kDemoTownCrierNews, kDemoTownCrierKey, true, 1, "\"TalkId\":2,", 1500},
      {"the blessing, paid", kDemoTownCrierBlessing, kDemoTownCrierKey, true, 2, "\"TalkId\":3,", 500},
      {"the blessing, too dear now", kDemoTownCrierBlessing, kDemoTownCrierKey, true, 1, "\"TalkId\":4,", 500},
      {"back to the first page", kDemoTownCrierBack, kDemoTownCrierKey, true, 1, "\"TalkId\":1,", 500},
      {"the farewell", kDemoTownCrierFarewell, kDemoTownCrierKey, true, 0, nullptr, 500},
      {"an answer he does not offer", 9, kDemoTownCrierKey, true, 0, nullptr, 500},
      {"another NPC's talk", kDemoTownCrierNews, 41, false, 0, nullptr, 500},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> body = AnswerBody(1, c.action, c.npc);
    ASSERT_EQ(DemoTownCrier::TakesAnswer(body), c.taken) << c.name;
    if (!c.taken) continue;
    const std::vector<std::vector<uint8_t>> frames = crier.AnswerAction(body);
    ASSERT_EQ(frames.size(), c.frames) << c.name;
    if (c.page != nullptr) {
      const std::string text = JsonText(frames.back());
      EXPECT_TRUE(Holds(text, c.page)) << c.name << ": " << text;
      EXPECT_TRUE(Holds(text, "\"WindowId\":\"#conversa\"")) << c.name;
    }
    EXPECT_EQ(money, c.moneyAfter) << c.name;
  }
  EXPECT_EQ(crier.Blessings(), 1);
  EXPECT_NE(std::find(log.begin(), log.end(), "town crier: the blessing paid with 1000 zen"), log.end());
  EXPECT_FALSE(DemoTownCrier::TakesAnswer({0xF3, 0xF6, 0})) << "an answer without its text";
}

}  // namespace
}  // namespace qx::demo
