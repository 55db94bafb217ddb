// The quest book held from the server's quest answers: the list's append and
// open flags and the selection they choose, the size rules of each answer,
// the objective clamp, the points-quest marks, the target rules kept or
// replaced, the reset at character selection, and the quest actions as they
// leave on the game link; then the HUD's reading of it (tracked quests,
// target monsters, opening the book on a tracked quest).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "app/ClientWindowContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "tools/writers/QuestSystemFrameWriter.h"
#include "ui/NewUISystem.h"
#include "ui/quest/NewUIQuestSystem.h"
#include "ui/quest/QuestHudServices.h"
#include "ui/quest/QuestTexts.h"
#include "ui/quest/QuestSystemState.h"
#include "ui/quest/QuestTargetMarker.h"

namespace qx::ui::quest {
namespace quest_system_state_test {

using test::Bytes;
using test::QuestEntryFields;

// The defaulted comparison lets the tests compare whole vectors of sent actions, so order and
// count are checked too.
struct SentAction {
  uint8_t action;
  int32_t value;
  bool operator==(const SentAction&) const = default;
};

// Feeds built server frames straight to the receive functions and reads back the global quest
// state and the requests captured on the game link. That state is one object shared by the
// process, so it is replaced by a fresh one before and after each test.
class QuestSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    capture_ = std::make_unique<uitest::SentRequestCapture>();
    GetQuestSystemState() = QuestSystemState{};
  }
  void TearDown() override {
    GetQuestSystemState() = QuestSystemState{};
    capture_.reset();
  }
  void Feed(const Bytes& frame) {
    const int size = static_cast<int>(frame.size());
    // The sub-code sits one byte later in frames with a two-byte size: index 3 after 0xC1, index 4
    // otherwise. Codes other than the three named go to the targets handler. The frame must hold
    // at least five bytes, or four with 0xC1, as no length is checked here.
    switch (frame[0] == 0xC1 ? frame[3] : frame[4]) {
      case 0xC8: ReceiveQuestList(frame.data(), size); break;
      case 0xD0: ReceiveQuestDetail(frame.data(), size); break;
      case 0xD1: ReceiveQuestProgress(frame.data(), size); break;
      default: ReceiveQuestTargets(frame.data(), size); break;
    }
  }
  // The quest actions sent since the last call.
  std::vector<SentAction> Actions() {
    std::vector<SentAction> out;
    // Sent returns everything captured so far, and taken_ marks where the last call stopped.
    // Calling Actions and ignoring the result therefore drops what has been sent up to now.
    const std::vector<Bytes> all = capture_->Sent();
    for (size_t i = taken_; i < all.size(); ++i) {
      SentAction sent{};
      EXPECT_TRUE(test::ReadQuestActionRequest(all[i], sent.action, sent.value)) << "a quest action request";
      out.push_back(sent);
    }
    taken_ = all.size();
    return out;
  }
  QuestSystemState& State() { return GetQuestSystemState(); }

  std::unique_ptr<uitest::SentRequestCapture> capture_;
  size_t taken_ = 0;
};

// States as the tests use them: 0 new, 1 active, 2 ready, 3 completed. World 0xFFFF means the
// quest belongs to no world, and category 0 is Main.
QuestEntryFields Quest(int32_t id, uint8_t state, uint16_t world = 0xFFFF, uint8_t category = 0) {
  QuestEntryFields q;
  q.questId = id;
  q.state = state;
  q.world = world;
  q.category = category;
  q.name = "Quest " + std::to_string(id);
  return q;
}

test::QuestDetailFields Detail(int32_t id, const std::string& description = "") {
  test::QuestDetailFields d;
  d.questId = id;
  d.description = description;
  return d;
}

test::QuestRewardFields Reward(uint8_t type, int32_t value1, const std::string& customText = "") {
  test::QuestRewardFields r;
  r.type = type;
  r.value1 = value1;
  r.customText = customText;
  return r;
}

// Quest ids in the order held, duplicates included.
std::vector<int32_t> Ids() {
  std::vector<int32_t> ids;
  for (const QuestEntry& q : GetQuestSystemState().quests) ids.push_back(q.questId);
  return ids;
}

