// The demo server's quest book: the world entry sends the list (opening no
// window) with its one pinned quest and the target rule; the book's action
// answers with a list that opens the window, a selection with the quest's
// detail, a pin toggles, accept and abandon change the state; a quest not in
// the book and a malformed request are ignored with a log line; the quest
// master's talk lists the quests not yet completed as an NPC's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoQuestBook.h"
#include "tools/demo/DemoWorld.h"

namespace qx::demo {
namespace {

std::vector<uint8_t> Action(uint8_t action, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  return {0xF3, test::kQuestActionRequestSub, action, static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
          static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
}

// The pinned byte and state of the list frame's record of the quest, or -1.
int Pinned(const std::vector<uint8_t>& list, int32_t quest) {
  const int count = list[11] | list[12] << 8;
  for (int i = 0; i < count; ++i) {
    const size_t at = 13 + 259 * static_cast<size_t>(i);
    const int32_t id = static_cast<int32_t>(list[at] | list[at + 1] << 8 | list[at + 2] << 16 | list[at + 3] << 24);
    if (id == quest) return list[at + 6];
  }
  return -1;
}

TEST(DemoQuestBookTest, TheEntryListAndTheActionsAnswers) {
  std::vector<std::string> log;
  DemoQuestBook book([&log](const std::string& line) { log.push_back(line); });
  const std::vector<std::vector<uint8_t>> entry = book.EntryFrames();
  ASSERT_EQ(entry.size(), 2u);
  EXPECT_EQ(entry[0][4], 0xC8);
  EXPECT_EQ(entry[0][5], 0) << "the entry's list opens no window";
  EXPECT_EQ(entry[0][11], 3) << "three quests";
  EXPECT_EQ(Pinned(entry[0], kDemoPinnedQuest), 1);
  EXPECT_EQ(entry[1][4], 0xD2);

  struct Case {
    const char* name;
    std::vector<uint8_t> body;
    std::vector<uint8_t> subs;  // the sub-codes answered
  };
  const Case cases[] = {
      {"the book opens the window", Action(0, 0), {0xC8}},
      {"a selection sends the detail", Action(1, kDemoPinnedQuest), {0xD0}},
      {"a pin sends the list and the detail", Action(5, kDemoPinnedQuest), {0xC8, 0xD0}},
      {"leaving an NPC's list", Action(6, 0), {}},
      {"a quest not in the book", Action(1, 999), {}},
      {"too short", {0xF3, test::kQuestActionRequestSub, 1}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(DemoQuestBook::Takes(c.body)) << c.name;
    const std::vector<std::vector<uint8_t>> answers = book.Answer(c.body);
    std::vector<uint8_t> subs;
    for (const std::vector<uint8_t>& frame : answers) subs.push_back(frame[4]);
    EXPECT_EQ(subs, c.subs) << c.name;
  }
  EXPECT_EQ(book.Answer(Action(0, 0)).at(0)[5], 0x01) << "the book's list has the open flag";
  EXPECT_EQ(Pinned(book.Answer(Action(0, 0)).at(0), kDemoPinnedQuest), 0) << "the pin was toggled off";
  EXPECT_EQ(log.size(), 3u) << "leaving the NPC's list, the unknown quest and the short request are logged";
  EXPECT_FALSE(DemoQuestBook::Takes({0xF3, 0xC8}));
}

// A kill of the valley's monster in the join world counts for the pinned
// quest's first objective (one of three at the start) and sends its
// progress, up to three; other monsters and worlds count nothing.
TEST(DemoQuestBookTest, TheValleysMonstersCountForThePinnedQuestsFirstObjective) {
  DemoQuestBook book([](const std::string&) {});
  const struct Case {
    const char* name;
    uint16_t type;
    int world;
    int current;  // the progress sent, 0 for none
  } kills[] = {
      {"a wolf", 2, kJoinWorld, 0},
      {"in another world", kMonsterType, kJoinWorld + 1, 0},
      {"the second", kMonsterType, kJoinWorld, 2},
      {"the third", kMonsterType, kJoinWorld, 3},
      {"a fourth", kMonsterType, kJoinWorld, 0},
  };
  for (const Case& c : kills) {
    const std::vector<std::vector<uint8_t>> sent = book.CountKill(c.type, c.world);
    if (c.current == 0) {
      EXPECT_TRUE(sent.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << c.name;
    EXPECT_EQ(sent[0], test::MakeQuestProgressFrame(kDemoPinnedQuest, 1, 0, c.current, 3)) << c.name;
  }
}

// "Falar com o ferreiro", the pinned quest's second objective, counts the
// first talk to the smith and no other.
TEST(DemoQuestBookTest, ATalkToTheSmithCountsForThePinnedQuestsSecondObjectiveOnce) {
  std::string log;
  DemoQuestBook book([&log](const std::string& line) { log += line + "\n"; });
  EXPECT_EQ(book.CountSmithTalk(),
            (std::vector<std::vector<uint8_t>>{test::MakeQuestProgressFrame(kDemoPinnedQuest, 1, 1, 1, 1)}));
  EXPECT_NE(log.find("quest 301: Falar com o ferreiro 1/1"), std::string::npos) << log;
  EXPECT_TRUE(book.CountSmithTalk().empty()) << "a second talk";
}

TEST(DemoQuestBookTest, TheQuestMastersTalkListsHisOpenQuestsAsAnNpcsList) {
  DemoQuestBook book([](const std::string&) {});
  EXPECT_TRUE(DemoQuestBook::TakesTalk({0x30, static_cast<uint8_t>(kQuestMaster.key >> 8),
                                        static_cast<uint8_t>(kQuestMaster.key & 0xFF)}));
  EXPECT_FALSE(DemoQuestBook::TakesTalk({0x30, static_cast<uint8_t>(kQuestElder.key >> 8),
                                         static_cast<uint8_t>(kQuestElder.key & 0xFF)}));
  book.Answer(Action(3, 302));  // the crypt quest completed
  const std::vector<std::vector<uint8_t>> answers = book.AnswerTalk();
  ASSERT_EQ(answers.size(), 1u);
  const std::vector<uint8_t>& list = answers[0];
  EXPECT_EQ(list[4], 0xC8);
  EXPECT_EQ(list[5], 0x01) << "it opens and selects";
  EXPECT_EQ(list[6], 1) << "an NPC's list";
  EXPECT_EQ(list[7] | list[8] << 8, kQuestMaster.type);
  EXPECT_EQ(list[11], 2) << "the completed quest is not his to offer";
  EXPECT_EQ(Pinned(list, 302), -1);
}

}  // namespace
}  // namespace qx::demo
