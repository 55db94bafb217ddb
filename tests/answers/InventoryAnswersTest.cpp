// The inventory answers through the game's own routes, with recording
// windows and services and the real hero record.
#include "answers/InventoryAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/DecryptErrorReport.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/ItemRequests.h"
#include "app/DataFileHelpers.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/answers/RecordingItemWindows.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/PeerFrames.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/TestCaseName.h"
#include "ui/ChatLogWindow.h"
#include "world/DroppedItems.h"
#include "world/items/ItemStackTable.h"
#include "world/items/ItemSystemServices.h"

namespace qx::network {
namespace inventory_answers_test {

using test::Bytes;
using test::MakeItemBytes;

// Sends hand-built answer frames through the game's dispatcher and compares the effects with exact
// expectations: the ordered lines of the recording windows, the hero record, the global wait
// flags, the chat log and the sounds. Dispatch reads the head from byte 3 of a C2 frame and byte 2
// otherwise, and returns 1 when the frame was taken and 0 when refused. Inventory positions share
// one map: 0 to 21 and 246 to 253 are equipment, 22 to 213 grid cells less 22, and 214 to 245 own
// shop cells less 214. The waits are globals, so the fixture resets them around every test.
int Dispatch(const Bytes& frame, bool enciphered = true) {
  return DispatchGamePacket(frame[0] == 0xC2 ? frame[3] : frame[2], frame.data(), static_cast<int>(frame.size()),
                            enciphered);
}

// Gem bundles by type, as the game systems will know them.
class GemTypes final : public world::IItemPartServices {
 public:
  // Registers itself for as long as it lives, so being a fixture member is enough to put it in
  // force for the whole test.
  GemTypes() { world::SetItemPartServices(this); }
  ~GemTypes() override { world::SetItemPartServices(nullptr); }
  // Index 0 marks a gem and -1 everything else; only the type decides.
  int GetGemBundleIndex(int number, int, int) override { return number == kGem ? 0 : -1; }
  static constexpr int kGem = 14 * 512 + 13;
};

class InventoryAnswersTest : public ::testing::Test {
 protected:
  // The chat window may outlive a test, so lines left in it are cleared before anything is
  // compared.
  void SetUp() override {
    ClientLogOpen(logFolder_.PathOf("QxError.log").c_str());
    hero_.Init();
    assets::CharacterAttr = &hero_;
    // The callback holds this fixture's address, so TearDown has to take it out before the fixture
    // goes.
    SetDecryptErrorReportObserver([this](int code, int detail) { reports_.push_back({code, detail}); });
    ResetWaits();
    if (ui::GetChatLogWindow() != nullptr) ui::GetChatLogWindow()->Clear();
  }
  void TearDown() override {
    ClientLogClose();
    SetDecryptErrorReportObserver(nullptr);
    assets::CharacterAttr = nullptr;
    ResetWaits();
    // The stacking rules are global too; a rule loaded by one test must not make items stack in
    // the next.
    world::ItemStackTable::Clear();
  }
  // -1 means no wait for the item key and the drop position, since 0 is itself a position; the
  // other three rest at 0.
  static void ResetWaits() {
    g_iGetItemWaitKey = -1;
    g_iDropItemWaitPos = -1;
    g_bItemMoveWait = 0;
    g_iUseItemWait = 0;
    g_bTradeExitDeferred = 0;
  }
  // Returns an empty list when there is no chat window.
  static std::vector<std::string> ChatLines() {
    std::vector<std::string> lines;
    if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow())
      for (const ui::ChatLogLine& line : chat->Lines()) lines.push_back(line.text);
    return lines;
  }

  // Healing potions (type 14 × 512) pile up at any level.
  static void LoadPotionRule() {
    // The same test mask is set here and handed to the writer, so both sides agree on it.
    client::SetXorMask3(test::TestXorMask3());
    test::CustomDataPackWriter pack(test::TestXorMask3(), test::TestPackKey());
    const std::vector<uint8_t> table =
        pack.StackableRule(14 * 512, -1, 20, 1, 1, 0).SectionBytes(test::PackSection::kStackableItems);
    client::ByteReader reader(table);
    ASSERT_TRUE(world::ItemStackTable::Load(reader));
  }

