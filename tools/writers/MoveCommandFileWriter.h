// Writes movereq.bmd, the warp list: an int32 count, then one 84-byte record
// per destination scrambled with the 3-byte record mask (id, display name of
// 32 bytes, second name of 32 bytes, required level, 4 unused bytes, required
// zen, gate).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx::test {

struct MoveCommandRow {
  int32_t id = 0;
  std::string name;  // its first 64 bytes are written (a name past 32 runs on into the second name's field)
  int32_t requiredLevel = 0;
  int32_t requiredZen = 0;
  int32_t gate = 0;
  std::string secondName;  // when not empty, its first 32 bytes fill the field from byte 36
};

// count defaults to the number of rows; another value writes a count the rows do not match.
std::vector<uint8_t> WriteMoveCommandFile(const std::vector<MoveCommandRow>& rows, const std::array<uint8_t, 3>& mask,
                                          std::optional<int32_t> count = std::nullopt);
// The sample folder's destinations in the valley: its join cell (gate 1), the east bank beyond the wall
// (gate 2) and the hills on the gate's far side (gate 3).
std::vector<MoveCommandRow> SampleMoveCommands();

}  // namespace qx::test
