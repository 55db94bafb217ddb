// The devil square's match (worlds 9 and 32): its state frames feed the event
// clock (stage and points, or the golden boss's health), its final ranking
// arrives as a result frame of up to 11 rows, kept with the hero's own rank
// for the rank board, and the classic result table draws it at the board.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/events/SBaseMatch.h"

namespace qx::ui::events {

// A ranking of this many rows or more is not one.
inline constexpr int kDevilSquareRankLimit = 200;
inline constexpr int kDevilSquareStagePoints = 1;
inline constexpr int kDevilSquareStageBoss = 2;

// The ranking the rank board draws: row 0 the hero's own result, rows 1 and
// up the top list.
struct DevilSquareRankData {
  int shown = 0;
  int ownRank = 0;
  std::array<MatchResultRow, kMatchResultRows> rows{};
};
DevilSquareRankData& DevilSquareRanking();

class CSDevilSquareMatch final : public CSBaseMatch {
 public:
  CSDevilSquareMatch() : CSBaseMatch(MatchKind::kDevilSquare) {}
  // Shows the clock with the stage and points, or the boss's health, while
  // the state is 1 or 2 in a devil square world; hides it otherwise.
  void Update() override;
  // Type 0: stage and points (their high half at 10, 0xFFFF for none);
  // type 1: the golden boss; any other resets.
  void SetMatchState(const uint8_t* packet, int size) override;
  // count = byte 4, ownRank = byte 3; the rows from byte 5. Keeps at most 11
  // rows, and never more than the frame holds, then raises the rank board.
  void SetMatchResult(int count, int ownRank, const uint8_t* rows, int rowBytes, int flag2) override;
  // The classic result table at the board position.
  void RenderResult() override;

  int Stage() const { return CounterA(); }
  int Points() const { return CounterB(); }
};

// The clock's caption for a state: "DS <stage> · Pontos: <points>" or
// "Chefe dourado: <health>%" in the client's language; empty otherwise.
std::string DevilSquareCaption(int state, int stage, int value);
// "%lld" of the value (a negative one as "0") with a "." before every group
// of three digits from the right, cut to size - 2 characters.
std::string FormatDotGroupedInt64(int64_t value, std::size_t size = 32);
// The rank board's content in the box (x, y, w, h).
void RenderDevilSquareRankBoard(int x, int y, int w, int h);

}  // namespace qx::ui::events