  // Declared first and therefore destroyed last; the log inside it is closed by TearDown before
  // that.
  test::TempGameFolder logFolder_;
  assets::CharacterAttribute hero_;
  testing::RecordingItemWindows windows_;
  test::RecordingSounds sounds_;
  GemTypes gems_;
  std::vector<std::pair<int, int>> reports_;
};

TEST_F(InventoryAnswersTest, AnEncipheredListFillsEveryPlaceByThePositionMap) {
  hero_.equipment[5].Type = 123;  // an old item the list replaces
  // The positions stand on both sides of each border in the map: 21 is still equipment while 22 is
  // cell 0, 85 is cell 63 and 86 is cell 64, 213 is cell 191 and 214 is shop cell 0.
  const Bytes list = test::MakeInventoryList({
      {0, MakeItemBytes(1)},    {21, MakeItemBytes(2)},   {22, MakeItemBytes(3)},   {85, MakeItemBytes(4)},
      {86, MakeItemBytes(5)},   {213, MakeItemBytes(6)},  {214, MakeItemBytes(7)},  {245, MakeItemBytes(8)},
      {246, MakeItemBytes(9)},  {253, MakeItemBytes(10)}, {254, MakeItemBytes(11)}, {0x1234, MakeItemBytes(12)},
  });
  EXPECT_EQ(Dispatch(list), 1);
  EXPECT_EQ(hero_.equipment[5].Type, -1) << "the old records are emptied first";
  // The order counts: everything is emptied first, each record then drops the picked item before
  // it is placed, even when its position is no place, and speed and statistics are worked out once
  // at the end.
  const std::vector<std::string> expected = {
      "UnequipAll", "ClearGrids", "ShopClear", "ReleaseCompanions",
      "DeletePicked", "Equip 0 type 1 flag 0",
      "DeletePicked", "Equip 21 type 2 flag 0",
      "DeletePicked", "Insert 0 type 3",
      "DeletePicked", "Insert 63 type 4",
      "DeletePicked", "Insert 64 type 5",
      "DeletePicked", "Insert 191 type 6",
      "DeletePicked", "ShopInsert 0 type 7",
      "DeletePicked", "ShopInsert 31 type 8",
      "DeletePicked", "Equip 246 type 9 flag 0",
      "DeletePicked", "Equip 253 type 10 flag 0",
      "DeletePicked", "DeletePicked",  // 254 and 0x1234 are no place
      "AttackSpeed", "StatSnapshot",
  };
  EXPECT_EQ(windows_.lines, expected);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(InventoryAnswersTest, APlainListChangesNothingAndIsReported) {
  hero_.equipment[0].Type = 77;
  hero_.equipment_fake[2].Type = 78;
  // The same kind of list sent unenciphered is refused as a whole, before the emptying step; the
  // report carries the head 0xF3.
  EXPECT_EQ(Dispatch(test::MakeInventoryList({{22, MakeItemBytes(3)}}), false), 0);
  EXPECT_TRUE(windows_.lines.empty()) << "nothing emptied before the refusal";
  EXPECT_EQ(hero_.equipment[0].Type, 77);
  EXPECT_EQ(hero_.equipment_fake[2].Type, 78);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0], std::make_pair(0, 0xF3));
}

TEST_F(InventoryAnswersTest, ListsThatDoNotFitAreRefusedAndAnEmptyOneEmptiesEverything) {
  hero_.equipment[0].Type = 77;
  // The frame claims two records but holds one. It is refused before the old items are emptied, so
  // slot 0 keeps type 77.
  EXPECT_EQ(Dispatch(test::MakeInventoryList({{22, MakeItemBytes(3)}}, 2)), 0) << "count beyond the records";
  Bytes asC1 = test::MakeC1Frame(0xF3, {0x10, 0x00});
  EXPECT_EQ(Dispatch(asC1), 0) << "the list is a C2 frame";
  EXPECT_TRUE(windows_.lines.empty());
  EXPECT_EQ(hero_.equipment[0].Type, 77);

  // A count of zero is a valid list: it clears the old items and adds none.
  EXPECT_EQ(Dispatch(test::MakeInventoryList({})), 1);
  EXPECT_EQ(hero_.equipment[0].Type, -1);
  EXPECT_TRUE(windows_.Saw("ClearGrids"));
}

// Pick-up answers: what lands where, what the chat log says and which sound plays.
struct PickUpCase {
  const char* name;
  Bytes answer;
  std::vector<std::string> windowLines;
  std::vector<std::string> chatLines;
  std::vector<int> sounds;
};

