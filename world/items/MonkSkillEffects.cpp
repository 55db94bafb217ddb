// The look of the Monk skills that CMonkSystem makes itself: the fixed group
// of effects and the sound of each skill, and the combo's damage numbers
// shown together.
#include <array>
#include <initializer_list>

#include "app/Math3D.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/fx/DamagePoints.h"
#include "world/items/MonkSystem.h"
#include "world/object/PartDrawHelpers.h"

namespace qx::world {

namespace {

using MonkRgb = std::array<float, 3>;

constexpr MonkRgb kMonkWhite = {1.0f, 1.0f, 1.0f};
// The light of the twin flashes of 265 and 269.
constexpr MonkRgb kFlashLight = {0.8f, 0.9f, 1.6f};

using partdraw::IsOneOf;

// One effect of the caster's group: light null = the caster's own light.
void Spawn(int type, const float* at, const float* angle, const float* light, int subType, OBJECT* owner,
           float scale) {
  GetEffectSpawner().SpawnEffectKeyed(type, at, angle, light, subType, owner, scale, 0, 0);
}

// The colours of the three stance skills' groups.
struct StanceLook {
  MonkRgb ring;
  int ringSubType;
  MonkRgb wave;
  MonkRgb spark;
  MonkRgb burst;
  int burstSubType;
  MonkRgb flash;
};
// The rows are picked by position in CreateSkillEffect: 0 for 266 and 575, 1 for 267 and 573, 2
// for 268, 569 and 572. A new row belongs at the end.
constexpr StanceLook kStanceLooks[] = {
    {{0.2f, 0.4f, 1.0f}, 0, {0.6f, 0.65f, 1.0f}, {0.65f, 0.8f, 1.0f}, {0.5f, 0.55f, 1.0f}, 4, {0.5f, 0.55f, 0.9f}},
    {{0.5f, 0.28f, 1.0f}, 1, {1.0f, 0.35f, 1.0f}, {0.8f, 0.4f, 1.0f}, {0.85f, 0.2f, 1.0f}, 4, {0.78f, 0.2f, 1.0f}},
    {{1.0f, 0.15f, 0.0f}, 2, {1.0f, 0.1f, 0.0f}, {1.0f, 0.3f, 0.2f}, {1.0f, 0.2f, 0.0f}, 5, {1.0f, 0.15f, 0.0f}},
};

// Makes nine effects in all: the ring, three pairs of wave and spark, the burst and the flash. The
// waves shrink from 1.0 through 0.85 to 0.7, while the sparks keep their size.
void SpawnStance(OBJECT& o, const StanceLook& look) {
  Spawn(32281, o.Position, o.Angle, look.ring.data(), look.ringSubType, &o, 1.0f);
  for (int k = 0; k < 3; ++k) {
    Spawn(749, o.Position, o.Angle, look.wave.data(), 0, &o, 1.0f - 0.15f * static_cast<float>(k));
    Spawn(31766, o.Position, o.Angle, look.spark.data(), 0, &o, 1.0f);
  }
  Spawn(746, o.Position, o.Angle, look.burst.data(), look.burstSubType, &o, 1.0f);
  Spawn(32140, o.Position, o.Angle, look.flash.data(), 13, nullptr, 0.0f);
}

// Two 9560 and two 9559 20 units ahead along the angle, three 9558 at the caster.
void SpawnTwinFlashes(const OBJECT& o, const float angle[3]) {
  // The offset is turned first and the caster's position added afterwards; the other way round
  // would turn the position about the world's origin. With all angles zero the point is 20 units
  // along +y from the caster.
  client::Matrix34 rotation;
  client::EulerDegreesToMatrix(angle, rotation);
  const float ahead[3] = {0.0f, 20.0f, 0.0f};
  float at[3];
  client::RotateVector(ahead, rotation, at);
  for (int i = 0; i < 3; ++i) at[i] += o.Position[i];
  for (int i = 0; i < 2; ++i) Spawn(9560, at, angle, kFlashLight.data(), 0, nullptr, 0.0f);
  for (int i = 0; i < 3; ++i) Spawn(9558, o.Position, angle, kFlashLight.data(), 0, nullptr, 0.0f);
  for (int i = 0; i < 2; ++i) Spawn(9559, at, angle, kFlashLight.data(), 0, nullptr, 0.0f);
}

void Sound(int id, const OBJECT& o) { audio::PlaySoundEffect(id, &o); }

}  // namespace

bool CMonkSystem::IsTargetedSkill(int skill) { return IsOneOf(skill, {261, 262, 265, 552, 555, 558}); }

// Skills listed together share one action, as 551 and 554 do with 260. Skills 266 to 269 have
// effects in CreateSkillEffect but no action here, so they give -1.
int CMonkSystem::SkillAction(int skill) {
  if (IsOneOf(skill, {260, 551, 554})) return 247;
  if (IsOneOf(skill, {261, 552, 555})) return 248;
  if (IsOneOf(skill, {262, 558})) return 249;
  if (IsOneOf(skill, {263, 559})) return 250;
  if (IsOneOf(skill, {264, 560})) return 253;
  if (skill == 265) return 252;
  if (skill == 270) return 254;
  return -1;
}

// The sign is tested first, so a skill without an action leaves the caster's current one
// untouched.
bool CMonkSystem::SetSkillAction(int skill, OBJECT& caster) {
  const int action = SkillAction(skill);
  if (action < 0) return false;
  SetObjectAction(caster, action, 1);
  return true;
}

// The result does not tell whether anything was made: a set once flag gives false, and a missing
// target gives true for 260, 551, 554, 265 and 270. Skills 262, 558 and 269 pass the once flag by
// and make their effects on each call.
bool CMonkSystem::CreateSkillEffect(OBJECT& o, int skill) {
  const bool once = !IsOneOf(skill, {262, 558, 269});
  const bool known = IsOneOf(skill, {260, 551, 554, 261, 552, 555, 262, 558, 263, 559, 264, 560, 265, 266, 575, 267,
                                     573, 268, 569, 572, 269, 270});
  // Unknown skills leave before the once flag is touched, so they cannot use it up for a later
  // skill.
  if (!known) return false;
  if (once) {
    if (skillOnce_) return false;
    // The flag is taken before the target is looked at, so a skill that finds no target has still
    // used its turn until ClearSkillOnce.
    skillOnce_ = true;
  }
  // The target is the character at the caster object's target index.
  const CHARACTER* target = GetCharacter(o.LinkedTargetIndex);
  // A character that is no longer live counts as no target.
  if (target != nullptr && !target->IsLive()) target = nullptr;
  const bool needsTarget = IsOneOf(skill, {260, 551, 554, 265, 270});
  // The branches for these skills read the target without a test of their own, so a skill that
  // starts using it must join the list above.
  if (needsTarget && target == nullptr) return true;

  if (IsOneOf(skill, {260, 551, 554})) {
    // This turns the caster itself, and the effects below then use the new angle. Skills 265 and
    // 270 work out the same heading in a local copy and leave the caster's angle alone.
    o.Angle[2] = CalcHeadingAngle(o.Position, target->Object.Position);
    Spawn(737, o.Position, o.Angle, o.Light, 0, &o, 0.0f);
    Spawn(32472, target->Object.Position, o.Angle, o.Light, 0, &o, 2.1f);
    Sound(938, o);
    return true;
  }
  if (IsOneOf(skill, {261, 552, 555})) {
    Spawn(742, o.Position, o.Angle, o.Light, 0, &o, 0.0f);
    Sound(940, o);
    return true;
  }
  if (IsOneOf(skill, {262, 558})) {
    Spawn(32474, o.Position, o.Angle, o.Light, 0, &o, 0.0f);
    Sound(942, o);
    return true;
  }
  if (IsOneOf(skill, {263, 559})) {
    constexpr MonkRgb kSpark = {1.0f, 0.6f, 0.6f}, kFlash = {1.0f, 0.4f, 0.0f}, kBurst = {1.0f, 0.5f, 0.2f};
    Spawn(31766, o.Position, o.Angle, kSpark.data(), 1, &o, 1.0f);
    Spawn(32140, o.Position, o.Angle, kFlash.data(), 14, nullptr, 0.0f);
    Spawn(746, o.Position, o.Angle, kBurst.data(), 2, &o, 1.0f);
    // DrawChainDash numbers new after-images by the size of this map, and five left from an
    // earlier chain would keep new ones from joining. ResetChainTargets does not empty it.
    afterImages_.clear();
    Sound(944, o);
    return false;
  }
  if (IsOneOf(skill, {264, 560})) {
    Spawn(32238, o.Position, o.Angle, kMonkWhite.data(), 0, &o, 1.0f);
    Spawn(616, o.Position, o.Angle, kMonkWhite.data(), 2, &o, 0.0f);
    // The uses counted by TryUseCharge start again from zero, so four more are accepted.
    charges_ = 0;
    Sound(946, o);
    return false;
  }
  if (skill == 265) {
    constexpr MonkRgb kGlow = {0.7f, 0.7f, 1.0f};
    Spawn(750, o.Position, o.Angle, kGlow.data(), 0, &o, 1.0f);
    const float toward[3] = {o.Angle[0], o.Angle[1], CalcHeadingAngle(o.Position, target->Object.Position)};
    SpawnTwinFlashes(o, toward);
    Sound(948, o);
    return true;
  }
  if (IsOneOf(skill, {266, 575})) {
    SpawnStance(o, kStanceLooks[0]);
    return true;
  }
  if (IsOneOf(skill, {267, 573})) {
    SpawnStance(o, kStanceLooks[1]);
    return true;
  }
  if (IsOneOf(skill, {268, 569, 572})) {
    SpawnStance(o, kStanceLooks[2]);
    return true;
  }
  if (skill == 269) {
    // The flashes follow the caster's own angle, since 269 needs no target.
    SpawnTwinFlashes(o, o.Angle);
    return false;
  }
  // 270 (its caster object already holds the target's index).
  const float toward[3] = {o.Angle[0], o.Angle[1], CalcHeadingAngle(o.Position, target->Object.Position)};
  Spawn(756, o.Position, toward, kMonkWhite.data(), 0, &o, 1.0f);
  Sound(983, o);
  return false;
}

// The point is a copy, so the target does not move. With the target at y = 100, four hits are
// shown at y = 100, 60, 100 and 60, each lower than the last by 15 plus a random part below ten.
void CMonkSystem::FlushDamageNumbers(int targetKey, const OBJECT& target) {
  const bool onHero = Hero != nullptr && Hero->Key == targetKey;
  float point[3] = {target.Position[0], target.Position[1], target.Position[2]};
  float side = -40.0f;
  for (const MonkQueuedDamage& hit : damageQueue_) {
    float colour[3];
    // The style has to be fetched first, because the colour array holds no value until this call.
    const float size = fx::GetDamageStyle(hit.type, onHero, colour);
    fx::ShowDamagePoints(point, hit.damage, hit.type, onHero, colour, size, false, false);
    point[1] += side;
    side = -side;
    point[2] -= 15.0f + static_cast<float>(client::Rand() % 10);
  }
  // Emptying the queue makes room again, as QueueDamageNumber refuses hits once four are waiting.
  damageQueue_.clear();
}

}  // namespace qx::world
