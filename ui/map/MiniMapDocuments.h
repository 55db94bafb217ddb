// The mini map's two HTML documents as the mini map sees them: the overlay
// under the compact view (zoom, wheel hint, the hero's cell) and the hover
// text of either view. The HTML floor registers the real pair; until it does
// (and whenever their panels are off) the overlay is absent and the hover
// text is drawn the classic way.
#pragma once

#include <string>

namespace qx::ui::map {

// What the compact view's overlay shows, in window pixels.
struct MiniMapHudValues {
  float zoom = 0;
  int cellX = 0, cellY = 0;
  bool mouseOver = false;
  int viewX = 0, viewY = 0, viewHeight = 0;
};

// The hover text of this frame and the box it belongs to, in window pixels.
struct MiniMapHoverValues {
  std::string text;
  float x = 0, y = 0, half = 0;
};

class IMiniMapDocuments {
 public:
  virtual ~IMiniMapDocuments() = default;
  // The compact view drew with its overlay asked for.
  virtual void UpdateHud(const MiniMapHudValues& /*values*/) {}
  // After the other layers, with this frame's hover (null for none); false
  // asks the mini map to draw the hover text itself.
  virtual bool UpdateTooltip(const MiniMapHoverValues* /*hover*/) { return false; }
};

// The registered pair, or the null one.
IMiniMapDocuments& MiniMapDocuments();
// Registers a pair (not owned); null restores the null one.
void SetMiniMapDocuments(IMiniMapDocuments* documents);

}  // namespace qx::ui::map
