// Writes movereq.bmd, the warp list: an int32 count, then one 84-byte record
// per destination scrambled with the 3-byte record mask (id, name of 64
// bytes, required level, 4 unused bytes, required zen, gate).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx::test {

struct MoveCommandRow {
  int32_t id = 0;
  std::string name;  // its first 64 bytes are written (no terminator at 64)
  int32_t requiredLevel = 0;
  int32_t requiredZen = 0;
  int32_t gate = 0;
};

// count defaults to the number of rows; another value writes a count the rows do not match.
std::vector<uint8_t> WriteMoveCommandFile(const std::vector<MoveCommandRow>& rows, const std::array<uint8_t, 3>& mask,
                                          std::optional<int32_t> count = std::nullopt);
// The sample folder's destinations: the valley (gate 1), its far side (gate 2) and a second world's arrival.
std::vector<MoveCommandRow> SampleMoveCommands();

}  // namespace qx::test
