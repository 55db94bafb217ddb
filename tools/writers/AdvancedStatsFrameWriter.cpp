/*
 * Builds a zeroed frame of the asked size, puts a four-byte header in it when there is room, then
 * stores each value little-endian at its offset. The sample builder feeds fixed pairs through the
 * same path at the default size.
 */
#include "tools/writers/AdvancedStatsFrameWriter.h"

namespace qx::test {

Bytes MakeAdvancedStatsFrame(const std::vector<std::pair<int, int32_t>>& values, size_t size) {
  Bytes frame(size, 0);
  if (size >= 4) {
    frame[0] = 0xC1;
    // The length field is one byte, so larger sizes are stored as 255; the default 212 is stored
    // as 0xD4.
    frame[1] = static_cast<uint8_t>(size > 255 ? 255 : size);
    frame[2] = 0xF3;
    frame[3] = 0xF3;
  }
  for (const auto& [offset, value] : values) {
    // A value is skipped unless all four of its bytes fit: in 212 bytes the last usable offset is
    // 208.
    if (offset < 0 || static_cast<size_t>(offset) + 4 > size) continue;
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) frame[static_cast<size_t>(offset + i)] = static_cast<uint8_t>(v >> (8 * i));
  }
  return frame;
}

Bytes MakeSampleAdvancedStatsFrame() {
  return MakeAdvancedStatsFrame({{40, 1250},  // hit rate
                                 {24, 5},     // critical damage
                                 {28, 125},   // excellent damage, tenths
                                 {80, 980},   // defence rate
                                 {60, 35},    // damage reduction, tenths
                                 {68, 10},    // stun resistance
                                 {100, 2},    // life on attack
                                 {148, 50},   // collection experience, tenths
                                 {116, 300},  // collection life
                                 {188, 1234}, // weapon stars, hundredths
                                 {kStarRefineFlagsOffset, static_cast<int32_t>(0x80000002u)},
                                 {kStarRefineValueOffset, 15}});
}

}  // namespace qx::test
