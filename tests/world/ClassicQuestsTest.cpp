// The classic quests over a Quest.bmd fixture: the current quest by class,
// the 2-bit states, kill counts, item requirements and conditions, the text
// chosen and the dialogue built; and inputs that would write past the 50
// state bytes or step below quest 0.
#include "world/session/ClassicQuests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/CharacterAttribute.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tools/writers/QuestFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "world/CharacterLookup.h"
#include "world/StartupLoadServices.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {
namespace {

// Runs the shared CSQuest instance against quest tables encoded in memory and checks what it then
// reports. Load encodes rows, puts them in the fake file system and has them parsed; States
// delivers packed state bytes with a quest count and a class; SelectQuest, Update or
// AcceptCurrentQuest then evaluate the quest, and the tests read back quest, state, text and log.
// Hero, the character attributes, the services and the file system are global pointers that the
// fixture redirects to its own members, so they have to be put back before those members die.
constexpr const char* kPath = "Data\\Local\\Por\\Quest.bmd";

// Counts the items the test puts in the "inventory" and records accept requests.
class FakeQuestServices final : public IClassicQuestServices {
 public:
  // Each pair in items is one item, so two equal pairs count as two. Both type and level have to
  // match exactly; a higher level does not stand in for the level asked for.
  int CountInventoryItems(int itemType, int itemLevel) override {
    int n = 0;
    for (const auto& [type, level] : items)
      if (type == itemType && level == itemLevel) ++n;
    return n;
  }
  void SendQuestAccept(int quest) override { accepted.push_back(quest); }
  void ClearDialogueSelection() override { ++selectionClears; }
  std::vector<std::pair<int, int>> items;
  std::vector<int> accepted;
  int selectionClears = 0;
};

// The four texts go by position: 0 the offer, 1 requirement not met, 2 requirement met, 3 quest
// completed. The meaning of type depends on kind: the tests use kind 1 with an item group and kind
// 2 with a monster number. The class flags are indexed by base class, and by default all eight may
// take the entry.
test::QuestRequirementRow Entry(uint8_t kind, uint16_t type, uint8_t count, std::array<uint16_t, 4> texts,
                                std::array<uint8_t, 8> classes = {1, 1, 1, 1, 1, 1, 1, 1}) {
  return test::MakeQuestRequirement(kind, type, count, classes, texts);
}

class ClassicQuestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client::SetXorMask3(test::TestXorMask3());
    client::data::SetDataFileSystem(&files_);
    SetClassicQuestServices(&neighbours_);
    // The log goes to the temporary folder so that Log() can read back what a single test caused.
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    attr_.level = 100;
    attr_.gold = 1000;
    // The old pointers are kept because TearDown has to put back whatever stood there, not just
    // null.
    savedAttr_ = assets::CharacterAttr;
    assets::CharacterAttr = &attr_;
    savedHero_ = Hero;
    Hero = &hero_;
    quests().Reset();
  }
  void TearDown() override {
    assets::CharacterAttr = savedAttr_;
    Hero = savedHero_;
    // Closed here, while folder_ still exists; the members are destroyed only after TearDown.
    ClientLogClose();
    SetClassicQuestServices(nullptr);
    client::data::SetDataFileSystem(nullptr);
    quests().Reset();
    // CSQuest outlives the fixture, so a table without quests replaces whatever the test loaded.
    // The temporary vector lives until the full call ends, which is long enough for its data
    // pointer.
    quests().ParseQuestFile(test::WriteQuestFile({}, test::TestXorMask3()).data(), test::kQuestFileSize);
  }
  static CSQuest& quests() { return CSQuest::Instance(); }
  void Load(const std::map<int, test::QuestRow>& rows) {
    files_.files[kPath] = test::WriteQuestFile(rows, test::TestXorMask3());
    // A failed ASSERT leaves only this helper, not the calling test, so the checks after a failed
    // Load still run and may fail as a consequence.
    ASSERT_TRUE(quests().LoadQuestFile(kPath));
  }
  // The hero's class goes in with the states, as the 0xA0 answer gives it;
  // the next update reads it again from the hero.
  void States(std::vector<uint8_t> bytes, int count, int heroClass) {
    // With -1 the hero keeps the class it had, and only SetQuestStates hears that no class is
    // given.
    if (heroClass >= 0) hero_.Class = static_cast<uint8_t>(heroClass);
    // The byte length and the quest count are passed separately, so a test can announce more
    // quests than the bytes hold.
    quests().SetQuestStates(bytes.data(), bytes.size(), count, heroClass);
  }
  // Closing the log gets everything written before it is read; it is opened again so that later
  // messages still have a file and TearDown has one to close.
  std::string Log() {
    ClientLogClose();
    const std::string text = folder_.ReadText("QxError.log");
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    return text;
  }

  test::TempGameFolder folder_;
  test::MemoryDataFileSystem files_;
  FakeQuestServices neighbours_;
  assets::CharacterAttribute attr_;
  assets::CharacterAttribute* savedAttr_ = nullptr;
  CHARACTER hero_;
  CHARACTER* savedHero_ = nullptr;
};

