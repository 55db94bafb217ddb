// The boss health bar with its damage statistics, drawn over the world while
// the boss the server names is visible and alive: ten layers of 10 % in a
// frame, the name, the life as compact numbers and the layer count, and a
// panel of the top damage dealers beside the hunting log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qx::ui::map {

struct BossDamageRow {
  std::string name;  // at most 10 characters
  uint32_t damage = 0;
};

struct BossBoard {
  uint16_t key = 0xFFFF;  // 0xFFFF: none
  std::string name;       // the display name
  uint32_t current = 0, maximum = 0, total = 0;
  std::vector<BossDamageRow> rows;  // at most 5
};

// The board the receive handlers keep; the boot registers the reader, and
// without one there is no boss.
void SetBossBoardSource(std::function<BossBoard()> source);
BossBoard CurrentBossBoard();

// The bar and statistics when the board's monster is live, visible and not
// dying.
void RenderBossBar();
// The same for a board given directly (tests).
void RenderBossBarFor(const BossBoard& board);

// "%llu" below 1000, else one decimal (a zero tenth dropped) with "k", "kk"
// or "kkk"; nothing for a null buffer or a zero size.
void FormatCompactNumber(char* buffer, size_t size, uint64_t value);
// The digits with "." between groups of three; the plain digits (cut to the
// buffer) when the grouped form does not fit.
void FormatGroupedUnsigned(uint32_t value, char* buffer, size_t size);

// The layer count and the fill of the top layer for a life share r.
struct BossLayers {
  int count = 0;
  float fill = 0;
};
BossLayers BossLayersOf(float share);

}  // namespace qx::ui::map
