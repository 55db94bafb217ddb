// The siege battle answers besides the gates: the crown and its two
// switches (who holds them, the seal registration and the crown's defence),
// the castle owner's notice and side marks, the hero's siege side and skill
// count, the commander's map (order slots, remaining time and the points of
// the sides), the catapults, the castle owner's mark and the two object
// bytes of the castle world (heads 0xB2, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr uint8_t kSiegeMapPointsHead = 0xB6;
inline constexpr uint8_t kCatapultHead = 0xB7;
inline constexpr uint8_t kSiegeSkillHead = 0xB8;
inline constexpr uint8_t kObjectStateByteHead = 0xBA;
inline constexpr uint8_t kSiegeMapTeamPointsHead = 0xBB;
inline constexpr int kCrownSwitchFirstKey = 322;
inline constexpr int kCrownMonsterType = 216;
inline constexpr int kCrownDefenceBuffId = 20;
inline constexpr int kCommanderOrderSlots = 7;
inline constexpr int kCommanderOrderCounter = 100;
inline constexpr int kCatapultSound = 490;
inline constexpr int kCastleOwnerMarkIndexes = 64;
// The team points add up frame by frame; the list keeps at most one point
// per map cell.
inline constexpr size_t kMaxSiegeMapPoints = 256 * 256;

// Who holds a crown switch: state and join bytes, guild and character names.
struct CrownSwitchUser {
  uint8_t state = 0;
  uint8_t join = 0;
  char guild[9] = {};
  char name[11] = {};
};
// The two switches (the first is the one of key 322); null until the first
// holder arrives.
struct CrownSwitchUsers {
  std::array<CrownSwitchUser, 2> entries{};
};
CrownSwitchUsers* GetCrownSwitchUsers();
// Frees the record (the screen text does once the hero leaves the crown's
// area); true.
bool ReleaseCrownSwitchUsers();
// Once a frame with the hero's cell: the record goes when the hero is
// outside the crown's area (x 150 to 200, y 180 to 230).
void ReleaseCrownSwitchUsersAway(int heroX, int heroY);

struct SiegeMapCommanderOrder {
  int x = 0;
  int y = 0;
  int kind = 0;
  int counter = 0;
};
struct SiegeMapPoint {
  int team = 0;
  int x = 0;
  int y = 0;
};
// What the siege window's map shows.
struct SiegeMapState {
  std::array<SiegeMapCommanderOrder, kCommanderOrderSlots> orders{};
  std::vector<SiegeMapPoint> points;
  int remainHours = 0;
  int remainMinutes = 0;
  uint32_t minuteCountdownFromMs = 0;  // the minute countdown runs 60000 ms from here
  int catapultKey = 0;
  int catapultSide = 0;
  std::array<uint8_t, kCastleOwnerMarkIndexes> ownerMark{};
};
SiegeMapState& GetSiegeMapState();

std::span<const AnswerRoute> SiegeBattleAnswerRoutes();

}  // namespace qx::network
