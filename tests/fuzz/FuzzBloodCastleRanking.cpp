// The blood castle's ranking frame (F3/B4) over any bytes: the count never
// passes three nor what the frame holds, the names stay within their ten
// bytes, a refused frame changes nothing, and every value groups within its
// limit.
//
// Input: the frame as received (byte 0 the framing code).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/FuzzTarget.h"
#include "ui/events/BloodCastleRanking.h"

QX_FUZZ_TARGET(FuzzBloodCastleRanking)(const uint8_t* data, size_t size) {
  using namespace qx::ui::events;
  GetBloodCastleRanking() = {};
  const int length = size > 4096 ? 4096 : static_cast<int>(size);
  const bool taken = ReadBloodCastleRanking(data, length, 77);
  const BloodCastleRanking& r = GetBloodCastleRanking();
  if (!taken && (r.kind != kRankingNone || r.count != 0 || r.receivedMs != 0)) std::abort();
  if (r.count < 0 || r.count > kRankingEntries) std::abort();
  if (taken && r.count > (length - 6) / kRankingEntryBytes) std::abort();
  if (r.kind < kRankingNone || r.kind > kRankingStatue) std::abort();
  for (const BloodCastleRankingEntry& e : r.entries) {
    if (e.name.size() > static_cast<size_t>(kRankingNameBytes)) std::abort();
    if (GroupRankingValue(e.value).size() > 23) std::abort();
  }
  return 0;
}
