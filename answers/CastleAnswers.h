// The castle administration answers (heads 0xB2, 0xB3, 0xB4, 0xB5 and 0xB9)
// and the routing of the Riruraz event messages (head 0xBD): the siege
// registration, the castle's gates and statues, the tax rates and money and
// the hunting-zone gate keeper. They keep the client's copy of the castle and
// feed the guard, castle and gateman windows through the services below.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/CastleRecords.h"
#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr uint8_t kCastleHead = 0xB2;
inline constexpr uint8_t kCastleNpcListHead = 0xB3;
inline constexpr uint8_t kSiegeGuildListHead = 0xB4;
inline constexpr uint8_t kSiegeBattleGuildListHead = 0xB5;
inline constexpr uint8_t kGateKeeperHead = 0xB9;
inline constexpr uint8_t kRirUrazAnswerHead = 0xBD;
// The tax percents the mix window and the shops add.
extern int32_t ChaosMixTaxRate;
extern int32_t ShopTaxRate;

struct SiegeGuildRow {
  std::string name;
  uint32_t value = 0;  // the mark count of a registered guild, the value of a battle guild
  uint8_t bytes[2] = {};
};

// What the castle answers ask of the guard, castle and gateman windows.
class ICastleAnswerServices {
 public:
  virtual ~ICastleAnswerServices() = default;
  // Window 22 opens with the siege state.
  virtual void ShowGuardWindow(const SiegeStateInfo& /*info*/) {}
  virtual void SetRegisteredGuilds(const std::vector<SiegeGuildRow>& /*rows*/) {}
  virtual void SetBattleGuilds(const std::vector<SiegeGuildRow>& /*rows*/) {}
  // Window 24 opens.
  virtual void ShowGateKeeperWindow() {}
  virtual void RaiseGateKeeperFailBox() {}
  // The open popup closes and opens again with one line and an OK button.
  virtual void ShowHuntZonePopup(const std::string& /*line*/) {}
  // The NPC shop window's tax percent.
  virtual void SetShopWindowTax(int /*percent*/) {}
};
ICastleAnswerServices& CastleAnswerServices();
void SetCastleAnswerServices(ICastleAnswerServices* services);
bool CastleAnswerServicesRegistered();

std::span<const AnswerRoute> CastleAnswerRoutes();

}  // namespace qx::network
