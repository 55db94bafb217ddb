/*
 * Drives the particle pool through creation, freeing and updates, and checks which slot a particle
 * gets, how long it lives and how far it moves. A creation searches upwards from the hint, and
 * freeing a lower slot pulls the hint back down. The pool and the low-spec limit are shared by the
 * whole process, so the fixture resets both around each test. kSpark has no rules of its own, so
 * its results come from the common set-up, ageing and move alone.
 */
#include "world/fx/ParticlePool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/LowSpecMode.h"
#include "platform/Random.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"

namespace qx::world::fx {
namespace particle_pool_test {

constexpr float kAt[3] = {100.0f, 200.0f, 300.0f};
constexpr float kNone[3] = {0.0f, 0.0f, 0.0f};
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
// A type without a creation rule or a type step: only the common set-up, ageing and move.
constexpr int kSpark = 32000;

class ParticlePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The low-spec mode is reset before the pool is cleared, on both sides of a test, so that a
    // limit set by one test can't shrink the pool of the next.
    client::ResetLowSpecMode();
    ClearParticles();
  }
  void TearDown() override {
    ClearParticles();
    client::ResetLowSpecMode();
  }
  static int Spawn(int type = kSpark) { return SpawnParticle(type, kAt, kNone, kWhite, 0, 1.0f, nullptr); }
  // The bounds count creations and don't pick slots: Fill(11, 50) makes 39 particles, which land
  // in slots 11 to 49 only because 0 to 10 are already live.
  static void Fill(int from, int to) {
    for (int i = from; i < to; ++i) Spawn();
  }
};

TEST_F(ParticlePoolTest, CreationTakesTheSlotAtTheHintAndAFreedLowerSlotComesFirst) {
  Fill(0, 10);
  EXPECT_EQ(ParticleHint(), 10);
  EXPECT_EQ(Spawn(), 10);
  EXPECT_EQ(ParticleHint(), 11);
  Fill(11, 50);
  FreeParticle(Particle(3));
  EXPECT_EQ(ParticleHint(), 3);
  EXPECT_EQ(Spawn(), 3);
  // Taking slot 3 left the hint at 4; the search then walks over the live slots 4 to 49 and stops
  // at 50.
  EXPECT_EQ(Spawn(), 50) << "the live slots passed over advance the hint";
}

TEST_F(ParticlePoolTest, AFullPoolDropsTheRequestAndNeverWraps) {
  Fill(0, kMaxParticles);
  EXPECT_EQ(Spawn(), -1);
  EXPECT_EQ(ParticleHint(), kMaxParticles);
  // Slot 5 freed behind the hint's back (not through FreeParticle) is not found.
  Particle(5).Live = false;
  EXPECT_EQ(Spawn(), -1);
  ClearParticles();
  EXPECT_EQ(ParticleHint(), 0);
  EXPECT_EQ(Spawn(), 0) << "after a world change the first creation takes slot 0";
}

struct LimitCase {
  std::string name;
  std::string maxParticles;
  int usable;
};

class ParticleLimits : public ParticlePoolTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ParticleLimits, TheLowSpecMaximumCapsThePool) {
  const LimitCase& c = GetParam();
  test::TempGameFolder folder;
  test::IniWriter ini;
  ini.Section("LOWSPEC").Key("Enable", "1");
  // An empty string leaves the key out of the file, which is how the default of 800 is reached.
  if (!c.maxParticles.empty()) ini.Key("MaxParticles", c.maxParticles);
  folder.WriteText("Data/Custom/config.ini", ini.Text());
  client::DecideLowSpecMode("GPU X", "4.6", 4096, false);
  ASSERT_TRUE(client::IsLowSpecActive());
  Fill(0, c.usable);
  EXPECT_TRUE(Particle(c.usable - 1).Live);
  EXPECT_EQ(Spawn(), -1);
  EXPECT_EQ(ParticleHint(), c.usable);
}

