/*
 * Recalculates a hero's attribute record from class, stats, equipment, buffs and faked rule
 * sources, and compares the derived fields with numbers worked out by hand. TestHero gives access
 * to the record, ItemRuleFakes supplies the set, socket, harmony and buff values and notes the
 * calls made, and LoadItemRows fills the item table. Rows, equipment and fakes have to be in place
 * before Recalculate, which writes the fields that are checked afterwards. Item requirements,
 * durability loss and extra option values are tested through their own functions.
 */
#include "world/items/HeroAttributeRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/Random.h"
#include "tests/world/items/ItemRuleFakes.h"
#include "world/items/HeroItemOptions.h"

namespace qx::world {
namespace hero_attribute_rules_test {

using assets::CharacterAttribute;
using assets::ITEM;
using test::ItemRuleFakes;
using test::ItemTableRow;
using test::TestHero;

constexpr int kSword = 5;
constexpr int kBow = 2000;
constexpr int kStaff = 2600;
constexpr int kRing = 6700;
constexpr int kHelm = 4900;
constexpr int kBoots = 5000;
constexpr int kShield = 3100;

// Buff values are looked up through an item type of group 14: n = 74 gives 7168 + 74 = 7242.
int BuffItem(int n) { return 14 * 512 + n; }

// Options are added in the order given and an id may appear twice, as the wings with two 172
// options need. Durability is stored in one byte, so values above 255 would wrap. Requirements,
// magic defence and blocking are set by the tests that use them.
ITEM Equip(int type, int durability, uint16_t damageMin = 0, uint16_t damageMax = 0,
           std::initializer_list<std::pair<int, int>> options = {}) {
  ITEM item;
  item.Type = static_cast<int16_t>(type);
  item.Durability = static_cast<uint8_t>(durability);
  item.DamageMin = damageMin;
  item.DamageMax = damageMax;
  for (const auto& [id, value] : options) item.AddSpecial(id, value);
  return item;
}

// The base durability of 50 enters the expected numbers: a sword at 5 of 50 loses half its damage.
// The bow is the only row with a kind other than 0.
std::vector<ItemTableRow> Rows() {
  auto row = [](int type, uint8_t kind = 0, uint8_t durability = 50) {
    ItemTableRow r;
    r.type = type;
    r.kind = kind;
    r.durability = durability;
    return r;
  };
  return {row(kSword), row(kBow, 8), row(kStaff), row(kRing), row(kHelm), row(kBoots), row(kShield), row(6686)};
}

struct Damage {
  uint32_t rightMin, rightMax, leftMin, leftMax;
  bool operator==(const Damage&) const = default;
};

Damage DamageOf(const CharacterAttribute& h) {
  return {h.attack_damage_min_right, h.attack_damage_max_right, h.attack_damage_min_left, h.attack_damage_max_left};
}

// GoogleTest finds this printer through the namespace of Damage, so it must stay beside the
// struct; without it a failure would show raw bytes.
void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.rightMin << ".." << d.rightMax << " / " << d.leftMin << ".." << d.leftMax;
}

class HeroAttributeRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { test::LoadItemRows(Rows()); }
  CharacterAttribute& H() { return hero_.Record(); }
  ItemRuleFakes fakes_;
  TestHero hero_;
};

// A row's setUp changes a fresh hero and fresh fakes before the recalculation, so rows do not
// depend on their order.
struct HeroCase {
  const char* name;
  std::function<void(TestHero&, ItemRuleFakes&)> setUp;
  Damage damage;
  int64_t attackRating;  // -1: not checked
};

