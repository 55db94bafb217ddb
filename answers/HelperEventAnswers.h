// The auto-hunt helper's answers (head 0xAE: the stored settings; 0xBF
// sub-code 0x51: the start or stop answer) and the event answers that share
// head 0xBF: the temple event, the lucky coins, the doppelganger event, the
// skill chain and an inventory item's durability byte.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "answers/AnswerRoutes.h"

namespace qx::world {
class CHARACTER;
}

namespace qx::network {

inline constexpr int kHelperSettingsAnswerBlock = 256;
inline constexpr int kTempleSystemWindow = 31;
inline constexpr int kTempleResultWindow = 32;
inline constexpr int kDoppelgangerFrame = 67;
inline constexpr int kLuckyCoinRegisterWindow = 60;
inline constexpr int kLuckyCoinExchangeWindow = 61;

// The boxes the coin and doppelganger answers raise.
enum class EventBox {
  LuckyCoinUse,
  LuckyCoinOver,
  LuckyCoinExchange,
  LuckyCoinExchangeInventoryFull,
};

// What the helper and event answers ask of the helper engine, the hunting
// log, the event windows and the inventory.
class IHelperEventServices {
 public:
  virtual ~IHelperEventServices() = default;
  virtual bool IsWindowVisible(int /*id*/) { return false; }
  // ---- Helper ----
  virtual void ResetHelper() {}
  virtual void LoadHelperSettings(const uint8_t* /*block*/) {}
  virtual void RefillHelperSubWindow() {}
  virtual void StartHelper() {}
  virtual void StopHelper() {}
  virtual void SetHelperFee(uint32_t /*amount*/) {}
  virtual void RestartHuntingLog() {}
  virtual void ClearHuntingLog() {}
  // ---- Temple ----
  // The team-state answer: the temple's system window reads it first, then
  // the temple event's state (scores, carrier).
  virtual void ShowTempleTeamState(const uint8_t* /*packet*/, int /*size*/) {}
  virtual void SetTempleState(const uint8_t* packet, int size);
  virtual void ApplyTempleSkill(world::CHARACTER& /*caster*/, world::CHARACTER& /*target*/, int /*skill*/) {}
  // The server refused the caster's temple skill.
  virtual void TempleSkillRefused(world::CHARACTER& /*caster*/) {}
  // The hero's temple skill points (0x06).
  virtual void SetTempleSkillPoints(int /*points*/) {}
  // The hero's level group of the temple enter window (from 1; 0 none).
  virtual int TempleLevelGroup() { return 0; }
  virtual void SetTempleEnterValue(int /*value*/) {}
  virtual void ShowTempleResult(const uint8_t* /*packet*/, int /*size*/) {}
  virtual void ResetTempleSystem() {}
  virtual void SetTempleMatchState(int state);
  // ---- Lucky coins ----
  virtual void SetLuckyCoinCount(int32_t /*count*/) {}
  virtual void EnableLuckyCoinButtons(int /*window*/) {}
  virtual void ShowEventBox(EventBox /*box*/) {}
  // ---- Doppelganger ----
  virtual void SetDoppelgangerEnterFlag(int /*flag*/) {}
  virtual void SetDoppelgangerGauge(float /*position*/) {}
  virtual void SetDoppelgangerMarker(bool /*shown*/, float /*position*/) {}
  virtual void SetDoppelgangerValue(uint16_t /*value*/) {}
  // The position answer hides every member's marker before it places the
  // members it lists.
  virtual void HideDoppelgangerMembers() {}
  virtual void AddDoppelgangerPosition(int /*key*/, float /*position*/) {}
  virtual void StopDoppelganger() {}
  virtual void SetDoppelgangerCounters(int /*first*/, int /*second*/) {}
  // ---- Inventory ----
  // The durability byte of the inventory item at the grid position (position − 22).
  virtual void SetInventoryDurability(int /*gridPosition*/, int /*value*/) {}
};
IHelperEventServices& HelperEventServices();
void SetHelperEventServices(IHelperEventServices* services);
// True while a service other than the null one is registered.
bool HelperEventServicesRegistered();

// The start line of a fee by language code ("Eng", "Spn", other).
std::string HelperFeeLine(const std::string& language, uint32_t amount);
// The hero's temple counter last told (0x06).
int& TempleCounter();

std::span<const AnswerRoute> HelperEventAnswerRoutes();

}  // namespace qx::network