// Position 30 is grid cell 8. The chat line names the dropped item, type 1031 at level 2, while
// the sound follows the type in the answer: 7209 plays 721 and the gem 69. Money answers carry the
// new total, so with 1000 in hand 1001500 reads as a gain of 1000500 and 400 as a loss of 600;
// only a gain reaches the hunting count.
std::vector<PickUpCase> PickUpCases() {
  return {
      {"RefusedOnlyEndsTheWait", test::MakeGetItemAnswer(0xFF, MakeItemBytes(5)), {}, {}, {}},
      {"GridPositionInsertsAndNamesTheDroppedItem", test::MakeGetItemAnswer(30, MakeItemBytes(2 * 512 + 7)),
       {"Insert 8 type 1031"}, {"item1031+2 "}, {29}},
      {"NoPlaceStillWritesTheLineAndPlays", test::MakeGetItemAnswer(0xFD, MakeItemBytes(7209)), {}, {"item1031+2 "},
       {721}},
      {"OwnShopPositionInsertsNothing", test::MakeGetItemAnswer(214, MakeItemBytes(GemTypes::kGem)), {},
       {"item1031+2 "}, {69}},
      {"MoneyGainedIsCountedWithSeparators", test::MakeMoneyPickUpAnswer(1001500),
       {"Title", "MoveList", "HuntingZen 1000500"}, {"+1.000.500 Zen obtido"}, {29}},
      {"MoneySpent", test::MakeMoneyPickUpAnswer(400), {"Title", "MoveList"}, {"-600 Zen gasto"}, {29}},
      {"SameMoneySaysNothing", test::MakeMoneyPickUpAnswer(1000), {}, {}, {29}},
  };
}

class PickUpAnswerTest : public InventoryAnswersTest, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(PickUpAnswerTest, PlacesWritesAndPlays) {
  const PickUpCase& c = GetParam();
  // The starting sum against which the money cases work out their difference.
  hero_.SetGold(1000);
  // The dropped item the hero last tried to pick up.
  world::DroppedItem* dropped = world::GetDroppedItem(12);
  ASSERT_NE(dropped, nullptr);
  dropped->Item.Type = 2 * 512 + 7;
  // The level sits above the lowest three bits, so 2 << 3 shows as +2.
  dropped->Item.Level = 2 << 3;
  // The key picks the dropped item prepared above, which is where the chat line gets its name.
  g_iGetItemWaitKey = 12;
  // Sent unenciphered; unlike the inventory list, these answers are accepted that way.
  EXPECT_EQ(Dispatch(c.answer, false), 1);
  EXPECT_EQ(windows_.lines, c.windowLines);
  std::vector<std::string> chat = ChatLines();
  // rfind at position 0 tests for a prefix. Item lines are cut after their first space, while
  // money lines begin with a sign and stay whole.
  for (std::string& line : chat)
    if (line.rfind("item", 0) == 0) line = line.substr(0, line.find(' ') + 1);  // the text after the name is 918's
  EXPECT_EQ(chat, c.chatLines);
  EXPECT_EQ(sounds_.Ids(), c.sounds);
  // Every answer ends the wait, a refusal included.
  EXPECT_EQ(g_iGetItemWaitKey, -1);
}

INSTANTIATE_TEST_SUITE_P(Answers, PickUpAnswerTest, ::testing::ValuesIn(PickUpCases()), test::CaseName());

// An item a non-player character hands over comes with no pick-up awaited:
// the line names the item the answer carries, at its level.
TEST_F(InventoryAnswersTest, AnItemHandedOverWithoutAPickUpIsNamedFromItsBytes) {
  g_iGetItemWaitKey = -1;
  // 13 * 512 + 47 is 6703 and 3 << 3 is level 3, hence item6703+3. With no key awaited, the name
  // can only come from these bytes.
  EXPECT_EQ(Dispatch(test::MakeGetItemAnswer(30, MakeItemBytes(13 * 512 + 47, 3 << 3)), false), 1);
  const std::vector<std::string> chat = ChatLines();
  ASSERT_EQ(chat.size(), 1u);
  EXPECT_EQ(chat[0].substr(0, chat[0].find(' ')), "item6703+3");
}

