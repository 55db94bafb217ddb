// The hero's skill list (replace, set, clear, the single-entry forms, the
// pet commands of base class 4, the counters and the selected skill) and the
// option data, including a block written by the option sender coming back
// unchanged to the same windows.
#include "net/answers/SkillListAnswers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "net/answers/GamePacketDispatcher.h"
#include "net/requests/GameOptionRequests.h"
#include "tests/net/RecordingHeroState.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "ui/ChatLogWindow.h"
#include "ui/hud/HudGameOptionWindows.h"
#include "world/CharacterLookup.h"

namespace qx::network {
namespace skill_list_answers_test {

using test::Bytes;
using test::SkillListEntry;

constexpr uint8_t kReplace = 0;
constexpr uint8_t kSet = 1;
constexpr uint8_t kClear = 2;

// Copies of the window state taken before the windows are wiped, so the restored values have
// something independent to be compared with.
struct StatefulSnapshot {
  std::array<int, 10> skillHotKeys;
  std::array<bool, 7> switches;
  std::array<int, 4> itemTypes;
  std::array<int, 4> itemLevels;
};

class SkillListAnswersTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    hero_.Init();
    assets::CharacterAttr = &hero_;
    // The skill table is shared by the whole program. It is replaced by blank records so that only
    // skills 300 and 301 count as kind 1, and TearDown puts the saved table back.
    savedSkills_ = assets::SkillAttributeTable();
    assets::SkillAttributeTable().assign(assets::kSkillRecords, assets::SKILL_ATTRIBUTE{});
    assets::SkillAttributeTable()[300].Bytes[55] = 1;  // a skill of kind 1
    assets::SkillAttributeTable()[301].Bytes[55] = 1;
  }
  void TearDown() override {
    assets::SkillAttributeTable() = savedSkills_;
    assets::CharacterAttr = nullptr;
    FreshPool::TearDown();
  }
  int Dispatch(const Bytes& frame) {
    // The head code is taken from the third byte, which holds for frames with a one-byte length; a
    // frame with a two-byte length has it one byte later.
    return DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false);
  }
  // Packs position and skill into one number so that a mismatch shows both: skill 300 at position
  // 3 reads 3300, and position 0 shows the bare skill. Skills stay below 650 here, so two pairs
  // cannot give the same number.
  std::vector<int> Used() const {
    std::vector<int> out;
    for (int i = 0; i < assets::kHeroSkillSlots; ++i) {
      if (hero_.skills[i] != 0) out.push_back(i * 1000 + hero_.skills[i]);
    }
    return out;
  }
  uint8_t Selected() const { return world::Hero->CurrentSkillSlot; }

  assets::CharacterAttribute hero_;
  test::RecordingHeroState state_;
  std::vector<assets::SKILL_ATTRIBUTE> savedSkills_;
};

TEST_F(SkillListAnswersTest, ListModesFillSetAndClearEntriesAndRecountThem) {
  struct Step {
    const char* name;
    Bytes frame;
    std::vector<int> used;  // position * 1000 + skill
    int counted;            // entries up to the last used one
    int kindOne;
  };
  // The steps run on one list, and each expects what the steps before it left. The count is the
  // last used position plus one, gaps included, so position 7 gives 8. Clearing goes by position
  // alone: entry 3 is emptied although the frame names skill 123 and not the 300 stored there.
  const Step steps[] = {
      {"replace the whole list; a skill of 650 or more is not stored",
       test::MakeSkillListFrame({{0, 19}, {3, 300}, {5, 650}, {7, 22}}, kReplace), {19, 3300, 7022}, 8, 1},
      {"set listed entries keeps the rest", test::MakeSkillListFrame({{1, 301}, {9, 44}}, kSet),
       {19, 1301, 3300, 7022, 9044}, 10, 2},
      {"clear listed entries", test::MakeSkillListFrame({{9, 0}, {3, 123}}, kClear), {19, 1301, 7022}, 8, 1},
      {"set one entry", test::MakeSkillEntryFrame(0xFE, 20, 64), {19, 1301, 7022, 20064}, 21, 1},
      {"set one entry of 650 stores nothing", test::MakeSkillEntryFrame(0xFE, 21, 650), {19, 1301, 7022, 20064}, 21, 1},
      {"clear one entry", test::MakeSkillEntryFrame(0xFF, 20), {19, 1301, 7022}, 8, 1},
      {"a count beyond the frame reads the records that are there",
       test::MakeSkillListFrame({{2, 5}}, kSet, 4), {19, 1301, 2005, 7022}, 8, 1},
      {"replace with count 0 empties the list", test::MakeSkillListFrame({}, kReplace), {}, 0, 0},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(Dispatch(step.frame), 1) << step.name;
    EXPECT_EQ(Used(), step.used) << step.name;
    EXPECT_EQ(hero_.skill_number, step.counted) << step.name;
    EXPECT_EQ(hero_.skill_master_number, step.kindOne) << step.name;
  }
  EXPECT_EQ(Selected(), 0) << "an empty list selects entry 0";
  EXPECT_TRUE(state_.Saw("stat snapshot"));
}

