// The map's spot-marker list fed a run of chunks: each is taken whole or
// refused, the live list changes only when a transfer completes, and it then
// belongs to the current world and holds at most 4096 records. The input is
// a series of chunks, each after its 16-bit big-endian length.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/SpotMarkers.h"
#include "tests/fuzz/FuzzTarget.h"

QX_FUZZ_TARGET(FuzzSpotMarkers)(const uint8_t* data, size_t size) {
  constexpr int kWorld = 2;
  qx::game::SpotMarkerList list;
  size_t at = 0;
  while (at + 2 <= size) {
    const size_t length = std::min(static_cast<size_t>(data[at] << 8 | data[at + 1]), size - at - 2);
    const std::vector<uint8_t> chunk(data + at + 2, data + at + 2 + length);
    at += 2 + length;
    const std::vector<qx::game::SpotMarkerRecord> before = list.Live();
    const int worldBefore = list.LiveWorld();
    std::string reason;
    const bool done = list.ParsePacket(chunk.data(), chunk.size(), kWorld, reason);
    if (done) {
      if (!reason.empty() || list.LiveWorld() != kWorld || list.Live().size() > 4096) std::abort();
    } else if (list.LiveWorld() != worldBefore || list.Live().size() != before.size()) {
      std::abort();
    }
  }
  return 0;
}
