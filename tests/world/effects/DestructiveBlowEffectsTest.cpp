// The destructive blow on the effect pool over flat ground: the attacker's
// effect brings its struck-point twin, the line of cracks counts one per
// 100 units but lies 55 apart (one crack on the attacker's own spot, eleven
// over 550 units for a point 1000 away), the struck point throws five to
// seven stones, and the view shakes only inside the blow's window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/world/effects/EffectFamilyTestSupport.h"
#include "world/CameraShake.h"
#include "world/effects/DestructiveBlowEffects.h"
#include "world/effects/EffectPool.h"

namespace qx::world::effects {
namespace destructive_blow_effects_test {

// Checks one skill effect by starting it from the hero and then reading what it leaves behind.
// Blow stands the hero at (1000, 1000) and spawns the effect with him as owner; the tests then
// step it and look at the live pool slots, the spawn inspector or the camera shake. Type handlers
// and the shake value are global, so TearDown clears both for the tests that follow.
class DestructiveBlowEffectsTest : public test::EffectFamilyTest {
 protected:
  void SetUp() override {
    test::EffectFamilyTest::SetUp();
    RegisterDestructiveBlowEffects();
    Frame(40.0);
  }
  void TearDown() override {
    for (int type : {616, 617, 618, 619, 665}) {
      SetEffectSetup(type, nullptr);
      SetEffectStep(type, nullptr);
    }
    SetCameraShake(0.0f);
    test::EffectFamilyTest::TearDown();
  }
  OBJECT* Blow(int type, const float struck[3]) {
    OBJECT& attacker = HeroObject();
    attacker.Position[0] = attacker.Position[1] = 1000.0f;
    const float at[3] = {1000.0f, 1100.0f, 0.0f};  // before the attacker, so the offset lands on it
    SpawnEffect(type, at, nullptr, struck, 0, &attacker);
    return LastSpawnedEffect();
  }
  // Slots come back in pool order, so in a freshly filled pool an effect spawned later stands
  // later in the list. The pointers refer to the pool itself, not to copies.
  static std::vector<const OBJECT*> LiveOf(int type) {
    std::vector<const OBJECT*> out;
    for (int i = 0; i < kMaxEffects; ++i)
      if (EffectSlot(i).Live != 0 && EffectSlot(i).Type == type) out.push_back(&EffectSlot(i));
    return out;
  }
};

TEST_F(DestructiveBlowEffectsTest, TheAttackersEffectBringsItsStruckPointTwin) {
  const float struck[3] = {1500.0f, 1000.0f, 0.0f};
  ASSERT_NE(Blow(616, struck), nullptr);
  const auto blows = LiveOf(616);
  ASSERT_EQ(blows.size(), 2u);
  // The attacker's effect takes the lower slot and the twin the next one.
  const OBJECT& twin = *blows[1];
  EXPECT_EQ(twin.SubType, 1);
  EXPECT_FLOAT_EQ(twin.Position[0], 1500.0f);
  EXPECT_FLOAT_EQ(twin.Position[2], 150.0f);
  EXPECT_FLOAT_EQ(twin.Scale, 5.0f);
}

TEST_F(DestructiveBlowEffectsTest, TheCrackLineCountsByHundredsButLiesFiftyFiveApart) {
  // The count is the whole hundreds plus one, and the span is 55 for each crack after the first:
  // 250 gives 2 + 1 = 3 cracks and 2 x 55 = 110.
  const struct {
    float distance;
    size_t cracks;
    float span;
  } cases[] = {{0.0f, 1, 0.0f}, {1000.0f, 11, 550.0f}, {250.0f, 3, 110.0f}};
  for (const auto& c : cases) {
    ClearEffects();
    OBJECT* blow = Blow(616, nullptr);
    ASSERT_NE(blow, nullptr);
    // The far end is set by hand after the spawn, so the line's length is exactly the case's
    // distance, along +x.
    for (int i = 0; i < 3; ++i) blow->StartPosition[i] = blow->Position[i];
    blow->StartPosition[0] += c.distance;
    // With a life of 40 at the first update, the nineteenth runs at 22, by when the whole line
    // must lie.
    Updates(19);
    const auto cracks = LiveOf(619);
    ASSERT_EQ(cracks.size(), c.cracks) << c.distance;
    float far = 0.0f;
    for (const OBJECT* crack : cracks) far = std::max(far, crack->Position[0] - blow->Position[0]);
    EXPECT_NEAR(far, c.span, 1e-3) << c.distance;
  }
}

TEST_F(DestructiveBlowEffectsTest, TheStruckPointThrowsFiveToSevenStones) {
  std::vector<int> counts;
  int stones = 0;
  SetSpawnInspector([&](int kind, int type, int subType, const float*) {
    stones += kind == 2 && (type == 353 || type == 354) && subType == 13 ? 1 : 0;
  });
  // Fixed seeds keep the random counts repeatable; the bounds must hold for each of the twelve.
  for (unsigned seed = 1; seed <= 12; ++seed) {
    ClearEffects();
    stones = 0;
    client::SeedRandom(seed);
    const float struck[3] = {1500.0f, 1000.0f, 0.0f};
    ASSERT_NE(Blow(616, struck), nullptr);
    Updates(19);
    counts.push_back(stones);
  }
  SetSpawnInspector(nullptr);
  EXPECT_GE(*std::min_element(counts.begin(), counts.end()), 5);
  EXPECT_LE(*std::max_element(counts.begin(), counts.end()), 7);
}

TEST_F(DestructiveBlowEffectsTest, TheViewShakesOnlyInsideTheBlowsWindow) {
  const float struck[3] = {1500.0f, 1000.0f, 0.0f};
  ASSERT_NE(Blow(616, struck), nullptr);
  bool shook = false;
  for (int i = 0; i < 39; ++i) {
    // The 9 is a marker written before each update, so an effect that leaves the shake alone can
    // be told from one that sets it to zero.
    SetCameraShake(9.0f);
    Updates(1);
    // The window covers i = 16 (life 24) to i = 25 (life 15); from i = 26 on the shake must read
    // zero.
    const double lifeAtStep = 40.0 - i;
    if (lifeAtStep > 24.0) {
      EXPECT_FLOAT_EQ(GetCameraShake(), 9.0f) << "untouched before the window, life " << lifeAtStep;
    } else if (lifeAtStep >= 15.0) {
      EXPECT_LE(std::fabs(GetCameraShake()), 0.4f) << lifeAtStep;
      shook = shook || GetCameraShake() != 0.0f;
    } else {
      EXPECT_EQ(GetCameraShake(), 0.0f) << "set back after it, life " << lifeAtStep;
    }
  }
  // Without this, an effect that wrote only zeros inside the window would pass.
  EXPECT_TRUE(shook);
}

}  // namespace destructive_blow_effects_test
}  // namespace qx::world::effects
