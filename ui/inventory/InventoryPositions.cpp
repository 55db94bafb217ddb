/*
 * Converts between inventory positions and a grid with a cell in it, both ways, by plain
 * arithmetic on the shared grid sizes.
 */
#include "ui/inventory/InventoryPositions.h"

namespace qx::ui {

int GetInventoryCtrlIndexOfPos(int position) {
  if (position < 0 || position > kLastInventoryPos) return kNoInventoryGrid;
  if (position < kMainGridCells) return 0;
  return 1 + (position - kMainGridCells) / kExtensionGridCells;
}

int GetCellOfPos(int position) {
  const int grid = GetInventoryCtrlIndexOfPos(position);
  if (grid == kNoInventoryGrid) return -1;
  if (grid == 0) return position;
  return (position - kMainGridCells) % kExtensionGridCells;
}

int ToInventoryPos(int cell, int grid) {
  if (grid <= 0) return cell;
  // Grid 1 starts at 32 + 32 = 64, right after the main grid, which is as large as two extensions.
  // Cell 5 of grid 2 gives 101.
  return cell + kExtensionGridCells * grid + kExtensionGridCells;
}

int CellToInventoryPos(int column, int row, int grid) {
  return ToInventoryPos(column + kInventoryColumns * row, grid);
}

}  // namespace qx::ui