TEST(HeroAttributeTableTest, RecalculateOverATableOfHeroes) {
  const HeroCase cases[] = {
      {"class 1 with 100 strength and no items",
       [](TestHero& h, ItemRuleFakes&) {
         // Strength 100 gives 100 / 6 = 16 and 100 / 4 = 25, cut to whole numbers. The rating is 5
         // * 10 for the level plus 100 / 4, which makes 75.
         h.SetClass(1);
         h.Record().strength = 100;
         h.Record().level = 10;
       },
       {16, 25, 16, 25}, 75},
      {"class 0 divides strength by 8 and 4",
       [](TestHero& h, ItemRuleFakes&) {
         // The rating terms are 80 / 4 = 20 from strength, 1.5 * 30 = 45 from dexterity and 5 * 2
         // = 10 from the level.
         h.Record().strength = 80;
         h.Record().dexterity = 30;
         h.Record().level = 2;
       },
       {10, 20, 10, 20}, 20 + 45 + 10},
      {"class 4 rating in 16 bits",
       [](TestHero& h, ItemRuleFakes&) {
         h.SetClass(4);
         h.Record().strength = 60;
         h.Record().dexterity = 40;
         h.Record().energy = 28;
         h.Record().charisma = 100;
         h.Record().level = 1;
       },
       {2 + 8, 2 + 12, 2 + 8, 2 + 12}, 5 + 100 + 10 + 10},
      {"class 6 rating is not cut",
       [](TestHero& h, ItemRuleFakes&) {
         // The rating of 85000 lies above 65535, so a cut to 16 bits would show.
         h.SetClass(6);
         h.Record().strength = 60000;
         h.Record().dexterity = 60000;
         h.Record().vitality = 150;
       },
       {10 + 8571, 12 + 12000, 10 + 8571, 12 + 12000}, 75000 + 10000},
      {"a ranged weapon with durability takes the ranged formula",
       [](TestHero& h, ItemRuleFakes&) {
         // Both stats count here: 140 / 14 + 70 / 7 = 20 for the minimum and 140 / 8 + 70 / 4 = 17
         // + 17 for the maximum, each part cut before the sum.
         h.Record().strength = 140;
         h.Record().dexterity = 70;
         h.Record().equipment[0] = Equip(kBow, 10);
       },
       {10 + 10, 17 + 17, 10 + 10, 17 + 17}, -1},
      {"a ranged weapon without durability falls back to the class formula",
       [](TestHero& h, ItemRuleFakes&) {
         // Strength alone gives 140 / 8 = 17 and 140 / 4 = 35; the bow's own 100 to 200 is left
         // out as well.
         h.Record().strength = 140;
         h.Record().dexterity = 70;
         h.Record().equipment[0] = Equip(kBow, 0, 100, 200);
       },
       {17, 35, 17, 35}, -1},
      {"a sword adds its damage and option 80 to the right pair",
       [](TestHero& h, ItemRuleFakes&) { h.Record().equipment[0] = Equip(kSword, 50, 10, 20, {{80, 6}}); },
       {16, 26, 0, 0}, -1},
      {"a staff-range weapon adds to the left pair, its options 94 and 95 to the right",
       [](TestHero& h, ItemRuleFakes&) {
         // Strength gives both pairs 10 and 20. The left pair gains the staff's 30 and 40, the
         // right pair the 4 of option 94.
         h.Record().strength = 80;
         h.Record().equipment[0] = Equip(kStaff, 50, 30, 40, {{94, 4}, {95, 0}});
       },
       {14 + 0, 24 + 0, 40, 60}, -1},
      {"an item with durability 0 adds nothing",
       [](TestHero& h, ItemRuleFakes&) { h.Record().equipment[1] = Equip(kSword, 0, 10, 20, {{80, 6}}); },
       {0, 0, 0, 0}, -1},
      {"a worn sword loses its penalty share",
       [](TestHero& h, ItemRuleFakes&) { h.Record().equipment[0] = Equip(kSword, 5, 100, 200); },
       {50, 100, 0, 0}, -1},
      {"two rings raise by 10 and then by 5 percent of the raised value",
       [](TestHero& h, ItemRuleFakes&) {
         // Strength 800 gives 100 and 200. The raises run one after the other: 200 becomes 220 and
         // then 231, where a single raise by 15 percent would give 230.
         h.Record().strength = 800;
         h.Record().equipment[10] = Equip(kRing, 5, 0, 0, {{95, 0}, {0, 10}});
         h.Record().equipment[11] = Equip(kRing, 5, 0, 0, {{95, 0}, {0, 5}});
       },
       {115, 231, 115, 231}, -1},
      {"set option 210 adds a percentage, 173 and 174 their values to every field named",
       [](TestHero& h, ItemRuleFakes& f) {
         // The percentage comes before the flat values: 100 becomes 110 and then 113, 200 becomes
         // 220 and then 224.
         h.Record().strength = 800;
         f.setOptionValues[210] = 10;
         f.setOptionValues[173] = 3;
         f.setOptionValues[174] = 4;
       },
       {113, 224, 113, 224}, -1},
      {"buff values and the flat buffs",
       [](TestHero& h, ItemRuleFakes& f) {
         h.AddBuff(46);
         h.AddBuff(94);
         h.AddBuff(91);
         h.Record().level = 30;
         f.addOptionValues[BuffItem(74)] = 7;
       },
       {7 + 30 + 55, 7 + 30 + 55, 7 + 30 + 55, 7 + 30 + 55}, -1},
      {"socket damage bonuses",
       [](TestHero&, ItemRuleFakes& f) {
         f.sockets.damageMin = 2;
         f.sockets.damageMax = 9;
         f.sockets.attackRating = 11;
       },
       {2, 9, 2, 9}, 11},
      {"a dexterity set option per stat counts once and reaches all four fields",
       [](TestHero& h, ItemRuleFakes& f) {
         h.Record().dexterity = 200;
         f.setOptionPerStatPercent[193] = 10;
       },
       {20, 20, 20, 20}, 300},
  };
  for (const HeroCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestHero hero;
    ItemRuleFakes fakes;
    test::LoadItemRows(Rows());
    c.setUp(hero, fakes);
    hero.Record().Recalculate();
    EXPECT_EQ(DamageOf(hero.Record()), c.damage);
    // Rows marked -1 check the damage fields only.
    if (c.attackRating >= 0) {
      EXPECT_EQ(hero.Record().attack_rating, c.attackRating);
    }
  }
}

