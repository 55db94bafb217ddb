// Quest and pet answers through the real dispatcher: the classic quest table
// and its bounds, rewards on characters, the quest-system sub-codes with
// their counted lists cut to the frame, the NPC dialogue and the pets.
#include "answers/QuestPetAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/requests/QuestPetRequests.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "text/GlobalText.h"
#include "tools/demo/DemoPetStatus.h"
#include "tools/writers/PeerFrames.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/pets/PetStatus.h"

namespace qx::network {
namespace quest_pet_answers_test {

using test::Bytes;
using testing::RemoveRequestFilter;

// Stands in for the windows, quest manager and pet systems that the quest and pet answers call.
// Calls with short arguments become text lines in calls, entry lists go to lists with a tag for
// the setter that received them, and quest details are kept whole. The tests compare these vectors
// exactly, so the wording, the number of calls and their order within each vector are all part of
// what is checked.
class RecordingQuestPet : public IQuestPetServices {
 public:
  // One id stands for the whole window state, so at most one window can appear open at a time; the
  // default of -1 stands for none.
  bool IsWindowVisible(int id) override { return id == visibleWindow; }
  void SetNpcQuestList(const std::vector<uint32_t>& e) override { lists.push_back({"npc", e}); }
  void SetAnswerList(const std::vector<uint32_t>& e) override { lists.push_back({"answers", e}); }
  void SetCurrentQuestList(const std::vector<uint32_t>& e) override { lists.push_back({"current", e}); }
  void SetQuestState(uint32_t entry) override { calls.push_back("state " + std::to_string(entry)); }
  void StoreQuestDetail(const QuestDetail& d) override { details.push_back(d); }
  void SetQuestFlag(uint32_t entry, int flag) override {
    calls.push_back("flag " + std::to_string(entry) + " " + std::to_string(flag));
  }
  void RemoveQuestEntry(uint32_t entry) override { calls.push_back("remove " + std::to_string(entry)); }
  void RefreshQuestInfoWindow() override { calls.push_back("refresh info"); }
  void EnableQuestProgressButton() override { calls.push_back("button"); }
  void SetDialogueNpc(int type) override { calls.push_back("npc " + std::to_string(type)); }
  void SetDialogueNpcValue(uint32_t value) override { calls.push_back("npc value " + std::to_string(value)); }
  void RefreshMasterSkillTree() override { calls.push_back("master tree"); }
  // The character is dropped from the line, so a test cannot tell from it whose pet was commanded.
  // PetAttack below does record its owner's key.
  void PetCommand(world::CHARACTER&, int key, int command) override {
    calls.push_back("pet command " + std::to_string(key) + " " + std::to_string(command));
  }
  void PetAttack(world::CHARACTER& owner, int key, int kind) override {
    calls.push_back("pet attack " + std::to_string(owner.Key) + " " + std::to_string(key) + " " +
                    std::to_string(kind));
  }
  // Just the kind is kept. Tests that care about the record's contents read the hero's pet records
  // or the pet window's copy.
  void SetDarkSpiritInformation(const PetInformation&, int kind) override {
    calls.push_back("spirit " + std::to_string(kind));
  }
  void SetHeroMountState(int state) override { calls.push_back("mount " + std::to_string(state)); }
  void SetDarkHorseInformation(int slot, const PetInformation&) override {
    calls.push_back("horse " + std::to_string(slot));
  }
  void RecalculateHero() override { calls.push_back("recalculate"); }

