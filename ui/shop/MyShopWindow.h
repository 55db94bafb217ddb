// The hero's own personal shop (window 14): an 8 × 4 grid beside the
// inventory where items are laid out for sale (cell c is position 214 + c),
// a title entry (a click raises the title box), and buttons that open the shop (or give an open shop a new
// title), close it and close the window. An item dropped on the grid asks
// for its price first; an item moved inside the shop keeps its price. While
// the shop is closed the feature-chosen mode buttons are offered, while it
// is open the offline-shop button.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/StubWindows.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/kit/LeftClickArm.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {
class CNewUIItemMng;
}

namespace qx::ui {

class CNewUIObjManager;
class CNewUI3DRenderMng;
class CUITextInputBox;

inline constexpr unsigned kMyShopWindowId = 14;
inline constexpr int kShopTitleBytes = 36;
inline constexpr int kShopModeButtons = 6;
inline constexpr int kOfflineShopMode = 6;

// The title as the open request carries it: at most 36 bytes of UTF-8, cut
// before a character that would not fit whole, the rest zero.
std::array<uint8_t, kShopTitleBytes> ShopTitleField(const std::string& title);

class CNewUIMyShopInventory : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIMyShopInventory();
  ~CNewUIMyShopInventory() override;
  CNewUIMyShopInventory(const CNewUIMyShopInventory&) = delete;
  CNewUIMyShopInventory& operator=(const CNewUIMyShopInventory&) = delete;

  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng, int x, int y);
  void Release();
  // Moves the window, its buttons and the title entry, not the grid.
  void SetPos(int x, int y);
  int X() const { return m_iPosX; }
  int Y() const { return m_iPosY; }

  bool Render() override;
  bool Update() override { return grid_.Update(); }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 3.2f; }
  void Rescale(double scaleX, double scaleY) override;
  void OpeningProcess() override { RecordWindowStep(kMyShopWindowId, true); }
  bool ClosingProcess() override;

  void SetShopOpen(bool open);
  bool IsShopOpen() const { return m_bShopOpen; }
  // The server's status of the shop it opened (0, or the mode of a shop it opened in one).
  void SetShopStatus(int status) { shopStatus_ = status; }
  int ShopStatus() const { return shopStatus_; }
  bool IsPriceBoxOpen() const { return m_bPriceBoxOpen; }
  void SetPriceBoxOpen(bool open) { m_bPriceBoxOpen = open; }
  void EnableOpenButton();
  void DisableOpenButton();
  bool IsOpenButtonLocked() const { return openLocked_; }
  int PriceSourcePos() const { return m_iPriceSourcePos; }
  int PriceTargetCell() const { return m_iPriceTargetCell; }

  CNewUIInventoryCtrl* GetInventoryCtrl() { return &grid_; }
  assets::ITEM* FindItem(int cell) const { return grid_.FindItemAtIndex(cell); }
  bool AddItem(int cell, const uint8_t* itemBytes);
  void RemoveItem(int cell);
  void RemoveAllItems() { grid_.RemoveAllItems(); }
  int GetPointedPosition() const;
  // The title the title box stored (at most 63 bytes), which the entry shows.
  std::string GetTitle() const;
  void SetTitle(const std::string& title);
  void ClearTitle() { SetTitle(std::string()); }

 private:
  bool ProcessItemInput();
  void RaisePriceBox();
  void CloseShopWindows();
  void LayOut();
  bool ModeButtonOn(int kind) const;
  void ModeButtonRect(int kind, float& x, float& y) const;

  CNewUIObjManager* manager_ = nullptr;
  CNewUIInventoryCtrl grid_;
  // The grid's drop, the title box, the offline button and the mode buttons.
  LeftClickArm dropArm_, titleArm_, offlineArm_;
  std::array<LeftClickArm, kShopModeButtons> modeArms_;
  int m_iPosX = 0, m_iPosY = 0;
  int m_iPriceTargetCell = -1;
  int m_iPriceSourcePos = -1;
  bool m_bShopOpen = false;
  int shopStatus_ = 0;
  bool m_bPriceBoxOpen = false;
  bool openLocked_ = false;
  std::array<CNewUIButton, 3> buttons_{};
  std::unique_ptr<CUITextInputBox> m_pTitleInput;
  std::string title_;
  bool created_ = false;
};

// The window system's window once the main scene's windows exist; null otherwise.
CNewUIMyShopInventory* GetMyShopWindow();

}  // namespace qx::ui
