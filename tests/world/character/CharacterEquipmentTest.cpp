/*
 * Checks how item numbers become the models a character wears, from packed 32-bit values for other
 * players and from equipment slots for the hero. On both routes an item becomes model item + 1304,
 * an empty body slot falls back to a class default, an empty weapon, wing or helper slot becomes
 * -1, and listed wings are swapped for another model. The fixture publishes one attribute record
 * through a global pointer. Results are read from character parts, recorded neighbour calls and
 * the full-set globals, which describe only the latest check and must be read before the next one.
 */
#include "world/character/CharacterEquipment.h"

#include <gtest/gtest.h>

#include "assets/CharacterAttribute.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"

namespace qx::world {
namespace character_equipment_test {

// Fills the word from the top down: 13 bits of item, 4 of level, 6 of excellent and 2 of ancient,
// with the lowest seven bits left zero. Arguments are not masked, so one that is too large spills
// into the field above it.
uint32_t Packed(int item, int level = 0, int excellent = 0, int ancient = 0) {
  return (static_cast<uint32_t>(item) << 19) | (static_cast<uint32_t>(level) << 15) |
         (static_cast<uint32_t>(excellent) << 9) | (static_cast<uint32_t>(ancient) << 7);
}

// One row: slot, packed value and class index go in, the rest is the part expected back. The type
// is a model number, so item 5 is expected as 5 + 1304 = 1309, and -1 means nothing is worn.
struct PackedCase {
  const char* why;
  int slot;
  uint32_t packed;
  int classIndex;
  int type;
  int level;
  int excellent;
  int ancient;
};

// An item field of all ones (0xFFF80000 >> 19 = 8191) is not the only empty value: 6593 and 6600
// count as empty too, while 6609 is an item. An empty value also loses its options, so the 6600
// row packs level 7 and expects 0.
TEST(PackedPartTest, PackedValuesGiveThePartSlots) {
  const PackedCase cases[] = {
      {"empty pants take the class default", 4, 0xFFF80000u, 3, MODEL_BODY_PANTS + 3, 0, 0, 0},
      {"empty right hand is empty", 0, 0xFFF80000u, 3, -1, 0, 0, 0},
      {"6600 counts as empty", 3, Packed(6600, 7, 5, 1), 0, MODEL_BODY_ARMOR, 0, 0, 0},
      {"6593 counts as empty", 8, Packed(6593), 0, -1, 0, 0, 0},
      {"6609 is an item", 8, Packed(6609), 0, 6609 + 1304, 0, 0, 0},
      {"wing item 6566 shows model 7452", 7, Packed(6566, 3), 0, 7452, 3, 0, 0},
      {"an unlisted wing shows itself", 7, Packed(6144), 0, 6144 + 1304, 0, 0, 0},
      {"the remap is only for the wing slot", 9, Packed(6566), 0, 7870, 0, 0, 0},
      {"level and options", 2, Packed(5, 9, 63, 3), 0, 1309, 9, 63, 3},
      {"evolved class index", 6, 0xFFF80000u, 17, MODEL_BODY_BOOTS + 17, 0, 0, 0},
  };
  for (const PackedCase& c : cases) {
    // A new part for each row, so a field that the call fails to write cannot pass with the value
    // of the row before.
    _PART_t part;
    SetPartFromPacked(c.slot, part, c.packed, c.classIndex);
    EXPECT_EQ(part.Type, c.type) << c.why;
    EXPECT_EQ(part.Level, c.level) << c.why;
    EXPECT_EQ(part.ExcellentOption, c.excellent) << c.why;
    EXPECT_EQ(part.AncientOption, c.ancient) << c.why;
  }
}

class EquipmentTest : public test::FreshPool {
 protected:
  void SetUp() override {
    test::FreshPool::SetUp();
    attributes_ = std::make_unique<assets::CharacterAttribute>();
    // The global only borrows the record; the fixture owns it through attributes_.
    assets::CharacterAttr = attributes_.get();
    SetupCharacter(*Hero, MODEL_PLAYER, 1, 1, 0.0f);
    Hero->Object.Live = 1;
  }
  void TearDown() override {
    // Cleared while attributes_ still holds the record: members are destroyed after TearDown, and
    // the global would dangle from then on.
    assets::CharacterAttr = nullptr;
    test::FreshPool::TearDown();
  }
  // Builds an equipped item, whose fields are separate and not packed. The level sits above three
  // low bits, so level 9 is stored as 9 << 3 = 72.
  static assets::ITEM Item(int type, int level = 0, uint8_t excellent = 0, uint8_t ancient = 0) {
    assets::ITEM item;
    item.Type = static_cast<int16_t>(type);
    item.Level = static_cast<uint16_t>(level << 3);
    item.ExcellentOption = excellent;
    item.AncientOption = ancient;
    return item;
  }
  assets::ITEM* E() { return attributes_->equipment; }
  // Overrides share one array with the worn items, so O()[3] overrides E()[3] and clearing the
  // array clears both.
  assets::ITEM* O() { return attributes_->equipment + assets::kAppearanceOverrideOffset; }

