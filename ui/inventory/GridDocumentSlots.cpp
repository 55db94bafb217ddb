/*
 * Lends the shared document slots to grids, which are known by their address alone and never
 * dereferenced.
 */
#include "ui/inventory/GridDocumentSlots.h"

namespace qx::ui {

int GridDocumentSlots::Take(const void* grid, double nowMs) {
  // Every shared slot is searched for the grid before a free one is taken; otherwise it could end
  // up holding two.
  for (int i = kFirstShared; i < kSlotCount; ++i)
    if (uses_[static_cast<size_t>(i)].grid == grid) {
      uses_[static_cast<size_t>(i)].lastMs = nowMs;
      return i;
    }
  for (int i = kFirstShared; i < kSlotCount; ++i) {
    Use& use = uses_[static_cast<size_t>(i)];
    if (use.grid == nullptr || nowMs - use.lastMs >= kIdleMs) {
      use = {grid, nowMs};
      return i;
    }
  }
  return -1;
}

void GridDocumentSlots::Forget(const void* grid) {
  for (Use& use : uses_)
    if (use.grid == grid) use = {};
}

GridDocumentSlots& ClientGridDocumentSlots() {
  static GridDocumentSlots slots;
  return slots;
}

}  // namespace qx::ui
