// The name plates over the world drawn clear of each other: two characters
// standing a cell apart project their plates onto one place, so the one
// nearer the bottom of the screen keeps its place and each later one that
// would cross a plate already placed climbs above it.
#pragma once

#include <vector>

namespace qx::ui::overhead {

// One plate as drawn, in window pixels.
struct PlateBox {
  int left = 0, top = 0, width = 0, height = 0;
};

// The tops the plates are drawn at, in the order given: the plate whose
// bottom is lowest on the screen first keeps its top; every other one that
// crosses a plate placed before it moves up until its bottom meets that
// plate's top, as often as it meets another.
std::vector<int> StackPlates(const std::vector<PlateBox>& plates);

}  // namespace qx::ui::overhead
