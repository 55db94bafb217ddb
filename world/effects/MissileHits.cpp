/*
 * Tests a flying effect against the character pool each time it is stepped, then ends it or lets
 * it fly on according to the hero's skill. UpdateMissileHit has two paths: a flagged missile of
 * the hero collects up to five keys and reports them before its impact, while an unflagged one
 * just shows an impact on the first character in reach. SendAreaSkillHit uses the same collect and
 * report steps without a missile. Reports leave through one registered sender, the state these
 * functions share. Distances ignore height throughout.
 */
#include "world/effects/MissileHits.h"

#include <cmath>
#include <utility>

#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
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
// The effects that fly back to their maker, and what they burst into.
constexpr float kReturnReach = 100.0f;
constexpr float kStoneLandingReach = 30.0f;
constexpr int kBreakSound = 68;

// A function-local static is built on first use, so registering a sender works even during static
// initialisation. It starts empty, and ReportHitTargets tests for that before calling it.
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
  // The slot is checked before the attributes are read, so callers may pass an unchecked slot and
  // need to test only for -1.
  if (slot < 0 || slot >= assets::kHeroSkillSlots || assets::CharacterAttr == nullptr) return -1;
  return assets::CharacterAttr->skills[slot];
}

void MissileSparkBurst(const OBJECT& e) { SpawnSparkBurst(e.Position, true, 0); }

// What a hit does to the missile for the skill; reported hits play the hit sound.
void HandleMissileHit(OBJECT& e, int skill, bool withSound) {
  // The exploding skills are tested first and end without the hit sound, whatever withSound says.
  if (IsExploding(skill)) {
    e.Live = 0;
    if (e.Type == assets::MODEL_ARROW_BOMB || e.Type == assets::MODEL_ARROW_HOLY) MissileSparkBurst(e);
    return;
  }
  if (IsPiercing(skill)) {
    if (e.SubType == 2) {
      const bool longHoly = e.Type == assets::MODEL_ARROW_HOLY && static_cast<int>(e.LifeTime.current) > 14;
      // The missile survives, and HitDelay spaces out its next hit: the reporting path of
      // UpdateMissileHit counts it down before it tests again. A holy arrow with 15 ticks or more
      // left waits 5, with 14 left it waits 2.
      e.HitDelay = (longHoly || e.Type == assets::MODEL_ARROW_BOMB) ? 5 : 2;
      GetEffectSpawner().SpawnJoint(assets::BITMAP_FLARE, e.Position, e.Position, e.Angle, 6, &e, 30.0f);
      return;
    }
    e.Live = 0;
    MissileSparkBurst(e);
    return;
  }
  e.Live = 0;
  // Picks one of the four sounds 75 to 78.
  if (withSound) audio::PlaySoundEffect(75 + client::Rand() % 4, &e, false);
  if (e.Type == assets::MODEL_ARROW_BOMB || e.Type == assets::MODEL_ARROW_HOLY) MissileSparkBurst(e);
}

// The characters the skill may hit within the radius of the point, at most
// five in pool order: monsters, the aimed player, and every player when
// players may fight here. The spinning skills set their targets spinning.
int CollectHitTargets(int skill, const float position[3], float radius, uint16_t aimedKey, bool anyPlayer,
                      uint16_t keys[kMaxSkillHitReportTargets]) {
  int count = 0;
  for (int i = 0; i < kMaxCharacters && count < kMaxSkillHitReportTargets; ++i) {
    CHARACTER* c = GetCharacter(i);
    if (c == nullptr || c == Hero) continue;
    const OBJECT& o = c->Object;
    // Characters that are dying are left out as well as dead ones, so a corpse does not use up one
    // of the five places.
    if (!o.Live || !o.Targetable || c->DieTimer.current > 0.0) continue;
    if (FlatDistance(o.Position, position) > radius) continue;
    const bool monster = o.Kind == 2;
    // Outside open fighting a player counts only when its key is the aimed one; a monster needs no
    // aim.
    const bool player = o.Kind == 1 && (c->Key == aimedKey || anyPlayer);
    if (!monster && !player) continue;
    // The spin is set here, while collecting, so it also happens for a target whose report is
    // never sent.
    if (IsSpinning(skill) && c->FixedFlag == 0) c->SpinTicks = 10;
    keys[count++] = c->Key;
  }
  return count;
}

