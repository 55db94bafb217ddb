// Arrow volleys over a custom crossbow table written by the pack writer:
// which arrow a weapon shoots, the multi-shot fans by weapon and master
// skill, the skills that shoot one arrow, the shot counter and the heading.
#include "world/effects/ArrowVolleys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/CustomItemTables.h"
#include "app/PackSections.h"
#include "app/DataFileHelpers.h"
#include "assets/CharacterAttribute.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/ItemAttributes.h"

namespace qx::world::effects {
namespace arrow_volleys_test {

// Works out to item 3684, the crossbow below to 3685 and the staff to 2563. The look table adds
// MODEL_ITEM to these to get a weapon model.
constexpr int kBowItem = 7 * 512 + 100;       // a custom bow: item kind 8
constexpr int kCrossbowItem = 7 * 512 + 101;  // a custom crossbow: item kind 9
constexpr int kStaffItem = 5 * 512 + 3;       // neither

// Eight bytes: the item in bytes 0 to 3, two bytes left zero, the style in bytes 6 and 7. Item
// 3684 with style 4 gives 64 0E 00 00 00 00 04 00 on a little-endian machine.
std::vector<uint8_t> CrossbowRecord(int32_t item, uint16_t style) {
  std::vector<uint8_t> r(8, 0);
  std::memcpy(r.data(), &item, 4);
  std::memcpy(r.data() + 6, &style, 2);
  return r;
}

class ArrowVolleysTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    assets::CharacterAttr = &attribute_;
    CGMItemMng& items = CGMItemMng::GetInstance();
    items.Clear();
    // The attribute is returned by reference and written in place. The kinds 8 and 9 are what make
    // the custom items a bow and a crossbow here, and kind 5 is the one that must shoot nothing.
    items.GetItemAttribute(kBowItem).Kind = 8;
    items.GetItemAttribute(kCrossbowItem).Kind = 9;
    items.GetItemAttribute(kStaffItem).Kind = 5;
    items.GetItemAttribute(4 * 512 + 7).Kind = 8;
    // Style 4 for the custom bow, 12 (no style) for group 4's index 7, and a
    // record for the built-in index 0 that must change nothing.
    std::vector<uint8_t> plain;
    // Three records of eight bytes are joined into one block, and the count of 3 passed to the
    // pack writer has to match them.
    for (const auto& r : {CrossbowRecord(kBowItem, 4), CrossbowRecord(4 * 512 + 7, 12), CrossbowRecord(4 * 512, 6)})
      plain.insert(plain.end(), r.begin(), r.end());
    test::CustomDataPackWriter pack(test::TestXorMask3(), test::TestPackKey());
    // The loader has to be given the same mask that the pack was written with, and before Load
    // reads the section.
    client::SetXorMask3(test::TestXorMask3());
    const std::vector<uint8_t> section = pack.Records(test::PackSection::kCrossbows, plain, 3)
                                             .SectionBytes(test::PackSection::kCrossbows);
    client::ByteReader reader(section.data(), section.size());
    ASSERT_TRUE(client::GetCustomItemCrossbow().Load(reader));
    HeroObject().Angle[2] = 90.0f;
  }
  void TearDown() override {
    // A test may have installed a lambda that refers to its own parameter, so the query is dropped
    // before that reference can go stale.
    SetArrowMasterSkillQuery(nullptr);
    // The crossbow table is a single shared instance, so a section of four zero bytes is loaded
    // over the one this fixture put there.
    const std::vector<uint8_t> empty = {0, 0, 0, 0};
    client::ByteReader reader(empty.data(), empty.size());
    client::GetCustomItemCrossbow().Load(reader);
    CGMItemMng::GetInstance().Clear();
    assets::CharacterAttr = nullptr;
    test::EffectTest::TearDown();
  }
  // The live effects in slot order: type and heading.
  static std::vector<std::pair<int, float>> Arrows() {
    // The fan test compares this order with the order of firing, so it relies on a volley filling
    // the empty pool from slot 0 upwards.
    std::vector<std::pair<int, float>> out;
    for (int i = 0; i < kMaxEffects; ++i)
      if (EffectSlot(i).Live) out.emplace_back(EffectSlot(i).Type, EffectSlot(i).Angle[2]);
    return out;
  }
  // Arms either the hero or character 7, who stands for any other shooter. The model is stored as
  // 16 bits, and -1 means an empty hand.
  CHARACTER& Shooter(int weaponModel, bool hero = true) {
    CHARACTER& c = hero ? *Hero : *GetCharacter(7);
    c.Object.Live = 1;
    c.Weapon[0].Type = static_cast<int16_t>(weaponModel);
    return c;
  }
  assets::CharacterAttribute attribute_;
};

