// The demo's quest giver: her talk, her quest list, the quest's first step,
// the answers that accept or decline it, what she no longer offers, and the
// hero's current quests she names when asked, and the accepted step's
// detail for the quest book.
#include "tools/demo/DemoQuestGiver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoWorld.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/QuestDataWriter.h"

namespace qx::demo {
namespace {

using test::Bytes;

Bytes KeyBytes(uint32_t key) {
  return {static_cast<uint8_t>(key), static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key >> 16),
          static_cast<uint8_t>(key >> 24)};
}
Bytes QuestRequest(uint8_t sub, uint32_t key, uint8_t answer) {
  Bytes body{0xF6, sub};
  const Bytes k = KeyBytes(key);
  body.insert(body.end(), k.begin(), k.end());
  body.push_back(answer);
  return body;
}

class DemoQuestGiverTest : public ::testing::Test {
 protected:
  std::vector<Bytes> Ask(const Bytes& body) {
    EXPECT_TRUE(DemoQuestGiver::Takes(body));
    return giver_.Answer(body);
  }
  std::vector<std::string> log_;
  DemoQuestGiver giver_{[this](const std::string& line) { log_.push_back(line); }};
};

TEST_F(DemoQuestGiverTest, HerTalkListAndFirstStepLeadToTheAcceptedQuest) {
  const std::vector<uint32_t> running = {test::kSampleHuntQuestKey, test::kSampleWolvesQuestKey};
  EXPECT_EQ(Ask({0xF6, 0x0A}), (std::vector<Bytes>{test::MakeCurrentQuestListFrame(running)}))
      << "the hero's two running quests before hers is taken";
  const Bytes talk{0x30, static_cast<uint8_t>(kQuestGiver.key >> 8), static_cast<uint8_t>(kQuestGiver.key)};
  EXPECT_EQ(Ask(talk), (std::vector<Bytes>{MakeNpcDialogueOpenFrame(test::kSampleQuestGiverType, 0)}));
  EXPECT_EQ(MakeNpcDialogueOpenFrame(243, 0), (Bytes{0xC1, 12, 0xF9, 0x01, 243, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(DemoQuestGiver::Takes({0x30, 0x04, 0x4C})) << "the smith's talk is not hers";

  EXPECT_EQ(Ask({0xF6, 0x21}), (std::vector<Bytes>{MakeNpcQuestListFrame({test::kSampleQuestKey})}));
  Bytes list{0xC1, 12, 0xF6, 0x0A, 0, 0, 1, 0};
  const Bytes key = KeyBytes(test::kSampleQuestKey);
  list.insert(list.end(), key.begin(), key.end());
  EXPECT_EQ(MakeNpcQuestListFrame({test::kSampleQuestKey}), list) << "count at 6, keys from 8";

  EXPECT_EQ(Ask(QuestRequest(0x0B, test::kSampleQuestKey, 1)),
            (std::vector<Bytes>{MakeQuestStateFrame(test::kSampleQuestKey)}));
  EXPECT_EQ(Ask(QuestRequest(0x0C, test::kSampleQuestKey, 1)),
            (std::vector<Bytes>{MakeQuestStateFrame(test::kSampleQuestKey + 1)}));
  EXPECT_TRUE(giver_.Accepted());
  EXPECT_EQ(log_.back(), "quest answer 1: quest 1 accepted");

  // The accepted quest's step joins the hero's current quests.
  EXPECT_EQ(Ask({0xF6, 0x0A}), (std::vector<Bytes>{test::MakeCurrentQuestListFrame(
                                   {test::kSampleHuntQuestKey, test::kSampleWolvesQuestKey, test::kSampleQuestKey + 1})}));
  EXPECT_EQ(log_.back(), "quest list asked: 3 current quests");

  // Taken: she offers nothing more, and the old step is answered no more.
  EXPECT_EQ(Ask({0xF6, 0x21}), (std::vector<Bytes>{MakeNpcQuestListFrame({})}));
  EXPECT_TRUE(Ask(QuestRequest(0x0B, test::kSampleQuestKey, 1)).empty());
  EXPECT_TRUE(Ask(QuestRequest(0x0C, test::kSampleQuestKey, 1)).empty());
}

TEST_F(DemoQuestGiverTest, DecliningEndsTheStepAndShortOrForeignRequestsAreOnlyLogged) {
  EXPECT_EQ(Ask(QuestRequest(0x0C, test::kSampleQuestKey, 2)),
            (std::vector<Bytes>{MakeQuestResultFrame(test::kSampleQuestKey, 1)}));
  EXPECT_FALSE(giver_.Accepted());
  const struct {
    const char* name;
    Bytes body;
  } ignored[] = {{"ShortChoice", {0xF6, 0x0B, 1, 0}},
                 {"OtherQuest", QuestRequest(0x0B, 0x00090001, 1)},
                 {"Farewell", {0xF6, 0x22}},
                 {"Completion", {0xF6, 0x0D, 2, 0, 1, 0}}};
  for (const auto& request : ignored) {
    log_.clear();
    EXPECT_TRUE(Ask(request.body).empty()) << request.name;
    EXPECT_EQ(log_.size(), 1u) << request.name;
  }
}

TEST_F(DemoQuestGiverTest, TheAcceptedStepsDetailListsTheWolvesAndTheRewards) {
  const uint32_t accepted = test::kSampleQuestKey + 1;
  EXPECT_TRUE(Ask(QuestRequest(0x1B, accepted, 0)).empty()) << "not taken yet";
  Ask(QuestRequest(0x0C, test::kSampleQuestKey, 1));
  EXPECT_TRUE(Ask(QuestRequest(0x1B, 0x00090002, 0)).empty()) << "not her quest";
  const std::vector<Bytes> answer = Ask(QuestRequest(0x1B, accepted, 0));
  ASSERT_EQ(answer.size(), 1u);
  const Bytes& frame = answer[0];
  // C1 header, head and sub, key, counts and pick, five requirements of 24 and five rewards of 22 bytes.
  ASSERT_EQ(frame.size(), 2u + 2 + 4 + 3 + 5 * 24 + 5 * 22);
  EXPECT_EQ((Bytes{frame[2], frame[3]}), (Bytes{0xF6, 0x1B}));
  EXPECT_EQ(Bytes(frame.begin() + 4, frame.begin() + 8), KeyBytes(accepted));
  EXPECT_EQ((Bytes{frame[8], frame[9], frame[10]}), (Bytes{1, 2, 0}));
  const size_t requirement = 11, reward = 11 + 5 * 24;
  EXPECT_EQ(frame[requirement], 1) << "monster kills";
  EXPECT_EQ(frame[requirement + 4], 2) << "the wolf";
  EXPECT_EQ(frame[requirement + 6], 5);
  EXPECT_EQ(frame[requirement + 10], 2) << "two hunted";
  EXPECT_EQ(frame[reward], 2) << "zen";
  EXPECT_EQ(frame[reward + 6] | frame[reward + 7] << 8, 5000);
  EXPECT_EQ(frame[reward + 22], 1) << "experience";
}

// The valley hunt counts the kills of the valley's monster in the join
// world, from one of three up to three: each counted kill sends the hunt's
// detail with the new count, which its detail request answers too; other
// monsters, other worlds and kills past the third send nothing.
TEST_F(DemoQuestGiverTest, TheValleyHuntCountsTheValleysMonstersUpToThree) {
  const auto hunted = [](const Bytes& frame) { return frame[11 + 10]; };
  const struct Case {
    const char* name;
    uint16_t type;
    int world;
    int count;  // the detail's count sent, 0 for none
  } kills[] = {
      {"a wolf", 2, kJoinWorld, 0},
      {"a valley monster in another world", kMonsterType, kJoinWorld + 1, 0},
      {"the second valley monster", kMonsterType, kJoinWorld, 2},
      {"the third", kMonsterType, kJoinWorld, 3},
      {"a fourth", kMonsterType, kJoinWorld, 0},
  };
  for (const Case& c : kills) {
    SCOPED_TRACE(c.name);
    const std::vector<Bytes> sent = giver_.CountKill(c.type, c.world);
    if (c.count == 0) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ((Bytes{sent[0][2], sent[0][3]}), (Bytes{0xF6, 0x1B}));
    EXPECT_EQ(Bytes(sent[0].begin() + 4, sent[0].begin() + 8), KeyBytes(test::kSampleHuntQuestKey));
    EXPECT_EQ(hunted(sent[0]), c.count);
    EXPECT_EQ(log_.back(), "valley hunt: " + std::to_string(c.count) + " of 3 monsters killed");
  }
  const std::vector<Bytes> detail = Ask(QuestRequest(0x1B, test::kSampleHuntQuestKey, 0));
  ASSERT_EQ(detail.size(), 1u);
  EXPECT_EQ(hunted(detail[0]), 3) << "the detail asked for holds the count";
  EXPECT_EQ(log_.back(), "quest detail of the valley hunt: 3 of 3");
}

}  // namespace
}  // namespace qx::demo
