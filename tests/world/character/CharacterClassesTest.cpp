// Class codes: unpacking, class steps, table index, stages, names and the
// hero's weapon questions.
#include "world/character/CharacterClasses.h"

#include <gtest/gtest.h>

#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "world/character/ItemAttributes.h"
#include "world/character/MasterSkillValues.h"
#include "world/items/ItemSystemServices.h"

namespace qx::world {
namespace character_classes_test {

// The low four bits of a code are the base class; 0x10, 0x20 and 0x40 are evolution flags. In
// these rows the table index is the base class plus 15, 30 or 45 for the highest flag set: 0x73
// gives 3 + 45 = 48. Class 3 gets no 15 for 0x10, so 0x13 stays at index 3 although its stage is
// 2.
TEST(CharacterClassesTest, ClassCodeTables) {
  struct Case {
    const char* why;
    // Step and table index are separate results: 0x7F has step 0 and the name of base class 0, but
    // table index 60.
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
  // The packed form holds the base class in its high four bits and the flags below them. 0x38 has
  // 3 on top and bit 3 set, which gives 3 with 0x10. 0x6F has 6 on top and bits 3, 2 and 1 set,
  // which give 0x10, 0x20 and 0x40 together.
  EXPECT_EQ(CCharacterManager::UnpackClassCode(0x38), 0x13);
  EXPECT_EQ(CCharacterManager::UnpackClassCode(0x6F), 0x76) << "bit 0 is ignored";
  // The flag queries answer 1 or 0 rather than the masked bit, so 0x23 gives 1 and not 0x20.
  EXPECT_EQ(CCharacterManager::HasEvolutionFlag20(0x23), 1);
  EXPECT_EQ(CCharacterManager::HasEvolutionFlag40(0x23), 0);
  // 0x40 counts as a second evolution even when 0x20 is missing.
  EXPECT_TRUE(CCharacterManager::HasSecondEvolution(0x40));
  // Both codes carry 0x20, so base classes 7 and 8 make the difference.
  EXPECT_TRUE(CCharacterManager::IsThreeStageClass(0x27));
  EXPECT_FALSE(CCharacterManager::IsThreeStageClass(0x28));
}

// The hero questions take no arguments: they read the hero and the item kinds from global state.
// The fixture fills both and its destructor undoes both, so no later test meets a pointer to a
// dead record or leftover kinds.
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
    // -1 is an empty slot, so a test starts with bare hands and no wings.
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
  // Item types are group × 512 + index: the bow is 4 × 512 + 1 = 2049 and the lance 3 × 512 + 2 =
  // 1538.
  static constexpr int kBow = 4 * 512 + 1, kCrossbow = 4 * 512 + 8, kArrows = 4 * 512 + 15, kBolts = 4 * 512 + 7,
                       kQuiver = 4 * 512 + 30, kLance = 3 * 512 + 2;
  assets::CharacterAttribute hero_;
};

// The first hand's Kind decides the ranged type, 1 for Kind 8 and 2 for Kind 9. The match repeats
// that number when the second hand holds fitting ammunition and is 0 otherwise. Kind 75 fits both
// weapons.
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
  // The hero still holds the lance and quiver of the last row, so the 2 has to come from the item
  // passed in.
  assets::ITEM crossbow;
  crossbow.Type = kCrossbow;
  EXPECT_EQ(CCharacterManager::GetRangedWeaponTypeOfItem(crossbow), 2);
  // Model ids here are item types shifted by 1304, so the lance is 1304 + 1538 = 2842.
  EXPECT_TRUE(CCharacterManager::IsKind14Model(1304 + kLance));
  EXPECT_FALSE(CCharacterManager::IsKind14Model(1304 + kBow));
}

TEST_F(HeroWeaponsTest, ListedWingsOfTheWingSlot) {
  for (int type : {6144, 6150, 6180, 6194, 6274, 6279, 6686}) {
    hero_.equipment[7].Type = static_cast<int16_t>(type);
    EXPECT_TRUE(CCharacterManager::HasListedWings()) << type;
  }
  // Apart from the empty slot, the refused types sit right beside accepted ones and pin the edges:
  // 6151 follows 6150, 6179 precedes 6180, 6195 follows 6194, 6280 follows 6279 and 6685 precedes
  // 6686.
  for (int type : {-1, 6151, 6179, 6195, 6280, 6685}) {
    hero_.equipment[7].Type = static_cast<int16_t>(type);
    EXPECT_FALSE(CCharacterManager::HasListedWings()) << type;
  }
}

// ---- Skill damage -------------------------------------------------------------

class SkillDamageFakes final : public IItemSetOptions, public IMasterSkillValues {
 public:
  // Registers itself for both services, so the damage code reaches it without being handed it. The
  // destructor puts null back before the object is gone.
  SkillDamageFakes() {
    SetItemSetOptions(this);
    SetMasterSkillValues(this);
  }
  ~SkillDamageFakes() override {
    SetItemSetOptions(nullptr);
    SetMasterSkillValues(nullptr);
  }
  void AddSetOptionValue(uint32_t& total, int id) override { total += id == 175 ? percent : id == 187 ? flat : 0; }
  void AddElementOptionValue(uint32_t& total, int element) override { total += element == 3 ? elementBonus : 0; }
  void ClearCountedFlags() override { ++clears; }
  // The fraction shows that the result is cut, not rounded: 12.7 + 40 is 52.7 and GetSkillDamage
  // gives 52.
  double SumLearnedChainValues(int, int kind) override { return kind == 2 ? 12.7 : 0.0; }
  int GetBaseSkillIndex(int) override { return 9; }
  double GetLearnedSkillValue(int) override { return 30.0; }
  uint32_t percent = 0, flat = 0, elementBonus = 0;
  int clears = 0;
};

class SkillDamageTest : public ::testing::Test {
 protected:
  SkillDamageTest() {
    // The tables must exist before Skill writes records into them.
    assets::AllocateGameDataTables();
    Skill(9, 40, 0, 255);     // the chain's first skill
    Skill(10, 20, 0, 3);      // an element-3 skill
    Skill(300, 99, 4, 255);   // a master skill of the chain
    Skill(223, 50, 0, 255);   // a summon
    Skill(224, 50, 4, 255);   // a master summon
    hero_.magic_damage_min = 100;
    hero_.magic_damage_max = 200;
    hero_.curse_damage_min = 10;
    hero_.curse_damage_max = 20;
    assets::CharacterAttr = &hero_;
  }
  ~SkillDamageTest() override {
    assets::CharacterAttr = nullptr;
    assets::ClearGameDataTables();
  }
  // Writes the raw record. Damage takes two bytes, low byte first: 300 would be stored as 44 at 34
  // and 1 at 35.
  static void Skill(int id, uint16_t damage, uint8_t useType, uint8_t element) {
    assets::SKILL_ATTRIBUTE& r = assets::SkillAttributeTable()[static_cast<size_t>(id)];
    r.Bytes[34] = static_cast<uint8_t>(damage);
    r.Bytes[35] = static_cast<uint8_t>(damage >> 8);
    r.Bytes[74] = useType;
    r.Bytes[54] = element;
  }
  assets::CharacterAttribute hero_;
  SkillDamageFakes fakes_;
};

// Wizardry adds the skill's damage to the hero's minimum, and one and a half times it to the
// maximum: 100 + 20 = 120 and 200 + 30 = 230. The percentage comes before the element and flat
// bonuses; applied after them, the minimum would be 132 × 1.1 = 145 instead of 144.
TEST_F(SkillDamageTest, WizardryBaseAndCurseRanges) {
  EXPECT_EQ(CCharacterManager::GetSkillDamage(10), 20);
  EXPECT_EQ(CCharacterManager::GetSkillDamage(300), 52) << "12.7 learned + 40 of the chain's first skill";
  int lo = 0, hi = 0;
  CCharacterManager::GetSkillWizardryDamage(10, lo, hi);
  EXPECT_EQ(lo, 120);
  EXPECT_EQ(hi, 230);
  fakes_.percent = 10;
  fakes_.flat = 5;
  fakes_.elementBonus = 7;
  CCharacterManager::GetSkillWizardryDamage(10, lo, hi);
  EXPECT_EQ(lo, 132 + 12) << "120 × 1.1, then the element and flat bonuses";
  EXPECT_EQ(hi, 253 + 12);
  CCharacterManager::GetSkillWizardryDamage(223, lo, hi);
  EXPECT_EQ(lo, 100) << "a summon takes the hero's range unchanged";
  EXPECT_EQ(hi, 200);
  CCharacterManager::GetSkillBaseDamage(10, lo, hi);
  EXPECT_EQ(lo, 20 + 12) << "no hero range, no percent";
  EXPECT_EQ(hi, 30 + 12);

  // -1 is a mark that shows whether the call wrote anything.
  lo = hi = -1;
  CCharacterManager::GetSkillCurseDamage(223, lo, hi);
  EXPECT_EQ(lo, -1) << "not base class 5: nothing is written";
  hero_.class_code = 5;
  // The bonuses set above are still active but do not reach curse damage: the minimum is 10 + 50 =
  // 60.
  CCharacterManager::GetSkillCurseDamage(223, lo, hi);
  EXPECT_EQ(lo, 60);
  EXPECT_EQ(hi, 45);
  CCharacterManager::GetSkillCurseDamage(224, lo, hi);
  EXPECT_EQ(lo, 40) << "a master summon takes its learned value";
  EXPECT_EQ(hi, 35);
  // Skill 10 is no summon, so the hero's own curse range comes back unchanged.
  CCharacterManager::GetSkillCurseDamage(10, lo, hi);
  EXPECT_EQ(lo, 10);
  EXPECT_EQ(hi, 20);
}

}  // namespace character_classes_test
}  // namespace qx::world
