// The Monk weapon table and its rules, with both [FPS] MonkLookup modes.
#include "world/items/MonkSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/ConfigCache.h"
#include "assets/CharacterAttribute.h"

namespace qx::world {
namespace monk_system_test {

// Registers itself for exactly its own lifetime, so a test that wants to see the hand models must
// create it before it registers weapons.
class RecordingHandModels final : public IMonkHandModelRegistry {
 public:
  RecordingHandModels() { SetMonkHandModelRegistry(this); }
  ~RecordingHandModels() override { SetMonkHandModelRegistry(nullptr); }
  void AddHandModels(int itemIndex, int left, int right) override { added.push_back({itemIndex, left, right}); }
  std::vector<std::vector<int>> added;
};

// Each test runs once per lookup mode, and the parameter is the value put into the config cache.
// Both modes must give the same answers.
class MonkSystemTest : public ::testing::TestWithParam<int> {
 protected:
  MonkSystemTest() {
    clientconfig::ClearConfigIntCache();
    clientconfig::GetConfigIntCache()["FPS|MonkLookup"] = GetParam();
    // The member is constructed before this body runs, so it is reset once the lookup mode is in
    // the cache.
    monk_.Reset();
    assets::CharacterAttr = &hero_;
  }
  ~MonkSystemTest() override {
    // This body runs before hero_ is destroyed, so the global pointer never refers to a dead
    // record.
    assets::CharacterAttr = nullptr;
    clientconfig::ClearConfigIntCache();
  }
  // Sets both hand slots at once; -1 stands for an empty hand.
  void Hands(int first, int second) {
    hero_.equipment[0].Type = static_cast<int16_t>(first);
    hero_.equipment[1].Type = static_cast<int16_t>(second);
  }
  CMonkSystem monk_;
  assets::CharacterAttribute hero_;
};

TEST_P(MonkSystemTest, HandModelsMapToTheirWeapon) {
  struct Case {
    int model, weapon;
    const char* why;
  } const cases[] = {
      {729, 1336, "the right hand of the first weapon"},
      {728, 1336, "shared with 1344: the smaller weapon model wins"},
      {735, 1339, "the last built-in hand"},
      {1336, 1336, "a weapon model stands for itself"},
      {5, 5, "no hand model"},
  };
  // Weapon models are 1304 plus the item index, so 1336 is item 32. The answers must not depend on
  // whether the table is hashed or walked, least of all for 728, which two weapons share.
  for (const Case& c : cases) EXPECT_EQ(monk_.MapId(c.model), c.weapon) << c.why;
  EXPECT_TRUE(monk_.IsRegisteredWeaponModel(1337));
  EXPECT_TRUE(monk_.IsRegisteredWeaponModel(730)) << "a hand model maps to a weapon of the table";
  EXPECT_FALSE(monk_.IsRegisteredWeaponModel(1340));
}

TEST_P(MonkSystemTest, RegistrationTakesTheNextHandPairOnceAndTellsTheRegistry) {
  RecordingHandModels registry;
  monk_.RegisterWeapon(50);
  monk_.RegisterWeapon(51);
  monk_.RegisterWeapon(50);
  monk_.RegisterWeapon(32);  // built in
  monk_.RebuildWeaponList();
  // Item 50 takes 1704 and 1705, item 51 the next two. The repeated 50 and the built-in 32 use up
  // no pair and are not reported.
  EXPECT_EQ(registry.added, (std::vector<std::vector<int>>{{50, 1704, 1705}, {51, 1706, 1707}}));
  // 1706 is the left hand of item 51, and 1304 + 51 = 1355.
  EXPECT_EQ(monk_.MapId(1706), 1355) << "the hash is built again for the grown table";
  EXPECT_EQ(monk_.WeaponList(), (std::vector<int>{32, 33, 34, 35, 40, 50, 51}));
}

TEST_P(MonkSystemTest, MonkWeaponsPairOnlyWithMonkWeapons) {
  struct Case {
    int otherHand, item;
    bool allowed;
    const char* why;
  } const cases[] = {
      {-1, 32, true, "a Monk weapon next to an empty hand"},
      {-1, 1, true, "a plain item next to an empty hand"},
      {33, 32, true, "two Monk weapons"},
      {1, 32, false, "a Monk weapon next to a plain sword"},
      {33, 1, false, "a plain sword next to a Monk weapon"},
      {2, 1, true, "two plain items"},
  };
  for (const Case& c : cases) {
    // The hand being filled is left empty and the item is judged against the other one. The second
    // half swaps the roles, because the rule must hold for both hands.
    Hands(-1, c.otherHand);
    EXPECT_EQ(monk_.CanEquipInHand(0, c.item), c.allowed) << c.why << " (first hand)";
    Hands(c.otherHand, -1);
    EXPECT_EQ(monk_.CanEquipInHand(1, c.item), c.allowed) << c.why << " (second hand)";
  }
}

TEST_P(MonkSystemTest, WeaponSkillsNeedAMonkWeaponInAHand) {
  Hands(1, -1);
  EXPECT_FALSE(monk_.IsSkillUsableWithWeapons(262));
  EXPECT_TRUE(monk_.IsSkillUsableWithWeapons(263)) << "not a weapon skill";
  // One Monk weapon is enough, even in the second hand beside a plain item.
  Hands(1, 34);
  EXPECT_TRUE(monk_.IsSkillUsableWithWeapons(560));
}

INSTANTIATE_TEST_SUITE_P(Lookup, MonkSystemTest, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& lookup) { return lookup.param ? "Hash" : "Walk"; });

TEST(MonkRulesTest, RingsMountsHeldWeaponsAndArmourParts) {
  // Ring arguments are item indices, group x 512 + index: 13 x 512 + 10 = 6666. The two level
  // bytes follow in the same order as the rings.
  EXPECT_TRUE(CMonkSystem::HasBlockingRing(6724, -1, 0, 0));
  EXPECT_TRUE(CMonkSystem::HasBlockingRing(-1, 6666, 0, 8)) << "ring 13/10 at level byte 8";
  EXPECT_FALSE(CMonkSystem::HasBlockingRing(6666, -1, 16, 0)) << "level byte 16 does not block";
  EXPECT_TRUE(CMonkSystem::IsMountedSkillBlocked(558, 7997));
  EXPECT_FALSE(CMonkSystem::IsMountedSkillBlocked(558, 7960));
  EXPECT_FALSE(CMonkSystem::IsMountedSkillBlocked(263, 7962));
  EXPECT_TRUE(CMonkSystem::IsClassHeldWeaponModel(0x26, 2330));
  EXPECT_FALSE(CMonkSystem::IsClassHeldWeaponModel(0x25, 2330)) << "base class 5";

  const int group10 = 1304 + 10 * 512 + 6;
  const int group11 = 1304 + 11 * 512 + 6;
  // Groups 10 and 11 with index 6 share model 9519, so the mapping cannot be fully reversed.
  // Unmapping gives group 11, and a model outside the mapped range comes back unchanged.
  EXPECT_EQ(CMonkSystem::MapArmourPartModel(group11), 9519);
  EXPECT_EQ(CMonkSystem::MapArmourPartModel(group10), 9519);
  EXPECT_EQ(CMonkSystem::MapArmourPartModel(1304 + 7 * 512 + 5), 9506);
  EXPECT_EQ(CMonkSystem::MapArmourPartModel(1304 + 7 * 512 + 7), 1304 + 7 * 512 + 7) << "index 7 is not mapped";
  EXPECT_EQ(CMonkSystem::UnmapArmourPartModel(9519), group11);
  EXPECT_EQ(CMonkSystem::UnmapArmourPartModel(9506), 1304 + 7 * 512 + 5);
  EXPECT_EQ(CMonkSystem::UnmapArmourPartModel(9505), 9505);
}

TEST(MonkRulesTest, ModelHashIsFnv1aOverTheFourBytes) {
  // FNV-1a 32 of the bytes 00 00 00 00 and of d9 02 00 00 (729).
  EXPECT_EQ(MonkModelHash(0), 0x4B95F515u);
  uint32_t h = 2166136261u;
  // 729 is 0x2D9, so its bytes run D9 02 00 00 from the lowest up. FNV-1a applies the xor before
  // the multiplication, and the product wraps at 32 bits.
  for (uint8_t b : {0xD9, 0x02, 0x00, 0x00}) h = (h ^ b) * 16777619u;
  EXPECT_EQ(MonkModelHash(729), h);
}

}  // namespace monk_system_test
}  // namespace qx::world
