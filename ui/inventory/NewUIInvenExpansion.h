// The inventory extension panel (window 77), directly left of the inventory:
// one framed slot per extension page the server allows, the owned pages'
// grids (the inventory's grids 1 to 4, drawn by the inventory into the
// slots), a buy button on the first page not owned and its purchase box.
#pragma once

#include <array>
#include <cstdint>

#include "ui/StubWindows.h"
#include "ui/inventory/ExpansionCompanions.h"
#include "ui/kit/LeftClickArm.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kInvenExpansionWindowId = 77;
inline constexpr int kInvenExpansionPages = 4;

struct ExpansionSlotPos {
  int x = 0, y = 0;
};

class CNewUIInvenExpansion : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIInvenExpansion() = default;
  ~CNewUIInvenExpansion() override;

  // Registers window 77 hidden; false without a manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  void Release();
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  // The character owns `owned` pages; `price` is what the next one costs
  // (0: none for sale). The inventory's active grids follow.
  void SetExtensionInfo(int owned, uint32_t price);
  bool Owned(int page) const { return page >= 0 && page < kInvenExpansionPages && owned_[static_cast<size_t>(page)]; }
  bool BuyEnabled() const { return buyEnabled_; }
  uint32_t Price() const { return price_; }
  ExpansionSlotPos GetSlotPos(int page) const;
  bool IsMouseInWindow() const;
  // Raises the purchase box with the price line.
  bool OpenBuyBox();
  const CNewUIButton& BuyButton() const { return buyButton_; }
  const CNewUIButton& CloseButton() const { return closeButton_; }

  // Makes room for the panel: it goes directly left of the inventory and
  // the first open companion window (else `id`) one panel further left.
  // False when there is no such window to place.
  bool PlaceCompanionWindow(unsigned id);
  // The first open window of the companion list, else `id`.
  unsigned GetOpenCompanion(unsigned id);
  bool CompanionOpen() const { return companionOpen_; }
  // A window's first or second grid offset; an id without an entry gives
  // what the previous lookup gave.
  GridOffsetPair GetGridOffset(unsigned id, bool second);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.25f; }
  void OpeningProcess() override;
  bool ClosingProcess() override;

 private:
  bool ButtonProcess();
  void RestoreCompanionWindows();
  const CompanionGridOffsets* FindPlacement(unsigned id) const;

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  std::array<bool, kInvenExpansionPages> owned_{};
  std::array<ExpansionSlotPos, kInvenExpansionPages> slots_{};
  CNewUIButton closeButton_;
  CNewUIButton buyButton_;
  LeftClickArm crossArm_;  // the title bar's cross
  bool buyEnabled_ = false;
  bool buyHover_ = false;
  uint32_t price_ = 0;
  bool texturesLoaded_ = false;
  bool companionOpen_ = false;
  std::array<CompanionGridOffsets, kCompanionWindows.size()> placement_{};
  GridOffsetPair lastOffset_{};
};

// The registered panel; null while none exists.
CNewUIInvenExpansion* GetInvenExpansion();

}  // namespace qx::ui
