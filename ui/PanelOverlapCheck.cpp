#include "ui/PanelOverlapCheck.h"
#include "ui/WorldOverlayClearance.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

#include "app/ClientWindowContext.h"
#include "text/LayoutCheck.h"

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

std::vector<PanelArea>& Noted() {
  static std::vector<PanelArea> noted;
  return noted;
}

}  // namespace

bool PanelsOverlap(const text::LayoutRect& a, const text::LayoutRect& b) {
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  const int across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const int upDown = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return across > kSideBySideReach && upDown > kSideBySideReach;
}

namespace {

// A face over the whole screen: as wide as the screen, over the panel.
bool ScreenFaceOver(const text::LayoutRect& face, const text::LayoutRect& panel) {
  return face.x <= panel.x && face.y <= panel.y && face.y + face.height >= panel.y + panel.height &&
         static_cast<float>(face.width) >= client::GetScreenWidth() - 2 * kSideBySideReach;
}

}  // namespace

bool PanelsMeet(const text::LayoutRect& a, const text::LayoutRect& b) {
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void CheckPanelOverlaps(const std::vector<PanelArea>& panels) {
  if (!text::LayoutCheckOn()) return;
  // The pairs over each other at the last check: a panel that hides under a
  // window opened over it does so the frame after the window first drew, so
  // a pair counts once it overlaps at two checks in a row.
  static std::set<std::pair<const void*, const void*>> lastPairs;
  std::set<std::pair<const void*, const void*>> pairs;
  for (size_t i = 0; i < panels.size(); ++i) {
    for (size_t j = i + 1; j < panels.size(); ++j) {
      const PanelArea& a = panels[i];
      const PanelArea& b = panels[j];
      // Nothing may reach over a panel kept clear of all, by a pixel even.
      const bool strict = a.clearOfAll || b.clearOfAll;
      if (a.panel == b.panel || !(strict ? PanelsMeet(a.rect, b.rect) : PanelsOverlap(a.rect, b.rect))) continue;
      if ((a.fixed && !b.clearOfAll) || (b.fixed && !a.clearOfAll)) continue;
      // A face over the whole screen (the in-game shop) covers the bar on purpose, as it does the HUD.
      if ((a.clearOfAll && ScreenFaceOver(b.rect, a.rect)) || (b.clearOfAll && ScreenFaceOver(a.rect, b.rect))) continue;
      if ((a.box && a.owner == nullptr) || (b.box && b.owner == nullptr)) continue;
      // A box waits over the HUD's panels for its answer, as it does over the main frame.
      if ((a.box && b.hud) || (b.box && a.hud)) continue;
      if (Owns(panels, a.panel, b) || Owns(panels, b.panel, a)) continue;
      const auto pair = std::minmax(a.panel, b.panel);
      pairs.insert(pair);
      if (lastPairs.count(pair) != 0) text::ReportPanelOverlap(a.name, a.rect, b.name, b.rect);
    }
  }
  lastPairs = std::move(pairs);
}

void NoteShownPanel(PanelArea area) {
  if (area.rect.width <= 0 || area.rect.height <= 0) return;
  // The world's overlays keep clear of it too.
  NoteInterfaceArea(area.name, area.rect);
  for (PanelArea& kept : Noted()) {
    if (kept.panel != area.panel) continue;
    const int right = std::max(kept.rect.x + kept.rect.width, area.rect.x + area.rect.width);
    const int bottom = std::max(kept.rect.y + kept.rect.height, area.rect.y + area.rect.height);
    kept.rect.x = std::min(kept.rect.x, area.rect.x);
    kept.rect.y = std::min(kept.rect.y, area.rect.y);
    kept.rect.width = right - kept.rect.x;
    kept.rect.height = bottom - kept.rect.y;
    return;
  }
  Noted().push_back(std::move(area));
}

std::vector<PanelArea> TakeNotedPanels() { return std::exchange(Noted(), {}); }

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
