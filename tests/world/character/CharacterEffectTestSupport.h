// Fixtures of the character effect tests: a frame clock on a fake clock
// stepped frame by frame, models with posed bones, and recorders of the
// spawns, blur points, sounds and the services the effect code asks (the
// frame services' recorder is the character pass tests' own).
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "tests/world/SingleMapProcess.h"
#include "assets/BMD.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelManager.h"
#include "tests/support/RecordingSounds.h"
#include "tests/world/character/CharacterFrameFixture.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/MonsterHookChains.h"

namespace qx::test {

// Service answers set by the test; calls it cares about are counted.
class RecordingEffectServices final : public world::ICharacterEffectServices {
 public:
  RecordingEffectServices() { world::SetCharacterEffectServices(this); }
  ~RecordingEffectServices() override { world::SetCharacterEffectServices(nullptr); }
  int FindHeroSkillIndex(int skill) override { return skill == 0 ? 0 : 7; }
  bool IsPairedItem(int weaponType) override { return weaponType == pairedItem; }
  void AddTerrainLight(float x, float y, const float colour[3], int radius) override {
    lights.push_back({x, y, colour[0], colour[1], colour[2], static_cast<float>(radius)});
  }
  void UpdateObjectBonePositions(world::OBJECT&, assets::BMD&, int b1, int b2, int, int, int, int) override {
    anchors.push_back({b1, b2});
  }
  bool IsRaravOverarWorld() override { return false; }
  void PlayWorldModuleMonsterSound(world::OBJECT&) override { ++worldModuleSounds; }

  int pairedItem = -2;
  int worldModuleSounds = 0;
  std::vector<std::vector<float>> lights;
  std::vector<std::pair<int, int>> anchors;
};

// A map process that counts what it is asked and answers as told.
class RecordingMapProcess final : public world::BaseMap {
 public:
  void UpdateMonsterMove(world::CHARACTER*, world::OBJECT*, assets::BMD*) override { ++moves; }
  bool PlayMonsterSound(world::OBJECT*) override {
    ++sounds;
    return soundAnswer == 1;
  }
  bool UpdateMonsterVisual(world::OBJECT*, assets::BMD*) override {
    ++visuals;
    return false;
  }
  bool AttackEffect(world::CHARACTER*, world::OBJECT*, assets::BMD*) override {
    ++attacks;
    return attackAnswer;
  }
  int moves = 0;
  int sounds = 0;
  int visuals = 0;
  int attacks = 0;
  int soundAnswer = 0;
  bool attackAnswer = false;
};

// A pool, models, recorders and a frame clock; each Frame advances the fake
// clock by the frame time and ticks the frame clock.
class EffectScene : public FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    world::ResetTerrainGrid();
    client::ResetFrameClock();
    client::SDKChrono::Instance().Tick();
    client::InvalidateTickFactorCache();
    client::SeedRandom(12345);
    mapProcess_ = std::make_shared<RecordingMapProcess>();
    world::g_MapProcess = world::testing::SingleMapProcess(mapProcess_, {0});
    world::GetMonsterHookChains() = {};
    world::GetMapManager().WorldActive = 0;
    assets::CharacterAttr = &attribute_;
  }
  void TearDown() override {
    assets::CharacterAttr = nullptr;
    world::GetMonsterHookChains() = {};
    world::g_MapProcess.reset();
    world::GetMapManager().WorldActive = -1;
    client::ResetFrameClock();
    FreshPool::TearDown();
  }

  void Frame(double ms) {
    clock_.Advance(ms);
    client::SDKChrono::Instance().Tick();
    client::InvalidateTickFactorCache();
  }

  // A live character of the pool with a model of `bones` bones posed so that
  // bone b sits at (b, 0, 0) in model space, and `actions` actions.
  world::CHARACTER& Place(int index, int type, int bones, int actions = 12) {
    models_.push_back(std::make_unique<ScopedModel>(type, actions, bones));
    world::CHARACTER& c = *world::GetCharacter(index);
    world::OBJECT& o = c.Object;
    o.Live = 1;
    o.Visible = 1;
    o.Type = type;
    o.Scale = 1.0f;
    o.Kind = 2;
    for (int i = 0; i < 3; ++i) o.Light[i] = 1.0f;
    c.TargetIndex = -1;
    c.Weapon[0].Type = c.Weapon[1].Type = -1;
    PoseBones(o, bones);
    return c;
  }
  static void PoseBones(world::OBJECT& o, int bones) {
    client::Matrix34* m = o.AllocateBoneTransform(bones);
    for (int b = 0; b < bones; ++b) {
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) m[b][r][k] = r == k ? 1.0f : 0.0f;
      m[b][0][3] = static_cast<float>(b);
    }
  }
  // Starts an attack: the timer stands at 1 on its first frame.
  static void StartAttack(world::CHARACTER& c, int skill) {
    c.Skill = static_cast<uint16_t>(skill);
    c.AttackTimer = {1.0, 1.0};
  }
  // The owner's step of the attack timer after this frame's effects.
  static void StepTimer(world::CHARACTER& c) {
    c.AttackTimer.previous = c.AttackTimer.current;
    c.AttackTimer.current += client::GetTickFactor();
  }

  FakeClockSource clock_{50'000.0};
  RecordingSounds sounds_;
  RecordingEffectSpawner spawner_;
  RecordingBlurPool blurs_;
  RecordingEffectServices effectServices_;
  RecordingFrameServices frameServices_;
  RecordingGround ground_;
  RecordingNeighbours neighbours_;
  assets::CharacterAttribute attribute_;
  std::shared_ptr<RecordingMapProcess> mapProcess_;
  std::vector<std::unique_ptr<ScopedModel>> models_;
};

}  // namespace qx::test
