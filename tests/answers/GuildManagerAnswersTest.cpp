// The guild manager's answers as they arrive through the F3 rows of the
// game dispatcher: the manager information's mode rules for the members'
// rows, the tax edit kept or replaced, the deposit text the mode-7 answer
// empties, the count byte and the sizes that cut the rows, the ranking and
// the garden, the 20-notice ring, and the reset at the character list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers/GamePacketDispatcher.h"
#include "tests/net/RecordingLoginFlowServices.h"
#include "tests/support/FakeClockService.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/GuildManagerFrameWriter.h"
#include "ui/guild/GuildManagerState.h"

namespace qx::network {
namespace guild_manager_answers_test {

using test::Bytes;
using ui::guild::GetGuildManagerState;
using ui::guild::GuildManagerState;

// Each case feeds whole frames through the game dispatcher and then reads the one shared
// GuildManagerState. That state outlives a case, so it is reset on both sides; otherwise rows,
// notices or rights left by one case would count in the next.
class GuildManagerAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override { ui::guild::ResetGuildManagerState(); }
  void TearDown() override { ui::guild::ResetGuildManagerState(); }
  // The head goes in beside the frame bytes, and the size is that of the vector. A case that
  // shortens a frame therefore has two lengths to keep equal: the vector's and the one written
  // inside the frame.
  static void Feed(const Bytes& frame) {
    DispatchGamePacket(0xF3, frame.data(), static_cast<int>(frame.size()), false);
  }
  // Sets only the mode and the rows, and all other fields keep the defaults of the struct. A case
  // changes further fields on the returned copy before it builds the frame.
  static test::GuildManagerInfoFields Info(uint8_t mode, std::vector<test::GuildResRowFields> rows) {
    test::GuildManagerInfoFields f;
    f.mode = mode;
    f.rows = std::move(rows);
    return f;
  }
  // Built anew with the fixture for each case. The ticks the answers store come from tickCount,
  // which is why cases can expect exact values such as 4242.
  test::FakeClockService clock_;
};

// One table row describes two answers in sequence: a mode 1 answer that brings rowsBefore rows,
// then the answer under test with its own mode, rows and count byte.
struct ResRowCase {
  const char* name;
  int rowsBefore;  // rows the state holds before
  uint8_t mode;
  int rowsSent;
  // With -1 the case expects the list to follow the mode rules alone; 2 over five rows leaves two,
  // and 9 over two rows leaves the two that arrived.
  int countByte;
  int rowsAfter;
};

// Mode 1 takes whatever arrives, even nothing. Mode 2 replaces the list only when the state
// already holds rows and the answer brings some; with either side empty the list stays as it was.
TEST_F(GuildManagerAnswersTest, TheModeDecidesWhetherTheMembersRowsAreReplaced) {
  const ResRowCase cases[] = {
      {"mode 2 never fills an empty list", 0, 2, 5, -1, 0},
      {"mode 1 fills it", 0, 1, 5, -1, 5},
      {"mode 1 with no rows empties it", 3, 1, 0, -1, 0},
      {"mode 2 replaces a list that holds rows", 3, 2, 2, -1, 2},
      {"mode 2 with no rows keeps the list", 3, 2, 0, -1, 3},
      {"a count byte smaller than the rows cuts them", 0, 1, 5, 2, 2},
      {"a count byte larger than the rows keeps what arrived", 0, 1, 2, 9, 2},
  };
  for (const ResRowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole table, so each table row needs its own reset, or the rows kept
    // by the previous one would change what mode 2 does.
    ui::guild::ResetGuildManagerState();
    std::vector<test::GuildResRowFields> before(static_cast<size_t>(c.rowsBefore), {"Old", 1, 1});
    // The starting rows must come with mode 1, because mode 2 leaves an empty list empty and
    // rowsBefore would never be reached.
    Feed(test::MakeGuildManagerInfoFrame(Info(1, before)));
    std::vector<test::GuildResRowFields> rows;
    for (int i = 0; i < c.rowsSent; ++i) rows.push_back({"Row" + std::to_string(i), static_cast<uint16_t>(i), 7});
    test::GuildManagerInfoFields f = Info(c.mode, rows);
    f.countByte = c.countByte;
    Feed(test::MakeGuildManagerInfoFrame(f));
    EXPECT_EQ(GetGuildManagerState().resRows.size(), static_cast<size_t>(c.rowsAfter));
  }
}

TEST_F(GuildManagerAnswersTest, ManagerInformationFillsTheFiguresAndDatesThemByTheirAge) {
  // The stored tick is the current one less the age in milliseconds: 100000 - 30 * 1000 = 70000.
  clock_.tickCount = 100000;
  test::GuildManagerInfoFields f = Info(1, {{"Halvard", 12, 3}, {"Brisa", 4, 1}});
  f.canManage = 1;
  f.rank = 2;
  f.maxRank = 5;
  f.taxes = {3, 2, 1};
  // The value needs five bytes and each byte differs, so a read cut to 32 bits or done in another
  // byte order gives a different number.
  f.zen = 0x0102030405ull;
  f.ageSeconds = 30;
  f.capacity = 30;
  f.upgradePrice = 5000000;
  f.requirements[1] = {14, 13, 5};
  Feed(test::MakeGuildManagerInfoFrame(f));
  const GuildManagerState& s = GetGuildManagerState();
  EXPECT_TRUE(s.infoValid);
  EXPECT_EQ(s.canManage, 1);
  EXPECT_EQ(s.guildRank, 2);
  EXPECT_EQ(s.maxGuildRank, 5);
  EXPECT_EQ(s.guildZen, 0x0102030405ull);
  EXPECT_EQ(s.infoUpdatedTick, 70000u) << "the figures are 30 seconds old";
  EXPECT_EQ(s.capacity, 30);
  EXPECT_EQ(s.upgradePrice, 5000000u);
  EXPECT_EQ(s.upgradeRequirements[1].itemGroup, 14);
  EXPECT_EQ(s.upgradeRequirements[1].itemIndex, 13);
  EXPECT_EQ(s.upgradeRequirements[1].count, 5);
  EXPECT_EQ(s.taxEdit, (std::array<uint8_t, 3>{3, 2, 1})) << "an unedited rate follows the server";
  ASSERT_EQ(s.resRows.size(), 2u);
  // Checking the second row also proves the distance between rows; a wrong row size would still
  // read the first one correctly.
  EXPECT_STREQ(s.resRows[1].name.data(), "Brisa");
  EXPECT_EQ(s.resRows[1].res1, 4);
  ASSERT_NE(ui::guild::FindResRow("Brisa"), nullptr);
  EXPECT_EQ(ui::guild::FindResRow("Nobody"), nullptr);
}

// taxDirty decides who owns taxEdit. While it is set, a mode 1 answer leaves the edit alone; mode
// 3 copies the server's rates over it and clears the flag.
TEST_F(GuildManagerAnswersTest, AnUnsavedTaxEditSurvivesRefreshesUntilModeThreeAndModeSevenEmptiesTheDeposit) {
  test::GuildManagerInfoFields f = Info(1, {});
  f.taxes = {3, 2, 1};
  Feed(test::MakeGuildManagerInfoFrame(f));
  // The reference is taken once and read again after every later Feed, so the answers must change
  // this object in place.
  GuildManagerState& s = GetGuildManagerState();
  s.taxEdit = {9, 9, 9};
  s.taxDirty = true;
  s.depositText = "500";
  f.mode = 1;
  Feed(test::MakeGuildManagerInfoFrame(f));
  EXPECT_EQ(s.taxEdit, (std::array<uint8_t, 3>{9, 9, 9})) << "a refresh keeps the edit";
  EXPECT_TRUE(s.taxDirty);
  EXPECT_EQ(s.depositText, "500");
  f.mode = 3;
  // The confirmed rates differ from the edit in the last figure, so the check that follows can
  // pass only if the answer's rates were copied.
  f.taxes = {9, 9, 8};
  Feed(test::MakeGuildManagerInfoFrame(f));
  EXPECT_EQ(s.taxEdit, (std::array<uint8_t, 3>{9, 9, 8})) << "the confirmation replaces it";
  EXPECT_FALSE(s.taxDirty);
  f.mode = 7;
  Feed(test::MakeGuildManagerInfoFrame(f));
  EXPECT_TRUE(s.depositText.empty());
}

TEST_F(GuildManagerAnswersTest, ShortAnswersAreIgnored) {
  Bytes info = test::MakeGuildManagerInfoFrame(Info(1, {}));
  info.resize(76);
  // Bytes 1 and 2 hold the frame length, high byte first. They are rewritten to match the
  // shortened vector, so the frame is consistent and simply too short.
  info[1] = 0, info[2] = 76;
  Feed(info);
  EXPECT_FALSE(GetGuildManagerState().infoValid);
  Bytes ranking = test::MakeGuildRankingFrame(2, {});
  ranking.resize(6);
  ranking[1] = 0, ranking[2] = 6;
  Feed(ranking);
  EXPECT_EQ(GetGuildManagerState().rankingTick, 0u);
  Bytes garden = test::MakeGuildGardenFrame({});
  garden.resize(45);
  garden[1] = 0, garden[2] = 45;
  Feed(garden);
  EXPECT_EQ(GetGuildManagerState().gardenTick, 0u);
}

TEST_F(GuildManagerAnswersTest, TheRankingReplacesItsRowsAndStartsAtTheTop) {
  clock_.tickCount = 4242;
  // A scroll position other than 0 is set beforehand, so that the final check shows the answer
  // moved it back to the top.
  GetGuildManagerState().rankingScroll = 5;
  Feed(test::MakeGuildRankingFrame(2, {{"Boreal", 4800000}, {"AuroraXYZ", 7}, {"Cometa", 9}}, 2));
  const GuildManagerState& s = GetGuildManagerState();
  EXPECT_EQ(s.rankingType, 2);
  ASSERT_EQ(s.rankingRows.size(), 2u) << "the count byte cuts the third row";
  EXPECT_STREQ(s.rankingRows[0].name.data(), "Boreal");
  EXPECT_EQ(s.rankingRows[0].value, 4800000u);
  EXPECT_STREQ(s.rankingRows[1].name.data(), "AuroraXY") << "eight characters of a name";
  EXPECT_EQ(s.rankingTick, 4242u);
  EXPECT_EQ(s.rankingScroll, 0);
}

TEST_F(GuildManagerAnswersTest, TheGardenKeepsItsShopAndAPanelOutsideTheThreeLeavesTheView) {
  test::GuildGardenFields f;
  f.initialPanel = 2;
  f.budget = 77;
  f.hasShrine = 1;
  // Both texts are longer than what the state keeps: of 40 name characters 31 remain, of 150
  // description characters 139. Each is read back as a C string, so the terminator is checked too.
  f.items = {{3, 0, 2, 1, 100, 5, std::string(40, 'N'), std::string(150, 'D')}};
  Feed(test::MakeGuildGardenFrame(f));
  GuildManagerState& s = GetGuildManagerState();
  EXPECT_EQ(s.gardenPanel, 2);
  EXPECT_EQ(s.gardenBudget, 77u);
  ASSERT_EQ(s.shopItems.size(), 1u);
  EXPECT_EQ(s.shopItems[0].id, 3);
  EXPECT_EQ(std::string(s.shopItems[0].name.data()), std::string(31, 'N')) << "the name ends at byte 47";
  EXPECT_EQ(std::string(s.shopItems[0].description.data()), std::string(139, 'D'));
  // The earlier answer left panel 2 in place, which lets the next check tell "left alone" from
  // "set to 5" and from "set back to 0".
  f.initialPanel = 5;
  Feed(test::MakeGuildGardenFrame(f));
  EXPECT_EQ(s.gardenPanel, 2) << "panel 5 leaves the view as it was";
  EXPECT_FALSE(s.gardenOpen) << "only an answer that opens the garden opens it";
}

TEST_F(GuildManagerAnswersTest, TwentyNoticesRemainAndTheTwentyFirstDropsTheOldest) {
  // An empty text adds nothing, and this has to be checked before the loop fills the ring.
  ui::guild::AddGuildNotice("");
  EXPECT_TRUE(GetGuildManagerState().notices.empty());
  for (int i = 1; i <= 21; ++i) ui::guild::AddGuildNotice("notice " + std::to_string(i));
  const std::vector<std::string>& notices = GetGuildManagerState().notices;
  ASSERT_EQ(notices.size(), 20u);
  EXPECT_EQ(notices.front(), "notice 2");
  EXPECT_EQ(notices.back(), "notice 21");
}

TEST_F(GuildManagerAnswersTest, TheCharacterListForgetsTheLastCharactersFiguresNoticesAndRights) {
  testing::RecordingLoginFlowServices services;
  test::GuildManagerInfoFields f = Info(1, {{"Halvard", 1, 1}});
  f.canManage = 1;
  f.zen = 999;
  Feed(test::MakeGuildManagerInfoFrame(f));
  ui::guild::AddGuildNotice("secret plans");
  // The tab is moved off 0 so that the reset of the view is visible as well as that of the data.
  GetGuildManagerState().currentTab = 2;
  // The character list travels under the same 0xF3 head, so Feed serves for it too.
  Feed(test::MakeCharacterList({}));
  const GuildManagerState& s = GetGuildManagerState();
  EXPECT_FALSE(s.infoValid);
  EXPECT_EQ(s.canManage, 0);
  EXPECT_EQ(s.guildZen, 0u);
  EXPECT_TRUE(s.notices.empty());
  EXPECT_TRUE(s.resRows.empty());
  EXPECT_EQ(s.currentTab, 0);
  EXPECT_FALSE(ui::guild::HeroMayManageGuild());
}

}  // namespace guild_manager_answers_test
}  // namespace qx::network
