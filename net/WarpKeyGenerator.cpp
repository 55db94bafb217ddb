/*
 * Steps a key value through one process-wide set of ten rows. Both setters replace the whole set
 * and Next only reads it, so the rows have to be set first: with the initial all-zero rows every
 * value steps to 0.
 */
#include "net/WarpKeyGenerator.h"

namespace qx::network {

CKeyGenerater& CKeyGenerater::Instance() {
  static CKeyGenerater generator;
  return generator;
}

void CKeyGenerater::SetRows(const std::array<uint32_t, kWarpKeyRows>& multipliers,
                            const std::array<uint32_t, kWarpKeyRows>& addends) {
  multipliers_ = multipliers;
  addends_ = addends;
  quotients_ = {};
}

void CKeyGenerater::SetRows(const std::array<uint32_t, kWarpKeyRows>& multipliers,
                            const std::array<uint32_t, kWarpKeyRows>& addends,
                            const std::array<uint32_t, kWarpKeyRows>& subtrahends,
                            const std::array<uint32_t, kWarpKeyRows>& divisors) {
  multipliers_ = multipliers;
  addends_ = addends;
  for (std::size_t row = 0; row < kWarpKeyRows; ++row) {
    // In 64 bits, so the one quotient that does not fit 32 (INT_MIN ÷ -1) wraps like the rest.
    const int64_t dividend = static_cast<int32_t>(subtrahends[row]);
    const int64_t divisor = divisors[row] == 0 ? 1 : static_cast<int32_t>(divisors[row]);
    // Signed division drops the fraction toward zero: -7 ÷ 2 gives -3, kept as 0xFFFFFFFD, and
    // subtracting that in Next adds 3.
    quotients_[row] = static_cast<uint32_t>(dividend / divisor);
  }
}

uint32_t CKeyGenerater::Next(uint32_t value) const {
  const std::size_t row = value % kWarpKeyRows;
  return value * multipliers_[row] + addends_[row] - quotients_[row];
}

}  // namespace qx::network
