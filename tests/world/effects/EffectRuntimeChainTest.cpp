// The runtime spawner over the real pool spawner, as the boot registers
// them: what the character code asks of the registered spawner must land in
// the pools that draw it (particles for the blow's sparks, ground marks for
// a death's blood, the effect pool for effects), not in an empty default or
// a pool no pass reads.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/world/effects/EffectTestSupport.h"
#include "world/effects/EffectRuntimeSpawner.h"
#include "world/fx/GroundPointers.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/PoolEffectSpawner.h"

namespace qx::world::effects {
namespace effect_runtime_chain_test {

constexpr float kAt[3] = {1200.0f, 1300.0f, 40.0f};

int LiveParticles(int type) {
  int n = 0;
  for (int i = 0; i < fx::kMaxParticles; ++i) n += fx::Particle(i).Live && fx::Particle(i).Type == type ? 1 : 0;
  return n;
}

int LiveMarks(int type) {
  int n = 0;
  for (int i = 0; i < fx::kMaxPointers; ++i) n += fx::Pointer(i).Live && fx::Pointer(i).Type == type ? 1 : 0;
  return n;
}

// Goes over the draw slots, so an effect that the manager claimed counts too.
int LiveEffects(int type) {
  int n = 0;
  for (int i = 0; i < kEffectDrawSlots; ++i) n += EffectDrawSlot(i).Live != 0 && EffectDrawSlot(i).Type == type ? 1 : 0;
  return n;
}

// Registers the runtime spawner in place of the recording one, so requests reach the real pools.
// The particle and mark pools outlive a test, so they are emptied before and after each one to
// keep the counts exact.
class EffectRuntimeChainTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    fx::ClearParticles();
    fx::ClearPointers();
    SetEffectSpawner(&runtime_);
    Frame(40.0);  // a frame with the logic tick: paced requests go through
    ASSERT_TRUE(client::runtime::GetClockService().IsLogicTick());
  }
  void TearDown() override {
    // runtime_ is a member and dies with the fixture, so the recording spawner is put back first.
    // Otherwise the registered pointer would be left on a destroyed object.
    spawner_.Register();
    fx::ClearParticles();
    fx::ClearPointers();
    test::EffectTest::TearDown();
  }
  EffectRuntimeSpawner runtime_{fx::GetPoolEffectSpawner()};
};

// One request and what it must leave behind. A type of 0 skips its check, while a real type with a
// count of 0 asserts that none appeared.
struct ChainCase {
  std::string name;
  std::function<void(OBJECT& monster)> call;
  int particleType;
  int particles;
  int markType;
  int marks;
  int effectType;
  int effects;
};

class Chain : public EffectRuntimeChainTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(Chain, LandsInThePoolThatDrawsIt) {
  const ChainCase& c = GetParam();
  // A monster of four bones, its head (bone 2) 150 up.
  constexpr int kMonsterModel = 800;
  test::InstallFakeEffectModel(kMonsterModel, 4, 2);
  OBJECT monster;
  monster.Type = kMonsterModel;
  monster.Live = 1;
  std::memcpy(monster.Position, kAt, sizeof(kAt));
  for (float& l : monster.Light) l = 1.0f;
  client::Matrix34* bones = monster.AllocateBoneTransform(4);
  for (int b = 0; b < 4; ++b) {
    std::memset(bones[b], 0, sizeof(client::Matrix34));
    for (int i = 0; i < 3; ++i) bones[b][i][i] = 1.0f;
    // The position is written into the matrices themselves, and the four bones share one place: x
    // 1200, y 1300 and, after the next line, z 150.
    for (int i = 0; i < 3; ++i) bones[b][i][3] = kAt[i];
    bones[b][2][3] = 150.0f;
  }
  c.call(monster);
  if (c.particleType != 0) {
    EXPECT_EQ(LiveParticles(c.particleType), c.particles) << c.name;
  }
  if (c.markType != 0) {
    EXPECT_EQ(LiveMarks(c.markType), c.marks) << c.name;
  }
  if (c.effectType != 0) {
    EXPECT_EQ(LiveEffects(c.effectType), c.effects) << c.name;
  }
  test::ReleaseFakeEffectModel(kMonsterModel);
}

const float kAngle[3] = {0.0f, 0.0f, 90.0f};

// The angle decides what a blow leaves: with kAngle 20 particles of 32048, with null a single one
// of 32049. The death of model 800 leaves two ground marks of 32083. The last two rows ask for a
// particle and a mark directly and must get exactly one.
INSTANTIATE_TEST_SUITE_P(
    Table, Chain,
    ::testing::Values(
        ChainCase{"blow sparks",
                  [](OBJECT&) { GetEffectSpawner().SpawnHitSparks(nullptr, kAt, kAngle); }, 32048, 20, 0, 0, 0, 0},
        ChainCase{"blow flash",
                  [](OBJECT&) { GetEffectSpawner().SpawnHitSparks(nullptr, kAt, nullptr); }, 32049, 1, 0, 0, 0, 0},
        ChainCase{"death blood", [](OBJECT& m) { GetEffectSpawner().SpawnDeathBurst(m); }, 0, 0, 32083, 2, 0, 0},
        ChainCase{"ice death",
                  [](OBJECT& m) {
                    // Model 792 dies differently, with ten effects of 355 and no blood mark, which
                    // is why the row names 32083 with a count of 0. The model is installed and
                    // released here because the test body handles 800 alone, and its four bones
                    // fit the matrices already allocated.
                    m.Type = 792;
                    test::InstallFakeEffectModel(792, 4, 2);
                    m.Live = 1;
                    GetEffectSpawner().SpawnDeathBurst(m);
                    test::ReleaseFakeEffectModel(792);
                  },
                  0, 0, 32083, 0, 355, 10},
        ChainCase{"effect",
                  [](OBJECT&) { GetEffectSpawner().SpawnEffect(32142, kAt, nullptr, nullptr, 0, nullptr); }, 0, 0, 0,
                  0, 32142, 1},
        ChainCase{"particle passed on",
                  [](OBJECT&) {
                    const float white[3] = {1.0f, 1.0f, 1.0f};
                    GetEffectSpawner().SpawnParticle(32048, kAt, kAngle, white, 0, 1.0f);
                  },
                  32048, 1, 0, 0, 0, 0},
        ChainCase{"mark passed on",
                  [](OBJECT&) {
                    const float red[3] = {1.0f, 0.0f, 0.0f};
                    GetEffectSpawner().SpawnPointer(32083, kAt, 0.0f, red, 1.0f);
                  },
                  0, 0, 32083, 1, 0, 0}),
    [](const ::testing::TestParamInfo<ChainCase>& entry) {
      // GoogleTest accepts only letters, digits and underscores in these names, so the spaces are
      // replaced.
      std::string n = entry.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

}  // namespace effect_runtime_chain_test
}  // namespace qx::world::effects
