#include "assets/BoneKeyTable.h"

namespace qx::assets {

void BoneKeyTable::Layout(std::span<const int> keyCounts) {
  starts_.resize(keyCounts.size() + 1);
  uint32_t total = 0;
  for (size_t a = 0; a < keyCounts.size(); ++a) {
    starts_[a] = total;
    total += static_cast<uint32_t>(keyCounts[a] > 0 ? keyCounts[a] : 0);
  }
  starts_.back() = total;
  keys3_.resize(2 * static_cast<size_t>(total));
  quaternions_.resize(total);
}

}  // namespace qx::assets