struct LookCase {
  std::string name;
  int weaponModel;
  int arrow;  // 0: none
};

class ArrowLooks : public ArrowVolleysTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ArrowLooks, TheWeaponChoosesTheArrow) {
  const LookCase& c = GetParam();
  CHARACTER& shooter = Shooter(c.weaponModel);
  // No target, mode 0 and no skill, so the weapon alone decides the arrow.
  FireArrows(shooter, shooter.Object, nullptr, 0, 0, 0);
  const auto arrows = Arrows();
  if (c.arrow == 0) {
    EXPECT_TRUE(arrows.empty());
    return;
  }
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0].first, c.arrow);
  const OBJECT& e = EffectSlot(0);
  EXPECT_EQ(e.Owner, &shooter.Object);
  EXPECT_EQ(e.SubType, 0);
}

// Without a usable record a bow falls back to 384 and a crossbow to 385. Style 12 on index 7
// counts as no style and gives 384 too, while index 0 keeps 384 although its record asks for style
// 6.
INSTANTIATE_TEST_SUITE_P(
    Table, ArrowLooks,
    ::testing::Values(LookCase{"BuiltInBow", 3352 + 0, 384}, LookCase{"BuiltInWinsOverACustomRecord", 3352 + 0, 384},
                      LookCase{"BuiltInSaw", 3352 + 10, 389}, LookCase{"BuiltInImperial", 3352 + 73, 773},
                      LookCase{"CustomBowStyle4", MODEL_ITEM + kBowItem, 453},
                      LookCase{"CustomCrossbowWithoutRecord", MODEL_ITEM + kCrossbowItem, 385},
                      LookCase{"UnlistedIndexStyleTooLarge", 3352 + 7, 384},
                      LookCase{"NotABow", MODEL_ITEM + kStaffItem, 0}, LookCase{"NoWeapon", -1, 0}),
    [](const auto& entry) { return entry.param.name; });

struct FanCase {
  std::string name;
  int weaponModel;
  bool master;
  bool hero;
  // Offsets in degrees from the shooter's heading, in the order the arrows are fired.
  std::vector<float> headings;
};

class Fans : public ArrowVolleysTest, public ::testing::WithParamInterface<FanCase> {};

TEST_P(Fans, AMultiShotFansByWeaponAndTheShootersOwnMasterSkill) {
  const FanCase& c = GetParam();
  // Answers yes for skill 418 alone, so a volley that asks about another skill gets the fan
  // without the master skill.
  SetArrowMasterSkillQuery([&c](int skill) { return c.master && skill == 418; });
  CHARACTER& shooter = Shooter(c.weaponModel, c.hero);
  // SetUp turns only the hero, so the heading is set here for the other shooter as well.
  shooter.Object.Angle[2] = 90.0f;
  attribute_.ShotCounter = 7;
  // The 3 is carried on to each arrow's Skill, the 1 is the multi-shot mode and the last 0 means
  // no skill.
  FireArrows(shooter, shooter.Object, nullptr, 3, 1, 0);
  const auto arrows = Arrows();
  ASSERT_EQ(arrows.size(), c.headings.size());
  for (size_t i = 0; i < arrows.size(); ++i) {
    // With a heading of 90, the offsets 8 and -16 give arrows at 98 and 74.
    EXPECT_FLOAT_EQ(arrows[i].second, 90.0f + c.headings[i]) << "arrow " << i;
    EXPECT_EQ(EffectSlot(static_cast<int>(i)).Flag, 1);
    EXPECT_EQ(EffectSlot(static_cast<int>(i)).Skill, 3);
  }
  EXPECT_FLOAT_EQ(shooter.Object.Angle[2], 90.0f) << "the heading is put back";
  // One volley counts once however many arrows it has: five arrows still take the counter from 7
  // to 8.
  EXPECT_EQ(attribute_.ShotCounter, 8);
}

