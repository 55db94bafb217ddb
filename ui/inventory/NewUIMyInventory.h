// The hero's inventory and equipment window (window 13): the main grid and
// the extension grids, the equipment slots and their cosmetic page, the
// zen, and the drags between cells and slots that become item-move
// requests. It is also the registered inventory windows of the item
// answers; what it does not own (the own shop, the other item windows)
// goes on to the windows registered before it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "net/requests/InventoryWindows.h"
#include "ui/StubWindows.h"
#include "ui/inventory/EquipRules.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/kit/LeftClickArm.h"
#include "ui/kit/LeftClickZoneArm.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"
#include "ui/shop/TradeInventoryParts.h"

namespace qx::world {
class CNewUIItemMng;
}

namespace qx::ui {

class CNewUIObjManager;
class CNewUI3DRenderMng;

inline constexpr unsigned kInventoryWindowId = 13;
inline constexpr int kInventoryWindowWidth = 190;
inline constexpr int kInventoryWindowHeight = 429;

struct EquipmentSlotRecord {
  int slot = -1;  // -1 until laid out
  int x = 0, y = 0, width = 0, height = 0;
  int image = 0;
  int enabled = 0;
};

class CNewUIMyInventory : public CNewUIObj,
                          public INewUIWindowSteps,
                          public INewUI3DRenderObj,
                          public network::IInventoryWindows {
 public:
  CNewUIMyInventory();
  ~CNewUIMyInventory() override;

  // Registers window 13 hidden with its grids and slots; false without a
  // manager or an item manager, or when a grid cannot be made.
  bool Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng, int x, int y);
  void Release();
  void SetPos(int x, int y);
  // Stores the anchor (with the screen width it was laid out for) and places the window there.
  void SetAnchorPos(int x, int y);
  // The screen changed size: the anchor keeps its distance from the right edge.
  void Rescale(double scaleX, double scaleY) override;
  int X() const { return x_; }
  int Y() const { return y_; }

