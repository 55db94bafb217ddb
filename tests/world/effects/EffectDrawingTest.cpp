// The draw pass's rows that place sprites on their owner's bones, counted
// by the recording spawner.
#include "world/character/CharacterModelIds.h"
#include "world/effects/EffectDrawing.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/world/effects/EffectTestSupport.h"

namespace qx::world::effects {
namespace effect_drawing_test {

using test::SpawnRecord;

// Gives the hero bones that can be told apart by height, then draws effects directly and counts
// what the spawner recorded.
class EffectDrawingTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    test::InstallFakeEffectModel(MODEL_PLAYER, 40);
    OBJECT& hero = HeroObject();
    hero.Type = MODEL_PLAYER;
    hero.Position[0] = 2000.0f;
    client::Matrix34* m = hero.AllocateBoneTransform(40);
    for (int b = 0; b < 40; ++b) {
      std::memset(m[b], 0, sizeof(client::Matrix34));
      for (int i = 0; i < 3; ++i) m[b][i][i] = 1.0f;
      // Bone b lies b units up, 0 to 39, with no turn and no x or y offset, so a recorded z points
      // to the bone that was used.
      m[b][2][3] = static_cast<float>(b);
    }
  }
  void TearDown() override {
    test::ReleaseFakeEffectModel(MODEL_PLAYER);
    test::EffectTest::TearDown();
  }
  // The life is registered for the type before the spawn so that the new effect starts with it.
  // The position is set by hand afterwards, at the hero's x.
  OBJECT* Effect(int type, int subType, OBJECT* owner) {
    GiveLife(type, 50.0);
    OBJECT* e = Spawn(type, owner, subType);
    e->Position[0] = 2000.0f;
    return e;
  }
  int Sprites(int type) const { return spawner_.Count(SpawnRecord::kSprite, type); }
};

struct BoneRowCase {
  int type;
  int subType;
  int spriteType;
  int sprites;  // with the hero as owner
};

class BoneRows : public EffectDrawingTest, public ::testing::WithParamInterface<BoneRowCase> {};

TEST_P(BoneRows, PlaceTheirSpritesOnTheOwnersBonesAndNeedTheOwner) {
  const BoneRowCase& c = GetParam();
  OBJECT* e = Effect(c.type, c.subType, &HeroObject());
  DrawEffects(false);
  EXPECT_EQ(Sprites(c.spriteType), c.sprites);
  for (const SpawnRecord& r : spawner_.records) {
    if (r.what != SpawnRecord::kSprite) continue;
    EXPECT_FLOAT_EQ(r.position[0], 2000.0f) << "at the owner";
    EXPECT_LT(r.position[2], 40.0f) << "on one of its bones";
  }
  // Counts run over all records since the last clear. Without this one, the 17 sprites of the
  // first row would still be there and the check for 0 would fail.
  spawner_.records.clear();
  e->Owner = nullptr;
  DrawEffects(false);
  EXPECT_EQ(Sprites(c.spriteType), 0) << "nothing without its owner";
}

// Type 623 draws sprites of another type, 32002, and 40 of them, as many as the hero has bones.
// Subtype 4 of 32431 and subtype 1 of 623 draw none even with an owner.
INSTANTIATE_TEST_SUITE_P(Table, BoneRows,
                         ::testing::Values(BoneRowCase{32431, 0, 32431, 17}, BoneRowCase{32431, 4, 32431, 0},
                                           BoneRowCase{32380, 0, 32380, 14}, BoneRowCase{623, 0, 32002, 40},
                                           BoneRowCase{623, 1, 32002, 0}));

TEST_F(EffectDrawingTest, TheLightMarksFadeInThenOut) {
  OBJECT* e = Effect(32380, 0, &HeroObject());
  e->Light[0] = 1.0f;
  e->LifeTime = {40.0, 40.0};
  Frame(40.0);
  DrawEffects(false);
  // With 40 of life left, one draw divides the light by 1.035, from 1.0 to about 0.966. With 20
  // left, the next draw multiplies it back to 1.0.
  EXPECT_NEAR(e->Light[0], 1.0f / 1.035f, 1e-4f);
  e->LifeTime = {20.0, 20.0};
  DrawEffects(false);
  EXPECT_NEAR(e->Light[0], 1.0f, 1e-4f);
}

TEST_F(EffectDrawingTest, TheWheelAfterimageSpinsFasterAndPutsItsPlaceBack) {
  test::InstallFakeEffectModel(MODEL_ITEM + 3, 2);
  HeroObject().SkillSerial = 3;
  OBJECT* e = Effect(409, 0, &HeroObject());
  e->Angle[2] = 45.0f;
  e->Position[2] = 7.0f;
  Frame(40.0);
  DrawEffects(false);
  DrawEffects(false);
  // Direction carries the spin and reaches -60 after two draws, while the angle, height and type
  // are found at their old values.
  EXPECT_FLOAT_EQ(e->Direction[2], -60.0f) << "kept from frame to frame";
  EXPECT_FLOAT_EQ(e->Angle[2], 45.0f);
  EXPECT_FLOAT_EQ(e->Angle[1], 0.0f);
  EXPECT_FLOAT_EQ(e->Position[2], 7.0f);
  EXPECT_EQ(e->Type, 409) << "it stood in for the weapon only while drawn";
  test::ReleaseFakeEffectModel(MODEL_ITEM + 3);
}

TEST_F(EffectDrawingTest, TheSummonedCreatureLightsSixOfItsBones) {
  test::InstallFakeEffectModel(563, 60);
  OBJECT* e = Effect(563, 1, nullptr);
  DrawEffects(false);
  EXPECT_EQ(Sprites(32119), 6);
  spawner_.records.clear();
  e->SubType = 0;
  DrawEffects(false);
  EXPECT_EQ(Sprites(32119), 0) << "only subtype 1 is drawn";
  test::ReleaseFakeEffectModel(563);
}

