// Class codes: unpacking, class steps, table index, stages, names and the
// hero's weapon questions.
#include "world/character/CharacterClasses.h"

#include <gtest/gtest.h>

#include "assets/CharacterAttribute.h"
#include "world/character/ItemAttributes.h"

namespace qx::world {
namespace character_classes_test {

TEST(CharacterClassesTest, ClassCodeTables) {
  struct Case {
    const char* why;
    int code, step, tableIndex, stage, nameText;
  } const cases[] = {
      {"base class 0", 0x00, 0, 0, 1, 20},
      {"first evolution of class 0", 0x10, 15, 15, 2, 25},
      {"class 0 with all flags", 0x70, 41, 45, 4, 3186},
      {"three-stage class 3 ignores 0x10", 0x13, 3, 3, 2, 23},
      {"class 3 second evolution", 0x33, 29, 33, 3, 1671},
      {"class 3 third evolution", 0x73, 44, 48, 4, 3189},
      {"class 3 with 0x20 and 0x40", 0x63, 44, 48, 4, 3189},
      {"class 3 with 0x20", 0x23, 29, 33, 3, 1671},
      {"class 5 first evolution", 0x15, 18, 20, 2, 1688},
      {"class 8 first evolution", 0x18, 19, 23, 2, 3181},
      {"class 14 has no name", 0x0E, 14, 14, 1, 2305},
      {"class 14 first evolution", 0x1E, 25, 29, 2, 2305},
      {"base class 15 is step 0", 0x7F, 0, 60, 4, 20},
      {"class 13 third evolution", 0x7D, 54, 58, 4, 3212},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(CCharacterManager::GetClassStepIndex(c.code), c.step);
    EXPECT_EQ(CCharacterManager::GetClassTableIndex(c.code), c.tableIndex);
    EXPECT_EQ(CCharacterManager::GetEvolutionStage(c.code), c.stage);
    EXPECT_EQ(CCharacterManager::GetClassNameTextId(c.code), c.nameText);
  }
  EXPECT_EQ(CCharacterManager::UnpackClassCode(0x38), 0x13);
  EXPECT_EQ(CCharacterManager::UnpackClassCode(0x6F), 0x76) << "bit 0 is ignored";
  EXPECT_EQ(CCharacterManager::HasEvolutionFlag20(0x23), 1);
  EXPECT_EQ(CCharacterManager::HasEvolutionFlag40(0x23), 0);
  EXPECT_TRUE(CCharacterManager::HasSecondEvolution(0x40));
  EXPECT_TRUE(CCharacterManager::IsThreeStageClass(0x27));
  EXPECT_FALSE(CCharacterManager::IsThreeStageClass(0x28));
}

class HeroWeaponsTest : public ::testing::Test {
 protected:
  HeroWeaponsTest() {
    assets::CharacterAttr = &hero_;
    CGMItemMng& items = CGMItemMng::GetInstance();
    items.Clear();
    items.GetItemAttribute(kBow).Kind = 8;
    items.GetItemAttribute(kCrossbow).Kind = 9;
    items.GetItemAttribute(kArrows).Kind = 10;
    items.GetItemAttribute(kBolts).Kind = 11;
    items.GetItemAttribute(kQuiver).Kind = 75;
    items.GetItemAttribute(kLance).Kind = 14;
    for (assets::ITEM& item : hero_.equipment) item.Type = -1;
  }
  ~HeroWeaponsTest() override {
    assets::CharacterAttr = nullptr;
    CGMItemMng::GetInstance().Clear();
  }
  void Hands(int first, int second) {
    hero_.equipment[0].Type = static_cast<int16_t>(first);
    hero_.equipment[1].Type = static_cast<int16_t>(second);
  }
  static constexpr int kBow = 4 * 512 + 1, kCrossbow = 4 * 512 + 8, kArrows = 4 * 512 + 15, kBolts = 4 * 512 + 7,
                       kQuiver = 4 * 512 + 30, kLance = 3 * 512 + 2;
  assets::CharacterAttribute hero_;
};

TEST_F(HeroWeaponsTest, RangedWeaponsAndTheirAmmunition) {
  struct Case {
    const char* why;
    int first, second, ranged, match;
  } const cases[] = {
      {"bow with arrows", kBow, kArrows, 1, 1},
      {"bow with the shared quiver", kBow, kQuiver, 1, 1},
      {"bow with bolts", kBow, kBolts, 1, 0},
      {"crossbow with bolts", kCrossbow, kBolts, 2, 2},
      {"crossbow with the shared quiver", kCrossbow, kQuiver, 2, 2},
      {"empty first hand", -1, kArrows, 0, 0},
      {"no ranged weapon", kLance, kQuiver, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Hands(c.first, c.second);
    EXPECT_EQ(CCharacterManager::GetHeroRangedWeaponType(), c.ranged);
    EXPECT_EQ(CCharacterManager::GetHeroAmmunitionMatch(), c.match);
  }
  assets::ITEM crossbow;
  crossbow.Type = kCrossbow;
  EXPECT_EQ(CCharacterManager::GetRangedWeaponTypeOfItem(crossbow), 2);
  EXPECT_TRUE(CCharacterManager::IsKind14Model(1304 + kLance));
  EXPECT_FALSE(CCharacterManager::IsKind14Model(1304 + kBow));
}

TEST_F(HeroWeaponsTest, ListedWingsOfTheWingSlot) {
  for (int type : {6144, 6150, 6180, 6194, 6274, 6279, 6686}) {
    hero_.equipment[7].Type = static_cast<int16_t>(type);
    EXPECT_TRUE(CCharacterManager::HasListedWings()) << type;
  }
  for (int type : {-1, 6151, 6179, 6195, 6280, 6685}) {
    hero_.equipment[7].Type = static_cast<int16_t>(type);
    EXPECT_FALSE(CCharacterManager::HasListedWings()) << type;
  }
}

}  // namespace character_classes_test
}  // namespace qx::world