TEST_F(QuestSystemTest, TheListReplacesOrAppendsAndCutsRecordsAtTheEndOfThePacket) {
  // After the quests come the NPC mode, NPC type, quest limit and active count, each checked
  // below.
  Feed(test::MakeQuestListFrame(0, {Quest(1, 1), Quest(2, 1)}, 1, 257, 40, 2));
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(State().npcMode, 1);
  EXPECT_EQ(State().npcType, 257);
  EXPECT_EQ(State().maxQuests, 40);
  EXPECT_EQ(State().activeQuests, 2);

  // Flag 0x02 appends instead of replacing. Ids are not merged, so quest 2 is now held twice.
  Feed(test::MakeQuestListFrame(0x02, {Quest(2, 0), Quest(3, 1)}));
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 2, 3})) << "appended, even with an id already held";
  // Quest 2, state 2, objective 0 at 5 of 5.
  Feed(test::MakeQuestProgressFrame(2, 2, 0, 5, 5));
  EXPECT_EQ(State().quests[1].state, 2) << "progress reaches every entry with the id";
  EXPECT_EQ(State().quests[2].state, 2);

  // The head names 5 records, two are present, and the last loses a byte. Only quest 7 is whole,
  // so only it is kept.
  Bytes cut = test::MakeQuestListFrame(0, {Quest(7, 1), Quest(8, 1)}, 0, 0, 30, 2, 5);
  cut.resize(cut.size() - 1);
  Feed(cut);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{7})) << "a count beyond the bytes keeps what fits";
  Feed(Bytes(12, 0));
  EXPECT_EQ(Ids(), (std::vector<int32_t>{7})) << "a frame shorter than the head is ignored";
  EXPECT_TRUE(Actions().empty()) << "lists without the open flag send nothing";
}

TEST_F(QuestSystemTest, AppendedListsStopAtTheLargestCountTheServerCanName) {
  std::vector<QuestEntryFields> many;
  for (int i = 1; i <= 60; ++i) many.push_back(Quest(i, 1));
  // Six appends offer 360 records in all, and the list must stop exactly at kMaxQuestListEntries.
  for (int round = 0; round < 6; ++round) Feed(test::MakeQuestListFrame(0x02, many));
  EXPECT_EQ(State().quests.size(), kMaxQuestListEntries);
  Feed(test::MakeQuestListFrame(0, {Quest(1, 1)}));
  EXPECT_EQ(State().quests.size(), 1u) << "a fresh list starts over";
}

TEST_F(QuestSystemTest, RecordsAreClampedTerminatedAndMarkPointsQuests) {
  QuestEntryFields q = Quest(9, 1);
  q.objectiveCount = 9;
  // The high bit, 0x80, marks a points quest and the rest is the repeat kind: 0x82 is a weekly
  // quest with points. Sent again as 0x02 below, it stays weekly and loses the mark.
  q.repeatKind = 0x82;
  q.name = std::string(60, 'n');
  q.objectives = {{std::string(40, 'o'), 1, 3}};
  Feed(test::MakeQuestListFrame(0, {q}));
  const QuestEntry& entry = State().quests.at(0);
  EXPECT_EQ(entry.objectiveCount, 5);
  EXPECT_EQ(entry.repeatKind, kRepeatWeekly);
  // Texts too long for their field are cut to leave room for the terminator: 47 of 60 characters
  // for the name, 31 of 40 for an objective.
  EXPECT_EQ(std::string(entry.name.data()), std::string(47, 'n'));
  EXPECT_EQ(std::string(entry.objectiveText[0].data()), std::string(31, 'o'));
  EXPECT_EQ(entry.current[0], 1);
  EXPECT_EQ(entry.required[0], 3);
  EXPECT_TRUE(State().pointsQuests.count(9));

  q.repeatKind = 0x02;
  Feed(test::MakeQuestListFrame(0, {q}));
  EXPECT_FALSE(State().pointsQuests.count(9)) << "a later list unmarks it";
}

