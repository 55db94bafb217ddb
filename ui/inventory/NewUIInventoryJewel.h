// The jewel bank window (83): the kinds of jewels the server keeps for the
// player with their counts, at most ten rows in the preferred order. A click
// on a row's button withdraws one, ten (Shift) or a bundle (Ctrl); a right
// click on a row deposits one from the bag; Ctrl and a right click on a
// jewel of the inventory deposits that very item. Every request waits 220 ms
// after the one before. The window draws from its atlas, with the jewels'
// models and tooltips over the controls; plain boxes stand in without it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kJewelBankWindowId = 83;
inline constexpr int kJewelBankFirstItemType = 6144;
inline constexpr int kJewelBankLastItemType = 8191;
inline constexpr size_t kJewelBankRowsShown = 10;
inline constexpr uint32_t kJewelBankClickGapMs = 220;
// The window's size in UI units.
inline constexpr float kJewelBankWidth = 231.12f;
inline constexpr float kJewelBankHeight = 383.04f;

// The item types listed first, in this order.
inline constexpr std::array<int, 10> kJewelBankPreferredOrder = {7181, 7182, 7184, 7190, 7199,
                                                                 7209, 7210, 6159, 7211, 7212};
struct JewelBundle {
  int bundleType;
  int jewelType;
};
// Each jewel's bundle of ten.
inline constexpr std::array<JewelBundle, 10> kJewelBankBundles = {{{6174, 7181},
                                                                   {6175, 7182},
                                                                   {6280, 7184},
                                                                   {6281, 7190},
                                                                   {6282, 7199},
                                                                   {6283, 7209},
                                                                   {6284, 7210},
                                                                   {6285, 6159},
                                                                   {6286, 7211},
                                                                   {6287, 7212}}};

struct JewelBankEntry {
  int jewelIndex = 0;
  int itemType = 0;
  int level = 0;  // -1 is shown as 0
  int64_t count = 0;  // a negative count counts as 0
};

// What a click on a row's button withdraws: none (count 0), or the amount
// and whether it is one bundle.
struct JewelWithdrawal {
  bool allowed = false;
  bool bundle = false;
  uint32_t amount = 0;
};
// Ctrl: one bundle when at least ten are kept; else Shift: ten, or all when
// fewer; else one; nothing from an empty row.
JewelWithdrawal JewelWithdrawalFor(int64_t count, bool ctrl, bool shift);

// The entries in display order: the first of each preferred type, then the
// others in list order, cut to ten (indices into entries).
std::vector<size_t> JewelBankDisplayOrder(const std::vector<JewelBankEntry>& entries);

// The tooltip over a row's button, else over a row; null over neither.
const char* JewelBankTooltip(bool overButton, bool overRow);

class CNewUIInventoryJewel : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIInventoryJewel() = default;
  ~CNewUIInventoryJewel() override;
  CNewUIInventoryJewel(const CNewUIInventoryJewel&) = delete;
  CNewUIInventoryJewel& operator=(const CNewUIInventoryJewel&) = delete;

  // Registers under id 83 at (x, y), hidden; false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  // The opening step: hover and press forgotten; the first opening places
  // the window beside the inventory.
  void OnShow();
  void OpeningProcess() override { OnShow(); }
  bool ClosingProcess() override { return true; }

  // ---- The server's list (head 0x4F sub-code 0x01) ----
  void ClearEntries() { entries_.clear(); }
  // A type outside 6144..8191 is not listed.
  void AddEntry(int jewelIndex, int itemType, int level, int64_t count);
  const std::vector<JewelBankEntry>& Entries() const { return entries_; }
  // The count of the first entry of that index; 0 when none.
  int64_t GetCountByIndex(int jewelIndex) const;

  // The inventory's Ctrl and right click on an item in a slot: true when the
  // bank keeps the item's kind (the inventory's handling ends there); the
  // deposit goes out unless it comes within 220 ms of the last request.
  bool DepositFromInventory(const assets::ITEM* item, int slot);
  // Visible and the topmost window under the cursor.
  bool IsMouseOver() const;

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.25f; }

  int X() const { return x_; }
  int Y() const { return y_; }
  int HoveredRow() const { return hoveredRow_; }
  int HoveredButton() const { return hoveredButton_; }

 private:
  // True (and the click time taken) when 220 ms have passed since the last request.
  bool TakeClickTime();
  float RowTop(size_t row) const;
  void RenderAtlasFrame(float fx, float fy) const;
  void RenderAtlasRow(size_t row, size_t entry, float fx, float fy) const;
  void RenderItemModels(const std::vector<size_t>& order, float fx, float fy) const;

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  int hoveredRow_ = -1;
  int hoveredButton_ = -1;
  int pressedButton_ = -1;
  int pressedRow_ = -1;
  bool closeHovered_ = false;
  bool pressedClose_ = false;  // the left press began over the close cross
  bool placed_ = false;
  bool clickTaken_ = false;
  uint32_t lastClick_ = 0;
  std::vector<JewelBankEntry> entries_;
  std::string loggedRows_ = "-";  // the rows last written to the log
};

// The window of the window system, or null before the main scene's windows exist.
CNewUIInventoryJewel* GetInventoryJewelWindow();
// Registers the window's maker with the window system.
void RegisterInventoryJewelWindow();

}  // namespace qx::ui
