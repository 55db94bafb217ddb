// The effect tests' fixture: a fresh character pool (the hero in slot 0), a
// clock that moves only when told, an empty effect pool, the recording
// spawner behind the effect calls, and frames of a chosen length.
#pragma once

#include <gtest/gtest.h>

#include "app/FrameClock.h"
#include "app/LowSpecMode.h"
#include "platform/Random.h"
#include "tests/assets/MeshTestModel.h"
#include "tests/support/EffectBench.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/SkillEffectPool.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"

namespace qx::test {

// A loaded model of the effect type: one flat square from -half to half in
// x and y at height 0, of the texture, lit white. Release it with
// ReleaseFakeEffectModel.
inline void InstallSquareEffectModel(int type, int texture, float half) {
  assets::BMD& record = InstallFakeEffectModel(type, 1, -1, 2);
  MeshTestModel built(type);
  built.AddMesh(0, texture);
  built.AddSquare(0, -half, -half, half, half, 0.0f);
  record.Meshs = std::move(built.model.Meshs);
  record.NumMeshs = built.model.NumMeshs;
  record.TextureIds = built.model.TextureIds;
  record.SkinKind = built.model.SkinKind;
  record.Textures = built.model.Textures;
  built.model.TextureIds.clear();
  record.ModelIndex = type;
  record.GpuState = 1;
  record.SetBodyLight(1, 1, 1);
  record.HideSkin = 0;
}

class EffectTest : public FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    client::ResetLowSpecMode();
    client::ResetFrameClock();
    client::SDKChrono::Instance().Tick();
    client::SeedRandom(11);
    FlatEffectTerrain();
    world::effects::ClearEffects();
    world::Hero->Object.Live = 1;
  }
  void TearDown() override {
    world::effects::ClearEffects();
    for (int type : setups_) world::effects::SetEffectSetup(type, nullptr);
    for (int type : steps_) world::effects::SetEffectStep(type, nullptr);
    client::ResetFrameClock();
    client::ResetLowSpecMode();
    FreshPool::TearDown();
  }
  // One frame of ms milliseconds: the clock moves and the frame clock ticks.
  void Frame(double ms) {
    clock_.Advance(ms);
    client::SDKChrono::Instance().Tick();
    client::InvalidateTickFactorCache();
  }
  void Setup(int type, world::effects::EffectSetup setup) {
    world::effects::SetEffectSetup(type, std::move(setup));
    setups_.push_back(type);
  }
  void Step(int type, world::effects::EffectStep step) {
    world::effects::SetEffectStep(type, std::move(step));
    steps_.push_back(type);
  }
  // A type whose set-up gives it a life.
  void GiveLife(int type, double life) {
    Setup(type, [life](world::OBJECT& e, const world::effects::EffectSpawnArgs&) { e.LifeTime = {life, life}; });
  }
  static world::OBJECT* Spawn(int type, world::OBJECT* owner = nullptr, int subType = 0) {
    const float at[3] = {1000.0f, 1000.0f, 0.0f};
    world::effects::SpawnEffect(type, at, nullptr, nullptr, subType, owner);
    return world::effects::LastSpawnedEffect();
  }
  world::OBJECT& HeroObject() { return world::Hero->Object; }

  FakeClockSource clock_;
  RecordingEffectSpawner spawner_;
  std::vector<int> setups_;
  std::vector<int> steps_;
};

}  // namespace qx::test