  // The tag keeps the three list setters in one sequence, so a test sees the order across them.
  // The defaulted comparison lets whole vectors of lists be checked at once.
  struct List {
    std::string what;
    std::vector<uint32_t> entries;
    bool operator==(const List&) const = default;
  };
  int visibleWindow = -1;
  std::vector<std::string> calls;
  std::vector<List> lists;
  std::vector<QuestDetail> details;
};

class QuestPetAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  // The base fixture goes first, then the global pointers are aimed at this fixture's members.
  // Quest state and chat log are process-wide, so they are reset here to keep one test's leftovers
  // out of the next.
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    SetQuestPetServices(&services_);
    keptHero_ = world::Hero;
    // Character slot 0 serves as the hero. Initialize must come before Live and Key are set, since
    // it resets the record.
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    world::Hero->Object.Live = 1;
    // Key 7 is what the tests put in frames to address the hero, as the bytes 0x80 0x07 in the
    // reward cases.
    world::Hero->Key = 7;
    assets::CharacterAttr = &attributes_;
    GetClassicQuestState() = ClassicQuestState{};
    ui::GetChatLogWindow()->Clear();
    // The messages are replaced by their own numbers, so a chat line such as "t2816" shows which
    // text was chosen without depending on a language file.
    for (int n : {2816, 374, 375}) text::SetGlobalText(n, "t" + std::to_string(n));
  }
  // Undoes SetUp while the members still exist: the globals point at services_ and attributes_,
  // which are destroyed with the fixture. The hero is reset before the old pointer returns,
  // because afterwards world::Hero no longer names slot 0.
  void TearDown() override {
    ui::GetChatLogWindow()->Clear();
    // Slot 3 is the second character of the reward and pet attack tests. Resetting it here stops a
    // live character with a known key from being found by a later test.
    world::GetCharacter(3)->Initialize();
    world::Hero->Initialize();
    world::Hero = keptHero_;
    assets::CharacterAttr = nullptr;
    SetQuestPetServices(nullptr);
    LoginFlowAnswerTest::TearDown();
  }
  // Hands over the recorded world lines and empties the recorder, so each check sees what happened
  // since the previous call. Calling it without using the result discards lines that a step is not
  // interested in.
  std::vector<std::string> TakeWorld() {
    std::vector<std::string> out = world_.lines;
    world_.lines.clear();
    world_.spawns.clear();
    return out;
  }
  static Bytes Frame(uint8_t head, const Bytes& data) { return test::MakeC1Frame(head, data); }
  // Appends the value low byte first: 0x00110002 becomes 02 00 11 00.
  static void PutU32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }

  RecordingQuestPet services_;
  test::RecordingWorldPopulation world_;
  assets::CharacterAttribute attributes_;
  world::CHARACTER* keptHero_ = nullptr;
};

// Each quest takes two bits, lowest first, so 0x2A gives quests 0 to 2 state 2 and quest 3 state
// 0. The current quest is the first one not in state 2: 3 for that byte, or the count itself when
// all are done, as in AllDoneBase1. With a count of 0 the result depends on the class: 0 for base
// 0, but 4 for bases 3 and 6.
TEST_F(QuestPetAnswersTest, TheQuestTableStaysInsideItsFiftyBytesAndPicksTheCurrentQuest) {
  struct Case {
    const char* name;
    uint8_t heroClass;
    Bytes data;  // byte 3 on
    int current;
    bool quest3Done;
    int copied;  // table bytes that are non-zero afterwards
  };
  // 240 quests would need 61 bytes: the table takes 50 (quest 0 is open, state 1).
  Bytes beyondTable(61, 0x55);
  beyondTable[0] = 240;
  // A count n covers n / 4 + 1 bytes: count 0 takes one, so 0x0B is ignored, and count 4 takes
  // two. CountBeyondFrame asks for 51 bytes but has two in its frame, which gives eight finished
  // quests and makes quest 8 current.
  const Case cases[] = {
      {"NoQuestsBase0", 0x00, {0, 0x0A, 0x0B}, 0, false, 1},
      {"NoQuestsBase3", 0x03, {0}, 4, false, 0},
      {"NoQuestsBase6Evolved", 0x26, {0}, 4, false, 0},
      {"AllDoneBase1", 0x01, {4, 0xAA, 0xAA}, 4, true, 2},
      {"Quest3SkippedBase0", 0x00, {5, 0xAA, 0x00}, 4, true, 1},
      {"Quest3OpenBase1", 0x01, {5, 0x2A, 0x00}, 3, false, 1},
      {"Quest3State3", 0x01, {4, 0xEA}, 3, false, 1},
      {"FirstOpenQuest", 0x01, {8, 0x0A}, 2, false, 1},
      {"CountBeyondTable", 0x00, beyondTable, 0, false, 50},
      {"CountBeyondFrame", 0x00, {200, 0xAA, 0xAA}, 8, true, 2},
  };
  for (const Case& c : cases) {
    world::Hero->Class = c.heroClass;
    // A non-zero fill proves that the answer clears the rest of the table: any byte left at 0x77
    // would raise the count of non-zero bytes below.
    GetClassicQuestState().table.fill(0x77);
    EXPECT_EQ(Dispatch(Frame(0xA0, c.data)), 1) << c.name;
    const ClassicQuestState& state = GetClassicQuestState();
    EXPECT_EQ(state.current, c.current) << c.name;
    // The table answer sets the highest quest outright, even downwards: it drops from 4 to 3
    // between Quest3SkippedBase0 and Quest3OpenBase1. The 0xA1 answer in the next test can raise
    // it but does not lower it.
    EXPECT_EQ(state.highest, c.current) << c.name;
    EXPECT_EQ(state.heroQuest3Done, c.quest3Done) << c.name;
    int nonZero = 0;
    for (uint8_t b : state.table) nonZero += b != 0 ? 1 : 0;
    EXPECT_EQ(nonZero, c.copied) << c.name;
  }
}