// Sends the targets as the skill's hits at the point's cell, each key with
// the serial (or the extra value); the no-report skills send nothing.
// True when it sent.
bool ReportHitTargets(int skill, const float position[3], int count, const uint16_t* keys, int serial, int extra) {
  if (ReportsNothing(skill)) return false;
  // The value is cut to its low byte when sent, so a serial of 300 goes out as 44. The cell is the
  // position divided by 100 and truncated: x 1250 lies in cell 12.
  const int perTarget = ReportsExtra(skill) ? extra : serial;
  // With no sender registered the call is skipped and the result is still true.
  if (HitSender())
    HitSender()(skill, static_cast<int>(position[0] / 100.0f), static_cast<int>(position[1] / 100.0f), count, keys,
                static_cast<uint8_t>(perTarget));
  return true;
}

// What an effect that came back to its owner leaves: the burst of its type.
void BurstOnReturn(OBJECT& e) {
  IEffectSpawner& s = GetEffectSpawner();
  switch (e.Type) {
    case assets::MODEL_SNOW1:
      for (int i = 0; i < 2; ++i) {
        s.SpawnEffect(assets::MODEL_SNOW2 + client::Rand() % 2, e.Position, e.Angle, e.Light, 0, nullptr);
        s.SpawnParticle(assets::BITMAP_SMOKE, e.Position, e.Angle, e.Light, 0, 1.0f);
      }
      audio::PlaySoundEffect(kBreakSound, &e, false);
      return;
    case assets::BITMAP_ENERGY: {
      const float white[3] = {1.0f, 1.0f, 1.0f};
      s.SpawnParticle(assets::BITMAP_SPARK + 1, e.Position, e.Angle, white, 1, 6.0f);
      return;
    }
    case assets::MODEL_WOOSISTONE:
      for (int i = 0; i < 20; ++i) {
        s.SpawnEffect(assets::MODEL_WOOSISTONE, e.Position, e.Angle, e.Light, 1, nullptr);
        s.SpawnParticle(assets::BITMAP_FIRE, e.Position, e.Angle, e.Light, 0, 1.0f);
      }
      audio::PlaySoundEffect(kBreakSound, &e, false);
      return;
    case assets::MODEL_FIRE:
      // Other subtypes of this model end without a burst.
      if (e.SubType != 1) return;
      for (int i = 0; i < 2; ++i) s.SpawnEffect(assets::MODEL_STONE1 + client::Rand() % 2, e.Position, e.Angle, e.Light, 0, nullptr);
      return;
    default:
      return;
  }
}

// Sets the three life counters together, so that the tick count and the frame count agree with
// LifeTime.
void LiveForTicks(OBJECT& e, unsigned ticks) {
  e.LifeTime.current = static_cast<double>(ticks);
  e.TickCount = static_cast<int32_t>(ticks);
  e.LifeFrames = static_cast<int32_t>(client::TicksToFrames(ticks));
}

// Halves the remaining life on each call instead of ending the effect at once: 40 ticks become 20,
// then 10. With speed and direction cleared it fades where it stands.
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
  // Nothing is collected for a point inside a stop cell, so the caller sees no hit and shows no
  // impact.
  if (siege && (GetTerrainAttribute(position[0], position[1]) & kSiegeStopBit) != 0) return false;
  uint16_t keys[kMaxSkillHitReportTargets];
  const int count = CollectHitTargets(skill, position, radius, aimedKey, siege, keys);
  if (count == 0) return false;
  // The result is ignored on purpose: the return value says that a target was found, and a skill
  // that reports nothing must still get its impact from UpdateMissileHit.
  ReportHitTargets(skill, position, count, keys, serial, extra);
  return true;
}

bool SendAreaSkillHit(int skill, const float point[3], float range, int counter, uint16_t aimedKey, int extra) {
  if (skill < 0 || skill >= assets::kHeroSkillSlots) return false;
  // Player targets open up in one more case than for missiles: the PK field worlds count as well
  // as the siege.
  const bool anyPlayer = SiegeBattleHere() || GetMapManager().IsPkFieldWorld();
  uint16_t keys[kMaxSkillHitReportTargets];
  const int count = CollectHitTargets(skill, point, range, aimedKey, anyPlayer, keys);
  // Unlike SendSkillHitTargets this gives false for the skills that report nothing, even when
  // targets were found.
  return count > 0 && ReportHitTargets(skill, point, count, keys, counter, extra);
}

