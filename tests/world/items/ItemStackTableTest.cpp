/*
 * Checks how a table of stacking rules is read from generated pack bytes and how it then answers
 * what a pile of items may do. Tests build a pack, load its section into the static ItemStackTable
 * and ask about items whose durability byte holds the piece count. The table is shared between
 * tests, so the fixture clears it after each one. An item needs a rule for its type and level;
 * without one the answers are null or false.
 */
#include "world/items/ItemStackTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/InventoryItem.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/TestCaseName.h"

namespace qx::world {
namespace stackable_item_rules_test {

using test::CustomDataPackWriter;
using test::PackSection;

CustomDataPackWriter NewPack() { return CustomDataPackWriter(test::TestXorMask3(), test::TestPackKey()); }

// Loads the stackable table of a generated pack; the reader's position afterwards.
bool LoadTable(const CustomDataPackWriter& pack, size_t* position = nullptr) {
  // The reader needs the same mask that NewPack gave the writer, so it is set before the bytes are
  // loaded.
  client::SetXorMask3(test::TestXorMask3());
  // The bytes start at the table itself, so a reader position of 0 means the beginning of the
  // table.
  const std::vector<uint8_t> bytes = pack.SectionBytes(PackSection::kStackableItems);
  client::ByteReader reader(bytes);
  const bool loaded = ItemStackTable::Load(reader);
  // Written after a failed load too, so a caller can see where the reader stopped.
  if (position != nullptr) *position = reader.Position();
  return loaded;
}

assets::ITEM Item(int type, int level, int count) {
  assets::ITEM item;
  item.Type = static_cast<int16_t>(type);
  item.Level = level << 3;
  item.Durability = static_cast<uint8_t>(count);
  return item;
}

class StackableItemRulesTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT ends a test early, so no rule leaks into the next one.
  ~StackableItemRulesTest() override { ItemStackTable::Clear(); }
};

TEST_F(StackableItemRulesTest, RulesAreDecodedInPackOrderAndTheFirstMatchWins) {
  CustomDataPackWriter pack = NewPack();
  // A level of -1 stands for every level. The first two rules have opposite flags, so a decoder
  // that read canSplit from a neighbouring flag would fail the check on it.
  pack.StackableRule(100, -1, 3, 1, 0, 1).StackableRule(100, 2, 30, 0, 1, 0).StackableRule(-2, 7, 12, 1, 1, 0);
  size_t position = 0;
  ASSERT_TRUE(LoadTable(pack, &position));
  // Four bytes of count and three rules of 12 bytes make 40.
  EXPECT_EQ(position, 4u + 3 * 12) << "the whole table is consumed";
  const std::vector<StackableItemRule>& rules = ItemStackTable::Rules();
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[1].itemType, 100);
  EXPECT_EQ(rules[1].itemLevel, 2);
  EXPECT_EQ(rules[1].maxCount, 30);
  EXPECT_EQ(rules[1].canSplit, 1);
  EXPECT_EQ(rules[0].countsAsQuantity, 1);

  const StackableItemRule* found = ItemStackTable::FindByType(100, 2);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->maxCount, 3) << "the every-level rule comes first and hides the level-2 one";
  // A 16-bit item type compares with the rule's 32-bit one after sign extension.
  const assets::ITEM negative = Item(-2, 7, 2);
  ASSERT_NE(ItemStackTable::Find(&negative), nullptr);
  EXPECT_EQ(ItemStackTable::Find(&negative)->maxCount, 12);
  EXPECT_EQ(ItemStackTable::FindByType(-2, 6), nullptr) << "a level rule matches only its level";
}

// One rule per question; the count (durability byte) decides what a pile may do.
struct StackQuestionCase {
  const char* name;
  int level;
  int count;
  bool stackable, showsCount, canSplit, countsAsQuantity;
};

class StackQuestionTest : public StackableItemRulesTest, public ::testing::WithParamInterface<StackQuestionCase> {};

// The rule sets all three flags for level 4, so a false answer comes from the item's count or
// level and not from the rule.
TEST_P(StackQuestionTest, AnswersFollowTheRuleAndTheCount) {
  ASSERT_TRUE(LoadTable(NewPack().StackableRule(200, 4, 10, 1, 1, 1)));
  const StackQuestionCase& c = GetParam();
  const assets::ITEM item = Item(200, c.level, c.count);
  EXPECT_EQ(ItemStackTable::IsStackable(&item), c.stackable);
  EXPECT_EQ(ItemStackTable::ShowsCount(&item), c.showsCount);
  EXPECT_EQ(ItemStackTable::CanSplit(&item), c.canSplit);
  EXPECT_EQ(ItemStackTable::CountsAsQuantity(&item), c.countsAsQuantity);
}

// The counts sit around the limits: five pieces allow everything, a single piece cannot be split
// or show a number, and zero leaves just the answer that ignores the count. The last case has five
// pieces but misses the rule's level.
INSTANTIATE_TEST_SUITE_P(
    Piles, StackQuestionTest,
    ::testing::Values(StackQuestionCase{"PileOfFive", 4, 5, true, true, true, true},
                      StackQuestionCase{"SinglePieceNeverShowsOrSplits", 4, 1, true, false, false, true},
                      StackQuestionCase{"EmptyPileIsNotStackableButStillCountsByTheFlag", 4, 0, false, false, false,
                                        true},
                      StackQuestionCase{"OtherLevelHasNoRule", 5, 5, false, false, false, false}),
    test::CaseName());

