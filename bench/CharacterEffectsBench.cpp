// The per-frame character effect work (attack wind-up, monster attack
// effects, weapon trails, per-model visuals) over the 400-character pool
// attacking with ten-sample blade trails, beside the same pool standing idle,
// in the same process. attack_over_idle = attacking time / idle time (a
// figure: the two do different work).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterAttackEffects.h"
#include "world/character/MonsterVisuals.h"
#include "world/character/SkillAttackEffects.h"
#include "world/character/WeaponTrail.h"

namespace {

namespace world = qx::world;
namespace assets = qx::assets;

// Shared by the model and the objects' bone buffers, which must agree; the weapons' LinkBone of 30
// must stay below it.
constexpr int kBones = 40;
constexpr int kActions = 200;
constexpr int kKeys = 8;

// A player body with keyed bones, so that every re-pose of the trail walks a full skeleton.
void BuildPlayerModel() {
  assets::BMD& m = *assets::CGMModelManager::GetInstance().TableRecord(world::MODEL_PLAYER);
  m.Actions.assign(kActions, assets::ModelAction{});
  for (assets::ModelAction& a : m.Actions) {
    a.NumKeys = kKeys;
    a.PlaySpeed = 0.3f;
  }
  m.NumActions = kActions;
  m.Bones.assign(kBones, assets::ModelBone{});
  for (int b = 0; b < kBones; ++b) {
    assets::ModelBone& bone = m.Bones[static_cast<size_t>(b)];
    // One chain of 40 bones: bone 0 gets parent -1 and is the root, and each later bone hangs from
    // the one before, so parents come first.
    bone.Parent = static_cast<int16_t>(b - 1);
    // The key counts must equal each action's NumKeys, and Layout has to run before the key arrays
    // below are written.
    const std::vector<int> keyCounts(kActions, kKeys);
    bone.BoneKeys.Layout(keyCounts);
    for (size_t a = 0; a < bone.BoneKeys.size(); ++a) {
      for (int k = 0; k < kKeys; ++k) {
        // t runs from 0 to 0.7. The quaternion holds the sine and cosine of half of t, so it has
        // unit length: k = 4 gives (0, 0, sin 0.2, cos 0.2).
        const float t = static_cast<float>(k) * 0.1f;
        bone.BoneKeys.Positions(a)[k] = {0.0f, 10.0f, t};
        bone.BoneKeys.Rotations(a)[k] = {t, 0.0f, 0.2f};
        bone.BoneKeys.Quaternions(a)[k] = {0.0f, 0.0f, std::sin(t * 0.5f), std::cos(t * 0.5f)};
      }
    }
  }
  m.NumBones = kBones;
  m.Loaded = true;
}

// Rewrites the state of every character before each pass, so neither pass starts from what the
// previous one left behind.
void PreparePool(bool attacking) {
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER& c = *world::GetCharacter(i);
    world::OBJECT& o = c.Object;
    o.Live = 1;
    o.Visible = 1;
    o.Type = world::MODEL_PLAYER;
    o.Kind = 1;
    o.Scale = 1.0f;
    // A grid of 20 per row, 300 units apart: i = 45 stands at (1500, 600).
    o.Position[0] = static_cast<float>(i % 20) * 300.0f;
    o.Position[1] = static_cast<float>(i / 20) * 300.0f;
    o.CurrentAction = attacking ? 40 : 1;
    // The step from 3.7 to 4.0 equals the model's PlaySpeed of 0.3, and both frames lie within the
    // eight keys.
    o.AnimationFrame = 4.0f;
    o.PriorAnimationFrame = 3.7f;
    o.PriorAction = o.CurrentAction;
    // Allocates only when the size differs, so later rounds reuse the buffer.
    if (o.BoneBufferCount() != kBones) o.AllocateBoneTransform(kBones);
    c.Weapon[0].Type = 1321;  // a sword of the re-posed trail
    c.Weapon[0].LinkBone = 30;
    c.Weapon[1].Type = -1;
    c.Weapon[1].LinkBone = 30;
    c.TargetIndex = -1;
    c.Skill = 0;
    // Both 5.0 and 4.0 pass the threshold of 1.0 in RunPass, so attackers take the attack branch.
    c.AttackTimer = attacking ? qx::client::FrameStepRange{5.0, 4.0} : qx::client::FrameStepRange{};
  }
}

// The same calls serve both pools; the timer alone decides whether the two attack updates run,
// while trails and visuals are updated for everyone. BuildPlayerModel must have run first, since
// the model is dereferenced unchecked.
void RunPass() {
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER& c = *world::GetCharacter(i);
    world::OBJECT& o = c.Object;
    assets::BMD& model = *assets::GetModel(o.Type);
    if (c.AttackTimer.current >= 1.0) {
      world::UpdateSkillAttackEffects(c, o);
      world::UpdateMonsterAttackEffects(c);
    }
    world::UpdateWeaponTrail(c, o, model);
    world::UpdateMonsterVisuals(c, o);
  }
}

void BM_CharacterEffectsAttackingBesideIdle(benchmark::State& state) {
  BuildPlayerModel();
  // A fixed seed makes the random sequence repeatable between runs. It is set once, so iterations
  // continue one sequence rather than replaying it.
  qx::client::SeedRandom(7);
  using Clock = std::chrono::steady_clock;
  Clock::duration attackTime{};
  Clock::duration idleTime{};
  for (auto _ : state) {
    PreparePool(true);
    // Read after the pool is prepared, so attack_us covers RunPass alone.
    const auto start = Clock::now();
    RunPass();
    const auto middle = Clock::now();
    state.PauseTiming();
    PreparePool(false);
    state.ResumeTiming();
    const auto idleStart = Clock::now();
    RunPass();
    const auto end = Clock::now();
    attackTime += middle - start;
    idleTime += end - idleStart;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["attack_us"] = std::chrono::duration<double, std::micro>(attackTime).count() / n;
  state.counters["idle_us"] = std::chrono::duration<double, std::micro>(idleTime).count() / n;
  // Both counts are in the same clock ticks, so the unit cancels.
  state.counters["attack_over_idle"] = static_cast<double>(attackTime.count()) / static_cast<double>(idleTime.count());
}
BENCHMARK(BM_CharacterEffectsAttackingBesideIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