TEST_F(HeroAttributeRulesTest, BuffStatAdditionsCountOnceWithAndWithoutServerValues) {
  hero_.AddBuff(50);
  hero_.AddBuff(51);  // only the first present buff applies
  fakes_.addOptionValues[BuffItem(78)] = 5;
  fakes_.addOptionValues[BuffItem(79)] = 9;
  H().Recalculate();
  EXPECT_EQ(H().add_strength, 5u);
  EXPECT_EQ(H().add_dexterity, 0u);
  EXPECT_EQ(fakes_.lastStatTotals[0], 5u) << "the stat totals see the buffed strength";

  // With this flag set the record's own server values enter the sums, entry 0 for strength and
  // entry 4 for charisma.
  H().server_values_flag = 1;
  H().server_add_values[0] = 40;
  H().server_add_values[4] = 3;
  // The second run starts its sums afresh: 40 + 5 is 45, where adding to the earlier result would
  // give 50.
  H().Recalculate();
  EXPECT_EQ(H().add_strength, 45u) << "the server's value plus the buff";
  EXPECT_EQ(H().add_charisma, 3u);
}

TEST_F(HeroAttributeRulesTest, EnergyBuffAddsNothingBelow380AndIsCapped) {
  hero_.AddBuff(130);
  const struct {
    uint32_t energy, vitality;
  } cases[] = {{0, 0}, {379, 0}, {380, 30}, {500, 42}, {5000, 200}};
  // Between 380 and 500 the bonus grows by 1 for every 10 energy, from 30 to 42. At that rate 5000
  // would give 492, which is held to 200. One hero is used throughout, so a bonus that piled up
  // would show as 72 at energy 500.
  for (const auto& c : cases) {
    H().energy = c.energy;
    H().Recalculate();
    EXPECT_EQ(H().add_vitality, c.vitality) << "energy " << c.energy;
  }
}

// Each source feeds a different number into a known stat, so a swapped index shows at once:
// sockets give strength 4, the equipment bonus dexterity 6, the extra stats charisma 2.
TEST_F(HeroAttributeRulesTest, StatsOfTheRecalculationSteps) {
  fakes_.sockets.strength = 4;
  fakes_.extraStats[4] = 2;
  fakes_.equipmentStatBonus[1] = 6;
  H().equipment[7] = Equip(6686, 10, 0, 0, {{172, 8}, {172, 3}});
  H().Recalculate();
  EXPECT_EQ(H().add_strength, 4u);
  EXPECT_EQ(H().add_dexterity, 6u);
  EXPECT_EQ(H().add_charisma, 2u + 11u) << "wings 6686 add their option 172 values";
  // The set refresh has to be the first recorded call, ahead of the steps that read from the
  // fakes.
  EXPECT_EQ(fakes_.calls.front(), "RefreshSets 22");
}