TEST_F(StackableItemRulesTest, MergeNeedsTheSameRuleWholeLevelWordAndRoomInBothPiles) {
  // Both rules are alike except for the type, so the refusal to merge one with otherType cannot
  // come from their limits or flags.
  ASSERT_TRUE(LoadTable(NewPack().StackableRule(300, -1, 10, 1, 1, 0).StackableRule(301, -1, 10, 1, 1, 0)));
  const assets::ITEM nine = Item(300, 0, 9);
  const assets::ITEM ten = Item(300, 0, 10);
  const assets::ITEM one = Item(300, 0, 1);
  const assets::ITEM empty = Item(300, 0, 0);
  assets::ITEM luckyNine = Item(300, 0, 9);
  luckyNine.Level |= 0x04;  // an option bit: the item level is the same, the word is not
  const assets::ITEM otherType = Item(301, 0, 1);
  const assets::ITEM noRule = Item(302, 0, 1);
  EXPECT_TRUE(ItemStackTable::CanMerge(&nine, &nine)) << "9 + 9 under 10: each is below, the sum is not compared";
  // The limit is tested on each pile by itself: 10 is not below 10, so a full pile takes not even
  // one more piece.
  EXPECT_FALSE(ItemStackTable::CanMerge(&ten, &one));
  EXPECT_FALSE(ItemStackTable::CanMerge(&nine, &luckyNine));
  EXPECT_FALSE(ItemStackTable::CanMerge(&nine, &empty));
  EXPECT_FALSE(ItemStackTable::CanMerge(&one, &otherType));
  // Two equal items are not enough, because type 302 has no rule.
  EXPECT_FALSE(ItemStackTable::CanMerge(&noRule, &noRule));
  EXPECT_FALSE(ItemStackTable::CanMerge(&nine, nullptr));
}

TEST_F(StackableItemRulesTest, NoItemAndAnEmptyTableAnswerNothing) {
  // A table with no rules is valid and loads, unlike the bad tables below.
  ASSERT_TRUE(LoadTable(NewPack()));
  const assets::ITEM item = Item(100, 0, 5);
  EXPECT_TRUE(ItemStackTable::Rules().empty());
  EXPECT_EQ(ItemStackTable::Find(&item), nullptr);
  EXPECT_FALSE(ItemStackTable::IsStackable(&item));
  EXPECT_FALSE(ItemStackTable::CountsAsQuantity(&item));
  EXPECT_EQ(ItemStackTable::Find(nullptr), nullptr);
  EXPECT_FALSE(ItemStackTable::IsStackable(nullptr));
  EXPECT_FALSE(ItemStackTable::ShowsCount(nullptr));
  EXPECT_FALSE(ItemStackTable::CanSplit(nullptr));
}

// A table that does not fit the bytes left empties the list (earlier rules
// included) and leaves the reader at the table.
struct BadTableCase {
  const char* name;
  // Rule count written in place of the true one; 0 keeps the true count.
  uint32_t claimed;
  size_t cutBytes;
};

class BadStackableTableTest : public StackableItemRulesTest, public ::testing::WithParamInterface<BadTableCase> {};

TEST_P(BadStackableTableTest, EmptiesTheListAndFails) {
  // Puts a rule in the list first, so that the empty list after the failure proves old rules are
  // dropped. This load also sets the mask for the reader used below.
  ASSERT_TRUE(LoadTable(NewPack().StackableRule(1, -1, 5, 1, 1, 0)));
  CustomDataPackWriter pack = NewPack();
  pack.StackableRule(2, -1, 5, 1, 1, 0).StackableRule(3, -1, 5, 1, 1, 0);
  if (GetParam().claimed != 0) pack.ClaimCount(PackSection::kStackableItems, GetParam().claimed);
  std::vector<uint8_t> bytes = pack.SectionBytes(PackSection::kStackableItems);
  // Two rules take 4 + 24 = 28 bytes. Cutting 5 leaves 23, which ends inside the second rule;
  // cutting 28 leaves nothing, not even the count.
  bytes.resize(bytes.size() - GetParam().cutBytes);
  client::ByteReader reader(bytes);
  // A claim of three rules needs 40 bytes against the 28 present, so the load fails although both
  // written rules are whole.
  EXPECT_FALSE(ItemStackTable::Load(reader));
  EXPECT_TRUE(ItemStackTable::Rules().empty());
  EXPECT_EQ(reader.Position(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Tables, BadStackableTableTest,
                         ::testing::Values(BadTableCase{"EndsInsideTheSecondRule", 0, 5},
                                           BadTableCase{"CountBeyondTheBytes", 3, 0},
                                           BadTableCase{"HugeCount", 0xFFFFFFFFu, 0},
                                           BadTableCase{"NoCount", 0, 4 + 24}),
                         test::CaseName());

}  // namespace stackable_item_rules_test
}  // namespace qx::world
