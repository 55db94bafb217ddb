#include "framework/LayoutWindowNeighbours.h"

#include "framework/LayoutRegistry.h"

namespace qx::framework {

void LayoutWindowNeighbours::ClearLayouts() { RUDELayoutRegistry::GetInstance().Clear(); }

void LayoutWindowNeighbours::RegisterLayout(const char* name, const char* path) {
  if (name == nullptr || path == nullptr) return;
  RUDELayoutRegistry::GetInstance().RegisterRUDELayout(name, path);
}

void RegisterLayoutWindowNeighbours() {
  static LayoutWindowNeighbours neighbours;
  ui::SetWindowSystemNeighbours(&neighbours);
}

}  // namespace qx::framework
