// The windows that open left of the inventory and make room for the
// extension panel: where each one's item grids sit inside it and how one of
// them is moved with its grids.
#pragma once

#include <array>

namespace qx::ui {

struct GridOffsetPair {
  float x = 0, y = 0;
};

// A window's first and second grid offsets from its top-left corner.
struct CompanionGridOffsets {
  unsigned id = 0;
  GridOffsetPair first, second;
};

// The companions in the order the panel searches them for an open one.
inline constexpr std::array<unsigned, 11> kCompanionWindows = {14, 8, 7, 15, 12, 9, 92, 76, 16, 83, 90};

// The grid offsets of every companion in the HUD look at hand (looks 1 and 2
// take the first values, every other look the classic ones).
std::array<CompanionGridOffsets, kCompanionWindows.size()> BuildCompanionPlacementTable();

// Runs the window's own position setter with (x, y) and puts its grid at
// (x, y) plus the first offsets; the trade's second grid goes to the second
// offsets. Windows without a position setter or grid are left alone.
void MoveCompanionWindow(const CompanionGridOffsets& offsets, int x, int y);

}  // namespace qx::ui