TEST_F(QuestPetAnswersTest, GroupStatesRaiseTheHighestAndOpenTheQuestWindow) {
  // Starting at 6 lets the first answer raise the value to 9 and the later answer for quest 2 show
  // that it stays there.
  GetClassicQuestState().highest = 6;
  EXPECT_EQ(Dispatch(Frame(0xA1, {9, 0x80})), 1);
  EXPECT_EQ(GetClassicQuestState().current, 9);
  EXPECT_EQ(GetClassicQuestState().highest, 9);
  // The state byte covers a group of four quests. Quest 9 lies in byte 2, which holds quests 8 to
  // 11, and the top two bits of 0x80 give quest 11 the state 2.
  EXPECT_EQ(GetClassicQuestState().StateOf(11), 2);
  EXPECT_EQ(TakeWorld(), (std::vector<std::string>{"hide all", "show 5"}));
  // Quest 2 shares byte 0 with quest 3, so 0x80 marks quest 3 as done although the answer names
  // quest 2.
  Dispatch(Frame(0xA1, {2, 0x80}));
  EXPECT_EQ(GetClassicQuestState().highest, 9);
  EXPECT_TRUE(GetClassicQuestState().heroQuest3Done);
  TakeWorld();
  // A result other than 0 opens nothing; 0 applies byte 5.
  Dispatch(Frame(0xA2, {3, 1, 0x00}));
  EXPECT_TRUE(TakeWorld().empty());
  Dispatch(Frame(0xA2, {3, 0, 0x00}));
  EXPECT_FALSE(GetClassicQuestState().heroQuest3Done);
  EXPECT_EQ(TakeWorld(), (std::vector<std::string>{"hide all", "show 5"}));
  // An index whose byte lies past the table writes no state.
  const auto before = GetClassicQuestState().table;
  // Index 200 falls in byte 200 / 4 = 50, one past the last byte of the table. The current quest
  // still takes the number, as the check below shows.
  Dispatch(Frame(0xA1, {200, 0xFF}));
  EXPECT_EQ(GetClassicQuestState().table, before);
  EXPECT_EQ(GetClassicQuestState().current, 200);
}

