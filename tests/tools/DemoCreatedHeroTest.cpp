// A character the demo account creates enters the world with what the
// creation view offered for his class: the statistics the view lists are the
// ones the join map and the statistics frame carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scenes/character/CharCreationViewData.h"
#include "scenes/character/CharMakeClasses.h"
#include "tools/demo/DemoHeroGear.h"
#include "tools/demo/DemoQuestBook.h"
#include "tools/demo/DemoQuests.h"
#include "tools/demo/DemoServer.h"
#include "tools/demo/DemoServerCharacters.h"
#include "app/DataFileHelpers.h"
#include "tools/demo/DemoQuestElder.h"
#include "tools/demo/DemoWorld.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/QuestFileWriter.h"
#include "world/session/ClassicQuests.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/GameServerInventory.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/QuestAnswerWriter.h"
#include "tools/writers/ViewportFrameWriter.h"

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
  // A fresh demo server whose account has logged in.
  void LogIn() {
    reader_.reset();
    std::string error;
    data_ = DemoServerData{};
    EXPECT_TRUE(ReadDemoServerIni(DemoServerIniText(), data_, error)) << error;
    log_.clear();
    reader_ = std::make_unique<DemoRequestReader>(DemoRequestReader::Role::kGameServer, data_, 55950,
                                                  DemoVersionTag("1.04.05"),
                                                  [this](const std::string& line) { log_ += line + "\n"; });
    reader_->ShowQuestElder(true);
    EXPECT_EQ(reader_->Answer(MakeDecipheredLoginRequest("demo", "demo")).size(), 1u);
  }
  // The same, with a hero of that class created (in the account's first free
  // slot, 4).
  void Create(const std::string& name, int classIndex) {
    LogIn();
    const auto packed = static_cast<uint8_t>(classIndex << 4);
    EXPECT_EQ(Ask(CreateCharacterBody(name, packed)),
              std::vector<Bytes>{MakeCreateCharacterResult(1, name, 4, 1, packed)});
  }
  std::vector<Bytes> Ask(const Bytes& body) { return reader_->Answer(Plain(MakeFilteredRequestFrame(body))); }
  // The same, then the world entered with him: the entry's answers.
  std::vector<Bytes> CreateAndEnter(const std::string& name, int classIndex) { return Enter(name, classIndex, true); }
  // The entry's answers of a hero of the demo account: one it creates first
  // (of that class), or one of the sample's roster.
  // With `then`, the answers to that request after the entry instead (the
  // server's elder in the world).
  std::vector<Bytes> Enter(const std::string& name, int classIndex, bool create, const Bytes& then = {}) {
    if (create)
      Create(name, classIndex);
    else
      LogIn();
    const std::vector<Bytes> entry = Ask(JoinMapBody(name));
    return then.empty() ? entry : Ask(then);
  }
  // The 13 appearance words the character list gives the character of that
  // name; empty when the list does not name him.
  std::vector<uint32_t> ListedAppearance(const std::string& name) {
    const std::vector<Bytes> answers = Ask({0xF3, 0x00});
    if (answers.empty()) return {};
    const Bytes& list = answers.front();
    for (size_t at = 9; at + 80 <= list.size(); at += 80) {
      const char* listed = reinterpret_cast<const char*>(&list[at + 1]);
      if (std::string(listed, strnlen(listed, 10)) != name) continue;
      std::vector<uint32_t> words;
      for (size_t slot = 0; slot < 13; ++slot) words.push_back(Le32(list, at + 16 + 4 * slot));
      return words;
    }
    return {};
  }
  DemoServerData data_;
  std::unique_ptr<DemoRequestReader> reader_;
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

// A created hero stands bare in the roster, since the creation answer
// carries no gear: whatever his class, the list shows him so before his
// first entry and after it, and the entry gives him nothing to wear, so the
// roster's figure holds what he holds in the world. The demo once gave every
// created class the knight's sword, wings and pet, which the roster showed
// only after the first visit.
TEST_F(DemoCreatedHeroTest, ACreatedHeroWearsInTheWorldWhatTheRosterShowsBeforeAndAfterHisVisit) {
  const std::vector<uint32_t> bare(13, kEmptyAppearanceWord);
  const auto holds = [](const std::vector<Bytes>& frames, const std::vector<InventoryRecord>& records) {
    for (int serial = 0; serial < 256; ++serial)
      if (std::find(frames.begin(), frames.end(), EncipheredInventoryList(records, static_cast<uint8_t>(serial))) !=
          frames.end())
        return true;
    return false;
  };
  const struct {
    const char* name;
    int classIndex;
  } cases[] = {
      {"Wizarda", 0}, {"Knighto", 1}, {"Elfina", 2}, {"Gladius", 3}, {"Lordino", 4}, {"Summona", 5},
      {"Fistero", 6}, {"Lancera", 7}, {"Runista", 8}, {"Slayera", 9}, {"Gunnera", 10}, {"Priesta", 11},
      {"Guardia", 12}, {"Sombria", 13},
  };
  ASSERT_EQ(std::size(cases), static_cast<size_t>(kSampleNoClassIndex)) << "every class the creation view offers";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", class " + std::to_string(c.classIndex));
    Create(c.name, c.classIndex);
    EXPECT_EQ(ListedAppearance(c.name), bare) << "listed before his first entry";
    const std::vector<Bytes> entry = Ask(JoinMapBody(c.name));
    const std::vector<InventoryRecord> carried = DemoHeroInventory(c.name, true);
    EXPECT_TRUE(holds(entry, carried)) << "the entry's inventory";
    const std::array<uint32_t, 13> worn = DemoHeroAppearance(carried);
    EXPECT_EQ(std::vector<uint32_t>(worn.begin(), worn.end()), bare) << "what he wears in the world";
    EXPECT_FALSE(holds(entry, SampleHeroInventory())) << "the knight's sword and the rest";
    ASSERT_EQ(Ask({0xF1, 0x02, 1}), std::vector<Bytes>{MakeC1Frame(0xF1, {0x02, 1})}) << "back to the selection";
    EXPECT_EQ(ListedAppearance(c.name), bare) << "listed after his visit";
  }
  // The account's own characters keep their gear: Halvard his sword at +3.
  Create("Novato", 1);
  EXPECT_EQ(ListedAppearance("Halvard").at(0), AppearanceWord(0 * 512 + 1, 3));
}