TEST_F(QuestSystemTest, TheOpenFlagSelectsTheFirstShownQuestAndAsksForItsDetail) {
  // One starting state and the outcome expected from it. The filter is indexed by category, with 0
  // hiding it, and sent lists the requests that must leave, where action 1 asks for a quest's
  // detail.
  struct Case {
    const char* name;
    uint8_t flags;
    int32_t selectedBefore;
    std::array<uint8_t, 5> filter;
    std::vector<uint16_t> collapsed;
    int32_t selected;
    std::vector<SentAction> sent;
  };
  // Quests: 1 new in world 3, 2 ready in world 3 (daily), 3 active with no world.
  const Case cases[] = {
      {"ready before new", 0x01, 0, {1, 1, 1, 1, 1}, {}, 2, {{1, 2}}},
      {"a held selection stays", 0x01, 3, {1, 1, 1, 1, 1}, {}, 3, {{1, 3}}},
      {"a hidden category moves it on", 0x01, 0, {1, 1, 0, 1, 1}, {}, 1, {{1, 1}}},
      {"a collapsed world moves it to the next", 0x01, 0, {1, 1, 1, 1, 1}, {3}, 3, {{1, 3}}},
      {"nothing shown: no detail asked", 0x01, 0, {0, 0, 0, 0, 0}, {}, 0, {}},
      {"never open", 0x05, 0, {1, 1, 1, 1, 1}, {}, 0, {}},
      {"no open flag", 0x00, 0, {1, 1, 1, 1, 1}, {}, 0, {}},
  };
  for (const Case& c : cases) {
    State() = QuestSystemState{};
    State().selectedQuest = c.selectedBefore;
    State().categoryFilter = c.filter;
    State().collapsedWorlds = c.collapsed;
    // Drops anything sent earlier, so the comparison below sees this case alone.
    Actions();
    Feed(test::MakeQuestListFrame(c.flags, {Quest(1, 0, 3), Quest(2, 2, 3, kQuestDaily), Quest(3, 1)}));
    EXPECT_EQ(State().selectedQuest, c.selected) << c.name;
    EXPECT_EQ(Actions(), c.sent) << c.name;
  }
}

TEST_F(QuestSystemTest, ListRowsGroupByWorldAndOrderByState) {
  Feed(test::MakeQuestListFrame(0, {Quest(1, 0, 3), Quest(2, 1, 0xFFFF), Quest(3, 2, 3), Quest(4, 3, 5),
                                    Quest(5, 1, 6, kQuestDaily), Quest(6, 1, 3, 9)}));
  std::vector<QuestListRow> rows;
  BuildQuestListRows(rows);
  // Pairs of quest index and world, where -1 marks a world's header. Worlds appear in the order
  // their first quest arrived: 3, none, 5, 6. Inside world 3 the ready quest (index 2) precedes
  // the active one (5), and the new one (0) comes last.
  const std::vector<std::pair<int, int>> expected = {{-1, 3}, {2, 3}, {5, 3}, {0, 3}, {-1, 0xFFFF}, {1, 0xFFFF},
                                                     {-1, 5}, {-1, 6}, {4, 6}};
  std::vector<std::pair<int, int>> got;
  for (const QuestListRow& row : rows) got.push_back({row.questIndex, row.world});
  EXPECT_EQ(got, expected) << "category 9 always passes; a completed quest leaves its header alone";

  // Quest 5 is the only one in world 6 and it is Daily, so filtering removes that header too.
  // Collapsing only hides the rows, since the header is what the player clicks to open the world
  // again.
  State().categoryFilter[kQuestDaily] = 0;
  State().collapsedWorlds = {3};
  BuildQuestListRows(rows);
  got.clear();
  for (const QuestListRow& row : rows) got.push_back({row.questIndex, row.world});
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{-1, 3}, {-1, 0xFFFF}, {1, 0xFFFF}, {-1, 5}}))
      << "the Daily-only world loses its header, the collapsed one keeps it";
}