// Covers which character a reward reaches and what it changes. Kind 200 adds its value to the free
// points when the target is the hero and just shows effects on others; kind 201 changes the class,
// here from 0x00 to 0x10 for value 0x08. An unknown key, an unknown kind or a class value that
// brings no new stage leaves no effect or sound.
TEST_F(QuestPetAnswersTest, RewardsShowOnTheCharacterByKind) {
  world::CHARACTER& other = *world::GetCharacter(3);
  other.Initialize();
  other.Object.Live = 1;
  other.Key = 0x0102;
  struct Case {
    const char* name;
    int key;
    uint8_t kind, value;
    uint8_t classBefore;
    uint8_t classAfter;
    int statPoints;
    std::vector<std::string> world;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"StatsHero", 7, 200, 5, 0x00, 0x00, 5, {"joint 32131/2", "effect 32141/0", "sound 102"}, {}},
      {"StatsOtherNoPoints", 0x0102, 200, 5, 0x00, 0x00, 0, {"joint 32131/2", "effect 32141/0", "sound 102"}, {}},
      {"ClassStage2", 7, 201, 0x08, 0x00, 0x10, 0, {"effect 32141/0", "sound 102"}, {}},
      {"ClassWrongStage", 7, 201, 0x00, 0x00, 0x00, 0, {}, {}},
      {"Plain203", 0x0102, 203, 0, 0x00, 0x00, 0, {"effect 32141/0", "sound 102"}, {}},
      {"MissingKey", 0x0555, 200, 5, 0x00, 0x00, 0, {}, {}},
      {"UnknownKind", 7, 199, 5, 0x00, 0x00, 0, {}, {}},
  };
  for (const Case& c : cases) {
    world::CHARACTER& target = c.key == 7 ? *world::Hero : other;
    target.Class = c.classBefore;
    // The points would add up from case to case without this reset.
    attributes_.level_up_point = 0;
    services_.calls.clear();
    // The key is sent high byte first with the top bit of that byte set, so 0x0102 travels as 81
    // 02. The cases pass because the receiver strips that bit before it looks for the character.
    Bytes data{static_cast<uint8_t>(c.key >> 8 | 0x80), static_cast<uint8_t>(c.key), c.kind, c.value};
    Dispatch(Frame(0xA3, data));
    std::vector<std::string> world = TakeWorld();
    // The fifteen joints of kind 200 count as one line here.
    world.erase(std::unique(world.begin(), world.end()), world.end());
    EXPECT_EQ(world, c.world) << c.name;
    EXPECT_EQ(target.Class, c.classAfter) << c.name;
    EXPECT_EQ(attributes_.level_up_point, c.statPoints) << c.name;
  }
}

TEST_F(QuestPetAnswersTest, TheQuestSystemSubCodesReachTheQuestManager) {
  // Builds a counted list frame. countAt is an offset in the whole frame, whose first three bytes
  // precede data, hence the + 3 in the padding loop. The declared count is independent of the
  // entries, so a test can claim more than it sends.
  auto withEntries = [&](uint8_t sub, int countAt, int declared, const std::vector<uint32_t>& entries) {
    Bytes data{sub};
    while (static_cast<int>(data.size()) + 3 < countAt) data.push_back(0);
    // Offset 6 goes with a two-byte count and entries from byte 8, offset 4 with a one-byte count
    // and entries from byte 5.
    if (countAt == 6) {
      data.push_back(static_cast<uint8_t>(declared));
      data.push_back(static_cast<uint8_t>(declared >> 8));
    } else {
      data.push_back(static_cast<uint8_t>(declared));
    }
    for (uint32_t e : entries) PutU32(data, e);
    return Frame(0xF6, data);
  };
  Dispatch(withEntries(0x03, 6, 2, {0x00010000, 0x00020001}));
  Dispatch(withEntries(0x1A, 4, 3, {0x00050002, 0x00060003, 0x00070004}));
  // Counts larger than the frame holds are cut to the entries in it.
  Dispatch(withEntries(0x1A, 4, 200, {0x00080000}));
  Dispatch(withEntries(0x03, 6, 0xFFFF, {}));
  // 0x0A only while the dialogue window is visible.
  Dispatch(withEntries(0x0A, 6, 1, {0x00090000}));
  services_.visibleWindow = kNpcDialogueWindow;
  Dispatch(withEntries(0x0A, 6, 1, {0x00090000}));
  // Five lists from six frames: the first 0x0A found no visible dialogue window and was dropped. A
  // count of 0xFFFF with no entries still delivers an empty list.
  EXPECT_EQ(services_.lists,
            (std::vector<RecordingQuestPet::List>{{"npc", {0x00010000, 0x00020001}},
                                                  {"current", {0x00050002, 0x00060003, 0x00070004}},
                                                  {"current", {0x00080000}},
                                                  {"npc", {}},
                                                  {"answers", {0x00090000}}}));
  // Two frames declared more entries than they held, 200 against 1 and 0xFFFF against 0, and each
  // is expected to leave a log line.
  EXPECT_GE(LogCount("ReceiveQuestSystem"), 2) << Log();
}

