// The battle-royale overlay the name pass draws between the boss bar and the
// off-PvP countdown: while the event's state is fresh in its world, the HTML
// panel (when one is registered and draws) or the classic countdown and kill
// board. The texts of the panel are made here from the state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qx::ui::map {

inline constexpr int kBattleRoyaleWorld = 190;
inline constexpr uint32_t kBattleRoyaleLifeMs = 8000;
inline constexpr uint32_t kBattleRoyaleCountdownMs = 1500;

// The state of the 0xF3/0x93 answer, field by field.
struct BattleRoyaleView {
  bool present = false;
  uint32_t arrivalTick = 0;
  int phase = 0;  // 0 none, 1 and 2 preparation, 3 battle
  int world = 0;
  int stage = 0;
  float zone[4] = {};  // x1, y1, x2, y2 in grid cells
  uint32_t closingMs = 0;
  uint32_t remaining = 0, total = 0;
  uint32_t freePoints = 0;
  bool finalClosing = false;
  uint32_t players = 0, bots = 0;
  int drops = 0;  // supply drops, 0..2
  int dropX = 0, dropY = 0;
};

// The fields of the answer's stored bytes (the 48 from its header on) and
// its second short list (the supply drops' y cells; the first list, bytes 46
// and 47, holds their x cells).
BattleRoyaleView ReadBattleRoyaleView(const uint8_t* bytes, uint16_t secondList);

// The countdown of 0xF3/0xEB and the kill board of 0xF3/0xE5.
struct BattleRoyaleCountdown {
  int value = 0;  // above 0 a number, 0 the start
  uint32_t arrivalTick = 0;  // 0 none
};
struct BattleRoyaleKillBoard {
  int phase = 0;
  int kills[2] = {};
  std::vector<std::pair<std::string, int>> rows;  // at most 5
  uint32_t arrivalTick = 0;  // 0 none (or phase 0 or 4)
};

// What the overlay reads; the boot registers the readers of the answers'
// state. heroCell is false without a hero.
struct BattleRoyaleSources {
  std::function<BattleRoyaleView()> state;
  std::function<BattleRoyaleCountdown()> countdown;
  std::function<BattleRoyaleKillBoard()> board;
  std::function<bool(int& x, int& y)> heroCell;
};
void SetBattleRoyaleSources(BattleRoyaleSources sources);
// The state the sources give now; none without sources.
BattleRoyaleView CurrentBattleRoyaleView();

// The texts and the danger mark the HTML panel shows.
struct BattleRoyalePanelTexts {
  std::string main, detail;
  bool danger = false;
};
// The HTML panel: true when it drew (then the classic overlay does not).
using BattleRoyalePanel = std::function<bool(const BattleRoyalePanelTexts&)>;
void SetBattleRoyalePanel(BattleRoyalePanel panel);

// The state counts while less than 8000 ms old, in phase 1 to 3, in world 190.
bool BattleRoyaleActive(const BattleRoyaleView& state, uint32_t now, int currentWorld);
// During the battle, the hero's cell centre outside [x1, x2) x [y1, y2).
bool IsHeroOutsideSafeZone(const BattleRoyaleView& state, uint32_t now, int currentWorld, bool heroPresent, int x,
                           int y);
BattleRoyalePanelTexts MakeBattleRoyaleTexts(const BattleRoyaleView& state, uint32_t now, bool outside);

void RenderBattleRoyaleOverlay();

}  // namespace qx::ui::map
