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

#include "net/answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr uint8_t kCastleHead = 0xB2;
inline constexpr uint8_t kCastleNpcListHead = 0xB3;
inline constexpr uint8_t kSiegeGuildListHead = 0xB4;
inline constexpr uint8_t kSiegeBattleGuildListHead = 0xB5;
inline constexpr uint8_t kGateKeeperHead = 0xB9;
inline constexpr uint8_t kRirUrazAnswerHead = 0xBD;
inline constexpr int kCastleGateKind = 277;
inline constexpr int kCastleStatueKind = 283;
inline constexpr int kCastleGates = 6;
inline constexpr int kCastleStatues = 4;
inline constexpr int kCastleLevels = 4;
inline constexpr int kCastleNpcRecordSize = 28;

// One gate or statue, laid out as the 28-byte record of the NPC list answer.
struct CastleNpcRecord {
  int32_t kind = 0;
  int32_t index = 0;
  int32_t defenceLevel = 0;
  int32_t regenerationLevel = 0;
  int32_t maxLife = 0;
  int32_t life = 0;
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t alive = 0;
  uint8_t spare = 0;
};

using CastleLevelTable = std::array<int32_t, kCastleLevels>;

// The castle lord's record, the gate keeper and the siege registration.
struct CastleState {
  CastleLevelTable gateMaxLife{1900000, 2500000, 3500000, 5200000};
  CastleLevelTable statueMaxLife{1500000, 2200000, 3400000, 5000000};
  CastleLevelTable gateDefence{100, 180, 300, 520};
  CastleLevelTable statueDefence{80, 180, 340, 550};
  CastleLevelTable statueRegeneration{0, 1, 2, 3};
  std::array<CastleNpcRecord, kCastleGates> gates{};
  std::array<CastleNpcRecord, kCastleStatues> statues{};
  int32_t chaosMixTax = 0;
  int32_t chaosMixTaxEdited = 0;
  int32_t shopTax = 0;
  int32_t shopTaxEdited = 0;
  uint64_t money = 0;
  // The hunting-zone gate keeper.
  uint8_t huntZonePublic = 0;
  uint8_t gateKeeperAnswer = 0;
  int32_t entryFee = 0;
  int32_t entryFeeEdited = 0;
  int32_t entryFeeStep = 0;
  int32_t entryFeeMax = 0;
  // The siege registration of the own guild.
  int32_t registered = 0;
  int32_t markCount = 0;
};
CastleState& GetCastleState();
// Null for a kind other than 277 and 283 or an index outside 1..6 (gates) or 1..4 (statues).
CastleNpcRecord* FindCastleNpc(int kind, int index);

// The tax percents the mix window and the shops add.
extern int32_t ChaosMixTaxRate;
extern int32_t ShopTaxRate;

// The siege state the guard window shows (0xB2/0x00).
struct SiegeStateInfo {
  int state = 0;
  struct Stamp {
    int year = 0;
    uint8_t parts[4] = {};
  };
  Stamp stamps[3];
  std::string ownerGuild;
  std::string ownerMaster;
  uint32_t remainingSeconds = 0;
};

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