TEST_F(SkillListAnswersTest, BaseClassFourEndsEveryListWithThePetCommands) {
  // The lower half of the code is 4 here and 1 further down. The pet commands take the positions
  // equal to their numbers, 120 to 123, which raises the count to 124.
  hero_.class_code = 0x14;
  Dispatch(test::MakeSkillListFrame({{0, 19}}, kReplace));
  EXPECT_EQ(Used(), (std::vector<int>{19, 120120, 121121, 122122, 123123}));
  EXPECT_EQ(hero_.skill_number, 124);
  hero_.class_code = 0x01;
  // The second replace shows that the pet commands do not outlast it once the class is another
  // one.
  Dispatch(test::MakeSkillListFrame({{0, 19}}, kReplace));
  EXPECT_EQ(Used(), (std::vector<int>{19}));
}

TEST_F(SkillListAnswersTest, TheSelectedSkillMovesToAUsableEntry) {
  struct Case {
    const char* name;
    std::vector<SkillListEntry> list;
    uint8_t selectedBefore;
    uint8_t selectedAfter;
  };
  // In the third case the count is 4 and entry 2 is empty, so the selection drops to 0, finds that
  // empty too and stops at 1. In the fourth, 67 and 72 are passed over and entry 2 with skill 30
  // is taken.
  const Case cases[] = {
      {"a used entry below the count stays", {{0, 19}, {1, 20}, {2, 21}}, 2, 2},
      {"an entry at or past the count goes back to 0", {{0, 19}, {1, 20}}, 5, 0},
      {"an empty selected entry goes back to 0 and on to the first used one", {{1, 20}, {3, 21}}, 2, 1},
      {"skills 67 to 72 are stepped over", {{0, 67}, {1, 72}, {2, 30}}, 0, 2},
      {"a single entry counts as one and selects 0", {{0, 19}}, 0, 0},
      {"a list of only skills 67 to 72 keeps 0", {{0, 67}, {1, 70}}, 1, 0},
  };
  for (const Case& c : cases) {
    world::Hero->CurrentSkillSlot = c.selectedBefore;
    Dispatch(test::MakeSkillListFrame(c.list, kReplace));
    EXPECT_EQ(Selected(), c.selectedAfter) << c.name;
  }
}