// A wide weapon and the master skill together give five arrows, either one alone gives four with
// none down the middle, and neither gives three. The last row has the query say yes, yet a shooter
// other than the hero still gets three.
INSTANTIATE_TEST_SUITE_P(
    Table, Fans,
    ::testing::Values(FanCase{"WideWithMaster", 3352 + 18, true, true, {0, 8, 16, -8, -16}},
                      FanCase{"WideOnly", 3352 + 58, false, true, {5, 15, -5, -15}},
                      FanCase{"MasterOnly", 3352 + 0, true, true, {5, 15, -5, -15}},
                      FanCase{"Plain", 3352 + 0, false, true, {0, 15, -15}},
                      FanCase{"AnotherShooterHasNoTreeOfTheHeros", 3352 + 0, true, false, {0, 15, -15}}),
    [](const auto& entry) { return entry.param.name; });

struct SkillCase {
  std::string name;
  int skill;
  int mode;
  int type;
  int subType;
  bool ownedByTarget;
  // The shot counter expected afterwards, starting from 255.
  int counted;
};

class SingleShotSkills : public ArrowVolleysTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(SingleShotSkills, ShootOneArrowAndCountTheVolley) {
  const SkillCase& c = GetParam();
  CHARACTER& shooter = Shooter(3352 + 0);
  OBJECT& target = GetCharacter(9)->Object;
  // Starting at the top of the range tells the outcomes apart: a counted volley ends at 0 and an
  // uncounted one stays at 255.
  attribute_.ShotCounter = 255;
  FireArrows(shooter, shooter.Object, &target, 0, c.mode, c.skill);
  const auto arrows = Arrows();
  // Stops the test unless there is exactly one arrow, since the checks below read slot 0 directly.
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0].first, c.type);
  EXPECT_EQ(EffectSlot(0).SubType, c.subType);
  EXPECT_EQ(EffectSlot(0).Owner, c.ownedByTarget ? &target : &shooter.Object);
  EXPECT_EQ(attribute_.ShotCounter, c.counted) << "255 wraps to 0";
  EXPECT_EQ(LastSkill(), c.skill);
}

// Skill 51 turns a multi-shot back into a single arrow. Mode 2 marks the arrow with subtype 99 and
// wins over skill 52's subtype 2, but skill 52 still counts the volley, whereas mode 2 without a
// skill does not.
INSTANTIATE_TEST_SUITE_P(Table, SingleShotSkills,
                         ::testing::Values(SkillCase{"ImpactOnTheTarget", 46, 0, 483, 0, true, 0},
                                           SkillCase{"MultiShotOfSkill51IsOneArrow", 51, 1, 384, 0, false, 0},
                                           SkillCase{"Skill52", 52, 0, 384, 2, false, 0},
                                           SkillCase{"Skill52MarkedWins", 52, 2, 384, 99, false, 0},
                                           SkillCase{"OtherModeCountsNothing", 0, 2, 384, 99, false, 255}),
                         [](const auto& entry) { return entry.param.name; });

}  // namespace arrow_volleys_test
}  // namespace qx::world::effects
