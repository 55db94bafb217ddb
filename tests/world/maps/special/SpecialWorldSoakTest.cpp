// Many frames at 144 frames a second in each special world, with every
// emitter object of the world in view, the particles going to the real
// pool: the pool never fills and the emitters' clouds stay one set each.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/EffectSpawner.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/PoolEffectSpawner.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/special/RazozUdezovModule.h"

namespace qx::world {
namespace {

// Plays six worlds one after another with effects going to the real particle pool, and keeps the
// highest number of live particles seen at the end of any frame. Each frame runs the world's
// ambient step, then update, ambient, mesh and visual passes for each object, and only then ages
// the particles. The live count is a full scan of the pool, and it must stay below the pool's size
// throughout.
int LiveParticles() {
  int live = 0;
  for (int i = 0; i < fx::kMaxParticles; ++i) live += fx::Particle(i).Live ? 1 : 0;
  return live;
}

class SpecialWorldSoakTest : public test::FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    client::SeedRandom(17);
    SetEffectSpawner(&fx::GetPoolEffectSpawner());
    fx::ClearParticles();
  }
  // The spawner, the weather and the match state live outside the fixture and would otherwise
  // reach the next test.
  void TearDown() override {
    fx::ClearParticles();
    SetEffectSpawner(nullptr);
    SetRirUrazWeather(1);
    GetRazozUdezovMatch() = {};
    GetMapManager().WorldActive = -1;
    FreshPool::TearDown();
  }
};

TEST_F(SpecialWorldSoakTest, EveryModuleWorldKeepsTheParticlePoolBelowItsLimit) {
  const struct {
    int world;
    // Both ends are included: world 34 covers types 30 to 90, which is 61 types and 183 objects.
    int firstType, lastType;
  } kWorlds[] = {{18, 0, 40}, {33, 20, 80}, {35, 0, 10}, {41, 0, 95}, {42, 0, 95}, {34, 30, 90}};
  constexpr int kFrames = 1500;
  // About 0.174 of a tick a frame, so 1500 frames make some 260 ticks, or a little over ten
  // seconds of play.
  constexpr float kTickFactor = 25.0f / 144.0f;
  for (const auto& w : kWorlds) {
    SCOPED_TRACE(w.world);
    GetMapManager().WorldActive = w.world;
    fx::ClearParticles();
    std::vector<std::unique_ptr<OBJECT>> objects;
    // Three of every type the world knows, side by side.
    for (int type = w.firstType; type <= w.lastType; ++type) {
      for (int copy = 0; copy < 3; ++copy) {
        auto o = std::make_unique<OBJECT>();
        o->Live = 1;
        o->Visible = 1;
        o->Type = type;
        o->Scale = 1.0f;
        o->Alpha = 1.0f;
        o->HiddenMesh = -1;
        o->Position[0] = 100.0f * static_cast<float>(type);
        o->Position[1] = 100.0f * static_cast<float>(copy);
        ChainSetupObject(*o);
        objects.push_back(std::move(o));
      }
    }
    int most = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      // Both start from zero each frame and are then shared by all the objects of that frame.
      int32_t trigger = 0, counter = 0;
      ChainUpdateWorldAmbient(trigger, static_cast<int32_t>(objects.size()));
      for (auto& o : objects) {
        ChainUpdateObject(*o);
        ChainUpdateObjectAmbient(*o, trigger, counter);
        ChainRenderObjectMesh(*o, *assets::GetModel(o->Type), 0);
        ChainRenderObjectVisual(*o, *assets::GetModel(o->Type));
      }
      fx::UpdateParticlesBy(kTickFactor);
      most = std::max(most, LiveParticles());
    }
    EXPECT_LT(most, fx::kMaxParticles) << "the pool filled";
    // The objects are destroyed when this world's turn ends, so the particles must drop their
    // owner pointers first.
    for (auto& o : objects) fx::DetachParticleOwner(o.get());
  }
}

}  // namespace
}  // namespace qx::world
