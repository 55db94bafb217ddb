// What the viewport answers ask of the systems above and beside the
// character pool: the buff rules and the hero's buff timers, effects and
// sounds, paths, the auto-hunt controller, the siege window, the shop
// windows and the guild cache with its information request. Each system
// registers its own implementation as it lands; until then the null service
// does the least (every buff id accepted, no path found, nothing shown).
#pragma once

#include <cstdint>
#include <string>

namespace qx::world {
class CHARACTER;
class OBJECT;
}  // namespace qx::world

namespace qx::network {

class IWorldPopulationServices {
 public:
  virtual ~IWorldPopulationServices() = default;

  // ---- Buffs ----
  // False for the ids the buff table rejects.
  virtual bool IsBuffAccepted(int /*id*/) { return true; }
  virtual void CreateBuffEffect(int /*id*/, world::OBJECT& /*object*/) {}
  virtual void RemoveBuffEffect(int /*id*/, world::OBJECT& /*object*/) {}
  // True when the id goes into (or out of) the object's buff set.
  virtual bool ApplyBuffSpecialCases(int /*id*/, world::OBJECT& /*object*/, bool /*registering*/) { return true; }
  virtual void StartHeroBuff(const world::OBJECT& /*object*/, int /*id*/, int /*time*/) {}
  virtual void EndHeroBuff(const world::OBJECT& /*object*/, int /*id*/) {}
  virtual void SetSiegeBuffCostume(world::CHARACTER& /*character*/, int /*id*/) {}

  // ---- Classes, paths, effects, sounds ----
  virtual int UnpackClassCode(uint8_t classByte) { return classByte; }
  // True when a path from (x, y) to (tx, ty) was found and stored in the character.
  virtual bool FindPath(world::CHARACTER& /*character*/, int /*x*/, int /*y*/, int /*tx*/, int /*ty*/) { return false; }
  virtual void SpawnEffect(int /*type*/, const float* /*position*/, const float* /*angle*/, world::OBJECT* /*owner*/,
                           int /*subType*/) {}
  virtual void SpawnJoint(int /*type*/, const float* /*position*/, world::OBJECT* /*owner*/, int /*subType*/,
                          float /*scale*/) {}
  virtual void SpawnParticle(int /*type*/, const float* /*position*/, int /*subType*/, float /*scale*/) {}
  virtual void PlaySound(int /*id*/) {}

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

  // ---- Guild cache ----
  // The cache index of a guild number; -1 when not cached.
  virtual int FindGuildIndex(uint32_t /*number*/) { return -1; }
  // Appends the number; its index, or -1 when the cache is full.
  virtual int AppendGuild(uint32_t /*number*/) { return -1; }
  virtual void RequestGuildInfo(uint32_t /*number*/) {}
  // The cache index of the guild with this name; -1 when none.
  virtual int FindGuildIndexByName(const std::string& /*name*/) { return -1; }
  virtual int HeroGuildIndex() { return -1; }
  virtual bool GuildWarOn() { return false; }
  virtual std::string EnemyGuildName() { return {}; }
};

IWorldPopulationServices& WorldPopulationServices();
// Null puts the null service back.
void SetWorldPopulationServices(IWorldPopulationServices* services);

}  // namespace qx::network