TEST_F(QuestSystemTest, DetailsAreCheckedAgainstTheirLengthsAndKeepTheScrollOfTheSameQuest) {
  test::QuestDetailFields d;
  d.questId = 4;
  d.name = std::string(50, 'd');
  d.requirementText = std::string(70, 'r');
  // The second text is five bytes over the 40 kept for an objective. The name and requirement text
  // above are too long as well and are cut to 47 and 63 characters.
  d.objectives = {{"Lobos", 1, 5}, {std::string(45, 'x'), 0, 1}};
  d.rewards = {Reward(1, 5000), Reward(2, 0, "Espada")};
  d.description = "Desc";
  d.note = "Nota";
  d.alert = "Alerta";
  Feed(test::MakeQuestDetailFrame(d));
  ASSERT_EQ(State().detailValid, 1);
  EXPECT_EQ(State().detailDirty, 1);
  EXPECT_EQ(State().selectedQuest, 4);
  EXPECT_EQ(std::string(State().detail.name.data()), std::string(47, 'd'));
  EXPECT_EQ(std::string(State().detail.requirementText.data()), std::string(63, 'r'));
  ASSERT_EQ(State().objectives.size(), 2u);
  EXPECT_EQ(State().objectives[1].text, std::string(40, 'x')) << "objective texts stop at 40 bytes";
  ASSERT_EQ(State().rewards.size(), 2u);
  EXPECT_EQ(State().rewards[0].value1, 5000);
  EXPECT_EQ(State().rewards[1].customText, "Espada");
  EXPECT_EQ(State().description + State().note + State().alert, "DescNotaAlerta");

  // Set by hand as if the player had scrolled. A repeated detail for quest 4 must refresh the
  // texts without moving the pane.
  State().detailScroll = 3;
  d.description = "Other";
  Feed(test::MakeQuestDetailFrame(d));
  EXPECT_EQ(State().detailScroll, 3) << "the same quest keeps the scroll";
  EXPECT_EQ(State().description, "Other");

  struct Bad {
    const char* name;
    Bytes frame;
  };
  test::QuestDetailFields eleven = d;
  // The refused details carry quest id 5, so accepting one even in part would show against the
  // quest 4 still held.
  eleven.questId = 5;
  eleven.rewards.assign(11, {});
  test::QuestDetailFields six = d;
  six.questId = 5;
  six.objectives.assign(6, {});
  Bytes shortOne = test::MakeQuestDetailFrame(Detail(5, "abc"));
  // The lengths in the head still count the byte that was removed, so the texts no longer fit the
  // frame.
  shortOne.pop_back();
  const Bad bad[] = {{"eleven rewards", test::MakeQuestDetailFrame(eleven)},
                     {"six objectives", test::MakeQuestDetailFrame(six)},
                     {"a byte short of its texts", shortOne},
                     {"shorter than the head", Bytes(135, 0)}};
  for (const Bad& b : bad) {
    Feed(b.frame);
    EXPECT_EQ(State().detail.questId, 4) << b.name;
    EXPECT_EQ(State().description, "Other") << b.name;
  }
  Feed(test::MakeQuestDetailFrame(Detail(6)));
  EXPECT_EQ(State().selectedQuest, 6) << "another quest's detail becomes the selection";
  EXPECT_EQ(State().detailScroll, 0) << "and starts at the top";
}

TEST_F(QuestSystemTest, ProgressUpdatesTheListAndTheShownDetail) {
  Feed(test::MakeQuestListFrame(0, {Quest(4, 1), Quest(5, 1)}));
  test::QuestDetailFields d;
  d.questId = 4;
  d.objectives = {{"Lobos", 1, 5}};
  Feed(test::MakeQuestDetailFrame(d));

  // The arguments are the quest id, its state, the objective's index, then the current and
  // required counts.
  Feed(test::MakeQuestProgressFrame(4, 2, 0, 5, 5));
  EXPECT_EQ(State().quests[0].current[0], 5);
  EXPECT_EQ(State().detail.state, 2);
  EXPECT_EQ(State().objectives[0].current, 5);
  // The detail shows a single objective, so index 3 has no line there and none is added. The state
  // still applies to both, bringing quest 4 back from 2 to 1.
  Feed(test::MakeQuestProgressFrame(4, 1, 3, 7, 9));
  EXPECT_EQ(State().quests[0].current[3], 7) << "an index past the detail's objectives changes the list";
  EXPECT_EQ(State().objectives.size(), 1u);
  Feed(test::MakeQuestProgressFrame(5, 2, 1, 2, 2));
  EXPECT_EQ(State().quests[1].state, 2);
  EXPECT_EQ(State().detail.state, 1) << "another quest leaves the detail alone";
  // Objective indexes run from 0 to 4. An index of 5 discards the message whole, so state 3 is not
  // taken over either.
  Feed(test::MakeQuestProgressFrame(4, 3, 5, 9, 9));
  EXPECT_EQ(State().quests[0].state, 1) << "index 5 is ignored";
  Bytes shortOne = test::MakeQuestProgressFrame(4, 3, 0, 9, 9);
  shortOne.pop_back();
  Feed(shortOne);
  EXPECT_EQ(State().quests[0].state, 1) << "17 bytes are ignored";
}

