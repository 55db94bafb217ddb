#include "ui/PanelOverlapCheck.h"

#include <algorithm>
#include <unordered_map>

namespace qx::ui {

namespace {

std::unordered_map<const void*, const void*>& Owners() {
  static std::unordered_map<const void*, const void*> owners;
  return owners;
}

// Whether `owner` is `panel`'s owner, or its owner's, and so on.
bool Owns(const std::vector<PanelArea>& panels, const void* owner, const PanelArea& panel) {
  const void* at = panel.owner;
  for (int depth = 0; at != nullptr && depth < 8; ++depth) {
    if (at == owner) return true;
    const void* next = nullptr;
    for (const PanelArea& other : panels)
      if (other.panel == at) next = other.owner;
    at = next;
  }
  return false;
}

}  // namespace

bool PanelsOverlap(const text::LayoutRect& a, const text::LayoutRect& b) {
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  const int across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const int upDown = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return across > kSideBySideReach && upDown > kSideBySideReach;
}

void CheckPanelOverlaps(const std::vector<PanelArea>& panels) {
  if (!text::LayoutCheckOn()) return;
  for (size_t i = 0; i < panels.size(); ++i) {
    for (size_t j = i + 1; j < panels.size(); ++j) {
      const PanelArea& a = panels[i];
      const PanelArea& b = panels[j];
      if (!PanelsOverlap(a.rect, b.rect)) continue;
      if ((a.box && a.owner == nullptr) || (b.box && b.owner == nullptr)) continue;
      if (Owns(panels, a.panel, b) || Owns(panels, b.panel, a)) continue;
      text::ReportPanelOverlap(a.name, a.rect, b.name, b.rect);
    }
  }
}

void SetUIPanelOwner(const void* child, const void* owner) {
  if (owner == nullptr) {
    Owners().erase(child);
    return;
  }
  Owners()[child] = owner;
}

const void* UIPanelOwner(const void* child) {
  const auto found = Owners().find(child);
  return found == Owners().end() ? nullptr : found->second;
}

}  // namespace qx::ui