TEST_F(SkillListAnswersTest, OptionDataRestoresHotKeysSwitchesItemsAndTheChatLog) {
  test::StatefulOptionWindows windows;
  hero_.skills[4] = 19;
  hero_.skills[6] = 0x0102;
  hero_.skills[8] = 19;  // the first position holding a skill wins
  // A hot key left from before; its bytes in the block are 0xFF, so it has to come back as -1.
  windows.skillHotKeys[5] = 4;
  std::array<uint8_t, 30> block{};
  // 0xFF in both bytes marks a hot key without a skill, so keys not written below are expected as
  // -1.
  block.fill(0xFF);
  // Each hot key takes two bytes, high byte first, and carries the skill's number. The client
  // looks that number up and stores its position in the list, so 0x0102 becomes 6.
  block[0] = 0x01;  // hot key 0: skill 0x0102
  block[1] = 0x02;
  block[6] = 0x00;  // hot key 3: skill 19
  block[7] = 19;
  block[8] = 0x00;  // hot key 4: skill 99, not in the list
  block[9] = 99;
  // The switches are read from the lowest bit up: 0x45 has the bits 0, 2 and 6 set, which turns on
  // the switches 0, 2 and 6.
  block[20] = 0x45;
  // An item byte is an offset from 7168, so 3 gives 7171. The fourth item lies at byte 25, behind
  // the chat log's byte 24.
  block[21] = 3;
  block[22] = 0xFF;  // not an item the tables know
  block[23] = 7;
  // The upper half counts steps of three lines, 4 * 3 = 12, and the lower half gives tenths of the
  // alpha, 0.6.
  block[24] = 0x46;
  block[25] = 9;
  block[26] = 1;
  block[27] = 2;
  block[28] = 3;
  block[29] = 4;
  EXPECT_EQ(Dispatch(test::MakeOptionDataFrame(block)), 1);
  EXPECT_EQ(windows.skillHotKeys, (std::array<int, 10>{6, -1, -1, 4, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(windows.switches, (std::array<bool, 7>{true, false, true, false, false, false, true}));
  EXPECT_EQ(windows.itemTypes, (std::array<int, 4>{7171, -1, 7175, 7177}));
  // The second level is 0 although the block holds 2 for it, because that item was not recognised.
  EXPECT_EQ(windows.itemLevels, (std::array<int, 4>{1, 0, 3, 4})) << "byte 30 is hot key 0";
  EXPECT_EQ(windows.chatLines, 12);
  EXPECT_FLOAT_EQ(windows.chatAlpha, 0.6f);
}

TEST_F(SkillListAnswersTest, TheChatLogByteGivesLinesAndAlphaWithinTheirBounds) {
  test::StatefulOptionWindows windows;
  struct Case {
    uint8_t chat;
    int lines;
    float alpha;
  };
  // Values out of range fall back to a default and not to the nearest bound: 0x6F would be 18
  // lines and an alpha of 1.5 but gives 3 and 0.8. 0x5A lies on both upper bounds, 15 lines and
  // 1.0.
  const Case cases[] = {{0x00, 3, 0.0f}, {0x6F, 3, 0.8f}, {0x18, 3, 0.8f}, {0x5A, 15, 1.0f}, {0x10, 3, 0.0f}};
  for (const Case& c : cases) {
    std::array<uint8_t, 30> block{};
    block.fill(0xFF);
    block[24] = c.chat;
    Dispatch(test::MakeOptionDataFrame(block));
    EXPECT_EQ(windows.chatLines, c.lines) << int{c.chat};
    EXPECT_FLOAT_EQ(windows.chatAlpha, c.alpha) << int{c.chat};
  }
}

TEST_F(SkillListAnswersTest, ABlockFromTheOptionSenderRestoresTheSameWindowState) {
  test::StatefulOptionWindows windows;
  hero_.skills[0] = 19;
  hero_.skills[3] = 0x0102;
  hero_.skills[11] = 44;
  // The windows hold list positions while the block carries skill numbers. The round trip is exact
  // because each of the three skills stands at one position only; a repeated skill would come back
  // at its first.
  windows.skillHotKeys = {3, -1, 0, -1, -1, -1, -1, -1, 11, -1};
  windows.switches = {true, true, false, true, false, true, true};
  windows.itemTypes = {7168 + 2, 7168 + 35, -1, 7168 + 70};
  // The level next to the missing item is 0, since an empty item gets 0 on the way back and any
  // other value would not survive.
  windows.itemLevels = {1, 2, 0, 13};
  windows.chatLines = 9;
  windows.chatAlpha = 0.5f;
  const StatefulSnapshot before{windows.skillHotKeys, windows.switches, windows.itemTypes, windows.itemLevels};

  const GameOptionBlock block = BuildGameOptionBlock();
  // Everything is wiped after the block is built, so the values checked below can only come from
  // the block.
  windows.skillHotKeys.fill(-1);
  windows.switches.fill(false);
  windows.itemTypes.fill(-1);
  windows.itemLevels.fill(0);
  windows.chatLines = 0;
  windows.chatAlpha = 0.0f;
  Dispatch(test::MakeOptionDataFrame(block));

  EXPECT_EQ(windows.skillHotKeys, before.skillHotKeys);
  EXPECT_EQ(windows.switches, before.switches);
  EXPECT_EQ(windows.itemTypes, before.itemTypes);
  EXPECT_EQ(windows.itemLevels, before.itemLevels) << "the levels come back in hot-key order";
  EXPECT_EQ(windows.chatLines, 9);
  EXPECT_FLOAT_EQ(windows.chatAlpha, 0.5f);
}

TEST_F(SkillListAnswersTest, TheClientsOptionWindowsRestoreAndReadTheChatLogItself) {
  ui::hud::RegisterHudGameOptionWindows();
  ui::CNewUIChatLogWindow& log = *ui::GetChatLogWindow();
  std::array<uint8_t, 30> block{};
  block.fill(0xFF);
  block[24] = 0x45;  // four steps of three lines, alpha 0.5
  Dispatch(test::MakeOptionDataFrame(block));
  EXPECT_EQ(log.GetShownLineCount(), 12);
  EXPECT_FLOAT_EQ(log.GetBackgroundAlpha(), 0.5f);
  // What the player set in the log goes out with the next save.
  log.SetShownLineCount(9);
  log.SetBackgroundAlpha(0.2f);
  // Nine lines are three steps of three, and an alpha of 0.2 is two tenths, so the byte is 0x32.
  EXPECT_EQ(BuildGameOptionBlock()[24], (3 << 4) | 2);
  // The chat log outlives this test, so it is left with set values, and the option windows
  // registered above are taken out again.
  log.SetShownLineCount(6);
  log.SetBackgroundAlpha(0.6f);
  SetGameOptionWindows(nullptr);
}

TEST_F(SkillListAnswersTest, OptionDataShorterThanItsLayoutChangesNothing) {
  test::StatefulOptionWindows windows;
  windows.skillHotKeys[0] = 4;
  std::array<uint8_t, 30> block{};
  Bytes frame = test::MakeOptionDataFrame(block);
  // The full frame has 34 bytes, a header of 4 and the block of 30, so this one is a single byte
  // short. Its own length byte is lowered too, so the two agree and only the missing byte is
  // tested.
  frame.resize(33);
  frame[1] = 33;
  EXPECT_EQ(Dispatch(frame), 1);
  EXPECT_EQ(windows.skillHotKeys[0], 4);
}

}  // namespace skill_list_answers_test
}  // namespace qx::network