TEST_F(QuestSystemTest, TargetRulesAreAllOrNothing) {
  using test::QuestTargetRuleFields;
  // A kind 1 rule names one monster type, here in world 3 only. Kind 2 names no type and matches
  // by minimum level; world 0xFFFF lets it count in any world.
  const QuestTargetRuleFields wolf{.monsterType = 12, .world = 3, .minLevel = 0, .kind = 1};
  const QuestTargetRuleFields strong{.monsterType = 0xFFFF, .world = 0xFFFF, .minLevel = 80, .kind = 2};
  Feed(test::MakeQuestTargetsFrame({wolf, strong}));
  ASSERT_EQ(State().targetRules.size(), 2u);

  struct Case {
    const char* name;
    Bytes frame;
  };
  Bytes badSize = test::MakeQuestTargetsFrame({wolf});
  // One rule needs 7 + 8 = 15 bytes, and this frame has 16.
  badSize.push_back(0);
  Bytes c1 = test::MakeQuestTargetsFrame({wolf});
  c1[0] = 0xC1;
  // In the first case the wolf rule ahead of the bad one is valid. Keeping the old two rules shows
  // that a frame is checked completely before anything is replaced.
  const Case kept[] = {
      {"kind 3", test::MakeQuestTargetsFrame({wolf, {.kind = 3}})},
      {"reserved byte set", test::MakeQuestTargetsFrame({{.monsterType = 5, .minLevel = 0, .kind = 1, .reserved = 1}})},
      {"kind 1 without a type", test::MakeQuestTargetsFrame({{.monsterType = 0xFFFF, .kind = 1}})},
      {"kind 1 with a level", test::MakeQuestTargetsFrame({{.monsterType = 5, .minLevel = 3, .kind = 1}})},
      {"kind 2 with a type", test::MakeQuestTargetsFrame({{.monsterType = 5, .kind = 2}})},
      {"size not 7 + 8 x count", badSize},
      {"not C2", c1},
      {"more than 1000 rules", test::MakeQuestTargetsFrame(std::vector<QuestTargetRuleFields>(1001, strong))},
  };
  for (const Case& c : kept) {
    Feed(c.frame);
    EXPECT_EQ(State().targetRules.size(), 2u) << c.name;
  }

  // The arguments are monster type, level and world. Level 1 is far below 80, so this match can
  // only come from the type rule.
  EXPECT_TRUE(IsQuestTargetMonster(12, 1, 3));
  EXPECT_FALSE(IsQuestTargetMonster(12, 1, 4)) << "the type rule is of world 3";
  EXPECT_TRUE(IsQuestTargetMonster(40, 80, 7)) << "level 80 counts everywhere";
  EXPECT_FALSE(IsQuestTargetMonster(40, 79, 7));
  // Type and world fit the wolf rule, so it is the negative level alone that rules the monster
  // out.
  EXPECT_FALSE(IsQuestTargetMonster(12, -1, 3)) << "a negative level";
  EXPECT_FALSE(IsQuestTargetMonster(40, 90, 0xFFFF)) << "world 0xFFFF";

  // An empty table is a valid frame, unlike the refused ones, and so it replaces the rules.
  Feed(test::MakeQuestTargetsFrame({}));
  EXPECT_TRUE(State().targetRules.empty()) << "a count of 0 empties the table";
}

