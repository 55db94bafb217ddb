// What the viewport answers ask of the systems above and beside the
// character pool: the buff rules and the hero's buff timers, effects and
// sounds, paths, the auto-hunt controller, the siege window, the shop
// windows and the guild cache with its information request. Each system
// registers its own implementation as it lands; until then the null service
// does the least (every buff id accepted, no path found, nothing shown).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::world {
class CHARACTER;
class OBJECT;
}  // namespace qx::world

namespace qx::network {

enum class EffectKind { Effect, Joint, Particle };

// One effect, joint or particle to make: at position with angle, lit with
// light (white when null), owned by owner (may be null).
struct EffectSpawn {
  int type = 0;
  int subType = 0;
  const float* position = nullptr;
  const float* angle = nullptr;
  const float* light = nullptr;
  float scale = 1.0f;
  world::OBJECT* owner = nullptr;
};

// One hit's number as the floating numbers draw it.
struct DamageNumber {
  const float* position = nullptr;
  int damage = 0;
  int kind = 0;
  bool onHero = false;
  float colour[3] = {};
  float size = 0.0f;
  bool twoLayer = false;
  bool threeLayer = false;
};

// The derived-value steps of the hero's attributes.
enum class HeroRecalculation { Recalculate, CalculateDamage, RefreshDerivedA, RefreshDerivedB, RefreshDerivedC };

class IWorldPopulationServices {
 public:
  virtual ~IWorldPopulationServices() = default;

  // ---- Buff table and the hero's buff state ----
  // These five ask the buff state system (WorldPopulationBuffs.cpp); before
  // it exists every id from 1 to 205 is accepted and nothing is timed.
  // False for the ids the buff table rejects (category 2).
  virtual bool IsBuffAccepted(int id);
  // The ids of the id's exclusive group (the id itself among them).
  virtual std::vector<int> ExclusiveBuffGroup(int id);
  virtual void RegisterBuffTime(int id, int seconds);
  virtual void UnregisterBuffTime(int id);
  // The hero's value record of the buff cleared.
  virtual void ClearHeroBuffValues(int id);
  virtual void RefreshHeroBuffList() {}
  virtual void RecalculateHero(HeroRecalculation /*step*/) {}
  virtual void SetSiegeBuffCostume(world::CHARACTER& /*character*/, int /*id*/) {}
  virtual void ClearSiegeBuffCostume(world::CHARACTER& /*character*/, int /*id*/) {}

  // ---- Chat log and windows ----
  // Numbered text as a system line; value fills its format field when not -1.
  virtual void SystemText(int /*number*/, int /*value*/) {}
  virtual void HideAllWindows() {}
  virtual void ShowWindow(int /*id*/, bool /*shown*/) {}

  // ---- Classes, paths, effects, sounds ----
  virtual int UnpackClassCode(uint8_t classByte) { return classByte; }
  // True when a path from (x, y) to (tx, ty) was found and stored in the character.
  virtual bool FindPath(world::CHARACTER& /*character*/, int /*x*/, int /*y*/, int /*tx*/, int /*ty*/) { return false; }
  virtual void SpawnEffect(const EffectSpawn& /*spawn*/) {}
  virtual void SpawnJoint(const EffectSpawn& /*spawn*/) {}
  virtual void SpawnParticle(const EffectSpawn& /*spawn*/) {}
  // Effects (joints, particles) of the type, owner and subtype (-1 any) removed.
  virtual void RemoveEffects(EffectKind /*kind*/, int /*type*/, const world::OBJECT* /*owner*/, int /*subType*/) {}
  virtual bool HasEffect(int /*type*/, const world::OBJECT* /*owner*/, int /*subType*/) { return false; }
  // Through the audio facade by default.
  virtual void PlaySound(int id);

  // The castle gate's cells blocked (or cleared) around (x, y).
  virtual void SetCastleGateBlock(int /*x*/, int /*y*/, bool /*blocked*/) {}

  // ---- Controllers and windows ----
  // The auto-hunt controller bound to the hero again, its target cleared.
  virtual void RebindAutoHunt() {}
  // The siege window refreshes its marks (while the siege battle is on).
  virtual void RefreshSiegeMarks() {}
  // The siege window, when it exists and is not busy, refreshes and updates with the hero.
  virtual void RefreshSiegeWindow() {}
  // The purchase-shop window closes when it shows the shop of this key; the
  // key's personal-shop title is dropped.
  virtual void ForgetShopOf(int /*key*/) {}
  // The summon name text (text 485).
  virtual std::string SummonNameText() { return " "; }

  // ---- Hits, numbers and deaths ----
  // The hero's life bar (health-bar overlay) after the hero's numbers changed.
  virtual void UpdateHeroBar() {}
  virtual void OnHeroHit() {}
  virtual void ApplyMonsterBarDamage(int /*key*/, int /*damage*/) {}
  virtual void RemoveHealthBar(int /*key*/) {}
  virtual void PlayHitReaction(world::CHARACTER& /*target*/, int /*damage*/) {}
  // One plain floating number (or marker value) at position.
  virtual void CreateDamageNumber(const float* /*position*/, int /*value*/, const float* /*colour*/, float /*size*/) {}
  // The floating numbers of one hit (a word when the damage is 0).
  virtual void ShowDamagePoints(const DamageNumber& /*number*/) {}
  virtual void QueueComboNumber(int /*damage*/, int /*kind*/, bool /*twoLayer*/, bool /*last*/) {}
  virtual void ShowComboNumbers(int /*key*/, world::OBJECT& /*object*/) {}
  virtual void AddHuntingDamage(uint64_t /*damage*/) {}
  // The current world's name; empty when it has none.
  virtual std::string WorldName() { return {}; }
  virtual void SaveDeathPosition(int /*world*/, int /*x*/, int /*y*/) {}
  // The event match object is reset for the hero's death (when one exists).
  virtual void ResetMatchForHeroDeath();
  // The local hour and minute for the death notice.
  virtual void LocalTime(int& hour, int& minute);

  // ---- Guild cache ----
  // The cache index of a guild number; -1 when not cached.
  virtual int FindGuildIndex(uint32_t /*number*/) { return -1; }
  // Appends the number; its index, or -1 when the cache is full.
  virtual int AppendGuild(uint32_t /*number*/) { return -1; }
  virtual void RequestGuildInfo(uint32_t /*number*/) {}
  // The cache index of the guild with this name; -1 when none.
  virtual int FindGuildMarkIndexByName(const std::string& /*name*/) { return -1; }
  virtual int HeroGuildIndex() { return -1; }
  virtual bool GuildWarOn() { return false; }
  virtual std::string EnemyGuildName() { return {}; }
};

IWorldPopulationServices& WorldPopulationServices();
// Null puts the null service back.
void SetWorldPopulationServices(IWorldPopulationServices* services);
// True while a service other than the null one is registered.
bool WorldPopulationServicesRegistered();

}  // namespace qx::network
