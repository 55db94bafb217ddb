/*
 * Tests the summoner's effects by calling the summon system directly and reading back what it
 * asked the recording spawner to create or remove. One summoner, set up anew for each test, goes
 * through the book's glow and aura, the choice of casting action, whole casts and the curse auras.
 * Lasting effects must be made once however often the update asks, while sprites come back on each
 * call. The aura also depends on the global world time and the active map, so its test sets both
 * before it looks for a spawn.
 */
#include "world/character/SummonSystem.h"

#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/FrameClock.h"
#include "tests/world/character/CharacterFrameFixture.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/ItemAttributes.h"

namespace qx::world {
namespace summon_system_test {

using test::SpawnRecord;

constexpr int kBook21 = 5 * 512 + 21;  // model 3885
// Item 2583. Added to MODEL_ITEM it gives model 3887, two above the other book.
constexpr int kOtherBook = 5 * 512 + 23;

class SummonSystemTest : public test::CharacterFrameTest {
 protected:
  void SetUp() override {
    CharacterFrameTest::SetUp();
    // Both books need kind 14 in the item table. The table is a singleton shared with other tests,
    // so TearDown empties it again.
    for (int item : {kBook21, kOtherBook}) CGMItemMng::GetInstance().GetItemAttribute(item).Kind = 14;
    spawner_.tracksLive = true;
    summoner_ = &Monster(3, 777, 50, 50);
    summoner_->Class = 5;
    // The aura test passes the same key to PhaseOf to work out this summoner's phase.
    summoner_->Key = 900;
  }
  void TearDown() override {
    CGMItemMng::GetInstance().Clear();
    CharacterFrameTest::TearDown();
  }
  // Returns copies in spawn order, so a result stays usable after the records are cleared.
  std::vector<SpawnRecord> Of(SpawnRecord::Kind what, int type) const {
    std::vector<SpawnRecord> out;
    for (const SpawnRecord& r : spawner_.records)
      if (r.what == what && r.type == type) out.push_back(r);
    return out;
  }