  test::ScopedModel player_{MODEL_PLAYER, 300, 2};
  test::RecordingNeighbours neighbours_;
  std::unique_ptr<assets::CharacterAttribute> attributes_;
};

// Body slot n lands in BodyPart[n - 1], which is why the pants of slot 4 are read from
// BodyPart[3].
TEST_F(EquipmentTest, PackedValuesDressAPlayerAndBringItsPets) {
  CHARACTER* c = GetCharacter(4);
  SetupCharacter(*c, MODEL_PLAYER, 1, 1, 0.0f);
  c->Class = 2;
  uint32_t v[kAppearanceSlots];
  for (uint32_t& x : v) x = 0xFFF80000u;
  v[1] = Packed(7965 - 1304);
  v[7] = Packed(6566, 9, 1, 1);
  // The excellent value 4 must be dropped, while the ancient value 3 survives in
  // HelperAncientOption, a field of the character and not of the part.
  v[8] = Packed(7962 - 1304, 5, 4, 3);
  v[9] = Packed(7970 - 1304);
  ChangeCharacterParts(4, v, nullptr, nullptr);
  EXPECT_EQ(c->BodyPart[3].Type, MODEL_BODY_PANTS + 2);
  EXPECT_EQ(c->ExtraPart12.Type, -1);
  EXPECT_EQ(c->Wing.Type, 7452);
  EXPECT_EQ(c->Wing.Level, 0) << "wing, helper and extra slots show no level";
  EXPECT_EQ(c->Helper.ExcellentOption, 0);
  EXPECT_EQ(c->HelperAncientOption, 3);
  EXPECT_EQ(neighbours_.companionsCreated, 1) << "left hand 7965 brings the companion";
  ASSERT_EQ(neighbours_.pets.size(), 2u);
  // Pets are recorded by item number, here 7962 - 1304 = 6658, followed by 0 for the helper slot
  // and 1 for the extra slot.
  EXPECT_EQ(neighbours_.pets[0], std::make_pair(7962 - 1304, 0));
  EXPECT_EQ(neighbours_.pets[1], std::make_pair(7970 - 1304, 1));
  EXPECT_FLOAT_EQ(c->Object.Scale, 0.88f);

  OBJECT preview;
  preview.Live = 1;
  neighbours_.pets.clear();
  // Passing a preview object ends its life flag and brings no pets. The list is emptied first
  // because the earlier call left two entries in it.
  ChangeCharacterParts(4, v, nullptr, &preview);
  EXPECT_EQ(preview.Live, 0);
  EXPECT_TRUE(neighbours_.pets.empty());

  CHARACTER* monster = GetCharacter(5);
  monster->Object.Type = 800;
  ChangeCharacterParts(5, v, nullptr, nullptr);
  EXPECT_EQ(monster->Wing.Type, -1) << "non-players are not dressed";

  ChangeCharacterParts(0, v, nullptr, nullptr);
  // A count of exactly one also shows that the three earlier calls, for characters 4 and 5, left
  // the hero's attributes alone.
  EXPECT_EQ(attributes_->RecalculateCount, 1) << "the hero's attributes follow its parts";
}

// The fill function sets only what its row needs, on slots that were just cleared. The five
// numbers are expected model numbers, with -1 for empty.
struct HeroCase {
  const char* why;
  void (*fill)(assets::ITEM* e, assets::ITEM* o, test::RecordingNeighbours& n);
  int right;
  int left;
  int armour;
  int helper;
  int wing;
};

// Overrides win slot by slot, but a two-handed one in slot 0 also hides the worn item of slot 1.
// Kind 8 is the exception: item 2048 + 7 stays in the left hand as model 3359.
TEST_F(EquipmentTest, HeroEquipmentWithOverridesAndInUseItems) {
  const HeroCase cases[] = {
      {"nothing equipped", [](assets::ITEM*, assets::ITEM*, test::RecordingNeighbours&) {}, -1, -1,
       MODEL_BODY_ARMOR + 1, -1, -1},
      {"override armour wins", [](assets::ITEM* e, assets::ITEM* o, test::RecordingNeighbours&) {
         e[3] = Item(4096 + 2);
         o[3] = Item(4096 + 7);
       }, -1, -1, 4096 + 7 + 1304, -1, -1},
      {"two-handed override empties the left hand", [](assets::ITEM* e, assets::ITEM* o, test::RecordingNeighbours&) {
         e[1] = Item(3072);
         o[0] = Item(10);
         o[0].TwoHand = 1;
       }, 1314, -1, MODEL_BODY_ARMOR + 1, -1, -1},
      {"a two-handed bow keeps the left hand", [](assets::ITEM* e, assets::ITEM* o, test::RecordingNeighbours&) {
         e[1] = Item(2048 + 7);
         o[0] = Item(2048);
         o[0].TwoHand = 1;
         o[0].Kind = 8;
       }, 2048 + 1304, 2048 + 7 + 1304, MODEL_BODY_ARMOR + 1, -1, -1},
      {"crow in the empty left hand", [](assets::ITEM*, assets::ITEM*, test::RecordingNeighbours& n) {
         n.crow = Item(6661, 2);
       }, -1, 7965, MODEL_BODY_ARMOR + 1, -1, -1},
      {"riding item on the helper", [](assets::ITEM* e, assets::ITEM*, test::RecordingNeighbours& n) {
         e[8] = Item(6656);
         n.riding = Item(6659);
       }, -1, -1, MODEL_BODY_ARMOR + 1, 6659 + 1304, -1},
      {"wing is remapped", [](assets::ITEM* e, assets::ITEM*, test::RecordingNeighbours&) {
         e[7] = Item(6566, 4);
       }, -1, -1, MODEL_BODY_ARMOR + 1, -1, 7452},
  };
  for (const HeroCase& c : cases) {
    // Covers worn items and overrides in one loop. Without it and the two resets below, the items
    // of one row would show up in the next.
    for (assets::ITEM& item : attributes_->equipment) item = assets::ITEM{};
    neighbours_.crow = assets::ITEM{};
    neighbours_.riding = assets::ITEM{};
    Hero->Class = 1;
    c.fill(E(), O(), neighbours_);
    ApplyHeroEquipment(*Hero);
    EXPECT_EQ(Hero->Weapon[0].Type, c.right) << c.why;
    EXPECT_EQ(Hero->Weapon[1].Type, c.left) << c.why;
    EXPECT_EQ(Hero->BodyPart[2].Type, c.armour) << c.why;
    EXPECT_EQ(Hero->Helper.Type, c.helper) << c.why;
    EXPECT_EQ(Hero->Wing.Type, c.wing) << c.why;
  }
  EXPECT_TRUE(HeroLookChanged);
}

TEST_F(EquipmentTest, HeroFullSetFromEquippedItems) {
  Hero->Class = 0;
  // Levels run from 11 in slot 2 to 15 in slot 6, and the set reports the lowest. Item types
  // advance by 512 per slot, all with index 5.
  for (int slot = 2; slot <= 6; ++slot) E()[slot] = Item(4096 + 512 * (slot - 2) + 5, 9 + slot);
  ApplyHeroEquipment(*Hero);
  EXPECT_EQ(FullSetLevel, 11);
  EXPECT_TRUE(CheckFullSet(*Hero));
  // Only the equipment changes here, with no second ApplyHeroEquipment, so the hero's check has to
  // look at the items and not at the parts put on earlier.
  E()[4] = Item(5120 + 6, 15);
  EXPECT_FALSE(CheckFullSet(*Hero)) << "pants of another index";
  EXPECT_EQ(FullSetLevel, 0);
}

struct FullSetCase {
  const char* why;
  int baseClass;
  int levels[5];  // helm .. boots
  // Item number of the armour. Its low nine bits also give the index of the other four parts: 4613
  // & 511 = 5.
  int armourType;
  bool full;
  int fullLevel;
  // Independent of full: the row with a level 8 part is no full set yet expects true, and the last
  // row is a full set yet expects false.
  bool effect;
};

TEST_F(EquipmentTest, FullSetOfOtherPlayers) {
  const FullSetCase cases[] = {
      {"five level-9 parts of index 5", 0, {9, 9, 9, 9, 9}, 4096 + 512 + 5, true, 9, true},
      {"one part at level 8", 0, {9, 9, 8, 9, 9}, 4096 + 512 + 5, false, 0, true},
      {"lowest level wins", 1, {12, 10, 13, 14, 15}, 4096 + 512 + 5, true, 10, true},
      {"class 3 ignores its helm", 3, {0, 9, 9, 9, 9}, 4111, true, 9, true},
      {"class 3 armour without the glow", 3, {0, 9, 9, 9, 9}, 4096 + 512 + 5, true, 9, false},
  };
  CHARACTER* c = GetCharacter(8);
  for (const FullSetCase& k : cases) {
    SetupCharacter(*c, MODEL_PLAYER, 1, 1, 0.0f);
    c->Class = static_cast<uint8_t>(k.baseClass);
    for (int part = 1; part <= 5; ++part) {
      const int type = part == 2 ? k.armourType : 4096 + 512 * (part - 1) - 512 + (k.armourType & 511);
      c->BodyPart[part].Type = static_cast<int16_t>(type + 1304);
      c->BodyPart[part].Level = static_cast<uint8_t>(k.levels[part - 1]);
    }
    // Class 3 goes without a helm, so the part filled by the loop is emptied again. Its level 0
    // must not pull the reported 9 down.
    if (k.baseClass == 3) c->BodyPart[1].Type = -1;
    EXPECT_EQ(CheckFullSet(*c), k.full) << k.why;
    EXPECT_EQ(FullSetLevel, k.fullLevel) << k.why;
    EXPECT_EQ(FullSetEffectAllowed, k.effect) << k.why;
  }
}

// One character is changed step by step, so each check builds on the state left by the one before.
TEST_F(EquipmentTest, LookOfHelmsScalesAndClassChanges) {
  CHARACTER* c = GetCharacter(9);
  SetupCharacter(*c, MODEL_PLAYER, 1, 1, 0.0f);
  c->Class = 2;
  c->BodyPart[1].Type = 4888;
  UpdatePlayerLook(*c);
  EXPECT_EQ(c->BodyPart[0].Type, MODEL_BODY_HELM + 2);
  EXPECT_FLOAT_EQ(c->Object.Scale, 0.88f);
  c->Skin = 1;
  UpdatePlayerLook(*c);
  EXPECT_FLOAT_EQ(c->Object.Scale, 0.86f);
  neighbours_.scene = 4;
  neighbours_.selectionScale = 4;
  // Scene 4 with selection scale 4 gives 1.35 * 1.55 = 2.0925 for this class, although Skin is
  // still 1.
  c->Class = 6;
  UpdatePlayerLook(*c);
  EXPECT_FLOAT_EQ(c->Object.Scale, 1.35f * 1.55f);

  c->Transformed = 1;
  // A scale that none of the steps above produces, so any rewrite would show.
  c->Object.Scale = 3.0f;
  c->BodyPart[1].Type = 4889;
  UpdatePlayerLook(*c);
  EXPECT_FLOAT_EQ(c->Object.Scale, 3.0f) << "a transformed player keeps its look";
  EXPECT_EQ(c->BodyPart[0].Type, MODEL_BODY_HELM + 6);

  c->Transformed = 0;
  neighbours_.scene = 0;
  // The class byte is not the model offset itself: 0x11 is 17, yet the default pants expected
  // below are MODEL_BODY_PANTS + 16.
  c->Class = 0x11;
  // A default body of another class, with a level. The reset has to swap the model and also bring
  // the level back to 0.
  c->BodyPart[3].Type = MODEL_BODY_PANTS + 2;
  c->BodyPart[3].Level = 5;
  c->BodyPart[4].Type = 6424 + 3;
  ResetDefaultBodyParts(*c);
  EXPECT_EQ(c->BodyPart[3].Type, MODEL_BODY_PANTS + 16) << "default bodies follow the class";
  EXPECT_EQ(c->BodyPart[3].Level, 0);
  EXPECT_EQ(c->BodyPart[4].Type, 6424 + 3) << "worn items stay";
}

}  // namespace character_equipment_test
}  // namespace qx::world

namespace qx::world {
namespace character_equipment_test {

// The remapped models run from 7870 to 7884 with a hole at 7877. The last rows probe that hole and
// the numbers just outside both ends, where a plain range check would go wrong.
TEST(WingDisplayModelTest, FourteenWingsDrawAsAnotherWing) {
  struct Case {
    int model;
    int drawnAs;
  } const cases[] = {
      {7870, 7452}, {7871, 7453}, {7872, 7451}, {7873, 7454}, {7874, 7990}, {7875, 7490}, {7876, 7497},
      {7878, 7485}, {7879, 7484}, {7880, 7486}, {7881, 7487}, {7882, 7488}, {7883, 7491}, {7884, 7498},
      {7877, 7877},  // not in the table: keeps its own model
      {7448, 7448}, {7869, 7869}, {7885, 7885},
  };
  for (const Case& c : cases) EXPECT_EQ(MapWingDisplayModel(c.model), c.drawnAs) << c.model;
}

}  // namespace character_equipment_test
}  // namespace qx::world
