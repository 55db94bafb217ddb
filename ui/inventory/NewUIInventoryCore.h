// The inventory core (window 90): a classic 190-wide window beside the
// inventory that frames the inventory's grid 17, shown while the window is
// open and hidden when it closes. It holds no items and sends nothing; moving
// items into and out of the grid is the inventory's work.
#pragma once

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kInventoryCoreWindowId = 90;
inline constexpr int kInventoryCoreWidth = 190;
inline constexpr int kInventoryCoreHeight = 429;
inline constexpr int kInventoryCoreGrid = 17;
inline constexpr int kInventoryCoreTitleText = 1840;

class CNewUIInventoryCore : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIInventoryCore() = default;
  ~CNewUIInventoryCore() override;
  CNewUIInventoryCore(const CNewUIInventoryCore&) = delete;
  CNewUIInventoryCore& operator=(const CNewUIInventoryCore&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);
  void OpeningProcess() override;
  bool ClosingProcess() override;

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return 4.15f; }
  void Rescale(double previousWidth, double previousHeight) override;

  int X() const { return x_; }
  int Y() const { return y_; }
  const CNewUIButton& CloseButton() const { return close_; }

 private:
  void PlaceGrid();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  CNewUIButton close_;
};

// Registers the window's maker with the window system.
void RegisterInventoryCoreWindow();

}  // namespace qx::ui
