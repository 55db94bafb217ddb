/*
 * Checks the rules that give particle types their own creation and step, by spawning particles and
 * running whole updates over the pool. Random values are pinned by forcing or seeding the
 * generator, and the terrain is a flat plane, so scales, lives and positions can be stated as
 * numbers. Generator, terrain, map number, scene source and Hero are shared by the process, so
 * tests that change them put them back. A particle holds a bare pointer to its owner, and the
 * later tests move, hide, kill and destroy owners while particles still refer to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/ParticleRuleFamilies.h"

namespace qx::world::fx {
namespace particle_rules_test {

constexpr float kNone[3] = {0.0f, 0.0f, 0.0f};
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
constexpr float kGround = 120.0f;
constexpr int kLow = 0;
// Forcing fixes what the generator hands out, not the size of R(n): at kHigh R(16) is 15, the top
// of its range, but R(20) is just 7.
constexpr int kHigh = client::RandomGenerator::kMax;

// Scene() takes no argument, so the scene number lives in a global that a row can change between
// spawns. In the table below 2 is the login scene, 4 the character scene and 5 the game.
int g_scene = 5;
int Scene() { return g_scene; }

class ParticleRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearParticles();
    client::SeedRandom(7);
    Terrain().TerrainHeights.fill(kGround);
    SetTerrainSceneSource(Scene);
    g_scene = 5;
    savedWorld_ = GetMapManager().WorldActive;
  }
  void TearDown() override {
    // A test that stops between Force and Release would leave the generator stuck for the tests
    // after it, so it is released here as well.
    client::GameRandom().Release();
    ClearParticles();
    SetTerrainSceneSource(nullptr);
    Terrain().TerrainHeights.fill(0.0f);
    GetMapManager().WorldActive = savedWorld_;
  }
  // Puts the particle 180 above the ground unless a place is given. On a full pool it records a
  // failure and returns slot 0, so the reference stays valid. The reference names the slot, not
  // the particle: once this one dies, a later creation may reuse the record under it.
  static ParticleRecord& Spawn(int type, int sub, float scale = 1.0f, const float* light = kWhite,
                               const float* at = nullptr, OBJECT* owner = nullptr) {
    const float here[3] = {1000.0f, 1000.0f, 300.0f};
    const int slot = SpawnParticle(type, at != nullptr ? at : here, kNone, light, sub, scale, owner);
    EXPECT_GE(slot, 0);
    return Particle(slot < 0 ? 0 : slot);
  }
  static float Length(const float v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
  int savedWorld_ = -1;
};

// The rules with the generator forced to its lowest value (every R(n) is 0)
// and its highest (32767, so R(n) = 32767 mod n).
TEST_F(ParticleRulesTest, CreationRowsAtTheGeneratorsLowestAndHighestValues) {
  struct Case {
    const char* why;
    int type, sub;
    float scale;
    float light;  // the grey given
    int world, scene;
    int forced;
    float wantScale;
    double wantLife;
    float wantLight[3];
    float wantSpeed;  // |Velocity|
    int wantSound;    // -1: none
  };
  // The highest rows show how the draws add up. Spark: scale 0.4 + 3 × 0.1 = 0.7, life 24 + 15 =
  // 39, speed 2 + 7 × 0.1 = 2.7, which the hit spark triples to 8.1. Smoke 0: 0.48 + 31 × 0.01 =
  // 0.79. Flame: 1.28 + 63 × 0.01 = 1.91. Spark 7 adds its draw to the scale given: 5 + 0.4 + 0.3
  // = 5.7. Smoke 46 at scale 1.5 lives 60 - (-15) = 75.
  const Case cases[] = {
      {"spark, lowest", 32048, 0, 5.0f, 1.0f, 1, 5, kLow, 0.4f, 24, {1, 1, 1}, 2.0f, -1},
      {"spark, highest: R(4)=3, R(16)=15, R(20)=7", 32048, 0, 5.0f, 1.0f, 1, 5, kHigh, 0.7f, 39, {1, 1, 1}, 2.7f, -1},
      {"spark 7 adds the scale given", 32048, 7, 5.0f, 1.0f, 1, 5, kLow, 5.4f, 12, {1, 1, 1}, 0.0f, -1},
      {"spark 7, highest: R(12)=7", 32048, 7, 5.0f, 1.0f, 1, 5, kHigh, 5.7f, 19, {1, 1, 1}, 0.0f, -1},
      {"hit spark flies three times as fast", 32048, 2, 1.0f, 1.0f, 1, 5, kHigh, 1.4f, 39, {1, 1, 1}, 8.1f, -1},
      {"red spark", 32048, 11, 1.0f, 1.0f, 1, 5, kLow, 0.4f, 24, {1, 0.3f, 0.3f}, 2.0f, -1},
      {"mote 9 lives scale × 40", 32002, 9, 0.5f, 1.0f, 1, 5, kHigh, 0.5f, 20, {1, 1, 1}, 0.0f, -1},
      {"lightning +1 brightens its colour", 32066, 0, 1.0f, 0.2f, 1, 5, kLow, 0.15f, 2, {0.7f, 0.7f, 0.7f}, 0, -1},
      {"lightning +1 sub 4 keeps it", 32066, 4, 1.0f, 0.2f, 1, 5, kLow, 0.25f, 2, {0.2f, 0.2f, 0.2f}, 0, -1},
      {"dark blood, lowest", 32084, 0, 1.0f, 1.0f, 1, 5, kLow, 0.4f, 12, {0.1f, 0, 0}, std::sqrt(64.0f + 9.0f), -1},
      {"dark blood, highest: R(16)=15, R(6)=1", 32084, 0, 1.0f, 1.0f, 1, 5, kHigh, 0.55f, 12, {0.1f, 0, 0},
       std::sqrt(23.0f * 23.0f + 4.0f), -1},
      {"blast sounds in the game", 32095, 0, 1.5f, 1.0f, 1, 5, kLow, 1.5f, 20, {1, 1, 1}, 0, 64},
      {"blast is silent in the login scene", 32095, 0, 1.5f, 1.0f, 1, 2, kLow, 1.5f, 20, {1, 1, 1}, 0, -1},
      {"blast 10 sounds in any scene", 32095, 10, 1.0f, 1.0f, 1, 2, kLow, 1.0f, 20, {1, 1, 1}, 0, 757},
      {"ringing blast lives 30", 32095, 2, 1.0f, 1.0f, 1, 5, kLow, 1.0f, 30, {1, 1, 1}, 0, 64},
      {"smoke 0, lowest", 32101, 0, 1.0f, 1.0f, 1, 5, kLow, 0.48f, 16, {1, 1, 1}, 0, -1},
      {"smoke 0, highest: R(32)=31", 32101, 0, 1.0f, 1.0f, 1, 5, kHigh, 0.79f, 16, {1, 1, 1}, 0, -1},
      {"smoke 46 lives 60 − trunc(−10 s)", 32101, 46, 1.5f, 1.0f, 1, 5, kLow, 1.5f, 75, {1, 1, 1}, 0, -1},
      {"smoke 34 is red and still", 32101, 34, 1.0f, 1.0f, 1, 5, kLow, 1.0f, 30, {1, 0.2f, 0.2f}, 0, -1},
      {"flame, lowest", 32071, 0, 1.0f, 1.0f, 1, 5, kLow, 1.28f, 24, {1, 1, 1}, 3.2f, -1},
      {"flame, highest: R(64)=63, R(16)=15", 32071, 0, 1.0f, 1.0f, 1, 5, kHigh, 1.91f, 24, {1, 1, 1}, 4.7f, -1},
      {"smoke line in world 63", 32386, 0, 1.0f, 0.5f, 63, 5, kLow, 0.96f, 25, {0, 0, 0}, 0, -1},
      {"smoke line elsewhere: R(96)=31", 32386, 0, 1.0f, 0.5f, 1, 5, kHigh, 1.27f, 35, {0, 0, 0}, 0, -1},
      {"waterfall spray in the game", 32288, 0, 1.0f, 1.0f, 1, 5, kLow, 0.6f, 30, {0.4f, 0.4f, 0.4f}, 3.0f, -1},
      {"waterfall spray is dimmer in the character scene", 32288, 0, 1.0f, 1.0f, 1, 4, kLow, 0.6f, 30,
       {0.25f, 0.25f, 0.25f}, 3.0f, -1},
      {"a bursting bubble sounds", 32214, 2, 1.0f, 1.0f, 1, 5, kLow, 0.12f, 30, {1, 1, 1}, 0, 472},
      {"a true fire", 32283, 0, 1.0f, 1.0f, 1, 5, kLow, 1.0f, 24, {1, 1, 1}, std::sqrt(4.0f + 1.0f), -1},
      {"cloud 3 is a plain mist outside world 77", 32146, 3, 1.0f, 1.0f, 1, 5, kLow, 1.8f, 30, {1, 1, 1}, 0, -1},
      {"cloud 3 in world 77", 32146, 3, 1.0f, 1.0f, 77, 5, kLow, 2.8f, 30, {1, 1, 1}, 0, -1},
      {"a type without a rule keeps the defaults", 32000, 0, 3.0f, 0.3f, 1, 5, kHigh, 3.0f, 2, {0.3f, 0.3f, 0.3f}, 0,
       -1},
  };
  test::RecordingSounds sounds;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ClearParticles();
    sounds.Clear();
    GetMapManager().WorldActive = c.world;
    g_scene = c.scene;
    client::GameRandom().Force(c.forced);
    const float light[3] = {c.light, c.light, c.light};
    ParticleRecord& p = Spawn(c.type, c.sub, c.scale, light);
    client::GameRandom().Release();
    EXPECT_NEAR(p.Scale, c.wantScale, 1e-4f);
    EXPECT_DOUBLE_EQ(p.Life, c.wantLife);
    // A rule that sets its own life has to set PrevLife as well; one-shot actions look at the step
    // from PrevLife to Life and would otherwise see a drop that never happened.
    EXPECT_DOUBLE_EQ(p.PrevLife, c.wantLife);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(p.Light[k], c.wantLight[k], 1e-5f) << k;
    EXPECT_NEAR(Length(p.Velocity), c.wantSpeed, 1e-4f);
    const std::vector<int> played = sounds.Ids();
    if (c.wantSound < 0)
      EXPECT_TRUE(played.empty());
    else
      EXPECT_EQ(played, std::vector<int>{c.wantSound});
  }
}

TEST_F(ParticleRulesTest, CreationRulesNeverWriteTheCallersColourAndHeldColoursStartBlack) {
  const float light[3] = {0.5f, 0.25f, 0.75f};
  const float kept[3] = {0.5f, 0.25f, 0.75f};
  ParticleRecord& p = Spawn(32386, 2, 1.0f, light);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(light[k], kept[k]);
    EXPECT_EQ(p.Light[k], 0.0f) << "held colours start black";
    EXPECT_EQ(p.Motion[k], kept[k]) << "and keep the colour given to rise to";
  }
  EXPECT_EQ(p.Alpha, 0.0f);
}

TEST_F(ParticleRulesTest, SubTypesStoredAsOthersAndTheGroundCases) {
  // Some sub-types are stored under another number, 69 as 59 and 93 as 3, so code that runs later
  // meets the stored one.
  EXPECT_EQ(Spawn(32101, 69).SubType, 59);
  EXPECT_EQ(Spawn(32101, 93).SubType, 3);
  const float at[3] = {500.0f, 500.0f, 900.0f};
  // The given height of 900 is dropped: this smoke starts 15 above the terrain, at 135.
  EXPECT_FLOAT_EQ(Spawn(32101, 28, 1.0f, kWhite, at).Position[2], kGround + 15.0f);
  // Fire 9 keeps an offset from its owner (d = R(60) − 30 = −30 at the lowest value).
  OBJECT owner;
  owner.Live = 1;
  client::GameRandom().Force(kLow);
  const ParticleRecord& fire = Spawn(32071, 9, 1.0f, kWhite, nullptr, &owner);
  client::GameRandom().Release();
  // For this fire StartPosition holds an offset from the owner, not a place in the world.
  EXPECT_EQ(fire.StartPosition[0], -30.0f);
  EXPECT_EQ(fire.StartPosition[1], -30.0f);
  EXPECT_EQ(fire.StartPosition[2], 145.0f);
}

TEST_F(ParticleRulesTest, RulesThatReadTheirOwnerDropTheParticleWithoutOne) {
  struct Case {
    int type, sub;
  };
  // Sparks that follow their owner, homing glints, the owner-borne flame and
  // the bone-placed smoke.
  const Case cases[] = {{32048, 5}, {32049, 2}, {32049, 4}, {32049, 26}, {32077, 4}, {32004, 3}, {32004, 5}, {32386, 1}};
  OBJECT dead;  // never live
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.sub));
    for (OBJECT* owner : {static_cast<OBJECT*>(nullptr), &dead}) {
      ClearParticles();
      const int slot = SpawnParticle(c.type, kWhite, kNone, kWhite, c.sub, 1.0f, owner);
      // Creation still returns the slot it used although the rule has already freed the particle;
      // -1 is for a full pool. A slot number alone therefore doesn't tell that a particle is live.
      EXPECT_EQ(slot, 0);
      EXPECT_FALSE(Particle(0).Live);
      EXPECT_EQ(ParticleHint(), 0) << "the slot is free for the next creation";
    }
  }
}

TEST_F(ParticleRulesTest, HitSparksFallBounceOnTheGroundAndFade) {
  const float at[3] = {1000.0f, 1000.0f, kGround + 80.0f};
  const float angle[3] = {30.0f, 0.0f, 60.0f};
  int bounced = 0;
  // A single spark might fade before it reaches the ground, so twelve are run one after another
  // and the test asks only that some of them bounce.
  for (int i = 0; i < 12; ++i) {
    const int slot = SpawnParticle(32048, at, angle, kWhite, 2, 1.0f, nullptr);
    ParticleRecord& p = Particle(slot);
    bool rose = false;
    double lastLife = p.Life;
    while (p.Live) {
      // Read before the update, because the step takes 2 off Gravity and may then flip it: -15
      // becomes -17, and a hit on the ground turns that into 10.2. A climb that began as a fall
      // must match this damping of 0.6.
      const float falling = p.Gravity;
      UpdateParticlesBy(1.0f);
      if (!p.Live) break;
      EXPECT_GE(p.Position[2], kGround - 20.0f) << "the bounce keeps it about the ground";
      // Only the ground turns a fall into a climb.
      if (falling - 2.0f < 0.0f && p.Gravity > 0.0f) {
        EXPECT_NEAR(p.Gravity, -(falling - 2.0f) * 0.6f, 1e-4f);
        rose = true;
      }
      EXPECT_NEAR(p.Light[0], static_cast<float>(p.Life / 16.0), 0.3f) << "it dims with its life";
      EXPECT_LT(p.Life, lastLife);
      lastLife = p.Life;
    }
    if (rose) ++bounced;
  }
  EXPECT_GT(bounced, 0) << "some sparks hop back up off the ground";
}

TEST_F(ParticleRulesTest, TheSparkBounceFlipsAndDampsItsFall) {
  ParticleRecord& p = Spawn(32048, 0);
  Set3(p.Position, 1000.0f, 1000.0f, kGround + 5.0f);
  // With no velocity and no generic move, Gravity alone shifts the spark: 125 - 15 = 110 is under
  // the ground, so it is set to 120. Life goes 30 - 1 - 4 = 25, one tick of age and four for the
  // bounce.
  Set3(p.Velocity, 0.0f, 0.0f, 0.0f);
  p.MoveByVelocity = false;
  p.Gravity = -15.0f;
  SetLife(p, 30);
  UpdateParticlesBy(1.0f);
  // z −15 lands below the ground; Gravity −17 flips to 10.2 and 4 ticks go.
  EXPECT_FLOAT_EQ(p.Position[2], kGround);
  EXPECT_FLOAT_EQ(p.Gravity, 10.2f);
  EXPECT_DOUBLE_EQ(p.Life, 25.0);
}

// The same two seconds at three frame rates: one-shot actions fire as often,
// per-tick changes end alike.
TEST_F(ParticleRulesTest, TheSameTwoSecondsAtTickFactorsPointFourOneAndTwoAndAHalf) {
  // The values are taken once, at 10 ticks, except for ringSmoke, which counts over the whole run
  // of 50 ticks.
  struct End {
    int ringSmoke = 0;
    float flamePush = 0, flameShrink = 0, flameLight = 0;
    float smokeScale = 0, smokeRise = 0, smokeLight = 0;
    float markScale = 0;
  };
  auto run = [&](float t) {
    ClearParticles();
    // The same seed for each run lets the particles start out alike, so the tick factor is the
    // difference left to measure.
    client::SeedRandom(99);
    End e;
    // Made first so that it takes slot 0: the update goes up through the slots, so a puff created
    // higher up is aged in that same update.
    const int blast = SpawnParticle(32095, kWhite, kNone, kWhite, 2, 1.0f, nullptr);
    ParticleRecord& flame = Spawn(32077, 1);
    const float flameSpeed = flame.Velocity[1], flameScale = flame.Scale;
    ParticleRecord& smoke = Spawn(32101, 0);
    ParticleRecord& mark = Spawn(32281, 0);
    const float smokeStart = smoke.Position[2];
    EXPECT_EQ(blast, 0);
    // 50 ticks take 125 updates at 0.4, 50 at 1 and 20 at 2.5. The quotient is rounded because
    // float division needn't come out whole.
    const int frames = static_cast<int>(std::lround(50.0f / t));
    for (int f = 0; f < frames; ++f) {
      UpdateParticlesBy(t);
      for (int slot = 1; slot < kMaxParticles; ++slot) {
        // PrevLife is 30 just in a puff's first update and 30 - t in the next, so no puff is
        // counted twice.
        const ParticleRecord& q = Particle(slot);
        // A ring puff made in this frame (above the blast's slot, so aged once).
        if (q.Live && q.Type == 32101 && q.SubType == 35 && q.PrevLife == 30.0 && q.Life == 30.0 - t) ++e.ringSmoke;
      }
      // Picks the update that completes the tenth tick: index 24 at 0.4, 9 at 1 and 3 at 2.5.
      if (f == static_cast<int>(std::lround(10.0f / t)) - 1) {
        e.flamePush = flame.Velocity[1] - flameSpeed;
        e.flameShrink = flameScale - flame.Scale;
        e.flameLight = flame.Light[0];
        e.smokeScale = smoke.Scale;
        e.smokeRise = smoke.Position[2] - smokeStart;
        e.smokeLight = smoke.Light[0];
        e.markScale = mark.Scale;
      }
    }
    return e;
  };
  const End at1 = run(1.0f);
  EXPECT_EQ(at1.ringSmoke, 45) << "three rings of fifteen";
  for (float t : {0.4f, 1.0f, 2.5f}) {
    SCOPED_TRACE(t);
    const End e = run(t);
    EXPECT_EQ(e.ringSmoke, at1.ringSmoke);
    // The flame's push is a one-shot of 6.4 × t in the update that passes
    // 10 ticks of life, as its rule has it: once, but sized by that frame.
    EXPECT_NEAR(e.flamePush, 6.4f * t, 1e-4f);
    EXPECT_NEAR(e.flameShrink, 0.15f * t, 1e-4f);
    EXPECT_NEAR(e.flameLight, at1.flameLight, 1e-4f);
    EXPECT_NEAR(e.smokeScale, at1.smokeScale, 1e-4f);
    EXPECT_NEAR(e.smokeLight, at1.smokeLight, 1e-4f);
    EXPECT_NEAR(e.smokeRise, at1.smokeRise, 0.2f * at1.smokeRise) << "it rises as far within the step error";
    EXPECT_NEAR(e.markScale, at1.markScale, 1e-3f * at1.markScale) << "growth by a factor per tick";
  }
}

TEST_F(ParticleRulesTest, AHazeThatHalvesPerUpdateFadesFasterAtHigherFrameRates) {
  // Smoke 8 below 5 ticks of life halves its colour in every update, as the
  // table has it, not per tick.
  ParticleRecord& p = Spawn(32101, 8);
  SetLife(p, 4);
  LightGrey(p, 1.0f);
  // Two updates of half a tick take life from 4 to 3 and light from 1 to 0.5 to 0.25; one update
  // of a whole tick would halve it once.
  UpdateParticlesBy(0.5f);
  UpdateParticlesBy(0.5f);
  EXPECT_FLOAT_EQ(p.Light[0], 0.25f);
}

TEST_F(ParticleRulesTest, FollowersKeepTheirOffsetAndEndWithTheirOwner) {
  OBJECT owner;
  owner.Live = 1;
  Set3(owner.Position, 1000.0f, 1000.0f, kGround);
  // At the lowest value the fire's offset is -30 on both axes, which the expected positions below
  // rely on.
  client::GameRandom().Force(kLow);
  ParticleRecord& fire = Spawn(32071, 9, 1.0f, kWhite, nullptr, &owner);
  ParticleRecord& spark = Spawn(32048, 5, 1.0f, kWhite, owner.Position, &owner);
  client::GameRandom().Release();
  spark.MoveByVelocity = false;
  Set3(owner.Position, 1300.0f, 900.0f, kGround);
  UpdateParticlesBy(1.0f);
  EXPECT_FLOAT_EQ(fire.Position[0], 1300.0f - 30.0f);
  EXPECT_FLOAT_EQ(fire.Position[1], 900.0f - 30.0f);
  EXPECT_FLOAT_EQ(spark.Position[0], 1300.0f);
  EXPECT_FLOAT_EQ(spark.Position[1], 900.0f);
  owner.Live = 0;
  UpdateParticlesBy(1.0f);
  EXPECT_FALSE(fire.Live);
  EXPECT_FALSE(spark.Live);
}

TEST_F(ParticleRulesTest, AReleasedOwnerIsNeverReadAgain) {
  auto owner = std::make_unique<OBJECT>();
  owner->Live = 1;
  ParticleRecord& fire = Spawn(32071, 9, 1.0f, kWhite, nullptr, owner.get());
  ParticleRecord& free = Spawn(32101, 0, 1.0f, kWhite, nullptr, owner.get());
  UpdateParticlesBy(1.0f);
  owner.reset();
  // Destroying the owner redirects the particles that point at it to the shared GoneParticleOwner
  // object. That is not null, so a rule can tell an owner that is gone from one that was never
  // given, by the address alone.
  EXPECT_EQ(fire.Owner, &GoneParticleOwner());
  UpdateParticlesBy(1.0f);
  EXPECT_FALSE(fire.Live) << "its rule reads the owner, so it ends";
  EXPECT_TRUE(free.Live) << "a particle whose rule never reads its owner lives on";
}

TEST_F(ParticleRulesTest, AMapCloudLivesWhileItsOwnerIsSeenAndClearsItsMarkerWhenHidden) {
  OBJECT owner;
  owner.Live = 1;
  owner.Visible = 1;
  owner.CloudMarker = 1;
  ParticleRecord& cloud = Spawn(32146, 0, 1.0f, kWhite, nullptr, &owner);
  for (int f = 0; f < 500; ++f) UpdateParticlesBy(2.5f);
  EXPECT_TRUE(cloud.Live) << "no age of its own while its owner is in view";
  EXPECT_EQ(owner.CloudMarker, 1);
  owner.Visible = 0;
  UpdateParticlesBy(1.0f);
  EXPECT_FALSE(cloud.Live);
  EXPECT_EQ(owner.CloudMarker, 0) << "the owner may emit a new cloud when seen again";
  // A released owner ends its cloud without being read.
  auto gone = std::make_unique<OBJECT>();
  gone->Live = 1;
  gone->Visible = 1;
  // The first cloud died in slot 0 and this one takes it over, so cloud and orphan now name the
  // same record.
  ParticleRecord& orphan = Spawn(32146, 0, 1.0f, kWhite, nullptr, gone.get());
  gone.reset();
  UpdateParticlesBy(1.0f);
  EXPECT_FALSE(orphan.Live);
}

// The glow of a buff hands over to a successor in the update in which it
// dies while its owner keeps buff 113, and ends with the buff.
TEST_F(ParticleRulesTest, TheBuffGlowIsRenewedWhileTheBuffLastsAndEndsWithIt) {
  constexpr int kOwnerModel = 777;
  test::ScopedModel model(kOwnerModel, 1, 20);
  OBJECT owner;
  owner.Live = 1;
  owner.Type = kOwnerModel;
  owner.Scale = 1.0f;
  client::Matrix34* bones = owner.AllocateBoneTransform(20);
  for (int b = 0; b < 20; ++b)
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 4; ++k) bones[b][r][k] = r == k ? 1.0f : 0.0f;
  owner.Buffs.RegisterBuff(113);
  auto glows = [] {
    int n = 0;
    for (int slot = 0; slot < kMaxParticles; ++slot) n += Particle(slot).Live && Particle(slot).Type == 32436;
    return n;
  };
  Spawn(32436, 1, 1.0f, kWhite, nullptr, &owner);
  // The dying glow creates its successor itself. A count of 0 afterwards would mean the chain
  // broke, and 2 or more that it multiplies.
  for (int f = 0; f < 200; ++f) UpdateParticlesBy(1.0f);
  EXPECT_EQ(glows(), 1) << "one glow at a time, renewed for as long as the buff lasts";
  owner.Buffs.UnregisterBuff(113);
  // The 60 updates leave the present glow time to run out; whether the owner still has the buff
  // matters at its death.
  for (int f = 0; f < 60; ++f) UpdateParticlesBy(1.0f);
  EXPECT_EQ(glows(), 0) << "it ends with the buff";

  // Without the owner's model its point is unset: it ends without a successor.
  owner.Buffs.RegisterBuff(113);
  owner.Type = kOwnerModel + 1;
  Spawn(32436, 0, 1.0f, kWhite, nullptr, &owner);
  for (int f = 0; f < 60; ++f) UpdateParticlesBy(1.0f);
  EXPECT_EQ(glows(), 0);
  // The caller's colour is never overwritten with the glow's magenta.
  const float light[3] = {0.2f, 0.3f, 0.4f};
  const ParticleRecord& glow = Spawn(32436, 2, 1.0f, light, nullptr, &owner);
  EXPECT_EQ(light[0], 0.2f);
  // The magenta goes into the record's Motion and not into the array the caller passed.
  EXPECT_EQ(glow.Motion[0], 1.0f);
  EXPECT_EQ(glow.Motion[2], 0.6f);
}

// The shines on a weapon stand at the bone the hero's weapon slot hangs on,
// read from the owner's pose, and move with it; the sparks of 32050 sub-types
// 2 and 3 at bones 37 and 28.
TEST_F(ParticleRulesTest, WeaponShinesAndBoneSparksStandOnTheirBoneAndFollowIt) {
  constexpr int kOwnerModel = 778;
  constexpr int kBones = 40;
  test::ScopedModel model(kOwnerModel, 1, kBones);
  OBJECT owner;
  owner.Live = 1;
  owner.Type = kOwnerModel;
  owner.Scale = 1.0f;
  owner.Position[0] = 500.0f;
  owner.Position[1] = 600.0f;
  owner.Position[2] = 100.0f;
  client::Matrix34* bones = owner.AllocateBoneTransform(kBones);
  // Each bone gets no rotation and an x of its own, 10 × its index plus the shift. The x of a
  // shine then names its bone: bone 37 of an owner at 500 gives 870.
  auto pose = [&](float shift) {
    for (int b = 0; b < kBones; ++b)
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) bones[b][r][k] = k == 3 ? (r == 0 ? b * 10.0f + shift : 0.0f) : (r == k ? 1.0f : 0.0f);
  };
  pose(0.0f);
  CHARACTER hero;
  // The hands hang on two different bones, so a shine that picked the wrong one would stand 20
  // off.
  hero.Weapon[0].LinkBone = 5;
  hero.Weapon[1].LinkBone = 7;
  CHARACTER* savedHero = Hero;
  // The shine rules find the hands through the global Hero, so it points at a local here and must
  // be set back before hero goes out of scope.
  Hero = &hero;
  struct Case {
    const char* why;
    int type, sub;
    int bone;  // -1: stays where it was made
    float dz;
  };
  const Case cases[] = {
      {"shine of the right hand", 32114, 0, 5, 0.0f},
      {"shine of the left hand", 32114, 1, 7, 0.0f},
      {"sub-type 5 rises on its own", 32114, 5, -1, 0.0f},
      {"shine 120 below the right hand's bone", 32115, 0, 5, -120.0f},
      {"shine 120 below the left hand's bone", 32231, 3, 7, -120.0f},
      {"spark at bone 37", 32050, 2, 37, 0.0f},
      {"spark at bone 28", 32050, 3, 28, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ClearParticles();
    // The row before may have left the pose shifted by 30.
    pose(0.0f);
    ParticleRecord& p = Spawn(c.type, c.sub, 1.0f, kWhite, nullptr, &owner);
    UpdateParticlesBy(1.0f);
    if (c.bone < 0) {
      EXPECT_NE(p.Position[0], owner.Position[0] + 50.0f);
      continue;
    }
    ASSERT_TRUE(p.Live);
    EXPECT_FLOAT_EQ(p.Position[0], owner.Position[0] + c.bone * 10.0f);
    EXPECT_FLOAT_EQ(p.Position[1], owner.Position[1]);
    EXPECT_FLOAT_EQ(p.Position[2], owner.Position[2] + c.dz);
    pose(30.0f);
    UpdateParticlesBy(1.0f);
    EXPECT_FLOAT_EQ(p.Position[0], owner.Position[0] + c.bone * 10.0f + 30.0f) << "it follows the bone";
    owner.Live = 0;
    UpdateParticlesBy(1.0f);
    EXPECT_FALSE(p.Live) << "a gone owner ends it";
    owner.Live = 1;
  }
  // Without an owner the shine stays where it was made.
  ClearParticles();
  const float at[3] = {10.0f, 20.0f, 30.0f};
  // No owner at all differs from a dead one: the shine is left in place and lives on.
  ParticleRecord& free = Spawn(32115, 0, 1.0f, kWhite, at, nullptr);
  UpdateParticlesBy(1.0f);
  EXPECT_TRUE(free.Live);
  EXPECT_EQ(free.Position[0], 10.0f);
  Hero = savedHero;
}

TEST_F(ParticleRulesTest, EveryTypeHasOneCreationRuleAndOneStepAtMost) {
  std::vector<int> created, stepped;
  for (auto list : {SparkCreateRules(), FireSmokeCreateRules(), MarkCreateRules(), ShineCreateRules(),
                    CloudCreateRules(), WaterCreateRules(), EnergyCreateRules()})
    for (const TypeCreateRule& rule : list) created.insert(created.end(), rule.Types.begin(), rule.Types.end());
  for (auto list : {SparkStepRules(), LightStepRules(), SmokeStepRules(), FireStepRules(), ShineStepRules(),
                    CloudStepRules(), WaterStepRules(), EnergyStepRules()})
    for (const TypeStepRule& rule : list) stepped.insert(stepped.end(), rule.Types.begin(), rule.Types.end());
  // The two lists are checked apart, because a type may have both a creation rule and a step.
  // Sorting brings equal numbers together, so one pass over neighbours finds a repeat.
  for (std::vector<int>* types : {&created, &stepped}) {
    std::sort(types->begin(), types->end());
    EXPECT_EQ(std::adjacent_find(types->begin(), types->end()), types->end())
        << "a type listed twice would lose one of its rules";
  }
}

TEST_F(ParticleRulesTest, RainFadesOncePerUpdateAndStaysLitInTheRirUrazWorld) {
  // Per update, as the table has it: black after 20 updates at any frame rate.
  for (float t : {0.4f, 1.0f}) {
    ClearParticles();
    ParticleRecord& drop = Spawn(30374, 0);
    // A life of 100 outlasts the 20 updates, so the light reaches zero by fading and not by death.
    SetLife(drop, 100);
    for (int f = 0; f < 20; ++f) UpdateParticlesBy(t);
    EXPECT_NEAR(drop.Light[0], 0.0f, 1e-5f) << t;
  }
  bool rirUraz = true;
  // The query captures a local by reference, so it must be taken away before the test returns.
  SetRirUrazWorldQuery([&] { return rirUraz; });
  ClearParticles();
  ParticleRecord& lit = Spawn(30374, 0);
  for (int f = 0; f < 10; ++f) UpdateParticlesBy(1.0f);
  EXPECT_EQ(lit.Light[2], 0.7f);
  SetRirUrazWorldQuery(nullptr);
}

TEST_F(ParticleRulesTest, ALightningFlashDarkensAroundItAndLightsItsCentre) {
  Terrain().TerrainFrameLight.fill({0.5f, 0.5f, 0.5f});
  const float at[3] = {12800.0f, 12800.0f, kGround};
  ParticleRecord& flash = Spawn(32065, 0, 1.0f, kWhite, at);
  SetLife(flash, 6);
  UpdateParticlesBy(1.0f);  // Life 5: v = 1
  // The position 12800 falls on cell 128 on both axes, 100 units to a cell, in a grid stored 256
  // to a row. Index 133 is 5 cells away and so inside the radius of 6.
  const auto& centre = Terrain().TerrainFrameLight[128 * 256 + 128];
  const auto& ring = Terrain().TerrainFrameLight[128 * 256 + 133];
  EXPECT_GT(centre[2], 0.5f) << "blue light at the centre";
  EXPECT_LT(ring[0], 0.5f) << "darker out to radius 6";
  // The fixture resets the heights but not this light.
  Terrain().TerrainFrameLight.fill({0.0f, 0.0f, 0.0f});
}

// Every rule on every sub-type 0..99 with and without owners, the owners
// released mid-life, at random tick factors: nothing reads freed memory (run
// it under the sanitizers) and what a dying slot creates stays intact.
TEST_F(ParticleRulesTest, SoakOfEveryRuleWithOwnersReleasedMidLife) {
  // The types are found by asking the rules, so a new one joins the soak by itself if its number
  // lies in the range.
  std::vector<int> types;
  for (int type = 30000; type < 32600; ++type)
    if (HasParticleCreationRule(type) || HasParticleTypeStep(type)) types.push_back(type);
  ASSERT_FALSE(types.empty());
  std::vector<std::unique_ptr<OBJECT>> owners;
  for (int i = 0; i < 8; ++i) {
    owners.push_back(std::make_unique<OBJECT>());
    owners.back()->Live = 1;
    Set3(owners.back()->Position, 1000.0f + 50.0f * static_cast<float>(i), 1000.0f, kGround);
  }
  const float at[3] = {1000.0f, 1000.0f, kGround + 50.0f};
  const float angle[3] = {10.0f, 20.0f, 30.0f};
  int frame = 0;
  for (int type : types) {
    for (int sub = 0; sub < 100; ++sub) {
      // Every third sub-type goes without an owner and the rest share the eight. The remainder
      // needs a list that isn't empty.
      OBJECT* owner = (sub % 3 == 0) ? nullptr : owners[static_cast<size_t>(sub % owners.size())].get();
      SpawnParticle(type, at, angle, kWhite, sub, 1.0f, owner);
    }
    const float t = static_cast<float>(client::Rand() % 25 + 1) * 0.1f;
    UpdateParticlesBy(t);
    if (++frame % 7 == 0 && !owners.empty()) {
      // Erasing destroys the oldest owner while particles may still point at it. A fresh one joins
      // at the back, so there are eight again.
      owners.erase(owners.begin());
      auto fresh = std::make_unique<OBJECT>();
      fresh->Live = 1;
      owners.push_back(std::move(fresh));
    }
    // This owner is dead but still allocated, the other way an owner can end.
    if (frame % 11 == 0) owners.front()->Live = 0;
  }
  for (int f = 0; f < 400; ++f) UpdateParticlesBy(static_cast<float>(client::Rand() % 25 + 1) * 0.1f);
  owners.clear();
  for (int f = 0; f < 50; ++f) UpdateParticlesBy(1.0f);
  for (int slot = 0; slot < kMaxParticles; ++slot) {
    const ParticleRecord& p = Particle(slot);
    if (!p.Live) continue;
    // All owners are destroyed by now, so a pointer to anything else would lead to freed memory.
    EXPECT_TRUE(p.Owner == nullptr || p.Owner == &GoneParticleOwner()) << "slot " << slot;
    EXPECT_TRUE(std::isfinite(p.Position[0]) && std::isfinite(p.Position[2])) << "slot " << slot;
  }

  // A blast in its last frame rings itself: the ring lands in other slots and
  // stays whole when the blast's own slot is freed at the end of its step.
  ClearParticles();
  ParticleRecord& blast = Spawn(32095, 2);
  SetLife(blast, 2.0);
  UpdateParticlesBy(2.5f);  // passes 1 and dies in the same update
  EXPECT_FALSE(Particle(0).Live);
  int ring = 0;
  // Slot 0 was the blast's own, so the ring is counted from 1.
  for (int slot = 1; slot < kMaxParticles; ++slot) {
    const ParticleRecord& p = Particle(slot);
    if (p.Live && (p.Type == 32101 || p.Type == 32095)) ++ring;
  }
  EXPECT_EQ(ring, 30);
  EXPECT_EQ(SpawnParticle(32000, at, angle, kWhite, 0, 1.0f, nullptr), 0) << "the freed slot is taken next";
}

}  // namespace particle_rules_test
}  // namespace qx::world::fx
