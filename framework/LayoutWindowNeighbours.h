// The window system's layout registry calls answered by the framework's
// layout registry; every other neighbour keeps the window system's default.
#pragma once

#include "ui/WindowSystemNeighbours.h"

namespace qx::framework {

class LayoutWindowNeighbours : public ui::IWindowSystemNeighbours {
 public:
  void ClearLayouts() override;
  void RegisterLayout(const char* name, const char* path) override;
};

// Registers one set with the window system (the boot does it once).
void RegisterLayoutWindowNeighbours();

}  // namespace qx::framework
