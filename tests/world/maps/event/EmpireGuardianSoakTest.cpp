// Every fort monster in every action, 5000 frames at 144 frames a second in
// each fort world, through the registered runtime spawner into the real
// particle, joint and effect pools: the pools never fill (the per-frame
// spawns are paced to the logic ticks), and nothing reads past what it owns
// (the sanitizer builds run this too).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "tests/world/effects/EffectTestSupport.h"
#include "tests/world/maps/event/FortMonsterLoads.h"
#include "world/character/BoneLinks.h"
#include "world/character/MonsterCreation.h"
#include "world/effects/EffectRuntimeSpawner.h"
#include "world/fx/JointPool.h"
#include "world/fx/JointUpdate.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/PoolEffectSpawner.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/WorldModuleChains.h"

namespace qx::world {
namespace fort_soak_test {

int LiveParticles() {
  int n = 0;
  for (int i = 0; i < fx::kMaxParticles; ++i) n += fx::Particle(i).Live ? 1 : 0;
  return n;
}

int LiveJoints() {
  int n = 0;
  for (int i = 0; i < fx::kMaxJoints; ++i) n += fx::Joint(i).Live ? 1 : 0;
  return n;
}

class EmpireGuardianSoakTest : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    fx::ClearParticles();
    fx::ClearJoints();
    SetEffectSpawner(&runtime_);
    for (int model = 941; model <= 964; ++model) models_.push_back(std::make_unique<test::ScopedModel>(model, 12, 130));
    g_MapProcess = CreateMapProcess();
  }
  void TearDown() override {
    g_MapProcess.reset();
    spawner_.Register();
    fx::ClearParticles();
    fx::ClearJoints();
    effects::ClearEffects();
    GetMapManager().WorldActive = -1;
    models_.clear();
    test::EffectTest::TearDown();
  }

  effects::EffectRuntimeSpawner runtime_{fx::GetPoolEffectSpawner()};
  test::FortMonsterLoads loads_;
  std::vector<std::unique_ptr<test::ScopedModel>> models_;
};

TEST_F(EmpireGuardianSoakTest, FiveThousandFramesAt144FpsKeepThePoolsBelowTheirLimits) {
  CHARACTER* hero = Hero;
  for (int k = 0; k < 3; ++k) hero->Object.Position[k] = 5000.0f;
  for (int world : {69, 70, 71, 72}) {
    SCOPED_TRACE(world);
    fx::ClearParticles();
    fx::ClearJoints();
    effects::ClearEffects();
    GetMapManager().WorldActive = world;
    std::vector<CHARACTER*> monsters;
    int key = 1000;
    for (int type = 504; type <= 528; ++type) {
      CHARACTER* c = CreateMonster(type, 50, 50, key++);
      if (c == nullptr || c->Object.Type < 941) continue;
      c->MonsterIndex = static_cast<int16_t>(type);
      c->TargetIndex = 0;
      c->Object.Live = 1;
      c->Object.Alpha = 1.0f;
      c->Object.AllocateBoneTransform(130);
      for (int k = 0; k < 3; ++k) c->Object.Position[k] = 5000.0f + 30.0f * static_cast<float>(monsters.size());
      monsters.push_back(c);
    }
    ASSERT_GE(monsters.size(), 20u);
    int mostParticles = 0;
    int mostJoints = 0;
    for (int frame = 0; frame < 5000; ++frame) {
      Frame(1000.0 / 144.0);
      for (size_t i = 0; i < monsters.size(); ++i) {
        CHARACTER& c = *monsters[i];
        OBJECT& o = c.Object;
        assets::BMD& model = *assets::GetModel(o.Type);
        // Each action for 300 frames, the animation running through 0..12.
        o.CurrentAction = static_cast<uint16_t>((frame / 300 + static_cast<int>(i)) % 10);
        o.PriorAnimationFrame = o.AnimationFrame;
        o.AnimationFrame = std::fmod(static_cast<float>(frame) * 0.05f, 12.0f);
        c.AttackTimer = {static_cast<double>(frame % 3), static_cast<double>(frame % 3) - 0.5};
        if (frame % 500 == 0) {
          c.MonsterSkill = 59;
          ChainMonsterActionStart(c, o);
        }
        ChainUpdateMonsterVisual(c, o, model);
        ChainUpdateMonsterMove(c, o, model);
        ChainRenderMonsterVisual(c, o, model);
        ChainAttackEffect(c, o, model);
      }
      effects::UpdateEffects();
      fx::UpdateJoints();
      fx::UpdateParticles();
      mostParticles = std::max(mostParticles, LiveParticles());
      mostJoints = std::max(mostJoints, LiveJoints());
    }
    // A tenth of each pool stays free: a full pool would drop the other
    // worlds' effects (unpaced, the fort's streams filled it at 144 fps).
    EXPECT_LT(mostParticles, fx::kMaxParticles * 9 / 10);
    EXPECT_LT(mostJoints, fx::kMaxJoints * 9 / 10);
    EXPECT_GT(mostParticles, 0) << "the monsters did show their effects";
    for (CHARACTER* c : monsters) c->Object.Live = 0;
  }
}

}  // namespace fort_soak_test
}  // namespace qx::world
