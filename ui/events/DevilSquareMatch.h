// The devil square's match (worlds 9 and 32): its final ranking arrives as a
// result frame of up to 11 rows, which the match keeps with the hero's own
// rank before it raises the rank board.
#pragma once

#include <cstdint>

#include "ui/events/SBaseMatch.h"

namespace qx::ui::events {

// A ranking of this many rows or more is not one.
inline constexpr int kDevilSquareRankLimit = 200;

class CSDevilSquareMatch final : public CSBaseMatch {
 public:
  CSDevilSquareMatch() : CSBaseMatch(MatchKind::kDevilSquare) {}
  void Update() override {}
  void SetMatchState(const uint8_t*, int) override {}
  // count = byte 4, ownRank = byte 3; the rows from byte 5. Keeps at most 11
  // rows, and never more than the frame holds, then raises the rank board.
  void SetMatchResult(int count, int ownRank, const uint8_t* rows, int rowBytes, int flag2) override;
  void RenderResult() override {}
};

}  // namespace qx::ui::events
