// The soul point state the soul window and the character sheet read: the
// server's free points, redistribution price and bonus nodes as the last
// state packet (F3 CD) left them, with a version that every packet raises.
// The answer on the floor above copies each packet in; the bonus texts and
// the price label are formatted here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::ui::soul {

inline constexpr unsigned kSoulPointsWindowId = 124;
inline constexpr int kSoulPlanNodes = 16;
inline constexpr int kSoulNodeLevels = 3;
inline constexpr int kSoulTabs = 4;

struct SoulNode {
  int id = 0;
  int tab = 0;        // 0..3
  int bonusType = 0;  // 1..17
  int level = 0;      // 0..3, as the server applied it
  int values[kSoulNodeLevels] = {};
  int costs[kSoulNodeLevels] = {};
  std::string name;
};

struct SoulPointsState {
  bool loaded = false;
  bool enabled = false;
  int freePoints = 0;
  int64_t resetCost = 0;
  uint32_t version = 0;
  std::vector<SoulNode> nodes;
};
SoulPointsState& GetSoulPointsState();
void ResetSoulPointsState();
// A new state from the server: loaded, the version raised.
void ApplySoulPointsState(SoulPointsState state);

// The text of a bonus type and value, at most 95 characters.
std::string FormatSoulBonus(int bonusType, int value);
// The bonus value of a node level in its short form: "+%d" (types 1 and 5),
// "-%d%%" (16), "+%d%%" (the others).
std::string FormatSoulValue(int bonusType, int value);
// A redistribution price: "%dkk" of millions, "%dk" of thousands, else "%d".
std::string FormatSoulPrice(int64_t price);

}  // namespace qx::ui::soul