TEST_F(HeroAttributeRulesTest, MagicDefenceBlockingAndPlayerRatings) {
  ITEM helm = Equip(kHelm, 10);
  helm.MagicDefense = 5;
  ITEM boots = Equip(kBoots, 10);
  boots.MagicDefense = 3;
  H().equipment[2] = helm;
  H().equipment[6] = boots;
  H().dexterity = 90;
  H().level = 10;
  H().defense_total = 77;
  ITEM shield = Equip(kShield, 50, 0, 0, {{83, 5}});
  shield.SuccessfulBlocking = 12;
  H().equipment[1] = shield;
  fakes_.sockets.blockingFactor = 1.5f;
  H().Recalculate();
  EXPECT_EQ(H().magic_defense, 3u) << "the last slot with durability wins";
  // Dexterity gives 90 / 3 = 30, the shield 12 and its option 83 another 5. The socket factor then
  // multiplies the whole sum: 47 * 1.5 = 70.5, cut to 70.
  EXPECT_EQ(H().successful_blocking, static_cast<uint32_t>((30 + 12 + 5) * 1.5f));
  EXPECT_EQ(H().defense, 77u);
  // The ratings against players use level and dexterity without the shield or the socket factor:
  // 20 + 22.5 is cut to 42, and the attack side gives 30 + 360 = 390.
  EXPECT_EQ(H().successful_blocking_pk, static_cast<uint32_t>(2 * 10 + 0.25f * 90));
  EXPECT_EQ(H().attack_rating_pk, static_cast<uint32_t>(3 * 10 + 4.0f * 90));

  hero_.SetClass(6);
  H().Recalculate();
  EXPECT_EQ(H().successful_blocking_pk, static_cast<uint32_t>(static_cast<int>(1.5f * 10 + 0.2f * 90)));
  hero_.SetClass(9);
  H().Recalculate();
  EXPECT_EQ(H().attack_rating_pk, 0u) << "classes beyond the table have no player ratings";
}

TEST_F(HeroAttributeRulesTest, TargetPreviewWithASeededGenerator) {
  H().strength = 4000;  // attack rating 1000
  H().target_damage_min = 10;
  H().target_damage_max = 20;
  H().defense_total = 3;
  H().target_defense = 4;
  H().attack_damage_right = 50;
  H().attack_damage_left = 2;
  // The same seed is set again after the recalculation, so the test can repeat its draws. They
  // must be taken in the same order, hit, attack, defence, and a new draw inside Recalculate would
  // shift those after it.
  client::SeedRandom(1234);
  H().Recalculate();

  client::SeedRandom(1234);
  // The target's damage of 10 to 20 has 11 possible values, and the hero's defence of 3 is taken
  // off the draw.
  const int hit = 10 + client::Rand() % 11 - 3;
  // With the rating held to 100 this test cannot fail, but its draw still has to be taken, or the
  // defence check would read the wrong number.
  const bool attack = client::Rand() % 100 < 100;
  const bool defense = client::Rand() % 100 < static_cast<int>(H().final_defense_rating);
  EXPECT_EQ(H().final_hit_point, hit);
  EXPECT_EQ(H().final_attack_damage_right, 46);
  // 2 - 4 stays negative; the preview does not raise it to 0.
  EXPECT_EQ(H().final_attack_damage_left, -2);
  EXPECT_EQ(H().final_attack_rating, 100) << "at most 100 even with an attack rating of 1000";
  EXPECT_EQ(H().final_success_attack != 0, attack);
  EXPECT_EQ(H().final_success_defense != 0, defense);

  H().target_damage_max = 5;  // below the minimum: no random term
  H().Recalculate();
  EXPECT_EQ(H().final_hit_point, 10 - 3);
}

