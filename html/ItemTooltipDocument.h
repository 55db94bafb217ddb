// The item tooltip as the HTML document "ItemTooltip" bound to
// "ItemTooltipData": the line store's lines split into the price,
// description, set and socket lists, the name with its colour, the item
// element of the 3D view and the box's place, clamped 4 pixels inside the
// window. An unchanged tooltip (same signature) sends no model; the HTML
// panel pass hides the document one pass after the tooltip was last built.
#pragma once

#include <cstdint>
#include <string>

#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"
#include "ui/HelpWindow.h"
#include "ui/tooltip/ItemTooltipDocument.h"

namespace qxrml {

inline constexpr const char* kItemTooltipDocument = "ItemTooltip";
inline constexpr const char* kItemTooltipModel = "ItemTooltipData";

// Line index of the tooltip line store as RML: "<br/>" for an empty line, a
// line break or one space; a row of two or three centred columns for a
// table line; otherwise the text escaped (never markup) in a span of its
// colour (a leading rarity tag's colour), keeping runs of three spaces.
std::string BuildTooltipLineHtml(int index);
// Lines first..end-1 of the line store, without skipFrom..skipTo-1, into
// the array node; leading and trailing blank lines dropped; each line's RML
// is appended to the signature.
void FillItemTooltipLineList(Data& node, int first, int end, int skipFrom, int skipTo, std::string& signature);
// The "<item .../>" element of the 3D view; empty without an item.
std::string ItemTooltipElement(const qx::assets::ITEM* item);

// The box's top-left corner in window pixels for a box of w x h hanging from
// the virtual point (x, y), kept 4 pixels inside the window.
struct TooltipPlace {
  int left = 0, top = 0;
};
TooltipPlace PlaceItemTooltip(int x, int y, bool anchorAbove, float w, float h, float scaleX, float scaleY,
                              int windowWidth, int windowHeight);

class ItemTooltipDocument final : public qx::ui::IItemTooltipDocument {
 public:
  explicit ItemTooltipDocument(IRmlPanelCalls& calls) : calls_(calls) {}

  bool Update(const qx::ui::ItemTooltipDocumentRequest& request) override;
  // Once per HTML panel pass: hides the tooltip that was not built since
  // the previous pass.
  void CloseStale();

  bool Shown() const { return shown_; }

 private:
  IRmlPanelCalls& calls_;
  std::string signature_, element_;
  bool shown_ = false;
  bool boxShown_ = false;  // the box's "opened" class is on
  uint32_t pass_ = 0;
};

// The client document's stale close, in the HTML panel pass.
void CloseStaleItemTooltipDocument();
// The client's document over the running host, registered for the builder.
void RegisterItemTooltipDocument();

}  // namespace qxrml
