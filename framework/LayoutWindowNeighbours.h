// The window system's layout registry calls and the windows' layout
// queries answered by the framework's layout registry; every other neighbour keeps the window system's default.
#pragma once

#include "ui/WindowSystemNeighbours.h"

namespace qx::framework {

class LayoutWindowNeighbours : public ui::IWindowSystemNeighbours {
 public:
  void ClearLayouts() override;
  void RegisterLayout(const char* name, const char* path) override;
  bool LayoutRect(const char* layout, const char* id, ui::LayoutBox& out) override;
  bool LayoutImage(const char* layout, const char* id, ui::LayoutPicture& out) override;
  int LayoutInt(const char* layout, const char* id, const char* key, int fallback) override;
};

// Registers one set with the window system (the boot does it once).
void RegisterLayoutWindowNeighbours();

}  // namespace qx::framework
