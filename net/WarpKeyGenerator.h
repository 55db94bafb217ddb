// The key generator of the warp key chain: the value (unsigned) modulo 10
// picks one of ten rows of four constants of the deployment, and
//   next = value × multiplier + addend − (subtrahend ÷ divisor)
// in 32-bit arithmetic that wraps, the quotient a signed division of the
// last two. The rows are keys ([Net] WarpKeyMultipliers, WarpKeyAddends,
// WarpKeySubtrahends and WarpKeyDivisors of the deployment file); the game
// server follows the same rule.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qx::network {

inline constexpr std::size_t kWarpKeyRows = 10;

class CKeyGenerater {
 public:
  static CKeyGenerater& Instance();
  // Rows without a quotient (subtrahend 0, divisor 1).
  void SetRows(const std::array<uint32_t, kWarpKeyRows>& multipliers, const std::array<uint32_t, kWarpKeyRows>& addends);
  // A divisor of 0 is taken as 1 (the deployment refuses one).
  void SetRows(const std::array<uint32_t, kWarpKeyRows>& multipliers, const std::array<uint32_t, kWarpKeyRows>& addends,
               const std::array<uint32_t, kWarpKeyRows>& subtrahends, const std::array<uint32_t, kWarpKeyRows>& divisors);
  // The value after value in the chain (32-bit wrap).
  uint32_t Next(uint32_t value) const;

 private:
  std::array<uint32_t, kWarpKeyRows> multipliers_{};
  std::array<uint32_t, kWarpKeyRows> addends_{};
  // The quotient subtrahend ÷ divisor of each row, computed once.
  std::array<uint32_t, kWarpKeyRows> quotients_{};
};

}  // namespace qx::network