TEST_F(InventoryAnswersTest, MoneyBeyond31BitsShowsAsTheLargestIntInItsCopy) {
  // The total needs 33 bits. The 64-bit field keeps it whole, and the int copy stops at 2147483647
  // instead of keeping the low bits, which would read 5.
  EXPECT_EQ(Dispatch(test::MakeMoneyPickUpAnswer(0x1'0000'0005ull)), 1);
  EXPECT_EQ(hero_.gold, 0x1'0000'0005ull);
  EXPECT_EQ(hero_.gold_clamped, 2147483647);
  EXPECT_EQ(Dispatch(test::MakeC1Frame(0x22, Bytes(10, 0xFE))), 0) << "under 16 bytes the dispatcher refuses";
}

TEST_F(InventoryAnswersTest, DropAndRemovalAnswersTouchTheirPlaceOnly) {
  g_iDropItemWaitPos = 250;
  // Position 250 is equipment and is unequipped, 40 is grid cell 18, and result 0 puts the picked
  // item back.
  EXPECT_EQ(Dispatch(test::MakeDropAnswer(1, 250)), 1);
  EXPECT_EQ(Dispatch(test::MakeDropAnswer(1, 40)), 1);
  EXPECT_EQ(Dispatch(test::MakeDropAnswer(0, 40)), 1);
  EXPECT_EQ(g_iDropItemWaitPos, -1);
  const std::vector<std::string> drops = {"Unequip 250", "DeletePicked", "Delete 18", "DeletePicked",
                                          "ReturnPicked"};
  EXPECT_EQ(windows_.lines, drops);

  windows_.Clear();
  g_iUseItemWait = 10;
  // Flag 0 removes the item but leaves the use wait running. 100 becomes cell 78 and 220 shop cell
  // 6.
  for (uint16_t position : {5, 250, 100, 220}) EXPECT_EQ(Dispatch(test::MakeDeleteInventoryAnswer(0, position)), 1);
  EXPECT_EQ(g_iUseItemWait, 10);
  EXPECT_EQ(Dispatch(test::MakeDeleteInventoryAnswer(1, 23)), 1);
  EXPECT_EQ(g_iUseItemWait, 0) << "a removal with its flag ends the use";
  const std::vector<std::string> removals = {"Unequip 5", "Delete 78", "ShopDelete 6", "Delete 1"};
  EXPECT_EQ(windows_.lines, removals) << "position 250 has no removal";
}

// Move answers by window kind.
struct MoveCase {
  const char* name;
  uint8_t kind;
  uint16_t target;
  // Tells where an item landing in the grid came from: true commits the trade, false commits the
  // mix expansion and the vault.
  bool tradePending;
  std::vector<std::string> lines;
};

class MoveAnswerTest : public InventoryAnswersTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveAnswerTest, PlacesTheItemInItsWindowAndPlays) {
  const MoveCase& c = GetParam();
  windows_.tradeVisible = true;
  windows_.tradePending = c.tradePending;
  // Set beforehand so the check after the answer proves that it was cleared, also for kinds that
  // place nothing.
  g_bItemMoveWait = 1;
  EXPECT_EQ(Dispatch(test::MakeItemMoveAnswer(c.kind, c.target, MakeItemBytes(9))), 1);
  EXPECT_EQ(g_bItemMoveWait, 0);
  EXPECT_EQ(windows_.lines, c.lines);
  // The sound plays once in every case, even when the target is no place.
  EXPECT_EQ(sounds_.Ids(), std::vector<int>{29});
}

// Kind 0 uses the position map, so 40 is cell 18 and 220 shop cell 6; the other kinds pass the
// target on unchanged. Kinds 3 and 14 both lead to the mix grid, where 12 fits and 32 does not.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MoveAnswerTest,
    ::testing::Values(
        MoveCase{"ToEquipment", 0, 7, false, {"InventoryCommit", "DeletePicked", "Equip 7 type 9 flag 1"}},
        MoveCase{"ToExtraEquipment", 0, 250, false, {"InventoryCommit", "DeletePicked", "Equip 250 type 9 flag 1"}},
        MoveCase{"ToOwnShop", 0, 220, false, {"InventoryCommit", "DeletePicked", "ShopInsert 6 type 9"}},
        MoveCase{"ToGridFromTrade", 0, 40, true, {"InventoryCommit", "DeletePicked", "TradeCommit", "Insert 18 type 9"}},
        MoveCase{"ToGridFromVault", 0, 40, false,
                 {"InventoryCommit", "DeletePicked", "MixExpansionCommit", "StorageCommit", "Insert 18 type 9"}},
        MoveCase{"ToNoPlace", 0, 254, false, {"InventoryCommit", "DeletePicked"}},
        MoveCase{"ToTrade", 1, 5, false, {"InventoryCommit", "TradeResult 5"}},
        MoveCase{"ToVault", 2, 100, false, {"InventoryCommit", "StorageResult 100"}},
        MoveCase{"ToMix", 3, 12, false, {"InventoryCommit", "DeletePicked", "MixInsert 12"}},
        MoveCase{"ToMixBeyondItsGrid", 14, 32, false, {"InventoryCommit", "DeletePicked"}},
        MoveCase{"KindFourPlacesNothing", 4, 3, false, {"InventoryCommit"}},
        MoveCase{"ToMixExpansion", 23, 4, false, {"InventoryCommit", "DeletePicked", "MixExpansionPlace 4"}},
        MoveCase{"ToLuckyItemWindow", 16, 2, false, {"InventoryCommit", "Lucky 1 2"}}),
    test::CaseName());

