// The eight HTML grid documents shared by every item grid: slot 0 is the
// inventory's main grid and slot 1 its other grids; any other grid borrows
// one of slots 2 to 7, keeps it while it draws, and gives it up after 501 ms
// without drawing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qx::ui {

class GridDocumentSlots {
 public:
  static constexpr int kFirstShared = 2, kSlotCount = 8;
  static constexpr double kIdleMs = 501.0;

  // The slot of a grid (any pointer naming it) at time now; -1 when none is free.
  int Take(const void* grid, double nowMs);
  // The grid is gone: its slot is free again.
  void Forget(const void* grid);

 private:
  struct Use {
    const void* grid = nullptr;
    double lastMs = 0;
  };
  std::array<Use, kSlotCount> uses_{};
};

GridDocumentSlots& ClientGridDocumentSlots();

}  // namespace qx::ui
