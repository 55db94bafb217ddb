// The key generator of the warp key chain: the value modulo 10 picks one of
// ten rows of the deployment, whose multiplier and addend give the next
// value. The rows are keys ([Net] WarpKeyMultipliers and WarpKeyAddends of
// the deployment file); the game server follows the same rule.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qx::network {

inline constexpr std::size_t kWarpKeyRows = 10;

class CKeyGenerater {
 public:
  static CKeyGenerater& Instance();
  void SetRows(const std::array<uint32_t, kWarpKeyRows>& multipliers, const std::array<uint32_t, kWarpKeyRows>& addends);
  // The value after value in the chain (32-bit wrap).
  uint32_t Next(uint32_t value) const;

 private:
  std::array<uint32_t, kWarpKeyRows> multipliers_{};
  std::array<uint32_t, kWarpKeyRows> addends_{};
};

}  // namespace qx::network