TEST_F(EffectDrawingTest, TheHandLightEndsWithoutAnOwnerOfThirtyFourBones) {
  test::InstallFakeEffectModel(624, 2);
  // Bone 33 exists only from 34 bones up. This owner has 20, so the draw frees the effect and
  // clears its pointer to the local monster. The hero's 40 are enough, and bone 33 lies 33 above
  // the hero's position.
  OBJECT monster;
  monster.Type = 800;
  test::InstallFakeEffectModel(800, 20);
  monster.AllocateBoneTransform(20);
  OBJECT* e = Effect(624, 0, &monster);
  DrawEffects(false);
  EXPECT_EQ(e->Live, 0);
  EXPECT_EQ(e->Owner, nullptr);
  OBJECT* held = Effect(624, 0, &HeroObject());
  DrawEffects(false);
  EXPECT_NE(held->Live, 0);
  EXPECT_FLOAT_EQ(held->Position[2], HeroObject().Position[2] + 33.0f) << "at the owner's bone 33";
  test::ReleaseFakeEffectModel(624);
  test::ReleaseFakeEffectModel(800);
}

TEST_F(EffectDrawingTest, TheLatePassTypesAreMarkedInsteadOfDrawn) {
  OBJECT* storm = Effect(524, 0, nullptr);
  OBJECT* hand = Effect(532, 0, nullptr);
  OBJECT* other = Effect(343, 0, nullptr);
  DrawEffects(false);
  EXPECT_EQ(storm->DrawAfter, 1);
  EXPECT_EQ(hand->DrawAfter, 1);
  EXPECT_EQ(other->DrawAfter, 0);
  EXPECT_EQ(storm->Targetable, 1);
}

TEST_F(EffectDrawingTest, ShockWaveTurnsThreeDegreesMoreOnEveryFrameDrawn) {
  OBJECT* e = Effect(333, 0, nullptr);
  e->Phase = 0;
  DrawEffects(false);
  DrawEffects(false);
  // Phase goes up before the angle is taken from it: 1 gives -3 degrees, 2 gives -6. No Frame call
  // lies between the draws, so the turn counts draws, not time.
  EXPECT_EQ(e->Phase, 2);
  std::vector<float> turns;
  for (const SpawnRecord& r : spawner_.records)
    if (r.what == SpawnRecord::kSprite && r.type == 32279) turns.push_back(r.angle[0]);
  EXPECT_EQ(turns, (std::vector<float>{-3.0f, -6.0f}));
}

}  // namespace effect_drawing_test
}  // namespace qx::world::effects

#include <cmath>

#include "world/effects/EffectGroundGlows.h"

namespace qx::world::effects {
namespace effect_ground_glows_test {

class EffectGroundGlowsTest : public test::EffectTest {
 protected:
  OBJECT* Effect(int type, int subType, double life, OBJECT* owner = nullptr) {
    GiveLife(type, life);
    OBJECT* e = Spawn(type, owner, subType);
    e->Position[0] = e->Position[1] = 2000.0f;
    return e;
  }
};

// The pass moves some values of its types on: only while it draws them.
TEST_F(EffectGroundGlowsTest, AGrowingMagicGlowGrowsAndFadesPerTickAtAnyRate) {
  for (double ms : {40.0, 10.0}) {
    OBJECT* e = Effect(32140, 1, 100.0);
    e->Scale = 1.0f;
    e->Light[0] = 1.0f;
    // One second either way: 25 frames of 40 ms or 100 of 10 ms, both 25 ticks. Growth of 0.05 a
    // tick gives 1 + 25 * 0.05 = 2.25, and the light is divided by 1.1 a tick, ending near 0.092.
    const int frames = static_cast<int>(1000.0 / ms);
    for (int i = 0; i < frames; ++i) {
      Frame(ms);
      DrawEffectGroundLights();
    }
    EXPECT_NEAR(e->Scale, 2.25f, 1e-3f) << ms << " ms frames";
    EXPECT_NEAR(e->Light[0], std::pow(1.1f, -25.0f), 1e-3f) << ms << " ms frames";
    FreeEffect(*e);
  }
}

TEST_F(EffectGroundGlowsTest, TheFollowingCircleStaysOnItsOwnerAndTurns) {
  OBJECT& hero = HeroObject();
  hero.Position[0] = 3000.0f;
  hero.Position[1] = 3100.0f;
  OBJECT* e = Effect(32141, 7, 35.0, &hero);
  Frame(40.0);
  DrawEffectGroundLights();
  EXPECT_FLOAT_EQ(e->Position[0], 3000.0f);
  EXPECT_FLOAT_EQ(e->Position[1], 3100.0f);
  EXPECT_FLOAT_EQ(e->Angle[2], 10.0f);
  // Each draw here turns the circle by 10 degrees. A null owner stops the following but not the
  // turning, hence 20 after the second draw.
  e->Owner = nullptr;
  DrawEffectGroundLights();
  EXPECT_FLOAT_EQ(e->Angle[2], 20.0f) << "without its owner it stays where it was";
}

TEST_F(EffectGroundGlowsTest, TheLightningGlowWidensEveryFrameDrawn) {
  OBJECT* e = Effect(32066, 0, 10.0);
  e->Scale = 1.0f;
  // One Frame call and two draws take the scale from 1.0 to 1.4, so the widening follows the
  // number of draws.
  Frame(40.0);
  DrawEffectGroundLights();
  DrawEffectGroundLights();
  EXPECT_FLOAT_EQ(e->Scale, 1.4f);
}

}  // namespace effect_ground_glows_test
}  // namespace qx::world::effects