// The setting is held between a floor of 100 and an upper end of 3000: 50 is raised to 100 and
// 5000 is cut to 3000. The row's name becomes part of the test's name, so it has to be unique.
INSTANTIATE_TEST_SUITE_P(Table, ParticleLimits,
                         ::testing::Values(LimitCase{"Default", "", 800}, LimitCase{"Hundred", "100", 100},
                                           LimitCase{"BelowTheFloor", "50", 100},
                                           LimitCase{"AboveThePool", "5000", 3000}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(ParticlePoolTest, ASlotTakenAgainStartsFresh) {
  const int slot = Spawn();
  ParticleRecord& p = Particle(slot);
  p.Alpha = 0.7f;
  p.Motion[1] = 5.0f;
  p.Frame = 9;
  p.Gravity = 3.0f;
  p.Velocity[0] = 4.0f;
  p.Rotation = 45.0f;
  FreeParticle(p);
  const float light[3] = {0.2f, 0.4f, 0.6f};
  // The same slot must come back, since p still refers to it and the checks below read the new
  // particle through that reference.
  ASSERT_EQ(SpawnParticle(kSpark, kAt, kNone, light, 4, 2.0f, nullptr), slot);
  EXPECT_FLOAT_EQ(p.Alpha, 0.0f);
  EXPECT_FLOAT_EQ(p.Motion[1], 0.0f);
  EXPECT_EQ(p.Frame, 0);
  EXPECT_FLOAT_EQ(p.Gravity, 0.0f);
  EXPECT_FLOAT_EQ(p.Velocity[0], 0.0f);
  EXPECT_FLOAT_EQ(p.Rotation, 0.0f);
  EXPECT_EQ(p.SubType, 4);
  EXPECT_EQ(p.TextureIndex, kSpark);
  EXPECT_FLOAT_EQ(p.Light[2], 0.6f);
  EXPECT_DOUBLE_EQ(p.Life, 2.0);
  EXPECT_DOUBLE_EQ(p.PrevLife, 2.0);
  EXPECT_FLOAT_EQ(p.StartPosition[2], 300.0f);
  EXPECT_TRUE(p.MoveByVelocity);
}

// A particle is freed once its life of 2 reaches zero or less: at 0.5 the fourth update hits
// exactly 0, and at 0.75 the lives run 1.25, 0.5, -0.25, so the third update ends it.
struct AgeCase {
  float t;
  int updatesToDie;
};

class ParticleAges : public ParticlePoolTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(ParticleAges, DefaultLifeEndsAfterTwoTicks) {
  const AgeCase& c = GetParam();
  const int slot = Spawn();
  int updates = 0;
  while (Particle(slot).Live && updates < 10) {
    UpdateParticlesBy(c.t);
    ++updates;
  }
  EXPECT_EQ(updates, c.updatesToDie);
  EXPECT_EQ(ParticleHint(), slot) << "the freed slot lowers the hint";
}

INSTANTIATE_TEST_SUITE_P(Table, ParticleAges,
                         ::testing::Values(AgeCase{1.0f, 2}, AgeCase{2.5f, 1}, AgeCase{0.5f, 4}, AgeCase{0.75f, 3}));

TEST_F(ParticlePoolTest, TheGenericMoveTurnsTheVelocityByTheAngles) {
  const int plain = Spawn();
  Particle(plain).Velocity[1] = 2.0f;
  Particle(plain).Life = 10.0;
  const float turned[3] = {0.0f, 0.0f, 90.0f};
  const int slot = SpawnParticle(kSpark, kAt, turned, kWhite, 0, 1.0f, nullptr);
  Particle(slot).Velocity[1] = 2.0f;
  Particle(slot).Life = 10.0;
  const int still = Spawn();
  Particle(still).Velocity[1] = 2.0f;
  Particle(still).MoveByVelocity = false;
  // A step of 1.5 ticks at speed 2 covers 3 units: plain goes from y 200 to 203. The turned one
  // covers the same 3 along x, and hypot checks that distance without fixing its sign.
  UpdateParticlesBy(1.5f);
  EXPECT_NEAR(Particle(plain).Position[0], 100.0f, 1e-4f);
  EXPECT_NEAR(Particle(plain).Position[1], 203.0f, 1e-4f);
  EXPECT_NEAR(std::hypot(Particle(slot).Position[0] - 100.0f, Particle(slot).Position[1] - 200.0f), 3.0f, 1e-4f);
  EXPECT_NEAR(Particle(slot).Position[1], 200.0f, 1e-4f) << "a quarter turn moves it across";
  EXPECT_FLOAT_EQ(Particle(still).Position[1], 200.0f);
  EXPECT_DOUBLE_EQ(Particle(plain).PrevLife, 10.0);
  EXPECT_DOUBLE_EQ(Particle(plain).Life, 8.5);
}

TEST_F(ParticlePoolTest, ADyingParticleStillMovesInItsLastUpdate) {
  const int slot = Spawn();
  Particle(slot).Velocity[2] = 4.0f;
  UpdateParticlesBy(2.0f);
  EXPECT_FALSE(Particle(slot).Live);
  // Life 2 minus 2 ends it, yet z still gains 4 × 2. The position stays readable in the freed
  // record.
  EXPECT_FLOAT_EQ(Particle(slot).Position[2], 308.0f);
}

TEST_F(ParticlePoolTest, TheWindStaysInItsBoundsOverALongRun) {
  client::SeedRandom(7);
  float lowest = 0.0f, highest = 0.0f;
  for (int frame = 0; frame < 20000; ++frame) {
    UpdateParticlesBy(1.0f);
    for (int i = 0; i < 2; ++i) {
      ASSERT_LE(std::fabs(WindVelocity()[i]), 0.6f) << frame;
      ASSERT_LE(std::fabs(Wind()[i]), 1.7f) << frame;
      lowest = std::min(lowest, Wind()[i]);
      highest = std::max(highest, Wind()[i]);
    }
    ASSERT_EQ(Wind()[2], 0.0f);
  }
  // Without these two checks, a wind that never moved would pass the bounds above.
  EXPECT_LT(lowest, -1.0f) << "the walk reaches far out";
  EXPECT_GT(highest, 1.0f);
}

}  // namespace particle_pool_test
}  // namespace qx::world::fx
