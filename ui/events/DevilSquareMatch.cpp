#include "ui/events/DevilSquareMatch.h"

#include <algorithm>

#include "platform/ClientLog.h"
#include "ui/boxes/EventResultBoards.h"

namespace qx::ui::events {

void CSDevilSquareMatch::SetMatchResult(int count, int ownRank, const uint8_t* rows, int rowBytes, int) {
  if (count >= kDevilSquareRankLimit) return;
  const int held = rows != nullptr && rowBytes > 0 ? rowBytes / kMatchResultRowBytes : 0;
  const int kept = std::clamp(std::min(count, held), 0, kMatchResultRows);
  if (kept < count && kept < kMatchResultRows)
    ClientLogWrite("[EVENT] devil square ranking of %d rows carries %d\r\n", count, held);
  SetResultCount(kept);
  SetResultValue(ownRank);
  for (int i = 0; i < kMatchResultRows; ++i)
    Row(i) = i < kept ? ReadMatchResultRow(rows + i * kMatchResultRowBytes) : MatchResultRow{};
  RaiseEventResultBoard(EventResultBoard::kDevilSquare);
}

}  // namespace qx::ui::events