TEST_F(QuestSystemTest, TheResetKeepsOnlyThePointsMarks) {
  QuestEntryFields points = Quest(9, 1);
  // The 0x80 bit marks quest 9 as a points quest, the one thing that must outlive the reset.
  points.repeatKind = 0x81;
  Feed(test::MakeQuestListFrame(0, {points}, 1, 4, 50));
  Feed(test::MakeQuestDetailFrame(Detail(9)));
  Feed(test::MakeQuestTargetsFrame({{.kind = 2}}));
  // The list, detail, rules, filter and collapsed worlds are all moved off their defaults first,
  // so each check after the reset proves a change back.
  State().categoryFilter[1] = 0;
  State().collapsedWorlds = {3};
  ResetQuestSystem();
  EXPECT_TRUE(State().quests.empty());
  EXPECT_EQ(State().detailValid, 0);
  EXPECT_EQ(State().selectedQuest, 0);
  EXPECT_TRUE(State().targetRules.empty());
  EXPECT_EQ(State().categoryFilter[1], 1);
  EXPECT_TRUE(State().collapsedWorlds.empty());
  EXPECT_EQ(State().maxQuests, 30);
  EXPECT_EQ(State().npcMode, 0);
  EXPECT_TRUE(State().pointsQuests.count(9)) << "the points marks remain";
}

TEST_F(QuestSystemTest, EveryActionLeavesAsTheNineByteRequest) {
  // Actions 0 and 6 are sent with value 0. The others use 0x01020304, whose four bytes all differ,
  // so a wrong byte order would show when the request is read back.
  for (uint8_t action = 0; action <= 6; ++action) SendQuestAction(action, action == 0 || action == 6 ? 0 : 0x01020304);
  const std::vector<Bytes> bodies = capture_->Sent();
  ASSERT_EQ(bodies.size(), 7u);
  // The captured bodies lack the first two bytes of the frame, which the sum adds back: 7 + 2 = 9.
  for (const Bytes& body : bodies) EXPECT_EQ(body.size() + 2, 9u) << "framing byte and size, then seven bytes";
  EXPECT_EQ(Actions(), (std::vector<SentAction>{{0, 0}, {1, 0x01020304}, {2, 0x01020304}, {3, 0x01020304},
                                                 {4, 0x01020304}, {5, 0x01020304}, {6, 0}}));
}

TEST_F(QuestSystemTest, TrackedQuestsArePinnedActiveOrReadyOfTheWorld) {
  QuestEntryFields a = Quest(1, 1, 3);
  a.pinned = 1;
  // The first objective is finished at 2 of 2, so the tracker counts 1 finished and shows the next
  // open one, 4 of 10.
  a.objectives = {{"um", 2, 2}, {"dois", 4, 10}, {"tres", 0, 1}};
  QuestEntryFields b = Quest(2, 2, 0xFFFF, 7);
  b.pinned = 1;
  b.objectives = {{"x", 0, 9}};
  QuestEntryFields c = Quest(3, 1, 4);
  c.pinned = 1;
  QuestEntryFields newPinned = Quest(4, 0);
  newPinned.pinned = 1;
  QuestEntryFields donePinned = Quest(5, 3);
  donePinned.pinned = 1;
  const QuestEntryFields unpinned = Quest(6, 1);
  Feed(test::MakeQuestListFrame(0, {a, b, c, newPinned, donePinned, unpinned}));

  QuestTrackerEntry entries[5];
  // The last argument is the world. World 3 takes quest 1 and quest 2, which has no world, and
  // leaves out quest 3 of world 4. With -1 the world is not compared, giving three. Quests 4, 5
  // and 6 drop out as new, completed and unpinned.
  ASSERT_EQ(GetTrackedQuests(entries, 5, 3), 2) << "world 3 and no world";
  EXPECT_EQ(entries[0].questId, 1);
  EXPECT_EQ(entries[0].finishedObjectives, 1);
  EXPECT_EQ(entries[0].nextCurrent, 4);
  EXPECT_EQ(entries[0].nextRequired, 10);
  EXPECT_EQ(entries[0].ready, 0);
  EXPECT_EQ(entries[1].questId, 2);
  EXPECT_EQ(entries[1].ready, 1) << "state 2 is ready whatever its counts";
  EXPECT_EQ(entries[1].category, 0) << "category 7 reads as Main";
  EXPECT_EQ(GetTrackedQuests(entries, 5, -1), 3) << "every world";
  EXPECT_EQ(GetTrackedQuests(entries, 1, -1), 1) << "at most the count asked";
  EXPECT_TRUE(HasReadyQuest());

  // Quest 3 is active with no objectives, so the tracker entry counts as ready. HasReadyQuest goes
  // by the quest's own state, still 1, and says no.
  Feed(test::MakeQuestListFrame(0, {c}));
  ASSERT_EQ(GetTrackedQuests(entries, 5, -1), 1);
  EXPECT_EQ(entries[0].ready, 1) << "no objectives: ready";
  EXPECT_FALSE(HasReadyQuest());
}

