/*
 * Spawns the visuals and sounds of skills 223 to 225 and keeps the effects of a held book in step
 * with its wearer. A cast enters through CastByHero or CastByOther and runs one path: turn the
 * caster, set the casting action, play the shared cast effects, drop the book aura, then play the
 * skill's own effect. The per-frame path goes through UpdateBookEffects, which either refreshes
 * glow and aura or removes them. The two paths meet in the current action, since the aura is held
 * back while a casting action runs. Effects are found again by type, owner object and sub-type, so
 * these must agree between spawn, test and removal.
 */
#include "world/character/SummonSystem.h"

#include <cmath>

#include "app/FrameClock.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/HeadingHelpers.h"
#include "world/character/ItemAttributes.h"

namespace qx::world {

namespace {

constexpr int kBookKind = 14;
constexpr int kBookJointSubType = 14;
constexpr int kBook21Model = 3885;
constexpr int kBook22Model = 3886;
constexpr int kGlowBone = 37;

struct Rgb {
  float r, g, b;
};

// Cast effects: colours for 223, 225, 224 in that order.
struct CastRow {
  int types[3];
  // Number of entries of types in use; the rest are zero and must not be spawned. The five rows
  // add up to nine effects per cast.
  int count;
  int subType;
  Rgb colour[3];
};
constexpr CastRow kCastRows[] = {
    {{32140}, 1, 10, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},
    {{32140}, 1, 9, {{1, 0.6f, 0.4f}, {0.6f, 0.6f, 0.9f}, {0.7f, 0.7f, 1}}},
    {{554, 555, 556}, 3, 0, {{1, 0.5f, 0}, {0.6f, 0.3f, 0.9f}, {0, 0.7f, 1}}},
    {{557, 558, 559}, 3, 0, {{1, 0.5f, 0}, {0.8f, 0.1f, 0.6f}, {0, 0, 1}}},
    {{560}, 1, 0, {{1, 0.5f, 0.8f}, {0.9f, 0.1f, 1}, {0.8f, 0.5f, 1}}},
};

// Book glow by level; the last row also serves the levels past it.
struct GlowRow {
  int lastLevel;
  Rgb colour;
};
constexpr GlowRow kGlow[] = {{2, {1, 1, 0}},        {4, {0.5f, 1, 0.5f}}, {6, {0.5f, 0.1f, 1}},
                             {8, {1, 0.5f, 0}},     {10, {1, 0.2f, 0.2f}}, {13, {0.3f, 0.5f, 1}}};

// The rows must stay in rising order of lastLevel, because the first one that reaches the level
// wins: level 5 passes 2 and 4 and takes the row of 6. Level 14 matches none and takes the last
// row.
Rgb GlowColour(int level) {
  for (const GlowRow& row : kGlow)
    if (level <= row.lastLevel) return row.colour;
  return kGlow[std::size(kGlow) - 1].colour;
}

// Any skill besides 223 and 225 lands in column 2, so CastByOther filters with IsSummonSkill
// before this is reached.
int CastColumn(int skill) { return skill == 223 ? 0 : skill == 225 ? 1 : 2; }

bool IsSummonSkill(int skill) { return skill >= 223 && skill <= 225; }

}  // namespace

bool IsBookModel(int model) {
  const int item = model - MODEL_ITEM;
  return item >= 0 && item < 8192 && CGMItemMng::GetInstance().GetItemKind(item) == kBookKind;
}

int CSummonSystem::LevelClass(int level) { return level <= 6 ? 0 : level <= 10 ? 1 : 2; }

// The first matching line wins, and the companion and the mount count equally within a line.
// Companion 7962 with mount kind 11 therefore gives 173, not 174. New results must stay within
// 172..175, the range UpdateBookAura treats as casting.
int CSummonSystem::CastingAction(const CHARACTER& c) {
  const int companion = c.Helper.Type;
  const int mount = c.Object.MountKind;
  if (companion == 7997 || mount == 5) return 175;
  if (companion == 7962 || mount == 7) return 173;
  if (companion == 7963 || mount == 11) return 174;
  if (companion == 7964 || mount == 6) return 173;
  return 172;
}

// The first request for a key draws its phase and later ones read it back, so the pulse of an aura
// does not jump between frames. Entries stay for the life of the system.
int CSummonSystem::PhaseOf(uint16_t key) {
  auto it = phases_.find(key);
  if (it == phases_.end()) it = phases_.emplace(key, static_cast<uint8_t>(client::Rand() % 256)).first;
  return it->second;
}

void CSummonSystem::PlayCastEffects(const float position[3], const float angles[3], int skill) {
  const int column = CastColumn(skill);
  for (const CastRow& row : kCastRows) {
    const Rgb& c = row.colour[column];
    const float light[3] = {c.r, c.g, c.b};
    for (int i = 0; i < row.count; ++i)
      GetEffectSpawner().SpawnEffect(row.types[i], position, angles, light, row.subType, nullptr);
  }
}

// The three skills differ in where the effect starts: 223 at a random point around the caster, 224
// at a point offset from the caster by its facing, 225 on the target itself. The level of the
// second-hand item sets the strength n (0..2).
void CSummonSystem::PlaySpellEffect(int skill, CHARACTER& c, OBJECT& o, float tx, float ty) {
  const float target[3] = {tx, ty, GetTerrainHeight(tx, ty)};
  const int n = LevelClass(c.Weapon[1].Level);
  IEffectSpawner& fx = GetEffectSpawner();
  const float white[3] = {1, 1, 1};
  if (skill == 223) {
    float start[3];
    CopyVector(o.Position, start);
    // Each axis is moved separately, by 150 to 399 down or 150 to 449 up, so the start is never
    // close to the caster: x = 1000 becomes 601..850 or 1150..1449. The height stays the caster's.
    for (int axis = 0; axis < 2; ++axis) {
      if (client::Rand() % 2 == 0)
        start[axis] -= 150.0f + static_cast<float>(client::Rand() % 250);
      else
        start[axis] += 150.0f + static_cast<float>(client::Rand() % 300);
    }
    // The heading is taken from the shifted start rather than from the caster, so the creature
    // faces its target from where it appears.
    const float angles[3] = {o.Angle[0], o.Angle[1], CalcHeadingAngle(start, target)};
    // The creature takes the point it goes for in the light argument.
    fx.SpawnEffect(561, start, angles, target, n, nullptr);
    audio::PlaySoundEffect(801, &o);
  } else if (skill == 224) {
    float start[3];
    TurnedPoint(o.Position, o.Angle, 0.0f, -100.0f, 0.0f, start);
    const float angles[3] = {o.Angle[0], o.Angle[1], CalcHeadingAngle(start, target)};
    fx.SpawnEffect(562, start, angles, target, n, nullptr);
    audio::PlaySoundEffect(803, &o);
  } else if (skill == 225) {
    // The storm reads its strength as its character index.
    fx.SpawnEffectOnBone(563, target, o.Angle, white, 0, nullptr, n, n);
    // Each pair is two joints of different size, and each further pair is turned by 90 degrees. A
    // level 11 book has n = 2, which gives four pairs at 0, 90, 180 and 270 degrees, eight joints
    // in all.
    const int pairs = n == 0 ? 1 : n == 1 ? 2 : 4;
    for (int i = 0; i < pairs; ++i) {
      const float angles[3] = {0.0f, 0.0f, 90.0f * static_cast<float>(i)};
      fx.SpawnJoint(32220, target, target, angles, 24, nullptr, 100.0f);
      fx.SpawnJoint(32220, target, target, angles, 24, nullptr, 20.0f);
    }
    audio::PlaySoundEffect(805, &o);
  }
}

namespace {
// Stays null until a step is registered, and CastByHero returns early while it is.
SummonHeroCastStep g_heroCastStep = nullptr;
}  // namespace

void SetSummonHeroCastStep(SummonHeroCastStep step) { g_heroCastStep = step; }

int CSummonSystem::CastByHero(int skill, CHARACTER& c, OBJECT& o) {
  if (!IsSummonSkill(skill) || g_heroCastStep == nullptr) return 0;
  int x = 0;
  int y = 0;
  if (g_heroCastStep(skill, c, o, x, y)) CastByOther(skill, c, o, x, y);
  return 0;
}

void CSummonSystem::CastByOther(int skill, CHARACTER& c, OBJECT& o, int x, int y) {
  if (!IsSummonSkill(skill)) return;
  // A cell is 100 world units wide, so cell 120 becomes 12000, the cell's lower edge and not its
  // middle.
  const float tx = static_cast<float>(x) * 100.0f;
  const float ty = static_cast<float>(y) * 100.0f;
  // The turn must come before the effects: both calls below read o.Angle, and skill 224 also
  // derives its start point from it.
  o.Angle[2] = CalcHeadingAngle(o.Position[0], o.Position[1], tx, ty);
  SetObjectAction(o, CastingAction(c), 1);
  PlayCastEffects(o.Position, o.Angle, skill);
  // All three auras are removed because the book model is not known here. Sub-type 0 limits this
  // to book auras and leaves the curse auras, sub-type 1, in place.
  for (const int aura : {assets::MODEL_SUMMONER_EQUIP_HEAD_SAHAMUTT, assets::MODEL_SUMMONER_EQUIP_HEAD_NEIL, assets::MODEL_SUMMONER_EQUIP_HEAD_LAGUL}) GetEffectSpawner().RemoveEffects(aura, &o, 0);
  PlaySpellEffect(skill, c, o, tx, ty);
}

void CSummonSystem::UpdateBookGlow(CHARACTER& c, int level) {
  OBJECT& o = c.Object;
  const assets::BMD* model = assets::GetModel(o.Type);
  float point[3];
  // Without a model or a usable bone the glow falls back to the object's own position, so point is
  // filled in either case.
  if (model == nullptr || !BonePoint(*model, o, kGlowBone, 0, 0, 0, point)) CopyVector(o.Position, point);
  const Rgb colour = GlowColour(level);
  const float light[3] = {colour.r, colour.g, colour.b};
  IEffectSpawner& fx = GetEffectSpawner();
  // The joints outlast the frame, so they are spawned only when the owner has none. The sprites
  // further down are spawned anew on every call.
  if (!fx.HasJoint(assets::MODEL_SPEARSKILL, &o, kBookJointSubType)) {
    for (int i = 0; i < 4; ++i) fx.SpawnJointLit(assets::MODEL_SPEARSKILL, point, point, o.Angle, light, kBookJointSubType, &o, 18.0f);
    if (level >= 12) fx.SpawnEffect(assets::MODEL_SUMMONER_WRISTRING_EFFECT, point, o.Angle, light, 0, &o);
  }
  // The level tests add up: level 9 shows 32131 once and 32114 twice, the second one larger and
  // turning.
  if (level >= 5) fx.SpawnSprite(32131, point, 0.7f, light, &o, 0.0f, 0);
  if (level >= 7) fx.SpawnSprite(32114, point, 0.8f, light, &o, 0.0f, 0);
  if (level >= 9) {
    // One degree every 20 ms, a full turn in 7.2 seconds.
    const float turn = static_cast<float>(static_cast<int64_t>(client::WorldTimeMs / 20.0) % 360);
    fx.SpawnSprite(32114, point, 1.0f, light, &o, turn, 0);
  }
  if (level >= 13 && client::Rand() % 4 != 0) fx.SpawnParticle(32049, point, o.Angle, light, 23, 0.5f);
}

void CSummonSystem::UpdateBookAura(CHARACTER& c, int model) {
  OBJECT& o = c.Object;
  const int world = GetMapManager().WorldActive;
  if (world == 74 || world == 78) return;
  if (o.CurrentAction >= 172 && o.CurrentAction <= 175) return;
  const int p = PhaseOf(c.Key);
  const int aura = model == kBook21Model ? assets::MODEL_SUMMONER_EQUIP_HEAD_SAHAMUTT : model == kBook22Model ? assets::MODEL_SUMMONER_EQUIP_HEAD_NEIL : assets::MODEL_SUMMONER_EQUIP_HEAD_LAGUL;
  IEffectSpawner& fx = GetEffectSpawner();
  if (fx.HasEffect(aura, &o, 0) || c.SafeZone != 0) return;
  // The sine has a period of about 15.7 seconds and exceeds 0.3 for roughly 40 percent of it,
  // which opens a spawn window of about 6.3 seconds. The phase shifts that window by up to 6.12
  // radians, nearly a full cycle, so characters do not pulse together.
  if (std::sin(p * 0.024 + client::WorldTimeMs * 0.0004) <= 0.3) return;
  const float white[3] = {1, 1, 1};
  fx.SpawnEffectOnBone(aura, o.Position, o.Angle, white, 0, &o, p, -1);
}

void CSummonSystem::UpdateBookEffects(CHARACTER& c, int model, int level, int /*option*/) {
  if (IsBookModel(model)) {
    UpdateBookGlow(c, level);
    UpdateBookAura(c, model);
    return;
  }
  RemoveAllSummonEffects(c);
}

// Clears whatever any book may have left on this object, since the model that spawned it is no
// longer known.
void CSummonSystem::RemoveAllSummonEffects(CHARACTER& c) {
  IEffectSpawner& fx = GetEffectSpawner();
  fx.RemoveJoints(assets::MODEL_SPEARSKILL, &c.Object, kBookJointSubType);
  fx.RemoveEffects(assets::MODEL_SUMMONER_WRISTRING_EFFECT, &c.Object, -1);
  for (const int aura : {assets::MODEL_SUMMONER_EQUIP_HEAD_SAHAMUTT, assets::MODEL_SUMMONER_EQUIP_HEAD_NEIL, assets::MODEL_SUMMONER_EQUIP_HEAD_LAGUL}) fx.RemoveEffects(aura, &c.Object, 0);
}

// Safe to repeat: an aura already on the object is not spawned twice. An aura of 0 means the skill
// has none, as with 225.
void CSummonSystem::EnsureCurseAura(int skill, OBJECT& o) {
  const int aura = skill == 223 ? assets::MODEL_SUMMONER_EQUIP_HEAD_SAHAMUTT : skill == 224 ? assets::MODEL_SUMMONER_EQUIP_HEAD_NEIL : 0;
  if (aura == 0 || GetEffectSpawner().HasEffect(aura, &o, 1)) return;
  GetEffectSpawner().SpawnEffect(aura, o.Position, o.Angle, o.Light, 1, &o);
}

void CSummonSystem::RemoveCurseAura(int skill, OBJECT& o) {
  const int aura = skill == 223 ? assets::MODEL_SUMMONER_EQUIP_HEAD_SAHAMUTT : skill == 224 ? assets::MODEL_SUMMONER_EQUIP_HEAD_NEIL : 0;
  if (aura != 0) GetEffectSpawner().RemoveEffects(aura, &o, 1);
}

CSummonSystem& GetSummonSystem() {
  static CSummonSystem system;
  return system;
}

}  // namespace qx::world
