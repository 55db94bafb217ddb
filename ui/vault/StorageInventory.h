// The vault (window 8): the account's item store the hero opens at a vault
// keeper, beside the inventory. Two 8 × 15 grids (the main page here, the
// expansion page drawn by window 78 to its left), the vault's money with the
// usage fee, the deposit, withdrawal and lock buttons, and the page arrows
// when the server announces more than one page. Every item move becomes an
// item-move request; the grids change only on the server's answers. While
// the vault is locked, taking an item or money out waits for the code.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "ui/vault/VaultDocument.h"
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

inline constexpr unsigned kStorageWindowId = 8;
inline constexpr unsigned kStorageExpansionWindowId = 78;
inline constexpr int kStorageWidth = 190, kStorageHeight = 429;
// The one item type that never moves into the vault by right click.
inline constexpr int kVaultNeverQuickMovedType = 13 * 512 + 20;

// The master level the fee counts; the roof wires the hero's.
using VaultMasterLevelSource = int (*)();
void SetVaultMasterLevelSource(VaultMasterLevelSource source);

class CNewUIStorageInventory : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIStorageInventory() = default;
  ~CNewUIStorageInventory() override;
  CNewUIStorageInventory(const CNewUIStorageInventory&) = delete;
  CNewUIStorageInventory& operator=(const CNewUIStorageInventory&) = delete;

  // Registers window 8 hidden with both grids; false without a manager or an item manager.
  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng, int x, int y);
  void Release();
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  // ---- Window ----
  bool Render() override;
  // The frame's pictures and texts for the HTML mirror of the wide layout.
  VaultMirror BuildVaultMirror() const;
  // The title's box (left from the window's x, width): the whole top, or the
  // room between the page arrows while they show.
  std::pair<float, float> TitleBox() const;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 2.2f; }
  void Rescale(double scaleX, double scaleY) override;
  void OpeningProcess() override { RecordWindowStep(kStorageWindowId, true); }
  // False while an item move waits for its answer; otherwise the cursor item
  // goes back, both grids empty and the close request goes out.
  bool ClosingProcess() override;

  // ---- The vault answers ----
  void SetPageInfo(int current, int count);
  void ClearItems();
  // False for a position outside 0..239.
  bool InsertItem(int position, const uint8_t* itemBytes);
  void ProcessLockResult(int code);
  void CancelPendingActions();
  void RemoveAutoMovedItem();
  void ProcessItemStored(int position, const uint8_t* itemBytes);

  // ---- Moves ----
  // The inventory's right press while the vault is open: the pointed item goes to the vault's first room.
  bool AutoMoveFromInventory();
  // A right press on a vault item: it goes to the inventory's first room.
  bool AutoMoveToInventory();
  void RequestStoreItem(const assets::ITEM& item, int inventoryPos, int storagePos);
  void RequestTakeItem(const assets::ITEM& item, int storagePos, int inventoryPos);
  // A vault item on the cursor let go over the inventory's grids; true when the release was the vault's.
  bool TakePickedItemToInventory();
  // The first room for the item: the main page, then the expansion page (+120); -1 none.
  int FindEmptySlot(const assets::ITEM& item);
  int FindInventoryCtrlIndex(const CNewUIInventoryCtrl* grid) const;
  static int ToStoragePos(int cell, int grid) { return grid == 1 ? cell + 120 : cell; }
  CNewUIInventoryCtrl* GetInventoryCtrl(int index);
  int GetPointedStoragePos() const;

  // ---- Money and lock ----
  void SetPendingWithdrawal(uint64_t amount) {
    hasPendingWithdrawal_ = true;
    pendingWithdrawal_ = amount;
  }
  void SetPendingAutoMove(bool flag);
  void SetLockState(bool locked);
  bool IsLocked() const { return isLocked_; }
  bool IsCodeAccepted() const { return isCodeAccepted_; }
  bool HasPendingWithdrawal() const { return hasPendingWithdrawal_; }
  uint64_t PendingWithdrawal() const { return pendingWithdrawal_; }
  int PendingTargetPos() const { return pendingTargetPos_; }
  bool HasPendingAutoMove() const { return hasPendingAutoMove_; }
  int CurrentPage() const { return currentPage_; }
  int PageCount() const { return pageCount_; }
  // The fee shown under the money for the hero's level now.
  int UsageFee() const;

  // ---- The expansion page ----
  void RenderExpansionGrid();
  void OpenExpansionPage();
  void CloseExpansionPage();
  bool IsExpansionPageOpen() const { return isExpansionPageOpen_; }
  void EnableExpansionButton();
  void DisableExpansionButton();

  // The page arrows and the buttons (tests drive them).
  void PressPreviousPage();
  void PressNextPage();

 private:
  // The buttons the window shows now: the expansion button, the three actions, the page arrows.
  void ForEachShownButton(const std::function<void(CNewUIButton&)>& visit);
  bool ProcessInventoryCtrl();
  bool ProcessButtons();
  int DropCell(float mx, float my, const assets::ITEM& item);
  void SendPendingMoveAfterCode();
  void OpenCodeKeypad();
  bool MouseInside() const;

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  std::array<CNewUIButton, 3> actionButtons_{};
  CNewUIButton prevPageButton_, nextPageButton_;
  std::array<CNewUIInventoryCtrl, 2> grids_{};
  CNewUIButton expansionButton_;
  LeftClickArm crossArm_;  // the title bar's cross
  bool isLocked_ = false;
  bool isCodeAccepted_ = false;
  bool hasPendingAutoMove_ = false;
  int pendingMouseX_ = 0, pendingMouseY_ = 0;
  int currentPage_ = 0;
  int pageCount_ = 1;
  bool hasPendingWithdrawal_ = false;
  uint64_t pendingWithdrawal_ = 0;
  int pendingTargetPos_ = -1;
  bool isExpansionPageOpen_ = false;
  int dropGridIndex_ = 0;
  bool created_ = false;
  bool expansionImageHeld_ = false;  // the expansion button's picture loaded by the vault
};

// The window system's vault once the main scene's windows exist; null otherwise.
CNewUIStorageInventory* GetStorageWindow();

}  // namespace qx::ui
