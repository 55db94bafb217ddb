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
}

uint32_t CKeyGenerater::Next(uint32_t value) const {
  const std::size_t row = value % kWarpKeyRows;
  return value * multipliers_[row] + addends_[row];
}

}  // namespace qx::network