TEST(QuestTargetMarkerTest, ATriangleOfEighteenStripsScaledByTheWindowWidth) {
  // The scale is the width over 1600, held between 0.75 and 1.6: 1280 gives 0.8, 3840 would give
  // 2.4 and 800 would give 0.5.
  EXPECT_FLOAT_EQ(QuestTargetMarkerScale(1280), 0.8f);
  EXPECT_FLOAT_EQ(QuestTargetMarkerScale(3840), 1.6f);
  EXPECT_FLOAT_EQ(QuestTargetMarkerScale(800), 0.75f);

  kittest::RecordingDrawLayer layer;
  SetKitDrawLayer(&layer);
  const unsigned keptWidth = client::WindowPixelWidth;
  // A width of 1600 gives scale 1, so the sizes checked below are the marker's unscaled ones.
  client::WindowPixelWidth = 1600;
  RenderQuestTargetMarker(300, 200);
  // The width and the draw layer are put back before the first ASSERT, which could return early
  // and leave later tests with a dead layer pointer.
  client::WindowPixelWidth = keptWidth;
  SetKitDrawLayer(nullptr);

  const std::vector<kittest::DrawCall> rects = layer.OfKind("rect");
  // Each strip draws an outline, a left half and a right half, and one rectangle for the top edge
  // follows: 18 x 3 + 1 = 55.
  ASSERT_EQ(rects.size(), 18u * 3 + 1);
  EXPECT_FALSE(rects[0].scaled) << "window pixels";
  EXPECT_FLOAT_EQ(rects[0].x, 300 - 10 - 1) << "the widest outline";
  EXPECT_FLOAT_EQ(rects[0].y, 200 - 34);
  EXPECT_FLOAT_EQ(rects[0].w, 22);
  EXPECT_FLOAT_EQ(rects[1].w, 10) << "the left half";
  EXPECT_FLOAT_EQ(rects[2].x, 300) << "the right half starts at the centre";
  // Index 51 is 17 x 3, the outline of the last strip. Strips are one pixel high, so it lies 17
  // below the first, and its half width has shrunk to 10/18 plus the outline.
  EXPECT_FLOAT_EQ(rects[51].y, 200 - 34 + 17) << "the last strip";
  EXPECT_NEAR(rects[51].w, 2 * 10.0f / 18.0f + 2, 1e-4);
  EXPECT_FLOAT_EQ(rects.back().w, 18) << "the top edge";
  EXPECT_EQ(layer.calls.front().kind, "alphatest");
  const kittest::DrawCall& last = layer.calls.back();
  EXPECT_EQ(last.kind, "setcolor");
  EXPECT_EQ(last.r + last.g + last.b + last.a, 4.0f) << "white again at the end";
}

// With the window system: the list's open flag opens window 127, and a
// tracked quest's click asks for the book or, with the window open, for the detail.
class QuestWindowSystemTest : public QuestSystemTest {
 protected:
  void SetUp() override {
    // The base comes first so the request capture is in place before the window system can send
    // anything.
    QuestSystemTest::SetUp();
    folder_ = std::make_unique<test::TempGameFolder>();
    ClientLogOpen(folder_->PathOf("QxError.log").c_str());
    CNewUISystem::Destroy();
    // The window's maker is registered before the main scene interface is loaded, so that loading
    // can create window 127. Destroy beforehand removes a system left by another test.
    RegisterQuestSystemWindow();
    CNewUISystem::Create();
    ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
    // Drops whatever loading the interface sent, so each test starts with no pending actions.
    Actions();
  }
  void TearDown() override {
    // Undone in reverse: the windows go before their maker, the log is closed before its folder is
    // removed, and the base releases the capture last.
    CNewUISystem::Destroy();
    SetWindowMaker(kQuestSystemWindowId, nullptr);
    ClientLogClose();
    folder_.reset();
    QuestSystemTest::TearDown();
  }
  std::unique_ptr<test::TempGameFolder> folder_;
};

