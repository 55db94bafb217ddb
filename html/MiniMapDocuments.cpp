/*
 * Feeds the mini map's two documents, the overlay under the map and the hover tooltip, from values
 * the map hands over each frame. UpdateHud and UpdateTooltip build a text signature and push a new
 * model only when it differs from the last one. Both stamp the current reload count, and
 * SyncHtmlPanels compares those stamps with the count to take down what was not refreshed since.
 * One static instance serves both the map's registration and the panel pass, so the stamps are
 * shared between them.
 */
#include "html/MiniMapDocuments.h"

#include <cstdio>

#include "app/Preferences.h"
#include "html/RmlHost.h"
#include "html/RmlUtf8.h"

namespace qxrml {

namespace {

constexpr const char* kHudModel = "MiniMapHudData";
constexpr const char* kHudElement = "minimap_hud";
constexpr const char* kTooltipModel = "MiniMapTooltipData";
constexpr const char* kTooltipElement = "minimap_tooltip";
constexpr const char* kOpenedClass = "opened";

// One decimal also sets how fine a zoom change the signature notices: 1.0 and 1.04 both give
// "x1.0", so moving between them causes no update.
std::string ZoomText(float zoom) {
  char text[32];
  std::snprintf(text, sizeof text, "x%.1f", static_cast<double>(zoom));
  return text;
}

// Two ints of 11 characters each, the ", " between them and the terminator need 25 bytes, so the
// buffer holds every value.
std::string CellText(int x, int y) {
  char text[32];
  std::snprintf(text, sizeof text, "%d, %d", x, y);
  return text;
}

// Places the tooltip 6 to the right of the hovered mark's edge and level with its top: x 100, y 50
// and half 8 give 114 and 42. The model and the signature both use these helpers, so a move below
// one whole pixel sends nothing.
int TooltipX(const qx::ui::map::MiniMapHoverValues& hover) { return static_cast<int>(hover.x + hover.half + 6); }
int TooltipY(const qx::ui::map::MiniMapHoverValues& hover) { return static_cast<int>(hover.y - hover.half); }

}  // namespace

Data MiniMapHudModel(const qx::ui::map::MiniMapHudValues& values) {
  Data data;
  data["ZoomLabel"] = "Zoom";
  data["Zoom"] = ZoomText(values.zoom);
  data["WheelKey"] = qx::client::SelectLanguageText("Roda", "Wheel", "Rueda");
  data["OpacityShow"] = false;
  data["OpacityLabel"] = "";
  data["Opacity"] = "";
  data["CoordShow"] = true;
  data["Coord"] = CellText(values.cellX, values.cellY);
  data["Faded"] = !values.mouseOver;
  return data;
}

// Besides the shown texts this holds the view's left and bottom edges. The model has no position,
// yet UpdateHud must run its update block when the map moves. Zoom 1.5 at cell 120, 64 with the
// mouse over, left 10 and bottom 200 gives "x1.5|120, 64|1|10|200".
std::string MiniMapHudSignature(const qx::ui::map::MiniMapHudValues& values) {
  return ZoomText(values.zoom) + "|" + CellText(values.cellX, values.cellY) + "|" + (values.mouseOver ? "1" : "0") +
         "|" + std::to_string(values.viewX) + "|" + std::to_string(values.viewY + values.viewHeight);
}

Data MiniMapTooltipModel(const qx::ui::map::MiniMapHoverValues& hover) {
  Data data;
  // Names reach the document as a value, never as markup.
  data["Name"] = EnsureUtf8(hover.text.c_str());
  data["NameStyle"] = "text-color-white";
  data["LinesShow"] = false;
  // Sent as an empty array beside LinesShow false, so the model carries the list even though this
  // tooltip has only a name.
  data["Lines"].MakeArray();
  data["X"] = TooltipX(hover);
  data["Y"] = TooltipY(hover);
  return data;
}

std::string MiniMapTooltipSignature(const qx::ui::map::MiniMapHoverValues& hover) {
  return hover.text + "|" + std::to_string(TooltipX(hover)) + "|" + std::to_string(TooltipY(hover));
}

void MiniMapDocuments::UpdateHud(const qx::ui::map::MiniMapHudValues& values) {
  if (!calls_.IsPanelEnabled(kMiniMapHudDocument)) return;
  // The model is built only for a frame that hands it over.
  const std::string signature = MiniMapHudSignature(values);
  if (!calls_.IsDocumentVisible(kMiniMapHudDocument)) {
    if (!calls_.OpenDocumentWithModel(kMiniMapHudDocument, kHudModel, MiniMapHudModel(values))) return;
    // A newly opened document has no position from here yet. Clearing the old signature forces the
    // block below to run even when the values equal those last shown.
    hudSignature_.clear();
  }
  if (signature != hudSignature_) {
    calls_.UpdateModel(kHudModel, MiniMapHudModel(values));
    // Right and bottom are released first so that left and top alone place the element and do not
    // stretch or compete with another anchor.
    calls_.SetElementProperty(kMiniMapHudDocument, kHudElement, "right", "auto");
    calls_.SetElementProperty(kMiniMapHudDocument, kHudElement, "bottom", "auto");
    calls_.SetElementProperty(kMiniMapHudDocument, kHudElement, "left", std::to_string(values.viewX) + "px");
    calls_.SetElementProperty(kMiniMapHudDocument, kHudElement, "top",
                              std::to_string(values.viewY + values.viewHeight + 4) + "px");
    hudSignature_ = signature;
  }
  // Stamped on every successful call, changed or not; without the stamp SyncHtmlPanels would hide
  // an overlay whose values merely stayed the same.
  hudShown_ = true;
  hudPass_ = calls_.GetUiReloadCount();
}

bool MiniMapDocuments::UpdateTooltip(const qx::ui::map::MiniMapHoverValues* hover) {
  if (!calls_.IsPanelEnabled(kMiniMapTooltipDocument)) return false;
  // Nothing hovered still returns true, but leaves tooltipPass_ alone, so the next SyncHtmlPanels
  // with a newer count closes the tooltip.
  if (hover == nullptr || hover->text.empty()) return true;
  const std::string signature = MiniMapTooltipSignature(*hover);
  if (calls_.IsDocumentVisible(kMiniMapTooltipDocument)) {
    if (signature != tooltipSignature_) {
      calls_.UpdateModel(kTooltipModel, MiniMapTooltipModel(*hover));
      tooltipSignature_ = signature;
    }
  } else {
    if (!calls_.OpenDocumentWithModel(kMiniMapTooltipDocument, kTooltipModel, MiniMapTooltipModel(*hover))) return false;
    tooltipSignature_ = signature;
  }
  // The class is set on the change only; SyncHtmlPanels clears the flag together with the class,
  // which lets the next hover set it again.
  if (!tooltipOpened_) {
    calls_.SetElementClass(kMiniMapTooltipDocument, kTooltipElement, kOpenedClass, true);
    tooltipOpened_ = true;
  }
  tooltipPass_ = calls_.GetUiReloadCount();
  return true;
}

void MiniMapDocuments::SyncHtmlPanels() {
  const uint32_t pass = calls_.GetUiReloadCount();
  // With a stamp of 7 the tooltip stays while the count is 7 and loses its class once the count is
  // 8 without a new call. Only the class goes; the document stays open, so the next hover can take
  // the update path.
  if (tooltipOpened_ && tooltipPass_ != pass) {
    calls_.SetElementClass(kMiniMapTooltipDocument, kTooltipElement, kOpenedClass, false);
    tooltipOpened_ = false;
  }
  const bool show = hudPass_ == pass;
  // UpdateHud sets the flag and the stamp together, so a difference arises here when the count has
  // moved on, and the host is called once per change, not once per pass.
  if (show != hudShown_) {
    hudShown_ = show;
    calls_.ShowDocument(kMiniMapHudDocument, show);
  }
}

namespace {

// Built on first use and kept until the program ends, so the pointer given to the mini map stays
// valid.
MiniMapDocuments& ClientMiniMapDocuments() {
  static MiniMapDocuments documents(HostPanelCalls());
  return documents;
}


}  // namespace

void UpdateMiniMapPanels() { ClientMiniMapDocuments().SyncHtmlPanels(); }

void RegisterMiniMapDocuments() {
  qx::ui::map::SetMiniMapDocuments(&ClientMiniMapDocuments());
}

}  // namespace qxrml