// The objectives the client finds for a hero of that base class in the
// sample's classic quest file, in quest 0, the elder's.
size_t ClientQuestObjectives(int baseClass) {
  client::SetXorMask3(TestXorMask3());
  const std::vector<uint8_t> file = WriteQuestFile(SampleQuests(), TestXorMask3());
  world::CSQuest quests;
  EXPECT_TRUE(quests.ParseQuestFile(file.data(), file.size()));
  const uint8_t running = 1;
  quests.SetQuestStates(&running, 1, 4, baseClass);
  return quests.GetQuestProgress(kDemoTrackedQuest).size();
}

// The elder starts his quest (the window then lists its objective) only for
// a class the quest file gives an objective: a created Runista, class 8,
// and a class 13 hero are told it is none of theirs, and the window shows
// his plain talk instead of a quest with nothing in it. The file's class
// flags stop at the eighth class, so the client finds none for them either.
TEST_F(DemoCreatedHeroTest, TheElderStartsHisQuestOnlyForAClassTheQuestFileGivesAnObjective) {
  const Bytes talk{0x30, static_cast<uint8_t>(kQuestElder.key >> 8), static_cast<uint8_t>(kQuestElder.key)};
  const struct {
    const char* name;
    int classIndex;
    uint8_t stateByte;  // of the quest group the elder's answer sets
    size_t objectives;
  } cases[] = {
      {"a created knight is given the wolves", 1, 0x01, 1},
      {"a created lancer, the last class the file's flags cover", 7, 0x01, 1},
      {"a created rune wizard, the first class they leave out", 8, 0x00, 0},
      {"a created class 13 hero", 13, 0x00, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClientQuestObjectives(c.classIndex), c.objectives);
    const std::vector<Bytes> answers = Enter("Novato", c.classIndex, true, talk);
    EXPECT_EQ(answers, std::vector<Bytes>{MakeQuestGroupStateFrame(static_cast<uint8_t>(kDemoTrackedQuest), c.stateByte)});
    EXPECT_EQ(log_.find("gives class " + std::to_string(c.classIndex) + " no objective; his plain talk") != std::string::npos,
              c.objectives == 0)
        << log_;
  }
}

// The objectives (done, needed) of the entry's quest book list, by quest:
// a record of 259 bytes from 13, the five done counts at 11 and the five
// needed at 31, the objective count at 10.
std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> QuestBookObjectives(const std::vector<Bytes>& answers) {
  std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> out;
  for (const Bytes& f : answers) {
    if (f.size() < 13 || f[0] != 0xC2 || f[3] != 0xF3 || f[4] != 0xC8) continue;
    const int count = f[11] | f[12] << 8;
    for (int i = 0; i < count; ++i) {
      const size_t at = 13 + 259 * static_cast<size_t>(i);
      if (at + 259 > f.size()) break;
      auto& goals = out[static_cast<int32_t>(Le32(f, at))];
      for (size_t g = 0; g < f[at + 10] && g < 5; ++g)
        goals.emplace_back(static_cast<int32_t>(Le32(f, at + 11 + 4 * g)), static_cast<int32_t>(Le32(f, at + 31 + 4 * g)));
    }
  }
  return out;
}

// The quest book a hero is told of at the entry: a created hero has hunted
// and gathered nothing yet, so the pinned valley hunt starts at "0/3" (it
// once started at the sample heroes' 1/3), where Halvard keeps the sample's
// progress.
TEST_F(DemoCreatedHeroTest, ACreatedHerosQuestBookStartsWithNothingDone) {
  const struct {
    const char* name;
    std::string hero;
    int classIndex;
    bool create;
    std::vector<std::pair<int32_t, int32_t>> hunt;
    int herbsDone;
  } cases[] = {
      {"a created knight", "Novato", 1, true, {{0, 3}, {0, 1}}, 0},
      {"a created rune wizard", "Runista", 8, true, {{0, 3}, {0, 1}}, 0},
      {"the sample's knight keeps the sample's progress", "Halvard", 1, false, {{1, 3}, {0, 1}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto book = QuestBookObjectives(Enter(c.hero, c.classIndex, c.create));
    ASSERT_EQ(book.count(kDemoPinnedQuest), 1u) << "the entry lists the pinned hunt";
    EXPECT_EQ(book.at(kDemoPinnedQuest), c.hunt);
    ASSERT_EQ(book.count(303), 1u) << "the daily herbs";
    ASSERT_EQ(book.at(303).size(), 1u);
    EXPECT_EQ(book.at(303)[0].first, c.herbsDone);
  }
}

}  // namespace
}  // namespace qx::demo