TEST_F(QuestPetAnswersTest, QuestResultsAndTheListRefresh) {
  Bytes result{0x0D};
  // The entry 0x00030001 is 3 * 65536 + 1 = 196609, the number in the expected lines.
  PutU32(result, 0x00030001);
  struct Case {
    uint8_t result;
    int visible;
    std::vector<std::string> calls;
    std::vector<std::string> world;
    std::vector<std::string> chat;
  };
  const Case cases[] = {
      {1, kQuestProgressWindowB, {"flag 196609 0", "remove 196609"}, {"hide 69"}, {}},
      {2, -1, {"button"}, {}, {"t2816"}},
      {3, -1, {"button"}, {}, {"t375", "t374"}},
      {4, -1, {}, {}, {}},
  };
  for (const Case& c : cases) {
    services_.calls.clear();
    services_.visibleWindow = c.visible;
    // The chat log keeps its lines across dispatches, so without this each case would also see the
    // messages of the one before.
    ui::GetChatLogWindow()->Clear();
    Bytes data = result;
    data.push_back(c.result);
    Dispatch(Frame(0xF6, data));
    EXPECT_EQ(services_.calls, c.calls) << int{c.result};
    EXPECT_EQ(TakeWorld(), c.world) << int{c.result};
    std::vector<std::string> chat;
    for (const ui::ChatLogLine& line : ui::GetChatLogWindow()->Lines()) {
      chat.push_back(line.text);
      EXPECT_EQ(line.type, ui::TYPE_ERROR_MESSAGE);
    }
    EXPECT_EQ(chat, c.chat) << int{c.result};
  }
  // Empties the sent queue first, so that the comparison below holds just the two requests caused
  // by sub-code 0x20.
  TakeSentFrames();
  services_.lists.clear();
  Dispatch(Frame(0xF6, {0x20}));
  EXPECT_EQ(services_.lists, (std::vector<RecordingQuestPet::List>{{"npc", {}}}));
  std::vector<Bytes> sent;
  // Requests leave filtered, so the filter is taken off before the bodies can be compared with
  // plain bytes. The order is checked too: the quest list is requested before the state list.
  for (const test::PeerFrame& frame : TakeSentFrames()) sent.push_back(RemoveRequestFilter(frame.body, 3));
  EXPECT_EQ(sent, (std::vector<Bytes>{{kQuestSystemHead, kSubQuestList}, {kQuestSystemHead, kSubQuestStateList}}));
}