  CSummonSystem summons_;
  CHARACTER* summoner_ = nullptr;
};

TEST_F(SummonSystemTest, ALevelTwelveBookGlowsWithJointsOnceAndSpritesEveryFrame) {
  client::WorldTimeMs = 0.0;  // the aura's pulse is low: no aura
  summons_.UpdateBookEffects(*summoner_, MODEL_ITEM + kOtherBook, 12, 0);
  const auto joints = Of(SpawnRecord::kJoint, 440);
  ASSERT_EQ(joints.size(), 4u);
  for (const SpawnRecord& j : joints) {
    EXPECT_EQ(j.subType, 14);
    EXPECT_FLOAT_EQ(j.scale, 18.0f);
    EXPECT_EQ(j.owner, &summoner_->Object);
    EXPECT_EQ(j.light, (std::array<float, 3>{0.3f, 0.5f, 1.0f}));
  }
  EXPECT_EQ(Of(SpawnRecord::kEffect, 550).size(), 1u);
  summons_.UpdateBookEffects(*summoner_, MODEL_ITEM + kOtherBook, 12, 0);
  EXPECT_EQ(Of(SpawnRecord::kJoint, 440).size(), 4u) << "the joints are made once";
  EXPECT_EQ(Of(SpawnRecord::kEffect, 550).size(), 1u);
  // Folds type and scale into one number, so that a single comparison checks types, scales and
  // order: type 32131 at scale 0.7 becomes 32131.7. The three values appear twice, once for each
  // call.
  std::vector<float> sprites;
  for (const SpawnRecord& r : spawner_.records)
    if (r.what == SpawnRecord::kSprite) sprites.push_back(static_cast<float>(r.type) + r.scale);
  EXPECT_EQ(sprites, (std::vector<float>{32131.7f, 32114.8f, 32115.0f, 32131.7f, 32114.8f, 32115.0f}));
  EXPECT_TRUE(Of(SpawnRecord::kParticle, 32049).empty()) << "below level 13";
}

// The rows take levels from several colour steps. 13 and 15 share one colour, which the level 12
// book above has too, so a level past the end of the table gets the last entry.
TEST_F(SummonSystemTest, GlowColoursByLevelAndTheLastColourBeyondTheTable) {
  struct Case {
    int level;
    std::array<float, 3> colour;
  };
  const Case cases[] = {{0, {1, 1, 0}},      {2, {1, 1, 0}},      {3, {0.5f, 1, 0.5f}}, {6, {0.5f, 0.1f, 1}},
                        {8, {1, 0.5f, 0}},   {10, {1, 0.2f, 0.2f}}, {13, {0.3f, 0.5f, 1}}, {15, {0.3f, 0.5f, 1}}};
  for (const Case& c : cases) {
    // Without this, joints[0] would still be the joint of the first level tested.
    spawner_.records.clear();
    summons_.UpdateBookGlow(*summoner_, c.level);
    const auto joints = Of(SpawnRecord::kJoint, 440);
    ASSERT_EQ(joints.size(), 4u) << c.level;
    EXPECT_EQ(joints[0].light, c.colour) << c.level;
  }
}

TEST_F(SummonSystemTest, TheBookAuraPulsesByKeyAndStaysOffOnSafeGround) {
  const int phase = summons_.PhaseOf(900);
  EXPECT_EQ(summons_.PhaseOf(900), phase) << "a key keeps its phase";
  EXPECT_GE(phase, 0);
  EXPECT_LE(phase, 255);
  // A time at which this key's pulse is high.
  double t = 0.0;
  while (std::sin(phase * 0.024 + t * 0.0004) <= 0.9) t += 100.0;
  // The search above cannot step over the high part: 100 ms moves the sine by 0.04 radians, while
  // it stays above 0.9 for about 0.9 radians. A full turn takes about 15.7 seconds, so the loop
  // ends within 160 steps.
  client::WorldTimeMs = t;

  summons_.UpdateBookAura(*summoner_, MODEL_ITEM + kBook21);
  auto auras = Of(SpawnRecord::kEffect, 551);
  ASSERT_EQ(auras.size(), 1u) << "book 5/21 has aura 551";
  EXPECT_EQ(auras[0].skillSlot, phase) << "the phase rides along";
  EXPECT_EQ(auras[0].owner, &summoner_->Object);
  summons_.UpdateBookAura(*summoner_, MODEL_ITEM + kBook21);
  EXPECT_EQ(Of(SpawnRecord::kEffect, 551).size(), 1u) << "one at a time";

  spawner_.records.clear();
  // The three blocks are tried one at a time, each lifted before the next is set, so every one of
  // them has to stop the aura by itself.
  summoner_->SafeZone = 1;
  summons_.UpdateBookAura(*summoner_, MODEL_ITEM + kOtherBook);
  summoner_->SafeZone = 0;
  summoner_->Object.CurrentAction = 173;
  summons_.UpdateBookAura(*summoner_, MODEL_ITEM + kOtherBook);
  summoner_->Object.CurrentAction = 0;
  GetMapManager().WorldActive = 74;
  summons_.UpdateBookAura(*summoner_, MODEL_ITEM + kOtherBook);
  EXPECT_TRUE(Of(SpawnRecord::kEffect, 553).empty()) << "safe ground, casting, world 74";
  GetMapManager().WorldActive = 0;
  summons_.UpdateBookAura(*summoner_, MODEL_ITEM + kOtherBook);
  // With the time unchanged and all blocks lifted the aura does come, which shows that the blocks
  // held it back and not a low pulse.
  EXPECT_EQ(Of(SpawnRecord::kEffect, 553).size(), 1u);
}

// Companion -1 with mount 0 is the plain case, 172. In the last row companion 7962 alone would
// give 173 and mount 5 gives 175; together the mount's action wins.
TEST_F(SummonSystemTest, CastingActionsByCompanionAndMount) {
  struct Case {
    int companion, mount, action;
  };
  const Case cases[] = {{7997, 0, 175}, {-1, 5, 175}, {7962, 0, 173}, {-1, 7, 173}, {7963, 0, 174},
                        {-1, 11, 174}, {7964, 0, 173}, {-1, 6, 173},  {-1, 0, 172},  {7962, 5, 175}};
  for (const Case& c : cases) {
    summoner_->Helper.Type = static_cast<int16_t>(c.companion);
    summoner_->Object.MountKind = c.mount;
    EXPECT_EQ(CSummonSystem::CastingAction(*summoner_), c.action) << c.companion << "/" << c.mount;
  }
}

TEST_F(SummonSystemTest, ACastFacesTheCellAndPlaysTheSpellsEffects) {
  test::ScopedModel summonerModel{777, 180, 50};
  summoner_->Weapon[1].Level = 11;  // level class 2
  summoner_->Helper.Type = -1;
  // Cell 60, 50 has its corner at 6000, 5000. From 5000, 5000 that is straight along +x, so the
  // angle must be 90.
  summoner_->Object.Position[0] = summoner_->Object.Position[1] = 5000.0f;  // the cell's corner, as the target's
  summons_.CastByOther(225, *summoner_, summoner_->Object, 60, 50);
  EXPECT_NEAR(summoner_->Object.Angle[2], 90.0f, 0.01f) << "toward +x";
  EXPECT_EQ(summoner_->Object.CurrentAction, 172);

  std::vector<int> effects;
  for (const SpawnRecord& r : spawner_.records)
    if (r.what == SpawnRecord::kEffect) effects.push_back(r.type);
  // The order is part of the check: the two 32140 rows, then 554 to 560, and last the effect of
  // the spell itself, 563 for skill 225.
  EXPECT_EQ(effects, (std::vector<int>{32140, 32140, 554, 555, 556, 557, 558, 559, 560, 563}));
  EXPECT_EQ(spawner_.records[1].light, (std::array<float, 3>{0.6f, 0.6f, 0.9f})) << "the second row in 225's colour";
  const auto spell = Of(SpawnRecord::kEffect, 563);
  EXPECT_EQ(spell[0].skillSlot, 2) << "the level class";
  EXPECT_EQ(spell[0].variant, 2) << "the storm's strength, read as its character index";
  EXPECT_FLOAT_EQ(spell[0].position[0], 6000.0f);
  EXPECT_EQ(Of(SpawnRecord::kJoint, 32220).size(), 8u) << "four pairs for level class 2";
  std::vector<int> removed;
  for (const SpawnRecord& r : spawner_.removedEffects) removed.push_back(r.type);
  // All three aura types are removed, in this order, and not just the type of one book.
  EXPECT_EQ(removed, (std::vector<int>{551, 552, 553})) << "the book aura goes";

  spawner_.records.clear();
  // The records were cleared first, so an empty list means that skill 226 spawned nothing at all.
  summons_.CastByOther(226, *summoner_, summoner_->Object, 60, 50);
  EXPECT_TRUE(spawner_.records.empty()) << "not a summon spell";
}

TEST_F(SummonSystemTest, TheChargingAndKnifeCreaturesTakeTheTargetPointAsTheirLight) {
  test::ScopedModel summonerModel{777, 180, 50};
  summoner_->Helper.Type = -1;
  summoner_->Object.Position[0] = summoner_->Object.Position[1] = 5000.0f;
  for (const auto& [skill, type] : {std::pair{223, 561}, std::pair{224, 562}}) {
    spawner_.records.clear();
    summons_.CastByOther(skill, *summoner_, summoner_->Object, 60, 50);
    const auto creature = Of(SpawnRecord::kEffect, type);
    ASSERT_EQ(creature.size(), 1u) << skill;
    // These are world coordinates and not a colour: cell 60, 50 times 100 per cell.
    EXPECT_FLOAT_EQ(creature[0].light[0], 6000.0f) << skill;
    EXPECT_FLOAT_EQ(creature[0].light[1], 5000.0f) << skill;
  }
}

// Skill 223 owns aura 551 and 224 owns 552. Four requests leave two records, because the repeated
// 223 finds its aura already there and 225 has none.
TEST_F(SummonSystemTest, CurseAurasAreMadeOnceAndRemovedBySkill) {
  OBJECT& o = summoner_->Object;
  summons_.EnsureCurseAura(223, o);
  summons_.EnsureCurseAura(223, o);
  summons_.EnsureCurseAura(224, o);
  summons_.EnsureCurseAura(225, o);
  ASSERT_EQ(spawner_.records.size(), 2u);
  EXPECT_EQ(spawner_.records[0].type, 551);
  EXPECT_EQ(spawner_.records[0].subType, 1);
  EXPECT_EQ(spawner_.records[1].type, 552);
  summons_.RemoveCurseAura(224, o);
  ASSERT_EQ(spawner_.removedEffects.size(), 1u);
  EXPECT_EQ(spawner_.removedEffects[0].type, 552);
  // The removal names the same type and subType the aura was made with, and the aura of skill 223
  // is not touched.
  EXPECT_EQ(spawner_.removedEffects[0].subType, 1);
}

}  // namespace summon_system_test
}  // namespace qx::world