TEST_F(InventoryAnswersTest, ARefusedMoveForgetsEveryPendingSourceAndAPlainOneChangesNothing) {
  g_bItemMoveWait = 1;
  // The dispatcher still returns 1 here, but the move itself is ignored: the wait stays and no
  // window is touched.
  EXPECT_EQ(Dispatch(test::MakeItemMoveAnswer(0xFF, 0, MakeItemBytes(9)), false), 1);
  EXPECT_EQ(g_bItemMoveWait, 1) << "the wait stays for the enciphered answer";
  EXPECT_TRUE(windows_.lines.empty());

  EXPECT_EQ(Dispatch(test::MakeItemMoveAnswer(0xFF, 0, MakeItemBytes(9))), 1);
  EXPECT_EQ(g_bItemMoveWait, 0);
  // Every window that might be the source is told to cancel, since the refusal does not say where
  // the item came from.
  const std::vector<std::string> forgotten = {"ReturnPicked", "TradeCancel", "StorageCancel", "MixExpansionCancel",
                                              "InventoryCancel"};
  EXPECT_EQ(windows_.lines, forgotten);
  EXPECT_TRUE(sounds_.Ids().empty());
}

TEST_F(InventoryAnswersTest, ADeferredTradeExitIsReplayedAfterTheMoveAnswerAcceptedOrRefused) {
  for (uint8_t kind : {uint8_t{0}, uint8_t{0xFF}}) {
    windows_.Clear();
    g_bItemMoveWait = 1;
    g_bTradeExitDeferred = 1;
    // Byte 3 of the stored frame is the code that the replay reports. It differs per round, 1 for
    // the accepted move and 2 for the refused one, so a leftover from the first round cannot pass
    // in the second.
    g_TradeExitDeferred[3] = static_cast<uint8_t>(kind == 0 ? 1 : 2);
    EXPECT_EQ(Dispatch(test::MakeItemMoveAnswer(kind, 40, MakeItemBytes(9))), 1);
    EXPECT_EQ(g_bTradeExitDeferred, 0);
    ASSERT_FALSE(windows_.lines.empty());
    EXPECT_EQ(windows_.lines.back(), "TradeExit " + std::to_string(kind == 0 ? 1 : 2)) << "after the move's own work";
  }
}

TEST_F(InventoryAnswersTest, APricedItemKeepsItsPriceWhenItMovesInsideTheOwnShop) {
  assets::ITEM picked;
  // The item was picked from own shop cell 3, which is position 214 + 3 = 217, the source in both
  // expected price moves.
  windows_.picked = {&picked, PickedItemOrigin::kOwnShopGrid, 3, 0};
  windows_.shopPendingCell = 3;
  windows_.openShopWindow = 1;
  EXPECT_EQ(Dispatch(test::MakeItemMoveAnswer(0, 223, MakeItemBytes(9))), 1);
  EXPECT_TRUE(windows_.Saw("MovePrice 1 217 223"));
  windows_.Clear();
  // Position 40 is in the grid, so the price gets -1 as its target.
  EXPECT_EQ(Dispatch(test::MakeItemMoveAnswer(0, 40, MakeItemBytes(9))), 1);
  EXPECT_TRUE(windows_.Saw("MovePrice 1 217 -1")) << "out of the shop the price is dropped";
}

