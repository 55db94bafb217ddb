// The rectangle the layout check compares, apart from the check's reports
// (text/LayoutCheck.h): a panel or a list of drawn areas holds one without
// recompiling when the check's rules change.
#pragma once

namespace qx::text {

// A place in pixels.
struct LayoutRect {
  int x = 0, y = 0, width = 0, height = 0;
};

}  // namespace qx::text