// The record has an 11-byte head, then room for five requirements whatever their count, then the
// rewards. With one requirement declared, the rewards therefore still start 120 bytes into the
// entries, at 120, 142 and 164.
TEST_F(QuestPetAnswersTest, TheQuestDetailRecordSortsRandomRewardsLastAndStaysInTheFrame) {
  Bytes data{0x0C};
  PutU32(data, 0x00110002);
  data.push_back(1);  // requirements
  data.push_back(3);  // rewards
  data.push_back(1);  // the random pick
  // Five 24-byte requirements, then 22-byte rewards.
  Bytes entries(5 * 24 + 3 * 22, 0);
  // Writes the part both entry types share: kind in four bytes, index in two, value in four, all
  // low byte first. What follows at offset 10 differs: the current amount for a requirement, item
  // bytes for a reward.
  auto putEntry = [&](size_t at, uint32_t kind, uint16_t index, uint32_t value) {
    for (int i = 0; i < 4; ++i) entries[at + static_cast<size_t>(i)] = static_cast<uint8_t>(kind >> (8 * i));
    entries[at + 4] = static_cast<uint8_t>(index);
    entries[at + 5] = static_cast<uint8_t>(index >> 8);
    for (int i = 0; i < 4; ++i) entries[at + 6 + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
  };
  putEntry(0, 1, 30, 1000);
  entries[10] = 7;  // current
  // Kind 0x24 is kind 4 with the bit 0x20 marking it as random. The reader removes the bit and
  // sets the random flag, so the reward comes out as kind 4.
  putEntry(120, 0x24, 5, 1);   // a random item reward
  entries[120 + 10] = 0xAB;
  putEntry(142, 2, 6, 500);
  putEntry(164, 4, 7, 1);
  entries[164 + 10] = 0xCD;
  data.insert(data.end(), entries.begin(), entries.end());
  const Bytes whole = Frame(0xF6, data);
  EXPECT_EQ(Dispatch(whole), 1);
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"state 1114114", "flag 1114114 1"}));
  ASSERT_EQ(services_.details.size(), 1u);
  const QuestDetail detail = services_.details[0];
  EXPECT_EQ(detail.entry, 0x00110002u);
  ASSERT_EQ(detail.requirements.size(), 1u);
  EXPECT_EQ(detail.requirements[0].value, 1000u);
  EXPECT_EQ(detail.requirements[0].current, 7);
  EXPECT_EQ(detail.randomPick, 1);
  ASSERT_EQ(detail.rewards.size(), 3u);
  // The random reward was first in the frame, yet the fixed ones of kinds 2 and 4 come out ahead
  // of it in their own order. The item bytes 0xCD and 0xAB prove that each reward kept its data
  // when moved.
  EXPECT_EQ(detail.rewards[0].kind, 2u);
  EXPECT_EQ(detail.rewards[0].value, 500u);
  EXPECT_EQ(detail.rewards[1].kind, 4u);
  EXPECT_EQ(detail.rewards[1].itemBytes[0], 0xCD);
  EXPECT_EQ(detail.rewards[2].kind, 4u);
  EXPECT_TRUE(detail.rewards[2].random);
  EXPECT_EQ(detail.rewards[2].itemBytes[0], 0xAB);
  EXPECT_EQ(detail.randomRewardCount, 1);
  // Cut after the second reward: only what lies inside is read.
  const QuestDetail cut = ReadQuestDetail(whole.data(), 3 + 1 + 4 + 3 + 120 + 44);
  EXPECT_EQ(cut.rewards.size(), 2u);
  // Twelve bytes hold the head and one byte of the first requirement, and an incomplete entry is
  // not read.
  const QuestDetail none = ReadQuestDetail(whole.data(), 12);
  EXPECT_TRUE(none.requirements.empty());
  EXPECT_TRUE(none.rewards.empty());
}