TEST_F(QuestWindowSystemTest, ATrackedQuestsClickOpensTheBookOnIt) {
  CNewUISystem& system = *CNewUISystem::GetInstance();
  QuestEntryFields pinned = Quest(8, 1);
  pinned.pinned = 1;
  Feed(test::MakeQuestListFrame(0, {Quest(7, 2), pinned}));
  QuestSystemTrackerSource source;
  const std::vector<hud::TrackedQuest> tracked = source.GetTrackedQuests(5, -1);
  ASSERT_FALSE(tracked.empty());
  EXPECT_EQ(tracked[0].id, 8);
  EXPECT_EQ(tracked[0].name, "Quest 8");

  // Two steps: with the window closed, only action 0 is sent and the quest is remembered. The
  // server's answer with the open flag then opens the window and asks for the detail.
  source.SelectQuest(8);
  EXPECT_EQ(Actions(), (std::vector<SentAction>{{0, 0}})) << "the window is closed: the book is asked for";
  EXPECT_FALSE(system.IsVisible(kQuestSystemWindowId));
  // Quest 7 is ready and would be chosen if nothing were selected, so ending on quest 8 shows that
  // the tracked choice was held.
  Feed(test::MakeQuestListFrame(0x01, {Quest(7, 2), pinned}));
  EXPECT_EQ(State().selectedQuest, 8) << "the list keeps the tracked quest selected";
  EXPECT_EQ(Actions(), (std::vector<SentAction>{{1, 8}}));
  EXPECT_TRUE(system.IsVisible(kQuestSystemWindowId));

  source.SelectQuest(7);
  EXPECT_EQ(Actions(), (std::vector<SentAction>{{1, 7}})) << "with the window open the detail is asked for";
  // A negative id stands for a classic quest, which this source leaves alone.
  source.SelectQuest(-1);
  EXPECT_TRUE(Actions().empty()) << "a classic quest has no quest book";
  EXPECT_EQ(source.GetQuestCategoryLabel(3, kRepeatRepeatable), GetQuestTag(3, kRepeatRepeatable));
  EXPECT_EQ(source.GetQuestCategoryColor(4).g, 105) << "the quest system's guild colour";
}

TEST_F(QuestWindowSystemTest, AnNpcListOpensTheQuestWindowOnlyWhenTheDialogDoesNot) {
  CNewUISystem& system = *CNewUISystem::GetInstance();
  QuestEntryFields done = Quest(7, 3);
  // An opener returning true means the NPC dialog has taken the list, so neither the window nor a
  // detail request may follow.
  SetQuestNpcDialogOpener([] { return true; });
  Feed(test::MakeQuestListFrame(0x01, {Quest(6, 1), done}, 1, 246));
  EXPECT_FALSE(system.IsVisible(kQuestSystemWindowId)) << "the dialog opened instead";
  EXPECT_TRUE(Actions().empty()) << "the dialog asks for the detail once a quest is chosen";
  // A list whose quests are all completed leaves the dialog closed.
  SetQuestNpcDialogOpener([] { return false; });
  // The opener declines, and the quest window opens in its place even though its one quest is
  // completed.
  Feed(test::MakeQuestListFrame(0x01, {done}, 1, 246));
  EXPECT_TRUE(system.IsVisible(kQuestSystemWindowId));
  EXPECT_EQ(State().npcMode, 1);
  // The opener is held outside the fixture, so it is cleared here for the next test.
  SetQuestNpcDialogOpener(nullptr);
}

}  // namespace quest_system_state_test
}  // namespace qx::ui::quest
