// The inventory's HTML documents over the host: "InvWin" bound to
// "InvWinData" (the window's frame as placed images and texts) and
// "InvGrid0" to "InvGrid7" bound to "InvGrid<n>Data" (the cells of one item
// grid). A model is handed over only when its change signature differs from
// the last one; a document that fails to open sends its window (or its grid
// slot) back to the classic drawing for the rest of the run.
#pragma once

#include <array>
#include <string>

#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"
#include "ui/inventory/InventoryDocuments.h"

namespace qxrml {

inline constexpr const char* kInventoryWindowDocument = "InvWin";
inline constexpr const char* kInventoryWindowModel = "InvWinData";
inline constexpr int kInventoryGridSlots = 8;

// "#rrggbbaa" of a 0xAABBGGRR colour.
std::string DocumentColor(uint32_t color);
// The "InvWinData" model and its change signature.
Data InventoryWindowModel(const qx::ui::InventoryWindowValues& values);
std::string InventoryWindowSignature(const qx::ui::InventoryWindowValues& values);

// One grid in window pixels: the column and row edges, the border and line
// widths; valid is false when the grid cannot be shown as a document.
struct InventoryGridLayout {
  bool valid = false;
  std::vector<int> columnEdges, rowEdges;
  int border = 0, line = 0;
};
InventoryGridLayout LayOutInventoryGrid(const qx::ui::InventoryGridValues& values);
Data InventoryGridModel(const qx::ui::InventoryGridValues& values, const InventoryGridLayout& layout);
std::string InventoryGridSignature(const qx::ui::InventoryGridValues& values, const InventoryGridLayout& layout);

class InventoryDocuments final : public qx::ui::IInventoryDocuments {
 public:
  explicit InventoryDocuments(IRmlPanelCalls& calls) : calls_(calls) {}

  bool UpdateWindow(const qx::ui::InventoryWindowValues& values) override;
  bool UpdateGrid(const qx::ui::InventoryGridValues& values) override;

  bool WindowDisabled() const { return windowDisabled_; }
  bool GridDisabled(int slot) const { return slot >= 0 && slot < kInventoryGridSlots && grids_[slot].disabled; }

 private:
  struct GridSlot {
    bool disabled = false, opened = false;
    std::string signature;
  };

  IRmlPanelCalls& calls_;
  bool windowCreated_ = false, windowDisabled_ = false;
  std::string windowSignature_;
  std::array<GridSlot, kInventoryGridSlots> grids_{};
};

// The client's pair over the running host, registered for the inventory.
void RegisterInventoryDocuments();

}  // namespace qxrml
