// Jewel rules from a written pack section with the built-in overrides, and
// which targets a jewel accepts.
#include "world/JewelOfAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/DataFileHelpers.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "world/ItemWings.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemSystemServices.h"

namespace qx::world {
namespace jewel_of_action_test {

// Answers the socket question from the item attribute table: an item counts as a socket item when
// its Kind3 is 2. A test can thus turn any item number into a socket item by writing one
// attribute.
class SocketKind final : public ISocketItemManager {
 public:
  // Registers this object as the manager for as long as it lives. The destructor resets the
  // pointer to null, so it never outlives the fixture that holds the object.
  SocketKind() { SetSocketItemManager(this); }
  ~SocketKind() override { SetSocketItemManager(nullptr); }
  bool IsSocketItem(const assets::ITEM& item) override {
    return CGMItemMng::GetInstance().GetItemAttribute(item.Type).Kind3 == 2;
  }
};

// levelByte is the raw packed byte, not a level. In the cases below the level starts at bit 3,
// luck is 0x04, the skill bit is 0x80 and the low two bits carry an option: (5 << 3) | 3 = 43 is
// level 5 with option 3.
assets::ITEM Item(int type, int levelByte, int option1, int sockets = 0) {
  assets::ITEM item;
  item.Type = static_cast<int16_t>(type);
  item.Level = levelByte;
  item.ExcellentOption = static_cast<uint8_t>(option1);
  item.SocketCount = static_cast<uint8_t>(sockets);
  return item;
}

class JewelOfActionTest : public ::testing::Test {
 protected:
  // The pack writer and the client are given the same mask.
  JewelOfActionTest() : pack_(test::TestXorMask3(), test::TestPackKey()) {
    client::SetXorMask3(test::TestXorMask3());
    // The attribute and jewel tables are singletons shared by all tests, so they are emptied
    // before and after each one. Clear() has to come before the two Kind writes.
    CGMItemMng::GetInstance().Clear();
    CGMItemMng::GetInstance().GetItemAttribute(kSocketSword).Kind3 = 2;
    CGMItemMng::GetInstance().GetItemAttribute(kWing).Kind = 24;
    CGMJewelOfAction::GetInstance().ClearJewels();
  }
  ~JewelOfActionTest() override {
    CGMItemMng::GetInstance().Clear();
    CGMJewelOfAction::GetInstance().ClearJewels();
  }
  bool Load() {
    // The vector is kept in a local because the reader works on a pointer into it; a temporary
    // would be gone before LoadRules reads.
    const std::vector<uint8_t> section = pack_.SectionBytes(test::PackSection::kJewels);
    client::ByteReader reader(section.data(), section.size());
    return CGMJewelOfAction::GetInstance().LoadRules(reader);
  }
  static bool Can(int jewel, const assets::ITEM& item) { return CGMJewelOfAction::GetInstance().CanApply(jewel, &item); }
  // An item number is group * 512 + index, so kStaff is 5 * 512 + 3 = 2563. Only kSocketSword gets
  // Kind3 = 2 above, which makes kSword the plain counterpart in the same group.
  static constexpr int kSword = 0 * 512 + 1, kSocketSword = 0 * 512 + 26, kStaff = 5 * 512 + 3, kArmour = 8 * 512 + 2,
                       kWing = 12 * 512 + 3, kHelper = 13 * 512 + 40;
  test::CustomDataPackWriter pack_;
  // Being a member, it is built before the constructor body and destroyed after the destructor
  // body, so the manager is registered throughout each test.
  SocketKind sockets_;
};

TEST_F(JewelOfActionTest, FileRulesForTheBuiltInJewelsAreReplaced) {
  test::JewelRuleRow file7413;
  file7413.jewelType = 7413;
  file7413.minLevel = 9;  // replaced whatever it says
  test::JewelRuleRow open;
  open.jewelType = 7200;
  pack_.JewelRule(file7413).JewelRule(open);
  ASSERT_TRUE(Load());
  const CGMJewelOfAction& jewels = CGMJewelOfAction::GetInstance();
  // Two rows went in and three come out: 7413 is refilled in place instead of being added twice,
  // 7200 is kept, and 7416 comes without any row in the section.
  ASSERT_EQ(jewels.Rules().size(), 3u) << "7416 is appended";
  const JewelRule* rule = jewels.FindRule(7413);
  EXPECT_EQ(rule->minLevel, 0);
  EXPECT_EQ(rule->maxLevel, 15);
  EXPECT_EQ(rule->allowWeapons, 1);
  EXPECT_EQ(rule->allowArmour, 0);
  // 255 means no bound, not a demand for 255 sockets: the next test has 7413 accept a staff with
  // none.
  EXPECT_EQ(rule->minSockets, 255);
  EXPECT_EQ(jewels.FindRule(7416)->maxExcellent, 3);
  EXPECT_TRUE(jewels.IsJewelOfAction(7200));
  EXPECT_TRUE(jewels.IsJewelOfAction(7416));
  EXPECT_FALSE(jewels.IsJewelOfAction(7201));
}

TEST_F(JewelOfActionTest, TargetsEachJewelAccepts) {
  test::JewelRuleRow open;  // every bound 255, nothing allowed
  open.jewelType = 7200;
  test::JewelRuleRow bounded;
  bounded.jewelType = 7201;
  // All three target classes are allowed, so a refusal by 7201 can only come from one of the
  // bounds set below.
  bounded.allowWeapons = bounded.allowArmour = bounded.allowWings = 1;
  bounded.minLevel = 4;
  bounded.maxLevel = 9;
  bounded.maxOption = 3;
  bounded.minSockets = 1;
  test::JewelRuleRow file7413, file7414;  // refilled by the built-in overrides
  file7413.jewelType = 7413;
  file7414.jewelType = 7414;
  pack_.JewelRule(open).JewelRule(bounded).JewelRule(file7413).JewelRule(file7414);
  ASSERT_TRUE(Load());
  struct Case {
    const char* why;
    int jewel;
    assets::ITEM target;
    bool accepted;
  } const cases[] = {
      {"nothing allowed: a weapon", 7200, Item(kSword, 0, 0), false},
      {"nothing allowed: armour", 7200, Item(kArmour, 0, 0), false},
      {"nothing allowed: a wing kind", 7200, Item(kWing, 0, 0), false},
      {"nothing allowed: a helper passes no test", 7200, Item(kHelper, 0, 0), true},
      {"7416 on an excellent socket weapon", 7416, Item(kSocketSword, 0, 0x03), false},
      {"7416 on an excellent weapon", 7416, Item(kSword, 0, 0x03), true},
      {"7416 on four excellent flags", 7416, Item(kSword, 0, 0x0F), false},
      {"7416 on a plain weapon", 7416, Item(kSword, 0, 0), false},
      {"7413 on a staff without the skill bit", 7413, Item(kStaff, 0, 0), true},
      {"7413 on a staff with the skill bit", 7413, Item(kStaff, 0x80, 0), false},
      {"7413 on armour", 7413, Item(kArmour, 0, 0), false},
      {"7414 on armour without luck", 7414, Item(kArmour, 0, 0), true},
      {"7414 with luck", 7414, Item(kArmour, 0x04, 0), false},
      {"level 5 and option 3 inside the bounds", 7201, Item(kSword, (5 << 3) | 3, 0, 1), true},
      {"level 3 below", 7201, Item(kSword, 3 << 3, 0, 1), false},
      {"option 4 (bit 6) above", 7201, Item(kSword, 5 << 3, 0x40, 1), false},
      {"no socket", 7201, Item(kSword, 5 << 3, 0, 0), false},
      {"a jewel without a rule", 7300, Item(kSword, 0, 0), false},
  };
  // Each refusal breaks one condition. For example 0x40 in the excellent byte adds 4 to the
  // option, which exceeds maxOption 3, and 0x0F sets four flags where 7416 takes at most three.
  for (const Case& c : cases) EXPECT_EQ(Can(c.jewel, c.target), c.accepted) << c.why;
  // A null target is refused even though 7201 has a rule.
  EXPECT_FALSE(CGMJewelOfAction::GetInstance().CanApply(7201, nullptr));
  // All eight bits are set but six count, since bit 6 of this byte belongs to the option.
  EXPECT_EQ(CountExcellentFlags(0xFF), 6);
}

TEST_F(JewelOfActionTest, TheCountIsBoundedByTheSectionsBytes) {
  test::JewelRuleRow one;
  one.jewelType = 7200;
  pack_.JewelRule(one).ClaimCount(test::PackSection::kJewels, 0x7FFFFFFF);
  // A rule set by hand before loading shows whether a refused section leaves the old table alone.
  // The section claims 0x7FFFFFFF rows but holds one.
  CGMJewelOfAction::GetInstance().SetJewel(7100);
  EXPECT_FALSE(Load());
  EXPECT_TRUE(CGMJewelOfAction::GetInstance().IsJewelOfAction(7100)) << "the rules stay as they were";
}

}  // namespace jewel_of_action_test
}  // namespace qx::world
