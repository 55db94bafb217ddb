// A character the demo account creates enters the world with what the
// creation view offered for his class: the statistics the view lists are the
// ones the join map and the statistics frame carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "scenes/character/CharCreationViewData.h"
#include "scenes/character/CharMakeClasses.h"
#include "tools/demo/DemoQuests.h"
#include "tools/demo/DemoServer.h"
#include "tools/demo/DemoServerCharacters.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/QuestAnswerWriter.h"

namespace qx::demo {
namespace {

using namespace qx::test;

uint32_t Le32(const Bytes& f, size_t at) {
  return static_cast<uint32_t>(f[at] | f[at + 1] << 8 | f[at + 2] << 16 | f[at + 3] << 24);
}

// The statistics the creation view lists for that class, in their order
// (strength, agility, vitality, energy, then command where the class has it).
std::vector<uint32_t> CreationViewStats(int classIndex) {
  scenes::CreationViewInputs in;
  in.open = true;
  in.chosenClass = classIndex;
  in.classList = {classIndex};
  in.enabled = {true};
  qxrml::Data model;
  std::string signature;
  scenes::BuildCreationViewData(in, model, signature);
  std::vector<uint32_t> stats;
  for (const qxrml::Data& stat : model.object.at("CcStats").array)
    stats.push_back(static_cast<uint32_t>(std::stoul(stat.object.at("Value").string)));
  return stats;
}

class DemoCreatedHeroTest : public ::testing::Test {
 protected:
  static PeerFrame Plain(const Bytes& wire) {
    PeerFrame frame;
    frame.wire = wire;
    return frame;
  }
  static Bytes JoinMapBody(const std::string& name) {
    Bytes body{0xF3, 0x03};
    for (size_t k = 0; k < 10; ++k) body.push_back(k < name.size() ? static_cast<uint8_t>(name[k]) : 0);
    return body;
  }
  // A fresh demo server whose account creates a hero of that class and
  // enters the world with him: the entry's answers.
  std::vector<Bytes> CreateAndEnter(const std::string& name, int classIndex) {
    DemoServerData data;
    std::string error;
    EXPECT_TRUE(ReadDemoServerIni(DemoServerIniText(), data, error)) << error;
    log_.clear();
    DemoRequestReader reader(DemoRequestReader::Role::kGameServer, data, 55950, DemoVersionTag("1.04.05"),
                             [this](const std::string& line) { log_ += line + "\n"; });
    const auto ask = [&](const Bytes& body) { return reader.Answer(Plain(MakeFilteredRequestFrame(body))); };
    EXPECT_EQ(reader.Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
    const auto packed = static_cast<uint8_t>(classIndex << 4);
    EXPECT_EQ(ask(CreateCharacterBody(name, packed)),
              std::vector<Bytes>{MakeCreateCharacterResult(1, name, 4, 1, packed)});
    return ask(JoinMapBody(name));
  }
  std::string log_;
};

// Every class the sample's creation view offers (all but the last index,
// which the sample's custom data leaves out); the later classes matter most,
// as the demo once built them all as knights.
TEST_F(DemoCreatedHeroTest, EachOfferedClassEntersWithTheStatisticsTheCreationViewListed) {
  for (int classIndex = 0; classIndex < kSampleNoClassIndex; ++classIndex) {
    SCOPED_TRACE("class " + std::to_string(classIndex));
    const std::vector<uint32_t> offered = CreationViewStats(classIndex);
    ASSERT_EQ(offered.size(), classIndex == scenes::kCommandClass ? 5u : 4u);
    const std::vector<Bytes> answers = CreateAndEnter("Novato", classIndex);
    ASSERT_FALSE(answers.empty());
    const Bytes& join = answers.front();
    ASSERT_GE(join.size(), 72u);
    const auto stats = std::find_if(answers.begin(), answers.end(),
                                    [](const Bytes& f) { return f.size() == 100 && f[2] == 0xF3 && f[3] == 0xE0; });
    ASSERT_NE(stats, answers.end()) << "the statistics frame";
    for (size_t i = 0; i < 5; ++i) {
      const uint32_t expected = i < offered.size() ? offered[i] : 0;
      EXPECT_EQ(Le32(join, 36 + 4 * i), expected) << "join map statistic " << i;
      EXPECT_EQ(Le32(*stats, 16 + 4 * i), expected) << "statistics frame statistic " << i;
    }
    EXPECT_EQ(Le32(join, 32), 0u) << "a hero of level 1 has no points to spend";
    EXPECT_EQ(log_.find("has no build in the demo"), std::string::npos) << log_;
  }
}

// The creation view's figures are the creation window's class table's for
// every class, the later ones too (they have no card row of their own).
TEST_F(DemoCreatedHeroTest, TheCreationViewListsTheClassTablesFigures) {
  for (int classIndex = 0; classIndex < scenes::kCharClassCount; ++classIndex) {
    SCOPED_TRACE("class " + std::to_string(classIndex));
    const std::vector<uint32_t> offered = CreationViewStats(classIndex);
    ASSERT_GE(offered.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
      EXPECT_EQ(offered[i], std::stoul(scenes::CharMakeClass(classIndex).stats[i])) << "statistic " << i;
  }
}

// A class the demo has no build for still enters, as a knight, and the
// server's log says so.
TEST_F(DemoCreatedHeroTest, AClassWithoutABuildEntersAsAKnightAndIsLogged) {
  const std::vector<Bytes> answers = CreateAndEnter("Estranho", 15);
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(Le32(answers.front(), 36), 28u) << "the knight's strength";
  EXPECT_NE(log_.find("class 15 of Estranho has no build in the demo"), std::string::npos) << log_;
}

// What a created hero's quest tracker is told at the entry: the elder's
// wolves running with none killed yet (the tracker's "Lobo 0/5"), where the
// sample's heroes have two; a hero of a class the quest table's eight class
// flags leave out gets no running quest, so no title stands without a count.
TEST_F(DemoCreatedHeroTest, ACreatedHerosClassicQuestIsCompleteAndConsistent) {
  const struct {
    const char* name;
    int classIndex;
    std::map<int, uint8_t> states;
    std::vector<std::pair<int32_t, int32_t>> kills;
  } cases[] = {
      {"a created knight has hunted no wolf yet", 1, {{kDemoTrackedQuest, 1}}, {{kDemoQuestWolf, 0}}},
      {"a created lancer, the last class the flags cover", 7, {{kDemoTrackedQuest, 1}}, {{kDemoQuestWolf, 0}}},
      {"a created rune wizard runs no classic quest", 8, {}, {}},
      {"a created class 13 runs no classic quest", 13, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Bytes> answers = CreateAndEnter("Novato", c.classIndex);
    const auto has = [&](const Bytes& frame) { return std::find(answers.begin(), answers.end(), frame) != answers.end(); };
    EXPECT_TRUE(has(MakeQuestStatesFrame(4, c.states)));
    EXPECT_TRUE(has(MakeQuestKillCountsFrame(c.kills)));
    EXPECT_FALSE(has(MakeQuestKillCountsFrame({{kDemoQuestWolf, kDemoQuestWolvesKilled}}))) << "the sample heroes' count";
    EXPECT_EQ(log_.find("no classic quest runs for Novato") != std::string::npos, c.states.empty()) << log_;
  }
}

}  // namespace
}  // namespace qx::demo
