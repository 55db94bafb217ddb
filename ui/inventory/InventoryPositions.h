// The numbering of the hero's carried items: one inventory position for
// every cell of the main grid (0..63, 8 × 8) and of the four extension grids
// (32 positions each, 64..191); on the wire the equipment slots come first
// (0..21), so a grid position travels as position + 22.
#pragma once

namespace qx::ui {

inline constexpr int kInventoryGridCount = 5;
inline constexpr int kInventoryColumns = 8;
inline constexpr int kMainGridRows = 8;
inline constexpr int kExtensionGridRows = 4;
inline constexpr int kMainGridCells = kInventoryColumns * kMainGridRows;
inline constexpr int kExtensionGridCells = kInventoryColumns * kExtensionGridRows;
inline constexpr int kLastInventoryPos = kMainGridCells + 4 * kExtensionGridCells - 1;  // 191
inline constexpr int kWirePositionOffset = 22;
inline constexpr int kNoInventoryGrid = 5;

// The grid 0..4 that holds a position; 5 for a negative position or one past
// the last cell of the fourth extension (192 included: it is no cell).
int GetInventoryCtrlIndexOfPos(int position);
// The cell of a position inside its own grid; -1 when no grid holds it.
int GetCellOfPos(int position);
// The position of cell c of grid n: c for grid 0 (and any index below it),
// c + 32 × n + 32 for the extensions.
int ToInventoryPos(int cell, int grid);
int CellToInventoryPos(int column, int row, int grid);

}  // namespace qx::ui