TEST_F(InventoryAnswersTest, DurabilityAnswersSetCountsAndPlayForGemsOnlyWhenTheyChange) {
  g_iUseItemWait = 10;
  hero_.equipment[4].Durability = 50;
  EXPECT_EQ(Dispatch(test::MakeDurabilityAnswer(4, 20, 1)), 1);
  EXPECT_EQ(hero_.equipment[4].Durability, 20);
  EXPECT_TRUE(sounds_.Ids().empty()) << "an equipment slot never plays";

  // Grid cells 2 and 3 are positions 24 and 25 in the answers below. One holds a gem and the other
  // an ordinary type, both with a count of 4.
  windows_.grid[2].Type = static_cast<int16_t>(GemTypes::kGem);
  windows_.grid[2].Durability = 4;
  windows_.grid[3].Type = 100;
  windows_.grid[3].Durability = 4;
  EXPECT_EQ(Dispatch(test::MakeDurabilityAnswer(24, 4, 0)), 1);
  EXPECT_TRUE(sounds_.Ids().empty()) << "the same count plays nothing";
  EXPECT_EQ(Dispatch(test::MakeDurabilityAnswer(25, 9, 0)), 1);
  EXPECT_EQ(windows_.grid[3].Durability, 9);
  EXPECT_TRUE(sounds_.Ids().empty()) << "only gems and jewels play";
  // Gem and changed count together, 4 to 5, are what makes the sound play.
  EXPECT_EQ(Dispatch(test::MakeDurabilityAnswer(24, 5, 1)), 1);
  EXPECT_EQ(windows_.grid[2].Durability, 5);
  EXPECT_EQ(sounds_.Ids(), std::vector<int>{69});
  EXPECT_EQ(g_iUseItemWait, 0);
}

TEST_F(InventoryAnswersTest, DurabilityOfAPileOnTheCursorFollowsTheSplittingMode) {
  // Gives the potion type its stacking rule before a pile of it is put on the cursor.
  LoadPotionRule();
  assets::ITEM pile;
  pile.Type = 14 * 512;
  pile.Durability = 8;
  windows_.picked = {&pile, PickedItemOrigin::kInventoryGrid, 5, 1};  // extension grid 1, cell 5: index 69
  windows_.splitting = true;
  // The answer names position 91, the cell the pile was picked from, so the count goes to the pile
  // on the cursor, 8 to 3. In splitting mode the pile stays picked and the split is told of the
  // answer.
  EXPECT_EQ(Dispatch(test::MakeDurabilityAnswer(22 + 69, 3, 0)), 1);
  EXPECT_EQ(pile.Durability, 3);
  EXPECT_EQ(windows_.lines, std::vector<std::string>{"SplitAnswered"});

  windows_.Clear();
  windows_.splitting = false;
  // Outside splitting the count is set just the same, but the pile goes back to its cell.
  EXPECT_EQ(Dispatch(test::MakeDurabilityAnswer(22 + 69, 2, 0)), 1);
  EXPECT_EQ(windows_.lines, std::vector<std::string>{"ReturnPicked"});

  windows_.Clear();
  // The same cell number in the main grid is index 5, not 69, so the pile on the cursor is not the
  // one meant.
  EXPECT_EQ(Dispatch(test::MakeDurabilityAnswer(22 + 5, 1, 0)), 1);
  EXPECT_EQ(pile.Durability, 2) << "a pile from another cell is left alone";
  EXPECT_TRUE(windows_.lines.empty());
}

TEST_F(InventoryAnswersTest, AnswersShorterThanTheirLayoutAreIgnoredAndLogged) {
  g_iUseItemWait = 10;
  g_bItemMoveWait = 1;
  const Bytes shortFrames[] = {
      test::MakeC1Frame(0x23, {1, 0}), test::MakeC1Frame(0x24, {0, 0, 40}), test::MakeC1Frame(0x28, {1, 0}),
      test::MakeC1Frame(0x2A, {0, 24, 5}),
  };
  // A frame that is too short still counts as handled, so the result is 1; only the log and the
  // unchanged waits show that it was ignored.
  for (const Bytes& frame : shortFrames) EXPECT_EQ(Dispatch(frame), 1);
  EXPECT_TRUE(windows_.lines.empty());
  EXPECT_EQ(g_iUseItemWait, 10);
  EXPECT_EQ(g_bItemMoveWait, 1);
  const std::string log = logFolder_.ReadText("QxError.log");
  for (const char* name : {"ReceiveDropItem", "ReceiveItemMoveResult", "ReceiveDeleteInventory", "ReceiveDurability"})
    EXPECT_NE(log.find(std::string("[NET] ") + name + ": "), std::string::npos) << name << "\n" << log;
}

}  // namespace inventory_answers_test
}  // namespace qx::network
