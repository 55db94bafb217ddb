/*
 * Builds the payload in a byte vector, low byte first for the wider numbers, and leaves the
 * framing to MakeC2Frame.
 */
#include "tools/writers/SpotMarkerFrameWriter.h"

#include "tools/writers/PeerFrames.h"

namespace qx::test {

Bytes MakeSpotMarkerChunk(int world, uint32_t version, int sequence, int total, uint8_t flags,
                          const std::vector<SpotSpec>& spots) {
  Bytes data = {0xD6};
  const auto u16 = [&data](int v) {
    data.push_back(static_cast<uint8_t>(v & 0xFF));
    data.push_back(static_cast<uint8_t>(v >> 8 & 0xFF));
  };
  u16(world);
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(version >> (8 * i)));
  u16(sequence);
  u16(total);
  data.push_back(flags);
  u16(static_cast<int>(spots.size()));
  // Ids restart at 1 in each chunk and follow list order.
  uint16_t id = 1;
  for (const SpotSpec& s : spots) {
    u16(id++);
    u16(s.type);
    // With this zero word a record is 2 + 2 + 2 + 5 = 11 bytes.
    u16(0);
    for (uint8_t v : {s.x1, s.y1, s.x2, s.y2, s.kind}) data.push_back(v);
  }
  return MakeC2Frame(0xF3, data);
}

}  // namespace qx::test
