#include "world/effects/MissileHits.h"

#include <cmath>
#include <utility>

#include "app/FrameClock.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterPool.h"
#include "world/EffectSpawner.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/CompoundSpawners.h"
#include "world/effects/EditionArrows.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::world::effects {

namespace {

constexpr int kSiegeWorldNumber = 30;
constexpr uint16_t kSiegeStopBit = 0x100;
constexpr float kMissileReach = 100.0f;
constexpr int kDarkScream = 533;
constexpr int kBombArrow = 391;
constexpr int kHolyArrow = 413;
constexpr int kFlareJoint = 32131;

SkillHitSender& HitSender() {
  static SkillHitSender sender;
  return sender;
}

bool SkillIn(int skill, std::initializer_list<int> list) {
  for (int s : list)
    if (s == skill) return true;
  return false;
}

bool IsExploding(int skill) { return SkillIn(skill, {51, 424}); }
bool IsPiercing(int skill) { return SkillIn(skill, {52, 416}); }
bool IsSpinning(int skill) { return SkillIn(skill, {8, 9, 385, 487}); }
bool ReportsExtra(int skill) { return SkillIn(skill, {78, 518, 520}); }
bool ReportsNothing(int skill) { return SkillIn(skill, {235, 411, 431}); }

bool IsEditionArrow(int type) { return type >= 761 && type <= 773; }

bool SiegeBattleHere() { return GetMapManager().WorldActive == kSiegeWorldNumber && IsSiegeBattleOn(); }

float FlatDistance(const float a[3], const float b[3]) {
  const float dx = a[0] - b[0], dy = a[1] - b[1];
  return std::sqrt(dx * dx + dy * dy);
}

// The hero's skill in the slot; -1 for a slot outside the list or no hero.
int HeroSkillInSlot(int slot) {
  if (slot < 0 || slot >= assets::kHeroSkillSlots || assets::CharacterAttr == nullptr) return -1;
  return assets::CharacterAttr->skills[slot];
}

void MissileSparkBurst(const OBJECT& e) { SpawnSparkBurst(e.Position, true, 0); }

// What a hit does to the missile for the skill; reported hits play the hit sound.
void HandleMissileHit(OBJECT& e, int skill, bool withSound) {
  if (IsExploding(skill)) {
    e.Live = 0;
    if (e.Type == kBombArrow || e.Type == kHolyArrow) MissileSparkBurst(e);
    return;
  }
  if (IsPiercing(skill)) {
    if (e.SubType == 2) {
      const bool longHoly = e.Type == kHolyArrow && static_cast<int>(e.LifeTime.current) > 14;
      e.HitDelay = (longHoly || e.Type == kBombArrow) ? 5 : 2;
      GetEffectSpawner().SpawnJoint(kFlareJoint, e.Position, e.Position, e.Angle, 6, &e, 30.0f);
      return;
    }
    e.Live = 0;
    MissileSparkBurst(e);
    return;
  }
  e.Live = 0;
  if (withSound) audio::PlaySoundEffect(75 + client::Rand() % 4, &e, false);
  if (e.Type == kBombArrow || e.Type == kHolyArrow) MissileSparkBurst(e);
}

void StopInTheSiegeCell(OBJECT& e) {
  e.LifeTime.previous = e.LifeTime.current;
  e.LifeTime.current *= 0.5;
  e.PlaySpeed = 0.0f;
  e.Direction[0] = e.Direction[1] = e.Direction[2] = 0.0f;
  e.TickCount /= 2;
  e.LifeFrames /= 2;
}

}  // namespace

void SetSkillHitSender(SkillHitSender sender) { HitSender() = std::move(sender); }

bool SendSkillHitTargets(int slot, const float position[3], float radius, int serial, uint16_t aimedKey, int extra) {
  const int skill = HeroSkillInSlot(slot);
  if (skill < 0) return false;
  const bool siege = SiegeBattleHere();
  if (siege && (GetTerrainAttribute(position[0], position[1]) & kSiegeStopBit) != 0) return false;
  uint16_t keys[kMaxSkillHitReportTargets];
  int count = 0;
  for (int i = 0; i < kMaxCharacters && count < kMaxSkillHitReportTargets; ++i) {
    CHARACTER* c = GetCharacter(i);
    if (c == nullptr || c == Hero) continue;
    const OBJECT& o = c->Object;
    if (!o.Live || !o.Targetable || c->DieTimer.current > 0.0) continue;
    if (FlatDistance(o.Position, position) > radius) continue;
    const bool monster = o.Kind == 2;
    const bool player = o.Kind == 1 && (c->Key == aimedKey || siege);
    if (!monster && !player) continue;
    if (IsSpinning(skill) && c->FixedFlag == 0) c->SpinTicks = 10;
    keys[count++] = c->Key;
  }
  if (count == 0) return false;
  if (ReportsNothing(skill)) return true;
  const int perTarget = ReportsExtra(skill) ? extra : serial;
  if (HitSender())
    HitSender()(skill, static_cast<int>(position[0] / 100.0f), static_cast<int>(position[1] / 100.0f), count, keys,
                static_cast<uint8_t>(perTarget));
  return true;
}

void UpdateMissileHit(OBJECT& e) {
  if (IsSiegeBattleOn() && (GetTerrainAttribute(e.Position[0], e.Position[1]) & kSiegeStopBit) != 0) {
    StopInTheSiegeCell(e);
    return;
  }
  if (e.Type == kDarkScream && Hero != nullptr && client::SDKChrono::Instance().IsLogicTick())
    SendSkillHitTargets(Hero->CurrentSkillSlot, e.Position, kMissileReach, Hero->SkillSerial,
                        static_cast<uint16_t>(e.CharacterIndex), static_cast<int>(e.HitDelay & 0xFFFF));
  if (e.Flag != 0 && e.SubType != 99) {
    if (client::Rand() % 2 == 1) return;
    if (Hero == nullptr || e.Owner != &Hero->Object) return;
    const int slot = e.Skill;
    const int skill = HeroSkillInSlot(slot);
    if (skill < 0) return;
    if (IsPiercing(skill)) {
      if (e.Type == kBombArrow && FlatDistance(Hero->Object.Position, e.Position) > 500.0f) return;
      if (e.HitDelay > 0) {
        --e.HitDelay;
        return;
      }
    }
    if (!SendSkillHitTargets(slot, e.Position, kMissileReach, e.SkillSerial, static_cast<uint16_t>(e.CharacterIndex), 0))
      return;
    HandleMissileHit(e, skill, true);
    if (IsEditionArrow(e.Type)) EditionArrowImpact(e, true);
    return;
  }
  for (int i = 0; i < kMaxCharacters; ++i) {
    CHARACTER* c = GetCharacter(i);
    if (c == nullptr || c == Hero) continue;
    const OBJECT& o = c->Object;
    if (!o.Live || &o == e.Owner || !o.Targetable || !c->DieTimer.Passes(0)) continue;
    if (FlatDistance(o.Position, e.Position) > kMissileReach) continue;
    const int skill = HeroSkillInSlot(e.Skill);
    if (skill < 0) return;
    HandleMissileHit(e, skill, false);
    if (IsEditionArrow(e.Type)) EditionArrowImpact(e, false);
    return;
  }
}

}  // namespace qx::world::effects