void UpdateMissileHit(OBJECT& e) {
  // Comes before both hit paths, so a missile in a stop cell neither reports nor shows an impact.
  if (IsSiegeBattleOn() && (GetTerrainAttribute(e.Position[0], e.Position[1]) & kSiegeStopBit) != 0) {
    StopInTheSiegeCell(e);
    return;
  }
  // Only the hero's own scream reports, as the hero's skill: another
  // player's scream is that player's to report.
  if (e.Type == assets::MODEL_DARK_SCREAM && Hero != nullptr && e.Owner == &Hero->Object &&
      client::SDKChrono::Instance().IsLogicTick())
    SendSkillHitTargets(Hero->CurrentSkillSlot, e.Position, kMissileReach, Hero->SkillSerial,
                        static_cast<uint16_t>(e.CharacterIndex), static_cast<int>(e.HitDelay & 0xFFFF));
  if (e.Flag != 0 && e.SubType != 99) {
    // Skips about half of the calls at random. The HitDelay countdown sits below this line, so a
    // delay of 5 lasts about ten calls, not five.
    if (client::Rand() % 2 == 1) return;
    // Another character's flagged missile stops here and does not fall through to the display path
    // below.
    if (Hero == nullptr || e.Owner != &Hero->Object) return;
    const int slot = e.Skill;
    const int skill = HeroSkillInSlot(slot);
    if (skill < 0) return;
    if (IsPiercing(skill)) {
      // An arrow bomb more than 500 units from the hero no longer tests for hits, but it is not
      // ended.
      if (e.Type == assets::MODEL_ARROW_BOMB && FlatDistance(Hero->Object.Position, e.Position) > 500.0f) return;
      if (e.HitDelay > 0) {
        --e.HitDelay;
        return;
      }
    }
    if (!SendSkillHitTargets(slot, e.Position, kMissileReach, e.SkillSerial, static_cast<uint16_t>(e.CharacterIndex), 0))
      return;
    // Must follow the report, because it may clear Live or start the next HitDelay.
    HandleMissileHit(e, skill, true);
    if (IsEditionArrow(e.Type)) EditionArrowImpact(e, true);
    return;
  }
  // The display path: no keys are collected and nothing is sent. The first character in pool order
  // within reach decides, not the nearest.
  for (int i = 0; i < kMaxCharacters; ++i) {
    CHARACTER* c = GetCharacter(i);
    if (c == nullptr || c == Hero) continue;
    const OBJECT& o = c->Object;
    // The owner is skipped, or a missile would strike its own shooter at launch.
    if (!o.Live || &o == e.Owner || !o.Targetable || !c->DieTimer.Passes(0)) continue;
    if (FlatDistance(o.Position, e.Position) > kMissileReach) continue;
    const int skill = HeroSkillInSlot(e.Skill);
    if (skill < 0) return;
    HandleMissileHit(e, skill, false);
    if (IsEditionArrow(e.Type)) EditionArrowImpact(e, false);
    return;
  }
}

void UpdateReturnToOwner(OBJECT& e) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  // Without a live, targetable owner the effect is left to run out its own life, with no burst.
  if (owner == nullptr || !owner->Live || !owner->Targetable) return;
  const float distance = FlatDistance(owner->Position, e.Position);
  if (distance > kReturnReach) return;
  // Inside the outer reach but not yet landed, the stone has its life renewed to 100 ticks on each
  // call, so it cannot expire on the way in. At distance 60 it is renewed; at 25 it drops to one
  // tick and bursts.
  if (e.Type == assets::MODEL_WOOSISTONE && distance > kStoneLandingReach) {
    LiveForTicks(e, 100);
    return;
  }
  LiveForTicks(e, 1);
  BurstOnReturn(e);
  // It arrived: the burst is made once, whatever the frame rate, and the
  // effect runs out its last tick.
  e.Owner = nullptr;
}

}  // namespace qx::world::effects