  // ---- Window ----
  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.2f; }
  void OpeningProcess() override;
  bool ClosingProcess() override;
  void Render3D() override;
  bool IsVisible3D() override { return IsVisible(); }

  // ---- Grids ----
  void SetExtensionCount(int count);
  int GetNumberOfInventoryCtrls() const { return activeGrids_; }
  // Shows or hides, and places, one of the grid objects by its number;
  // nothing for a number the window has no grid of.
  void SetGridVisible(int grid, bool visible);
  void SetGridPosition(int grid, int x, int y);
  CNewUIInventoryCtrl* GetInventoryCtrl(int index);
  bool IsGridActive(int index) const;
  assets::ITEM* FindItemAt(int position);
  int FindEmptySlot(int width, int height);
  int GetPointedItemIndex();
  int GetPosX() const { return x_; }
  int GetPosY() const { return y_; }

  // ---- Searches and counts over the active grids ----
  // The first item of the type (and level, -1 any) met from the end of the
  // grids (each grid column by column from the right, bottom up); its
  // inventory position, -1 none.
  int FindItemPosFromEnd(int type, int level) const;
  // The largest mana potion first.
  int FindManaPotionPos() const;
  // The first item of the type (and level) in each grid's list order.
  int FindItemPos(int type, int level) const;
  // The grid's index among the active grids, -1 when it is none of them.
  int GetInventoryCtrlIndex(const CNewUIInventoryCtrl* grid) const;
  // One of the five grid objects, active or not.
  bool IsOwnGrid(const CNewUIInventoryCtrl* grid) const;
  // Like FindItemPosFromEnd, matching the item kind of the type's attributes.
  int FindItemPosByKindFromEnd(int kind, int level) const;
  int CountCellsOfType(int type) const;
  // Each matching item adds its stack count (its durability byte, 1 when 0).
  int CountItems(int type, int level) const;
  bool HasItemOfType(int type, bool includeCursor) const;
  assets::ITEM* FindItemByKey(uint32_t key) const;
  // The item under the point; *grid: the grid that holds it (else the last asked).
  assets::ITEM* GetItemAtPoint(float x, float y, int* grid) const;
  // The wire position of the item under the mouse: the bag item's position +
  // 22, else the hovered equipment slot (0..21) when it holds an item; -1 none.
  int WirePositionUnderMouse() const;
  int GetNumberOfItems() const;
  assets::ITEM* GetItemByIndex(int index) const;
  // The cell of the first grid that takes the item at the mouse (remembered
  // as the target grid); -1 none.
  int GetDropTargetPos(const assets::ITEM* cursorItem);
  int DropTargetGrid() const { return dropTargetGrid_; }
  // One grid, or all active grids for index 5.
  void LockInventory(int index);
  void UnlockInventory(int index);

  // ---- Equipment ----
  const EquipmentSlotRecord& Slot(int slot) const { return slots_[static_cast<size_t>(slot)]; }
  const std::vector<int>& EnabledSlots() const { return enabledSlots_; }
  int HoveredSlot() const { return hoveredSlot_; }
  int EquipmentPage() const { return page_; }
  void SetEquipmentPage(int page);
  bool CanEquip(int slot, const assets::ITEM* item) const;
  void RefreshHeroPart(int slot, const assets::ITEM& item);

  // ---- The inventory windows of the item answers ----
  network::PickedItemInfo PickedItem() override;
  void DeletePickedItem() override;
  void ReturnPickedItem() override;
  assets::ITEM* FindItem(int inventoryIndex) override { return FindItemAt(inventoryIndex); }
  void InsertItem(int inventoryIndex, const uint8_t* itemBytes) override;
  void DeleteItem(int inventoryIndex) override;
  void EquipItem(int position, const uint8_t* itemBytes, int flag) override;
  void UnequipItem(int position) override;
  void UnequipAllItems() override;
  void ClearInventoryGrids() override;
  int InventoryIndexOf(const assets::ITEM* item) override;
  void ShopInsertItem(int cell, const uint8_t* itemBytes) override {
    Previous().ShopInsertItem(cell, itemBytes);
    TradeInventoryParts().ShopInsertItem(cell, itemBytes);
  }
  void ShopDeleteItem(int cell) override {
    Previous().ShopDeleteItem(cell);
    TradeInventoryParts().ShopDeleteItem(cell);
  }
  void ShopClearItems() override {
    Previous().ShopClearItems();
    TradeInventoryParts().ShopClearItems();
  }
  // The own shop's parts.
  int ShopPendingSourceCell() override { return TradeInventoryParts().ShopPendingSourceCell(); }
  int OpenPersonalShopWindow() override { return TradeInventoryParts().OpenPersonalShopWindow(); }
  bool MovePersonalShopPrice(int window, int from, int to) override {
    return TradeInventoryParts().MovePersonalShopPrice(window, from, to);
  }
  void ReportItemUseRefused() override { Previous().ReportItemUseRefused(); }
  // The trade window's parts.
  bool TradeVisible() override { return TradeInventoryParts().TradeVisible(); }
  bool TradeHasPendingMove() override { return TradeInventoryParts().TradeHasPendingMove(); }
  void TradeCommitPendingMove() override { TradeInventoryParts().TradeCommitPendingMove(); }
  void TradeCancelPendingMove() override { TradeInventoryParts().TradeCancelPendingMove(); }
  void TradeOnMoveResult(int target, const uint8_t* itemBytes) override {
    TradeInventoryParts().TradeOnMoveResult(target, itemBytes);
  }
  // The vault's parts.
  void StorageCommitPendingMove() override { TradeInventoryParts().StorageCommitPendingMove(); }
  void StorageCancelPendingMove() override { TradeInventoryParts().StorageCancelPendingMove(); }
  void StorageOnMoveResult(int target, const uint8_t* itemBytes) override {
    TradeInventoryParts().StorageOnMoveResult(target, itemBytes);
  }
  // The mix box takes an answered move or the mix result.
  void MixInsertItem(int cell, const uint8_t* itemBytes) override;
  void MixExpansionCommitPendingMove() override;
  void MixExpansionCancelPendingMove() override;
  void MixExpansionPlaceItem(int target, const uint8_t* itemBytes) override;
  void LuckyItemResult(int success, int cell, const uint8_t* itemBytes) override;
  void CommitInventoryMove() override { ConfirmPendingMove(); }
  void CancelInventoryMove() override { CancelPendingMove(); }
  bool IsSplittingStack() override;
  void SetSplitAnswered() override { pendingSplit_.active = false; }
  // A split was asked for: the new pile of `amount` units of the type goes on
  // the cursor when the server places it (within 4 s).
  void ExpectSplitPile(int type, int amount, int wirePosition);

  // ---- Item actions ----
  bool IsRepairMode() const { return repairMode_; }
  void SetRepairMode(bool on);
  void ToggleRepairMode() { SetRepairMode(!repairMode_); }
  void SetRepairAllowed(bool allowed) { repairAllowed_ = allowed; }
  uint32_t GetPendingKey() const { return pendingKey_; }
  // The item the pending key names, wherever it lies now; null (-1) when gone.
  assets::ITEM* FindPendingItem();
  int FindPendingItemPos();
  bool HasPendingQuickMove() const { return pendingMove_.active; }
  // The answer to a quick move: accepted removes the source item, refused forgets it.
  void ConfirmPendingMove();
  void CancelPendingMove();
  bool QuickMoveItem();
  // The quick move between the inventory and a box window at (x, y): out of
  // the box with the mouse over the window, else into it.
  bool QuickMoveWithBox(CNewUIInventoryCtrl* grid, int storage, int x, int y,
                        const std::function<bool(const assets::ITEM&)>& accepts);
  bool QuickMoveFromGrid(CNewUIInventoryCtrl* grid, int storage);
  // `accepts` (when set) must take the item for it to go into that grid.
  bool QuickMoveToGrid(CNewUIInventoryCtrl* grid, int storage,
                       const std::function<bool(const assets::ITEM&)>& accepts = nullptr);
  // The cursor item onto the ground under the mouse.
  void DropItemToGround();
  // The first room for the item over the active grids (without grid 0 when
  // asked); -1 with the no-room line in the chat log.
  int FindEmptySlotForItem(const assets::ITEM& item, bool skipMainGrid);
  // The same search without the no-room line.
  bool HasRoomFor(const assets::ITEM& item) const;
  bool CanOpenSideWindow() const;
  // ---- Buttons ----
  // The own-shop button's look and the shop state (1 open).
  void SetPersonalShopOpen();
  void SetPersonalShopClosed();
  int PersonalShopState() const { return personalShopState_; }
  // The button row: 0 close, 1 repair, 2 personal shop, 3 jewel bank, 4 extension pages.
  const CNewUIButton& Button(int index) const { return buttons_[static_cast<size_t>(index)]; }
  bool ExtensionsShown() const { return extensionsShown_ != 0; }
  void ShowExtensionGrids();
  void HideExtensionGrids();
  // Puts each active extension grid onto its slot of the extension panel, locked and hidden.
  void LayoutExtensionGrids();
  // Draws the active extension grids without their frame (the panel's drawing asks for it).
  void RenderExtensionGrids();

  // The jewel stays on the cursor after an application.
  bool KeepsJewelOnCursor() const { return jewelKeep_; }
  // The mouse rests on the set label of the equipment page: the hero's active
  // set options show beside it.
  bool SetListShown() const;

 private:
  network::IInventoryWindows& Previous();
  void LayOutSlots();
  // The set label, lit while a set bonus is active, and its list while the mouse rests on it.
  void TakeOverItems(network::IInventoryWindows& from);
  assets::ITEM* SlotRecord(int slot, int page) const;
  // The grid clicks with an item on the cursor; true when handled.
  bool InventoryProcess();
  bool EquipmentWindowProcess();
  // The source's wire position of the cursor item; -1 when it comes from elsewhere.
  int PickedWirePosition() const;
  // Whether the cursor item was taken from the mix window's or the lucky-item
  // window's box, with that box's storage code and the item's cell in it.
  static bool PickedFromItemBox(int& storage, int& cell);
  // The right click, the repair click and the drop of the cursor item on the grids; true when handled.
  bool RightClick();
  // A left press outside the window with an item on the cursor; a right
  // press while a jewel stays on the cursor puts it back.
  bool GroundDropProcess();
  bool JewelKeepProcess();
  bool RepairClick();
  bool DropOnGrids();
  bool DropOntoItem(const assets::ITEM& picked, int source, const assets::ITEM& target, int targetPosition);
  bool UseItemAt(assets::ITEM& item, int position);
  // The inspect timer: the first call arms it, later ones pass once 3000 ms
  // have gone by since the last pass (which restarts it).
  bool InspectIntervalPassed();
  // The item under the mouse over the active grids, with its inventory position.
  assets::ITEM* PointedGridItem(int& position);
  // The close button, the page arrows and the button row; true when handled.
  bool BtnProcess();
  // After an insert: the expected split-off pile goes onto the cursor.
  void PickUpSplitStack(int wirePosition, int position);
  template <typename Match>
  int ReverseSearchAllGrids(Match match) const;
  // The extension panel stands directly left of the window while the extension switch is on.
  void PlaceExtensionWindow();
  // Ctrl with Q, W, E, R or T over the window puts the item under the mouse on that hot key.
  bool ItemHotKeyProcess();
  void SetButtonInfo();
  void PlaceButtons();
  void RenderButtons();
  // slotBackgrounds false: the HTML document drew them.
  void RenderEquipmentSlots(bool slotBackgrounds = true);
  // With HUD look 6 and the "InvWin" panel on: the frame, arrows, slot
  // backgrounds, zen bar, buttons, title and zen as the HTML document; true
  // when it drew them this frame.
  bool UpdateInventoryDocument();
  void RenderDurabilityBars();
  // Queues the tooltip of the item in the hovered slot while nothing hangs on the cursor.
  void QueueSlotTooltip();

  CNewUIObjManager* manager_ = nullptr;
  CNewUI3DRenderMng* renderMng_ = nullptr;
  world::CNewUIItemMng* itemMng_ = nullptr;
  network::IInventoryWindows* previous_ = nullptr;
  std::array<std::unique_ptr<CNewUIInventoryCtrl>, kInventoryGridCount> grids_{};
  int activeGrids_ = 1;
  int dropTargetGrid_ = -1;
  int x_ = 0, y_ = 0;
  std::array<EquipmentSlotRecord, kEquipmentSlotCount> slots_{};
  std::vector<int> enabledSlots_;
  int hoveredSlot_ = -1;
  int page_ = 0;
  bool created_ = false;

  struct PendingMove {
    bool active = false;
    float mouseX = 0, mouseY = 0;
    CNewUIInventoryCtrl* grid = nullptr;  // null: one of the inventory grids
  };
  struct PendingSplit {
    bool active = false;
    int type = -1, amount = 0, wirePosition = -1;
    uint32_t deadline = 0;
  };
  PendingMove pendingMove_;
  PendingSplit pendingSplit_;
  // The split-off pile the cursor waits for: the PendingSplitPickup that
  // ExpectSplitPile stores as SetPendingSplitPickup does, beside the split
  // answer's own wait.
  PendingSplit splitPickUp_;
  uint32_t pendingKey_ = 0;
  bool inspectArmed_ = false;
  uint32_t inspectTick_ = 0;
  bool repairMode_ = false;
  bool repairAllowed_ = false;
  bool shopAllowed_ = false;
  bool jewelKeep_ = false;
  std::array<CNewUIButton, 5> buttons_{};
  // The title bar's cross, the equipment page arrows, the equipment slot the
  // press began over and the drop on the grids: each clicks on the release
  // of a press that began over it.
  LeftClickArm crossArm_, dropArm_;
  LeftClickZoneArm slotArm_;
  std::array<LeftClickArm, 2> arrowArms_{};
  int anchorX_ = 0, anchorY_ = 0;
  int anchorScreenWidth_ = 0;
  int personalShopState_ = 0;
  int extensionsShown_ = 0;
  bool texturesLoaded_ = false;
};

// The window once the main scene's windows exist; null before.
CNewUIMyInventory* GetMyInventory();
// The inventory windows that hold the hero's items until the window exists
// (the boot registers them): while they are the registered ones, the window
// takes their items over and replaces them, and puts them back when it goes.
void SetInventoryWindowsBeforeWindow(network::IInventoryWindows* windows);

}  // namespace qx::ui
