// The inventory's HTML documents as the inventory sees them: the window's
// frame as a flat list of placed images and texts ("InvWin") and the cell
// backgrounds of one item grid ("InvGrid0" to "InvGrid7"). The HTML floor
// registers the real pair; until it does (and whenever a panel is off or its
// document fails to open) the windows draw the classic way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::ui {

// An image of the window in window pixels, colour 0xAABBGGRR.
struct InventoryDocumentImage {
  std::string source;
  int left = 0, top = 0, right = 0, bottom = 0;
  uint32_t color = 0xFFFFFFFFu;
  // Extra change-signature text (the page arrows' look), after the image's own.
  std::string tag;
};

// A text of the window in window pixels; the document reads a and b (the
// title is sent with both on, the zen with only b).
struct InventoryDocumentText {
  std::string text;
  int left = 0, top = 0, right = 0, bottom = 0;
  uint32_t color = 0xFFFFFFFFu;
  bool a = false, b = false;
};

// One frame of the window in window pixels.
struct InventoryWindowValues {
  std::vector<InventoryDocumentImage> images;
  std::vector<InventoryDocumentText> texts;
  int left = 0, top = 0, right = 0, bottom = 0;
  int fontSize = 12;
};

// One grid: its place in virtual units, the drawing origin and the scale in
// window pixels per unit, and one mark per cell (row by row).
struct InventoryGridValues {
  int slot = 0;
  int x = 0, y = 0, columns = 0, rows = 0;
  float originX = 0, originY = 0;
  float scaleX = 1, scaleY = 1;
  std::vector<bool> marks;
};

class IInventoryDocuments {
 public:
  virtual ~IInventoryDocuments() = default;
  // True when the document drew the window's frame this frame.
  virtual bool UpdateWindow(const InventoryWindowValues& /*values*/) { return false; }
  // True when the document drew the grid's cell backgrounds this frame.
  virtual bool UpdateGrid(const InventoryGridValues& /*values*/) { return false; }
};

// The registered pair, or the null one.
IInventoryDocuments& InventoryDocuments();
// Registers a pair (not owned); null restores the null one.
void SetInventoryDocuments(IInventoryDocuments* documents);

}  // namespace qx::ui
