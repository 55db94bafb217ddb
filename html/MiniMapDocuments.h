// The mini map's HTML documents over the host: "MiniMapHud" under the
// compact view and "MiniMapTooltip" for the hover text. Each is used only
// while its panel is switched on, handed a new model only when what it shows
// changed, and hidden by the HTML panel pass after a pass in which the mini
// map did not show it.
#pragma once

#include <cstdint>
#include <string>

#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"
#include "ui/map/MiniMapDocuments.h"

namespace qxrml {

inline constexpr const char* kMiniMapHudDocument = "MiniMapHud";
inline constexpr const char* kMiniMapTooltipDocument = "MiniMapTooltip";

// The "MiniMapHudData" model and its signature.
Data MiniMapHudModel(const qx::ui::map::MiniMapHudValues& values);
std::string MiniMapHudSignature(const qx::ui::map::MiniMapHudValues& values);
// The "MiniMapTooltipData" model and its signature.
Data MiniMapTooltipModel(const qx::ui::map::MiniMapHoverValues& hover);
std::string MiniMapTooltipSignature(const qx::ui::map::MiniMapHoverValues& hover);

class MiniMapDocuments final : public qx::ui::map::IMiniMapDocuments {
 public:
  explicit MiniMapDocuments(IRmlPanelCalls& calls) : calls_(calls) {}

  void UpdateHud(const qx::ui::map::MiniMapHudValues& values) override;
  bool UpdateTooltip(const qx::ui::map::MiniMapHoverValues* hover) override;
  // Once per HTML panel pass, before it is counted: the tooltip loses its
  // "opened" class and the overlay hides when the mini map skipped them.
  void SyncHtmlPanels();

  bool HudShown() const { return hudShown_; }
  bool TooltipOpened() const { return tooltipOpened_; }

 private:
  IRmlPanelCalls& calls_;
  // No pass has shown them yet.
  uint32_t hudPass_ = UINT32_MAX, tooltipPass_ = UINT32_MAX;
  bool hudShown_ = false, tooltipOpened_ = false;
  std::string hudSignature_, tooltipSignature_;
};

// The client pair's step of the HTML panel pass.
void UpdateMiniMapPanels();
// The client's pair over the running host, registered for the mini map.
void RegisterMiniMapDocuments();

}  // namespace qxrml
