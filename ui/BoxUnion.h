// The smallest box that holds every box added to it, kept as its left, top,
// right and bottom edges: the area a window or a panel covers with the
// several parts it draws.
#pragma once

#include <algorithm>

namespace qx::ui {

struct BoxUnion {
  // Widens the union to hold the box with these edges; the first box added
  // is the union.
  void Add(float l, float t, float r, float b) {
    left = any ? std::min(left, l) : l;
    top = any ? std::min(top, t) : t;
    right = any ? std::max(right, r) : r;
    bottom = any ? std::max(bottom, b) : b;
    any = true;
  }

  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
  bool any = false;  // false while no box was added
};

}  // namespace qx::ui
