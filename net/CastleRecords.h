// The client's copy of the castle: the six gates and four statues as the
// castle answers deliver them, the upgrade tables, the tax rates and money,
// the hunting-zone gate keeper's values and the siege registration. The
// castle answers fill it; the castle, guard and gate keeper windows read it
// and turn it into requests.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx::network {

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
  // The siege registration of the own guild (SiegeRegistrationState), kept
  // until the client exits.
  int32_t registered = 0;
  int32_t markCount = 0;
};
CastleState& GetCastleState();

// The siege state the guard window shows (0xB2/0x00): the state (-1 before
// any siege, 0..9 its stages), the period's two dates and the next stage's,
// each year and month, day, hour, minute; the owner's names; the seconds left.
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
// Null for a kind other than 277 and 283 or an index outside 1..6 (gates) or 1..4 (statues).
CastleNpcRecord* FindCastleNpc(int kind, int index);

}  // namespace qx::network
