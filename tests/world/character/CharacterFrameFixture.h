// Fixture of the per-frame character tests: a fresh pool with a live hero, a
// fake clock whose frames the test steps by hand (the tick factor follows),
// recording fakes of the frame services and the effect hooks, and the
// ground, neighbours and spawner fakes of the character tests.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/FrameClock.h"
#include "platform/Random.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/RecordingBlurPool.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/character/CharacterCreation.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterEffectHooks.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterUpdate.h"

namespace qx::test {

// A path finder that finds a path whenever `pathFound` is set and ends each
// walk after `stepsPerPath` steps, placing the character on its target cell.
class RecordingFrameServices final : public world::ICharacterFrameServices {
 public:
  RecordingFrameServices() { world::SetCharacterFrameServices(this); }
  ~RecordingFrameServices() override { world::SetCharacterFrameServices(nullptr); }

  bool FindPath(int x1, int y1, int x2, int y2, world::CharacterPath& path, float, int mask) override {
    pathRequests.push_back({x1, y1, x2, y2, mask});
    if (!pathFound) return false;
    path.Count = 2;
    path.Step = 0;
    return true;
  }
  bool StepAlongPath(world::CHARACTER& c, bool) override {
    if (++steps_[&c] < stepsPerPath) return false;
    steps_.erase(&c);
    c.PositionX = c.TargetX;
    c.PositionY = c.TargetY;
    return true;
  }
  bool TestViewTrapezoid(float, float, float margin) override {
    viewMargins.push_back(margin);
    return inView;
  }
  void CameraPosition(float out[3]) override {
    for (int i = 0; i < 3; ++i) out[i] = camera[i];
  }
  float CameraZoomRatio() override { return 1.25f; }
  void GetClassAttackTime(int baseClass, int& attackTime) override {
    if (baseClass == fastClass) attackTime = 2;
  }
  void UpdateSiegeCharacter(world::CHARACTER&, world::OBJECT&) override { ++siegeUpdates; }
  void QueueWorldLabel(const char* text, const float*) override { labels.emplace_back(text); }
  void SpawnSparkBurst(const float*, int kind, int) override { sparkBursts.push_back(kind); }
  void SendStandingCell(int x, int y) override { standingCells.push_back({x, y}); }
  void AddHeadChat(const char*, const char* text, world::CHARACTER&) override { chats.emplace_back(text); }
  void RemoveHealthBar(int key) override { healthBarsRemoved.push_back(key); }

  bool pathFound = true;
  int stepsPerPath = 3;
  bool inView = true;
  float camera[3] = {0.0f, 0.0f, 0.0f};
  int fastClass = -1;
  std::vector<std::vector<int>> pathRequests;
  std::vector<float> viewMargins;
  int siegeUpdates = 0;
  std::vector<std::string> labels;
  std::vector<int> sparkBursts;
  std::vector<std::vector<int>> standingCells;
  std::vector<std::string> chats;
  std::vector<int> healthBarsRemoved;

 private:
  std::map<const world::CHARACTER*, int> steps_;
};

// One entry per hook call: the hook's name and the character's pool index.
class RecordingEffectHooks final : public world::ICharacterEffectHooks {
 public:
  RecordingEffectHooks() { world::SetCharacterEffectHooks(this); }
  ~RecordingEffectHooks() override { world::SetCharacterEffectHooks(nullptr); }
  void UpdateMonsterVisuals(world::CHARACTER& c, world::OBJECT&) override { Add("visuals", c); }
  void UpdateSkillAttackEffects(world::CHARACTER& c, world::OBJECT&, float*) override { Add("skill", c); }
  void UpdateMonsterAttackEffects(world::CHARACTER& c, world::OBJECT&) override { Add("monster attack", c); }
  void AttackMomentSkillEffects(world::CHARACTER& c, world::OBJECT&, float*) override { Add("moment", c); }
  void AttackMomentHit(world::CHARACTER& c, world::OBJECT&, world::CHARACTER* target, bool bowPending,
                       float*) override {
    Add("hit", c);
    hitTargets.push_back(target);
    hitBowPending.push_back(bowPending);
    hitLogicTicks.push_back(client::GetFrameTiming().totalLogicTicks);
  }
  void PlayMonsterSound(world::CHARACTER& c, world::OBJECT&) override { Add("sound", c); }
  void UpdateWeaponTrail(world::CHARACTER& c, world::OBJECT&, assets::BMD&) override { Add("trail", c); }

  int Count(const std::string& hook) const {
    int n = 0;
    for (const auto& call : calls) n += call.first == hook ? 1 : 0;
    return n;
  }
  std::vector<std::pair<std::string, int>> calls;
  std::vector<world::CHARACTER*> hitTargets;
  std::vector<bool> hitBowPending;
  std::vector<uint64_t> hitLogicTicks;

 private:
  void Add(const char* hook, world::CHARACTER& c) { calls.push_back({hook, world::GetCharacterIndex(&c)}); }
};

class CharacterFrameTest : public FreshPool {
 protected:
  void SetUp() override {
    FreshPool::SetUp();
    client::ResetFrameClock();
    client::SDKChrono::Instance().Tick();
    client::SeedRandom(7);
    world::ResetTerrainGrid();
    world::ResetCharacterUpdateState();
    world::GetMapManager().WorldActive = 0;
    world::AttackTime = 15;
    world::Hero->Object.Live = 1;
    world::Hero->Key = 60000;
  }
  void TearDown() override {
    world::GetMapManager().WorldActive = -1;
    client::ResetFrameClock();
    FreshPool::TearDown();
  }
  // One frame of ms milliseconds: the clock moves and the frame clock ticks.
  void Frame(double ms) {
    clock_.Advance(ms);
    client::SDKChrono::Instance().Tick();
  }
  // A live monster of the model at cell (x, y) in slot `slot`.
  world::CHARACTER& Monster(int slot, int model, int x, int y) {
    world::CHARACTER& c = *world::GetCharacter(slot);
    world::SetupCharacter(c, model, x, y, 0.0f);
    c.Key = static_cast<uint16_t>(slot);
    c.Object.Kind = 2;
    return c;
  }

  FakeClockSource clock_;
  RecordingFrameServices services_;
  RecordingEffectHooks hooks_;
  RecordingEffectSpawner spawner_;
  RecordingBlurPool blurs_;
  RecordingGround ground_;
  RecordingNeighbours neighbours_;
  ScopedModel monsterModel_{777, 8, 50};
};

}  // namespace qx::test
