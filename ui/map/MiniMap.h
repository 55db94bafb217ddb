// The mini map (window 72): the current world's pre-drawn map image in the
// game camera's tilt with the hero's arrow at the centre, the markers of the
// world's marker file, the spot markers' NPC icons, gates, other characters
// as dots and the route of a walk-to-point. Shown, it is the large
// navigation view with its help box; hidden, the compact view draws into a
// corner rectangle. It owns the route of the walk-to-point, which the hero
// control steps every frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"
#include "ui/map/MiniMapGeometry.h"
#include "ui/map/MiniMapMarkers.h"
#include "world/PathFinding.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::map {

inline constexpr unsigned kMiniMapWindowId = 72;
inline constexpr int32_t kMapImageTexture = 32447;

class CNewUIMiniMap : public CNewUIObj, public INewUIWindowSteps, public world::CPathFinding {
 public:
  CNewUIMiniMap();
  ~CNewUIMiniMap() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void Release();
  // The map image and marker file of the world folder ("World2").
  void LoadNaviMap(const std::string& worldFolder);
  bool IsMapLoaded() const { return mapLoaded_; }
  void OnShow();
  // The window system's opening step runs OnShow; closing is never refused.
  void OpeningProcess() override { OnShow(); }
  bool ClosingProcess() override { return true; }

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override { return !HandleMapMouse(); }
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 8.1f; }

  void DrawMap(bool drawLabels);
  void DrawHelpBox();
  void ZoomBy(float step);
  void SetCompactRect(int x, int y, int w, int h);
  void SetOverlayRequest(bool on) { overlayRequest_ = on; }

  // ---- Walk-to-point ----
  bool HandleMapMouse();
  bool ScreenToCell(float dx, float dy, int& cellX, int& cellY) const;
  bool WalkToCell(int x, int y, bool startHelper);
  bool StepAutoWalk();
  void CancelAutoWalk();
  bool IsAutoWalking() const { return !Path().empty(); }

  // A window drawn over the map stands at the pointer (it drew there last
  // frame): the pointer is that window's, so the map names nothing under it
  // and leaves its clicks and wheel alone.
  bool PointerOnWindowOver() const;
  // That window, or null.
  INewUIBase* WindowOverPointer() const;

  // ---- For the HUD and tests ----
  float CurrentZoom() const { return zoom_; }
  const std::vector<MiniMapMarker>& Markers() const { return markers_; }
  // The view of the last layout (window pixels).
  const MapView& View() const { return view_; }
  void UpdateLayout();
  const char* HoverText() const { return hoverText_.empty() ? nullptr : hoverText_.c_str(); }
  int RouteWorld() const { return routeWorld_; }
  bool StartsHelperOnArrival() const;

 private:
  void DrawMapImage();
  void DrawMarker(int slot, float cellX, float cellY, int kind, const std::string* name);
  void DrawIcons();
  void DrawCharacters();
  void DrawSpot(float x, float y, float size, float r, float g, float b, float fade, const char* hover);
  void DrawIcon(float x, float y, float base, int icon, float r, float g, float b, const char* hover);
  void DrawHeroArrow();
  // The side of the hero's arrow at the map's zoom, in window pixels.
  float HeroArrowSize() const;
  // The compact view's HTML overlay (zoom, hero cell, view box).
  void UpdateHudDocument();
  // The HTML hover text; false when the classic hover text is to be drawn.
  bool UpdateTooltipDocument();
  void NoteHover(float x, float y, float half, const char* text);
  // Logs what a window over the map hides under the pointer, once a change.
  void NoteCoveredHover(INewUIBase* over);
  void RefreshSpotMarkers(bool force);
  void StandHeroIfWalking();

  CNewUIObjManager* manager_ = nullptr;
  bool mapLoaded_ = false;
  std::vector<MiniMapMarker> markers_;
  int routeWorld_ = -1, routeX_ = -1, routeY_ = -1;
  float zoom_ = 0;
  MapView view_;
  int compactX_ = 0, compactY_ = 0, compactW_ = 0, compactH_ = 0;
  uint32_t lastSpotRequestMs_ = 0;
  bool spotRequested_ = false;
  std::string hoverText_;
  // The pointer stood on a window drawn over the map when the draw began;
  // what the map would have named there, and what the log last said of it.
  bool pointerCovered_ = false;
  std::string coveredHover_, coveredSaid_;
  float hoverX_ = 0, hoverY_ = 0, hoverHalf_ = 0;
  bool overlayRequest_ = false;
  float labelX_[kMarkerRecords] = {}, labelY_[kMarkerRecords] = {};
  bool texturesLoaded_ = false;
};

// The window once the main scene's windows exist; null before.
CNewUIMiniMap* GetMiniMap();

}  // namespace qx::ui::map