TEST_F(HeroAttributeRulesTest, RequirementsOfTheHero) {
  ItemTableRow limited;
  limited.type = 100;
  limited.requireClass = {};
  // Entry 2 is for class 2 and holds the stage needed; an entry of 0 shuts that class out.
  limited.requireClass[2] = 2;
  ItemTableRow shared;
  shared.type = 101;
  shared.requireClass = {};
  shared.requireClass[0] = 1;
  shared.requireClass[1] = 1;
  // The usual rows are loaded again with the two new ones, as the sword is still needed further
  // down.
  std::vector<ItemTableRow> rows = Rows();
  rows.push_back(limited);
  rows.push_back(shared);
  test::LoadItemRows(rows);

  ITEM item = Equip(100, 1);
  hero_.SetClass(2);
  EXPECT_FALSE(CheckItemRequirements(&item)) << "stage 2 needed, the hero has 1";
  // The added 0x10 raises the hero to stage 2 while the class stays 2.
  hero_.SetClass(2 | 0x10);
  EXPECT_TRUE(CheckItemRequirements(&item));
  hero_.SetClass(0);
  EXPECT_FALSE(CheckItemRequirements(&item)) << "not usable by class 0";

  ITEM both = Equip(101, 1);
  hero_.SetClass(3);
  EXPECT_TRUE(CheckItemRequirements(&both)) << "class 3 may use what classes 0 and 1 may";

  ITEM sword = Equip(kSword, 1);
  sword.RequireStrength = 100;
  H().strength = 90;
  EXPECT_FALSE(CheckItemRequirements(&sword));
  fakes_.harmony.valid = true;
  // Entry 0 lowers the strength requirement from 100 to 90, which the hero meets exactly; equality
  // is enough.
  fakes_.harmony.values[0] = 10;
  EXPECT_TRUE(CheckItemRequirements(&sword)) << "a harmony option lowers the requirement";
  // 65535 + 1 wraps to 0 in 16 bits, so the strongest hero falls short of 100.
  H().strength = 65535;
  H().add_strength = 1;
  fakes_.harmony.valid = false;
  EXPECT_FALSE(CheckItemRequirements(&sword)) << "the total is a 16-bit sum";
  EXPECT_FALSE(CheckItemRequirements(nullptr));
}

// The loss goes by the share of durability left: 24 of 50 costs 0.2, 10 of 50 costs 0.3 and 5 of
// 50 costs 0.5. A base of 0 gives no loss.
TEST(DurabilityPenaltyTest, LossBandsAndMaximum) {
  const struct {
    int durability, base, levelWord, excellent, setByte;
    float penalty;
  } cases[] = {
      {10, 50, 0, 0, 0, 0.3f}, {5, 50, 0, 0, 0, 0.5f}, {50, 50, 0, 0, 0, 0.0f}, {24, 50, 0, 0, 0, 0.2f},
      {0, 0, 0, 0, 0, 0.0f},  {30, 50, 0, 0, 1, 0.2f}, {14, 50, 0, 1, 0, 0.3f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(GetDurabilityPenalty(c.durability, c.base, c.levelWord, c.excellent, c.setByte), c.penalty)
        << c.durability << "/" << c.base;
  // The level sits above the lowest three bits of the word, and its bonus is not one point per
  // level: level 7 adds 10 to the 50.
  EXPECT_EQ(MaxDurabilityOf(50, 7 << 3, 0, 0), 60);
  EXPECT_EQ(MaxDurabilityOf(50, 0, 1, 2), 70) << "a set item takes 20, not the excellent 15";
  EXPECT_EQ(MaxDurabilityOf(50, 0, 1, 0), 65);
  EXPECT_EQ(ReduceByPenalty(100, 0.3f), 70u);
}

// Codes 85 and 100 lie just outside the listed ones and give 0. Code 94 hands the tier back as its
// value, 7 for 7, and code 98 still gives 1 at tier 0.
TEST(ExtraOptionValueTest, ByCodeAndTier) {
  const struct {
    int code, tier, value;
  } cases[] = {{86, 1, 21}, {86, 3, 30}, {87, 2, 8}, {99, 3, 10}, {88, 1, 3}, {91, 3, 5}, {97, 2, 32},
               {98, 2, 2},  {98, 0, 1},  {85, 1, 0}, {100, 1, 0}, {94, 7, 7}};
  for (const auto& c : cases) EXPECT_EQ(GetExtraOptionValue(c.code, c.tier), c.value) << c.code << "/" << c.tier;
}

}  // namespace hero_attribute_rules_test
}  // namespace qx::world
