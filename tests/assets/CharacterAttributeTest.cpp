#include "assets/CharacterAttribute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "assets/HeroRecordValues.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace character_attribute_test {

struct Published {
  std::string name;
  const void* address;
  int typeCode;
};
std::vector<Published> g_published;

void Record(const char* name, const void* address, int typeCode) { g_published.push_back({name, address, typeCode}); }

class CharacterAttributeTest : public ::testing::Test {
 protected:
  CharacterAttributeTest() : hero_(std::make_unique<CharacterAttribute>()) {
    g_published.clear();
    SetTextVariablePublisher(Record);
  }
  ~CharacterAttributeTest() override { SetTextVariablePublisher(nullptr); }
  std::unique_ptr<CharacterAttribute> hero_;
};

TEST_F(CharacterAttributeTest, InitSetsTheStartValuesAndPublishesTheTextVariables) {
  CharacterAttribute& h = *hero_;
  h.reset = 5;
  h.max_character_level = 7;
  h.gold = 9;
  h.attack_state = 3;
  h.physical_damage_min = 10;
  h.further_server_values[3] = 4;
  h.physical_damage_bonus = 2;
  h.level = 33;  // not Init's to change
  h.Init();
  EXPECT_EQ(h.reset, 0);
  EXPECT_EQ(h.max_character_level, 400);
  EXPECT_EQ(h.gold, 0u);
  EXPECT_EQ(h.attack_state, 0);
  EXPECT_EQ(h.physical_damage_min, 0);
  EXPECT_EQ(h.further_server_values[3], 0);
  EXPECT_EQ(h.physical_damage_bonus, 0);
  EXPECT_EQ(h.level, 33);
  for (const ITEM& item : h.equipment) EXPECT_EQ(item.Type, -1);

  struct Expected {
    const char* name;
    const void* address;
    int typeCode;
  };
  const Expected expected[] = {{"Name", h.name, 7},       {"Level", &h.level, 2},  {"Gold", &h.gold_clamped, 4},
                               {"Coin1", &h.coin1, 5},    {"Coin2", &h.coin2, 5},  {"Coin3", &h.coin3, 5},
                               {"Resets", &h.reset, 4}};
  ASSERT_EQ(g_published.size(), std::size(expected));
  for (size_t i = 0; i < g_published.size(); ++i) {
    EXPECT_EQ(g_published[i].name, expected[i].name);
    EXPECT_EQ(g_published[i].address, expected[i].address) << expected[i].name;
    EXPECT_EQ(g_published[i].typeCode, expected[i].typeCode) << expected[i].name;
  }
}

TEST_F(CharacterAttributeTest, GoldIsClampedForItsTextVariable) {
  hero_->SetGold(3000000000ull);
  EXPECT_EQ(hero_->gold, 3000000000ull);
  EXPECT_EQ(hero_->gold_clamped, 2147483647);
  hero_->SetGold(12);
  EXPECT_EQ(hero_->gold_clamped, 12);
}

struct ExperienceCase {
  std::string name;
  uint64_t experience, base, next;
  double percent;
};
std::ostream& operator<<(std::ostream& out, const ExperienceCase& c) { return out << c.name; }

class ExperiencePercentTest : public ::testing::TestWithParam<ExperienceCase> {};