// The quest table has no checksum: a file too short for its quests leaves
// them without entries, and counts beyond their slots are clamped; both are
// logged with the file's name.
TEST_F(ClassicQuestsTest, AShortFileOrCountsBeyondTheSlotsAreLogged) {
  std::vector<uint8_t> whole = test::WriteQuestFile({}, test::TestXorMask3());
  // Half of a valid file: the content is right as far as it goes, so only the length can give it
  // away.
  files_.files[kPath] = std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
  EXPECT_FALSE(quests().LoadQuestFile(kPath));
  EXPECT_NE(Log().find("holds " + std::to_string(whole.size() / 2) + " bytes of the " + std::to_string(whole.size())),
            std::string::npos);

  Load({});
  EXPECT_EQ(Log().find("may be damaged"), std::string::npos) << "a whole table says nothing";
  // One count is too high and the other negative, in different fields of different quests. Each
  // makes its quest count once, hence 2 of 200 in the message.
  test::QuestRow odd;
  odd.requirementCount = 40;
  test::QuestRow negative;
  negative.conditionCount = -3;
  Load({{0, odd}, {5, negative}});
  EXPECT_NE(Log().find(": 2 of 200 quests count requirements or conditions beyond their slots"), std::string::npos);
}

TEST_F(ClassicQuestsTest, TheCurrentQuestIsTheFirstUnfinishedOneFromTheClasssStart) {
  // States are packed from the low bits up, four quests a byte. In the third case 0x2A = 00 10 10
  // 10 marks quests 0 to 2 completed and quest 3 untouched, so class 1 stops at 3. Class 0 passes
  // quest 3 with the same byte and stops at 4, which 0x01 marks as running. In the second case the
  // start at 4 holds although only 3 quests are counted.
  struct Case {
    const char* name;
    std::vector<uint8_t> states;
    int count;
    int heroClass;
    int current;
  };
  // Two bits a quest: 0xAA is four completed quests.
  const Case cases[] = {
      {"class 4: quests 4 and 5 done, 6 not, whatever 0..3 hold", {0x00, 0x0A}, 8, 4, 6},
      {"class 3 with 3 quests starts at 4", {0x00}, 3, 3, 4},
      {"class 1 stops at quest 3", {0x2A}, 8, 1, 3},
      {"class 0 treats quest 3 as finished", {0x2A, 0x01}, 8, 0, 4},
      {"class 2 passes a running quest 3", {0x6A, 0x02}, 8, 2, 5},
      {"every counted quest done gives the count", {0xAA, 0xAA}, 8, 1, 8},
      {"no hero class: the unset class skips quest 3", {0x2A, 0x03}, 8, -1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The instance is shared by all cases, so states and class of one case are cleared before the
    // next.
    quests().Reset();
    States(c.states, c.count, c.heroClass);
    // In the last case hero_ still has class 1 from the case before, which would stop at quest 3.
    // The expected 4 shows that the class handed over with the states decides here, not the
    // hero's.
    EXPECT_EQ(quests().CurrentQuest(), c.current);
    EXPECT_EQ(quests().HighestQuest(), c.current);
  }
}

TEST_F(ClassicQuestsTest, StatesAreTwoBitsAndASingleQuestReplacesItsWholeByte) {
  States({0x00, 0x0C}, 8, 1);
  EXPECT_EQ(quests().GetQuestState(5), 3) << "quest 5 reads bits 2-3 of byte 1";
  EXPECT_EQ(quests().GetQuestState(4), 0);
  // The value is the whole byte of quests 8 to 11, not the state of quest 9 alone: 0x84 = 10 00 01
  // 00 gives quest 8 state 0, quest 9 state 1, quest 10 state 0 and quest 11 state 2. The quest
  // named in the call becomes current even though quest 0 is unfinished.
  quests().SetQuestState(9, 0x84);
  EXPECT_EQ(quests().GetQuestState(8), 0);
  EXPECT_EQ(quests().GetQuestState(9), 1);
  EXPECT_EQ(quests().GetQuestState(10), 0);
  EXPECT_EQ(quests().GetQuestState(11), 2);
  EXPECT_EQ(quests().CurrentQuest(), 9);
  EXPECT_EQ(quests().HighestQuest(), 9);
  // 0x80 = 10 00 00 00 sets quest 3 to completed through a call that names quest 0, since both
  // share byte 0.
  quests().SetQuestState(0, 0x80);
  EXPECT_TRUE(quests().Quest3Complete());
  EXPECT_EQ(quests().HighestQuest(), 9) << "the highest quest never goes down";
}

TEST_F(ClassicQuestsTest, NothingIsWrittenPastTheStateBytesOrOutsideTheTable) {
  std::vector<uint8_t> many(80, 0xAA);
  // 200 quests at four a byte fill 50 bytes, so byte 60 would belong to quest 240. Its 0x01 would
  // read back as state 1 if it were stored, which the check for 0 below rules out.
  many[60] = 0x01;
  States(many, 255, 1);
  for (int quest = 0; quest < kClassicQuestCount; ++quest) ASSERT_EQ(quests().GetQuestState(quest), 2) << quest;
  EXPECT_EQ(quests().CurrentQuest(), kClassicQuestCount - 1) << "all 200 done: the last stays current";
  EXPECT_EQ(quests().GetQuestState(240), 0) << "past the table nothing is stored";

  // Fewer bytes in the frame than the count asks for: only those are read.
  States({0xAA}, 40, 1);
  EXPECT_EQ(quests().GetQuestState(3), 2);
  // Quest 4 was completed in the list before, so 0 here means that states without a byte in the
  // new list are cleared rather than kept.
  EXPECT_EQ(quests().GetQuestState(4), 0);

  quests().SetQuestState(9, 0x04);
  // 200 is the first number past the table and -1 the last one before it. Neither may store a byte
  // or become the current quest, so quest 9 has to stay current.
  quests().SetQuestState(200, 0xFF);
  quests().SetQuestState(-1, 0xFF);
  EXPECT_EQ(quests().CurrentQuest(), 9);
  EXPECT_EQ(quests().HighestQuest(), 9);
  EXPECT_NE(Log().find("[QUEST] a state for quest 200, outside the 200 quests: ignored"), std::string::npos);
}

TEST_F(ClassicQuestsTest, ExtraValuesKillCountsAndResetKeepToTheirSlots) {
  quests().SetExtraValue(4, 9);
  // Slot 4 is the last one. The write to 5 is dropped and reading 5 gives 0 rather than the
  // neighbouring value.
  quests().SetExtraValue(5, 7);
  EXPECT_EQ(quests().GetExtraValue(4), 9);
  EXPECT_EQ(quests().GetExtraValue(5), 0);
  // The ten numbers are five pairs of monster and kills: 3 kills of monster 12 and 8 of monster
  // 40. Pairs of -1 are empty, and a monster without a pair has 0 kills.
  quests().SetKillCounts({12, 3, 40, 8, -1, -1, -1, -1, -1, -1});
  EXPECT_EQ(quests().GetKillCount(40), 8);
  EXPECT_EQ(quests().GetKillCount(41), 0);
  // Gives Reset a class and a running quest to clear; without them the checks below would hold by
  // default.
  States({0x01}, 4, 3);
  quests().Reset();
  EXPECT_TRUE(quests().IsClassUnset());
  EXPECT_EQ(quests().GetExtraValue(4), 0);
  EXPECT_EQ(quests().GetKillCount(40), 0);
  EXPECT_EQ(quests().GetQuestState(0), 0);
}

TEST_F(ClassicQuestsTest, RequirementsAndConditionsChooseTheText) {
  test::QuestRow items;
  items.name = "Dois chifres";
  // An item requirement names group and index apart: group 14 and index 3 make item type 14 * 512
  // + 3 = 7171, the value of horn below. Two of them at level 1 are needed.
  items.requirements = {Entry(1, 14, 2, {10, 11, 12, 13})};
  items.requirements[0].itemIndex = 3;
  items.requirements[0].itemLevel = 1;
  test::QuestRow kills;
  kills.name = "Cinco lobos";
  kills.requirements = {Entry(2, 7, 5, {20, 21, 22, 23})};
  test::QuestRow levelGate;
  levelGate.name = "Veterano";
  levelGate.requirements = {Entry(1, 14, 1, {30, 31, 32, 33})};
  test::QuestConditionRow minimum;
  minimum.minLevel = 150;
  // A failed condition shows its own text, 39, in place of the four texts of the requirement.
  minimum.text = 39;
  levelGate.conditions = {minimum};
  Load({{0, items}, {1, kills}, {2, levelGate}});
  // Byte 0x39 = 00 11 10 01: quest 0 running, quest 1 completed, quest 2 available.
  States({0x39}, 3, 0x01);

  struct Case {
    const char* name;
    int quest;
    std::vector<std::pair<int, int>> items;
    int state;
    int text;
  };
  const int horn = 14 * 512 + 3;
  // In the second case the two horns have levels 1 and 2, so only one of the two needed counts and
  // the text stays 11.
  const Case cases[] = {
      {"an item short: text 1", 0, {{horn, 1}}, 1, 11},
      {"the wrong level does not count", 0, {{horn, 1}, {horn, 2}}, 1, 11},
      {"both items: text 2", 0, {{horn, 1}, {horn, 1}}, 1, 12},
      {"completed: text 3", 1, {}, 2, 23},
      {"a level condition of 150 at 149 fails with its text", 2, {}, kQuestStateConditionFailed, 39},
  };
  // One below the minimum of 150. It holds for all five cases, but only quest 2 has a level
  // condition.
  attr_.level = 149;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The inventory is filled before SelectQuest, because the selection is what evaluates the
    // requirements and picks the text.
    neighbours_.items = c.items;
    quests().SelectQuest(c.quest);
    EXPECT_EQ(quests().CurrentState(), c.state);
    EXPECT_EQ(quests().CurrentText(), c.text);
    EXPECT_EQ(quests().Dialog().index, c.text);
  }
  // One clear for each of the five selections, so no choice made in one dialogue is carried to the
  // next.
  EXPECT_EQ(neighbours_.selectionClears, 5);

  // The minimum is inclusive: 150 passes. The offer, text 30, appears although the inventory is
  // empty, so an available quest does not need its items yet.
  attr_.level = 150;
  quests().SelectQuest(2);
  EXPECT_EQ(quests().CurrentState(), 3);
  EXPECT_EQ(quests().CurrentText(), 30) << "the offer";
  EXPECT_EQ(quests().GetCurrentQuestName(), "Veterano");
}

