// The inclusive range test the item rules write their type and option lists with.
#pragma once

namespace qx::world {

inline bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace qx::world