TEST_P(ExperiencePercentTest, Percent) {
  CharacterAttribute h;
  h.experience = GetParam().experience;
  h.base_experience = GetParam().base;
  h.next_experience = GetParam().next;
  EXPECT_DOUBLE_EQ(h.GetExperiencePercent(), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExperiencePercentTest,
                         ::testing::Values(ExperienceCase{"Halfway", 150, 100, 200, 50.0},
                                           ExperienceCase{"BelowTheBaseIsZero", 50, 100, 200, 0.0},
                                           ExperienceCase{"AboveTheNextIsHundred", 900, 100, 200, 100.0},
                                           ExperienceCase{"EqualBaseAndNextIsZero", 100, 100, 100, 0.0},
                                           ExperienceCase{"BaseAboveNextIsZero", 100, 300, 200, 0.0}),
                         test::CaseName{});

TEST(CharacterAttributeLevelTest, ScaleByMaxLevelAndMasterLevel) {
  CharacterAttribute h;
  const struct {
    int cap;
    int32_t value;
    int32_t scaled;
  } cases[] = {{400, 100, 100}, {800, 100, 200}, {399, 100, 100}, {500, 3, 3}};
  for (const auto& c : cases) {
    h.max_character_level = c.cap;
    EXPECT_EQ(h.ScaleByMaxLevel(c.value), c.scaled) << "cap " << c.cap;
  }
  h.max_character_level = 400;
  h.level = 400;
  h.class_code = 0x01;
  EXPECT_FALSE(h.IsMasterLevel()) << "no second evolution";
  h.class_code = 0x21;
  EXPECT_TRUE(h.IsMasterLevel());
  h.level = 399;
  EXPECT_FALSE(h.IsMasterLevel());
}

TEST(CharacterAttributeSlotTest, SlotAccessorsAnswerOnlyForTheirRange) {
  auto h = std::make_unique<CharacterAttribute>();
  EXPECT_EQ(h->GetEquippedItem(0), &h->equipment[0]);
  EXPECT_EQ(h->GetEquippedItem(21), &h->equipment[21]);
  EXPECT_EQ(h->GetEquippedItem(22), nullptr);
  EXPECT_EQ(h->GetEquippedItem(-1), nullptr) << "a negative slot is no slot";
  EXPECT_EQ(h->GetItemSlot(3, 1), &h->equipment_fake[3]);
  EXPECT_EQ(h->GetItemSlot(9, 1), &h->equipment[9]);
  EXPECT_EQ(h->GetItemSlot(3, 0), &h->equipment[3]);
  EXPECT_EQ(h->GetItemSlot(22, 0), nullptr);
  EXPECT_EQ(h->GetItemSlot(-3, 1), nullptr);

  for (int i = 0; i < kHeroEquipmentSlots; ++i) h->equipment[i].Durability = 10;
  EXPECT_FALSE(h->HasZeroDurabilitySlot());
  h->equipment[kHeroEquipmentSlots].Durability = 0;  // an appearance override is no equipped slot
  EXPECT_FALSE(h->HasZeroDurabilitySlot());
  h->equipment[21].Durability = 0;
  EXPECT_TRUE(h->HasZeroDurabilitySlot());
}

TEST(CharacterAttributeRatioTest, FillRatios) {
  CharacterAttribute h;
  h.life = 50;
  h.life_max = 200;
  EXPECT_FLOAT_EQ(h.GetRealLife(), 0.25f);
  h.life = 300;
  EXPECT_FLOAT_EQ(h.GetRealLife(), 1.0f);
  h.mana = 5;
  h.mana_max = 0;
  EXPECT_EQ(h.GetRealMana(), 0.0f) << "a maximum of 0 gives 0, never a NaN";
  h.shield = 1;
  h.shield_max = 4;
  EXPECT_FLOAT_EQ(h.GetRealShield(), 0.25f);
  h.skill_mana = 0;
  h.skill_mana_max = 0;
  EXPECT_FALSE(std::isnan(h.GetRealSkillMana()));
}

TEST(CharacterAttributeRangeTest, DisplayRanges) {
  CharacterAttribute h;
  h.physical_damage_min = 100;
  h.physical_damage_max = 200;
  h.physical_damage_increase = 10;
  h.physical_damage_decrease = 50;
  h.physical_damage_bonus = 10;
  int32_t min = 0, max = 0, rate = 0;
  h.GetPhysicalDamageRange(min, max);
  EXPECT_EQ(min, 55);
  EXPECT_EQ(max, 110);
  h.GetPhysicalDamageRangeWithBonus(min, max);
  EXPECT_EQ(min, 60) << "110 + 10%, then - 50%";
  EXPECT_EQ(max, 118) << "215 + 10% = 236, then - 50%";

  h.magic_damage_base_min = 40;
  h.magic_damage_base_max = 80;
  h.magic_damage_bonus = 3;
  h.magic_damage_rate = 25;
  h.GetMagicDamageRangeAndRate(min, max, rate);
  EXPECT_EQ(min, 43);
  EXPECT_EQ(max, 84) << "80 + truncation of 4.5";
  EXPECT_EQ(rate, 21);

  h.curse_damage_base_min = 10;
  h.curse_damage_base_max = 20;
  h.curse_damage_increase = 50;
  h.curse_damage_rate = 50;
  h.GetCurseDamageRangeAndRate(min, max, rate);
  EXPECT_EQ(min, 19) << "the curse range takes the magic bonus";
  EXPECT_EQ(max, 36);
  EXPECT_EQ(rate, 18);

  h.pet_stat_min = 7;
  h.pet_stat_max = 8;
  h.GetPetStatPair(min, max);
  EXPECT_EQ(min, 7);
  EXPECT_EQ(max, 8);
}

// Counts the damage derivations the countdown step asks for.
class CountingHeroRules final : public IHeroAttributeRules {
 public:
  void Recalculate(CharacterAttribute&) override {}
  void CalculateDamage(CharacterAttribute&) override { ++damageRuns; }
  void CalculateBlocking(CharacterAttribute&) override {}
  void ApplyBuffStatBonuses(CharacterAttribute&) override {}
  int damageRuns = 0;
};

// The few values read without the record read the set record, and 0 or
// empty while none is set; the shot count wraps as the record's byte.
TEST(HeroRecordValuesTest, ReadTheSetRecordAndNothingWithoutOne) {
  CharacterAttribute* const saved = CharacterAttr;
  CharacterAttr = nullptr;
  EXPECT_FALSE(HasHeroRecord());
  EXPECT_EQ(HeroName(), "");
  EXPECT_EQ(HeroAttackSpeed() + HeroMagicSpeed() + HeroLevel() + HeroGold() + HeroShotCounter(), 0u);
  EXPECT_EQ(HeroResets(), 0);
  CountHeroShot();

  auto hero = std::make_unique<CharacterAttribute>();
  std::memcpy(hero->name, "Abcdefghijk", sizeof hero->name);  // all eleven bytes, no zero
  hero->attack_speed = 21;
  hero->magic_speed = 34;
  hero->level = 400;
  hero->reset = -3;
  hero->gold = 5000000000ull;
  hero->ShotCounter = 255;
  CharacterAttr = hero.get();
  EXPECT_TRUE(HasHeroRecord());
  EXPECT_EQ(HeroName(), "Abcdefghijk");
  EXPECT_EQ(HeroAttackSpeed(), 21u);
  EXPECT_EQ(HeroMagicSpeed(), 34u);
  EXPECT_EQ(HeroLevel(), 400);
  EXPECT_EQ(HeroResets(), -3);
  EXPECT_EQ(HeroGold(), 5000000000ull);
  EXPECT_EQ(HeroShotCounter(), 255);
  CountHeroShot();
  EXPECT_EQ(HeroShotCounter(), 0);
  hero->name[3] = '\0';
  EXPECT_EQ(HeroName(), "Abc");
  CharacterAttr = saved;
}

TEST(CharacterAttributeCountdownTest, EachCountdownClearsItsOwnFlagWhenItRunsOut) {
  auto h = std::make_unique<CharacterAttribute>();
  CountingHeroRules rules;
  IHeroAttributeRules* const previous = GetHeroAttributeRules();
  SetHeroAttributeRules(&rules);
  h->class_code = 5;
  h->ability = 0x01 | 0x02 | 0x08;
  h->ability_times[0] = 1;
  h->ability_times[1] = 3;
  h->ability_times[2] = 2;
  h->magic_damage_base_min = 40;
  h->curse_damage_base_max = 90;

  h->StepAbilityCountdowns();
  EXPECT_EQ(h->ability, 0x02 | 0x08) << "the first ran out this frame";
  EXPECT_EQ(h->ability_times[1], 2);
  EXPECT_EQ(rules.damageRuns, 0) << "the damage countdown still runs";
  EXPECT_EQ(h->magic_damage_min, 0u);

  h->StepAbilityCountdowns();
  EXPECT_EQ(h->ability, 0x02);
  h->StepAbilityCountdowns();
  EXPECT_EQ(h->ability, 0x00);
  EXPECT_EQ(h->ability_times[1], 0);
  EXPECT_EQ(rules.damageRuns, 1) << "the damage values are derived again once the bonus has ended";
  EXPECT_EQ(h->magic_damage_min, 40u);
  EXPECT_EQ(h->curse_damage_max, 90u) << "base class 5 shows the curse pair";

  h->StepAbilityCountdowns();
  EXPECT_EQ(h->ability_times[0], 0) << "a stopped countdown stays at 0";
  EXPECT_EQ(rules.damageRuns, 2) << "and the derivation runs on every frame while it is 0";

  h->ability = 0x02;
  h->ability_times[1] = 5;
  h->StepAbilityCountdowns();
  EXPECT_EQ(h->ability, 0x02) << "a flag set with its countdown stays while it runs";
  SetHeroAttributeRules(previous);
}

}  // namespace character_attribute_test
}  // namespace qx::assets