TEST_F(ClassicQuestsTest, KillsCountOnlyTheQuestsMonsterWithEnoughKills) {
  test::QuestRow kills;
  kills.requirements = {Entry(2, 7, 5, {20, 21, 22, 23})};
  Load({{0, kills}});
  States({0x01}, 1, 0x01);
  struct Case {
    const char* name;
    std::array<int32_t, 10> counts;
    bool met;
    int text;
  };
  // The second case keeps the quest's monster 7 in the second pair, so the search has to go
  // through the pairs and must not take the 9 kills of monster 3. Five of five is enough.
  const Case cases[] = {
      {"four of five", {7, 4, -1, -1, -1, -1, -1, -1, -1, -1}, false, 21},
      {"five in another slot", {3, 9, 7, 5, -1, -1, -1, -1, -1, -1}, true, 22},
      {"another monster", {8, 50, -1, -1, -1, -1, -1, -1, -1, -1}, false, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quests().SetKillCounts(c.counts);
    // New kill counts are evaluated by Update on the current quest; no new selection is needed.
    quests().Update();
    EXPECT_EQ(quests().IsRequirementMet(), c.met);
    EXPECT_EQ(quests().CurrentText(), c.text);
  }
}

TEST_F(ClassicQuestsTest, AClassWithoutEntriesStepsBackButNeverBelowQuestZero) {
  test::QuestRow elvesOnly;
  // Only flag 2 is set, so base class 2 alone finds an entry in quest 0.
  elvesOnly.requirements = {Entry(2, 7, 1, {40, 41, 42, 43}, {0, 0, 1, 0, 0, 0, 0, 0})};
  test::QuestRow noEntries;
  Load({{0, elvesOnly}, {1, noEntries}, {2, noEntries}});
  States({0x3F}, 3, 0x01);  // quests 0..2 available for base class 1
  // Quests 2 and 1 have no entries and quest 0 has none for class 1. The search steps 2, 1, 0 and
  // stops there with text 0, where another step would give quest -1.
  quests().SelectQuest(2);
  EXPECT_EQ(quests().CurrentQuest(), 0) << "no entry down to quest 0";
  EXPECT_EQ(quests().CurrentText(), 0);

  States({0x3F}, 3, 0x02);
  quests().SelectQuest(2);
  EXPECT_EQ(quests().CurrentQuest(), 0);
  EXPECT_EQ(quests().CurrentText(), 40) << "the elf's offer of quest 0";

  // Base class 9: the class flags stop at 7.
  States({0x3F}, 3, 0x09);
  // There are eight class flags, so class 9 has none of its own. It has to count as having no
  // entry instead of indexing past the flags.
  quests().SelectQuest(0);
  EXPECT_EQ(quests().CurrentText(), 0);
  EXPECT_FALSE(quests().IsRequirementMet());
}

TEST_F(ClassicQuestsTest, AcceptingChecksTheMoneyAndSendsTheRequestWhenEveryConditionHolds) {
  test::QuestRow paid;
  paid.requirements = {Entry(2, 7, 1, {50, 51, 52, 53})};
  test::QuestConditionRow fee;
  fee.money = 5000;
  fee.text = 58;
  test::QuestConditionRow previous;
  previous.link = 0;
  previous.quest = 4;
  previous.text = 59;
  // The order matters: the fee is tested first, so its text 58 is shown while the money is short,
  // and 59 only once the fee is covered.
  paid.conditions = {fee, previous};
  Load({{5, paid}});
  States({0x00, 0x0E}, 8, 0x01);  // quest 4 completed, quest 5 available

  attr_.gold = 4999;
  quests().SelectQuest(5);
  EXPECT_EQ(quests().CurrentText(), 50) << "the offer is shown without the money test";
  // True means that a condition stopped the request and its text is now shown; false means that
  // the request was sent. The callers must not read it as success.
  EXPECT_TRUE(quests().AcceptCurrentQuest());
  EXPECT_EQ(quests().CurrentText(), 58);
  EXPECT_EQ(quests().MoneyNeeded(), 5000u);
  EXPECT_TRUE(neighbours_.accepted.empty());

  // Exactly the fee is enough, and the quest can be accepted without being selected again.
  attr_.gold = 5000;
  EXPECT_FALSE(quests().AcceptCurrentQuest());
  EXPECT_EQ(neighbours_.accepted, (std::vector<int>{5}));

  // 0x0C = 00 00 11 00 keeps quest 5 available but sets quest 4 to 0. The gold is still 5000, so
  // the fee passes and the second condition is the one that fails.
  quests().SetQuestState(5, 0x0C);  // the byte of quests 4..7: quest 4 no longer completed
  EXPECT_TRUE(quests().AcceptCurrentQuest()) << "quest 4 is no longer completed";
  EXPECT_EQ(quests().CurrentText(), 59);
}

TEST_F(ClassicQuestsTest, TheTableLoadsThroughTheStartupLoaderAndBadFilesLeaveNoEntries) {
  test::QuestRow named;
  // Longer than the 32 characters the record keeps, so the name has to be cut without a terminator
  // in the file.
  named.name = std::string(40, 'q');
  named.requirements = {Entry(2, 7, 1, {1, 2, 3, 4})};
  named.requirementCount = 40;
  named.conditionCount = -3;
  files_.files[kPath] = test::WriteQuestFile({{0, named}}, test::TestXorMask3());
  // The default implementation of the service is used on purpose, so the test covers the way from
  // the startup loader to CSQuest.
  IStartupLoadServices defaults;
  defaults.LoadNeighbourTable(NeighbourTable::kQuests, kPath);
  EXPECT_EQ(quests().Record(0).name, std::string(32, 'q'));
  EXPECT_EQ(quests().Record(0).requirementCount, kQuestRequirementSlots) << "a count past the slots is clamped";
  EXPECT_EQ(quests().Record(0).conditionCount, 0);

  // A single missing byte is enough for the file to be refused; the size has to match in full.
  files_.files[kPath].resize(test::kQuestFileSize - 1);
  EXPECT_FALSE(quests().LoadQuestFile(kPath));
  files_.files.clear();
  EXPECT_FALSE(quests().LoadQuestFile(kPath));
  EXPECT_NE(Log().find("Data\\Local\\Por\\Quest.bmd - Arquivo não encontrado."), std::string::npos);
}

TEST_F(ClassicQuestsTest, TheSampleFoldersQuestIsOfferedToEveryClass) {
  Load(test::SampleQuests());
  // Covers each of the eight class flags.
  for (int base = 0; base < 8; ++base) {
    SCOPED_TRACE(base);
    States({0x03}, 1, base);
    // Quest 0 is selected explicitly because not every class starts there: class 3 begins at quest
    // 4, whatever the states say.
    quests().SelectQuest(0);
    EXPECT_EQ(quests().CurrentState(), 3);
    EXPECT_EQ(quests().GetCurrentQuestName(), "Os lobos do vale");
  }
}

}  // namespace
}  // namespace qx::world
