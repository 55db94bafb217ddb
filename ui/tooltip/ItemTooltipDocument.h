// The item tooltip's HTML document as the builder sees it: the lines of the
// tooltip line store with the places of their sections, handed over after
// every build. The HTML floor registers the real document; until it does
// (and whenever its panel is off or it fails to open) the builder draws the
// text tooltip.
#pragma once

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

struct ItemTooltipDocumentRequest {
  // The point the tooltip hangs from, in virtual-screen units.
  int x = 0, y = 0;
  bool anchorAbove = false;
  // Lines of the store, the name line, a skipped range (-1 none) and the
  // starts of the set and socket sections.
  int count = 0, nameLine = -1;
  int skipFrom = -1, skipTo = -1;
  int setStart = 0, socketStart = 0;
  // The item of the 3D view, or null.
  const assets::ITEM* item = nullptr;
};

class IItemTooltipDocument {
 public:
  virtual ~IItemTooltipDocument() = default;
  // True when the document shows the tooltip this frame; false sends the
  // builder to the text tooltip (UpdateItemTooltipDocument).
  virtual bool Update(const ItemTooltipDocumentRequest& /*request*/) { return false; }
};

// The registered document, or the null one.
IItemTooltipDocument& ItemTooltipDocument();
// Registers a document (not owned); null restores the null one.
void SetItemTooltipDocument(IItemTooltipDocument* document);

}  // namespace qx::ui