TEST_F(QuestPetAnswersTest, TheNpcDialogueOpensOnceWithTheValueOfTwoNpcTypes) {
  // The type is two bytes, low first: 0x1F and 0x02 give 543. The value follows after two more
  // bytes.
  Bytes open{1, 0x1F, 0x02, 0, 0};  // NPC type 543
  PutU32(open, 77);
  Dispatch(Frame(0xF9, open));
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"npc 543", "npc value 77"}));
  EXPECT_EQ(TakeWorld(), (std::vector<std::string>{"show 73"}));
  services_.calls.clear();
  // Type 16 carries the same value 77, but no "npc value" line is expected for it.
  Bytes other{1, 0x10, 0x00, 0, 0};
  PutU32(other, 77);
  Dispatch(Frame(0xF9, other));
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"npc 16"}));
  TakeWorld();
  services_.calls.clear();
  // With the dialogue already visible, a further open frame must neither change the NPC nor show
  // the window again.
  services_.visibleWindow = kNpcDialogueWindow;
  Dispatch(Frame(0xF9, other));
  Dispatch(Frame(0xF9, Bytes{2, 0x10, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(services_.calls.empty());
  EXPECT_TRUE(TakeWorld().empty());
}

TEST_F(QuestPetAnswersTest, PetCommandsAttacksAndInformation) {
  // No dark spirit: the command is dropped; the pet window's copy is not
  // changed by a dark-spirit record of the hero's own.
  Dispatch(Frame(0xA7, {0, 3, 0x01, 0x02}));
  EXPECT_TRUE(services_.calls.empty());
  PetWindowInformation() = PetInformation{};
  // The record is kind, source, position, level, a zero byte, four bytes of experience and life.
  // The source decides whether the hero's own records or just the window's copy are touched.
  Bytes spirit{0, 0, 8, 12, 0};
  PutU32(spirit, 5000);
  spirit.push_back(90);
  Dispatch(Frame(0xA9, spirit));
  EXPECT_EQ(PetWindowInformation(), PetInformation{});
  EXPECT_TRUE(services_.calls.empty());
  // A dark horse summoned from slot 8.
  Bytes horse{1, 254, 8, 20, 0};
  PutU32(horse, 7000);
  horse.push_back(200);
  Dispatch(Frame(0xA9, horse));
  // Source 254 sets the mount state first, then the horse's data, and recalculates the hero last.
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"mount 1", "horse 8", "recalculate"}));
  EXPECT_EQ(PetWindowInformation(), (PetInformation{1, 7000, 0, 20, 200}));
  EXPECT_EQ(world::Hero->GetPetInfo(1).Level, 20);
  services_.calls.clear();
  // Another place's pet: only the window's copy.
  Bytes elsewhere{1, 3, 8, 21, 0};
  PutU32(elsewhere, 1);
  elsewhere.push_back(1);
  Dispatch(Frame(0xA9, elsewhere));
  EXPECT_TRUE(services_.calls.empty());
  EXPECT_EQ(PetWindowInformation().level, 21);
  // A kind the hero keeps no record of, from the pet slot: the hero's records
  // stay (the horse's is not overwritten through the kind's low bit).
  Bytes third{3, 0, 8, 40, 0};
  PutU32(third, 9);
  third.push_back(9);
  Dispatch(Frame(0xA9, third));
  EXPECT_TRUE(services_.calls.empty());
  EXPECT_EQ(world::Hero->GetPetInfo(1).Level, 20);
  EXPECT_EQ(world::Hero->GetPetInfo(1).PetType, 1);
  EXPECT_EQ(PetWindowInformation().level, 40);
  // A pet attack for an owner in view.
  world::CHARACTER& owner = *world::GetCharacter(3);
  owner.Initialize();
  owner.Object.Live = 1;
  owner.Key = 0x0203;
  // The owner's key arrives as 82 03; without the top bit it is 0x0203, or 515. The last two bytes
  // give the target key 7.
  Dispatch(Frame(0xA8, {0, 1, 0x82, 0x03, 0x00, 0x07}));
  // This key becomes 0x0403, which no character here has, so no second attack line may appear.
  Dispatch(Frame(0xA8, {0, 1, 0x04, 0x03, 0x00, 0x07}));
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"pet attack 515 7 1"}));
}

// Feeds the demo server's own answers into the client's dispatcher, so a change to the frame
// layout on one side shows up here.
TEST_F(QuestPetAnswersTest, TheDemoServersPetStatusAnswerFillsTheRecords) {
  // The hero's horse in slot 8, asked for as the tooltip asks: [0xA9, pet flag, source, position].
  const auto horse = demo::AnswerPetStatusRequest({0xA9, 1, 0, 8});
  ASSERT_TRUE(horse.has_value());
  Dispatch(*horse);
  EXPECT_EQ(world::Hero->GetPetInfo(1).PetType, 1);
  EXPECT_EQ(world::Hero->GetPetInfo(1).Level, 1);
  EXPECT_EQ(world::Hero->GetPetInfo(1).Life, 255);
  EXPECT_EQ(world::ViewedPetStatus().PetKind, 1);
  EXPECT_EQ(world::ViewedPetStatus().Level, 1);
  // A spirit item in the NPC shop: only the viewed record.
  const world::PetInfoRecord spiritBefore = world::Hero->GetPetInfo(0);
  // Source 6 is not the hero's own, so the answer may change the viewed record but must leave the
  // hero's spirit record as it was.
  const auto shop = demo::AnswerPetStatusRequest({0xA9, 0, 6, 17});
  ASSERT_TRUE(shop.has_value());
  Dispatch(*shop);
  EXPECT_EQ(world::ViewedPetStatus().PetKind, 0);
  EXPECT_EQ(world::Hero->GetPetInfo(0).PetType, spiritBefore.PetType);
  EXPECT_EQ(world::Hero->GetPetInfo(0).Level, spiritBefore.Level);
  // Requests that do not fit get no answer.
  EXPECT_FALSE(demo::AnswerPetStatusRequest({0xA9, 1, 0}).has_value());
  EXPECT_FALSE(demo::AnswerPetStatusRequest({0xA9, 7, 0, 8}).has_value());
}

}  // namespace quest_pet_answers_test
}  // namespace qx::network
