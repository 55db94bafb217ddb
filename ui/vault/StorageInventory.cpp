/*
 * Runs the vault window: two item grids, the money and lock buttons, page arrows, and item moves
 * to and from the inventory. A click is offered to the grids first, then to item drops and quick
 * moves, then to the buttons; the moves go out as network requests. The grids change when the
 * answers come in through methods such as ProcessItemStored, RemoveAutoMovedItem and InsertItem.
 * Between request and answer the pending fields remember one waiting action, which a locked vault
 * holds back until ProcessLockResult reports an accepted code. Create must succeed before use, and
 * Release undoes it.
 */
#include "ui/vault/StorageInventory.h"

#include <string>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/TextListBox.h"
#include "ui/shop/ShopItemServices.h"
#include "ui/vault/VaultBoxes.h"
#include "ui/vault/VaultNeighbours.h"
#include "ui/vault/VaultRules.h"

namespace qx::ui {

namespace {

// Sound, text and image numbers are keys into the client's own tables. Images 31431 to 31435
// appear again as literals in kVaultTextures, so a number changed here must change there too.
constexpr int kVaultClickSound = 25, kVaultItemSound = 29;
constexpr int kVaultTitleText = 234, kVaultOpenWord = 240, kVaultLockedWord = 241;
constexpr int kVaultDepositTip = 235, kVaultWithdrawTip = 236, kVaultLockTip = 242, kVaultFeeLabel = 266;
constexpr int kVaultExpansionTip = 3338, kVaultNoExpansionRoomText = 3342, kVaultNoMainRoomText = 3343;
constexpr int kVaultLockRefusedText = 440, kVaultCodeRefusedText = 441, kVaultLockOtherText = 401;
constexpr int32_t kVaultDepositImage = 31431, kVaultWithdrawImage = 31432;
constexpr int32_t kVaultOpenLockImage = 31433, kVaultClosedLockImage = 31434, kVaultMoneyPanel = 31435;
constexpr int32_t kVaultPrevImage = 31682, kVaultNextImage = 31683, kVaultExpansionImage = 31381;
// The page arrows stand at the outer ends of the frame's top, just inside its
// side bands, and the title keeps to the room between them: at 35 and 137
// units a bold "(trancado)" title reached over both arrows.
constexpr float kVaultPrevArrowX = 22, kVaultNextArrowX = 151, kVaultArrowWidth = 17, kVaultArrowGap = 2;
constexpr const char* kVaultExpansionFile = "Interface\\newui_expansion_btn.tga";
constexpr uint32_t kVaultWhite = 0xFFFFFFFFu, kVaultGrey = 0xFF646464u;

struct VaultTextureFile {
  int32_t index;
  const char* file;
};
// Pictures loaded by Create and freed by Release, walked in the same order. The page arrows
// (31682, 31683) are not in the table, so this window neither loads nor frees them; the expansion
// picture is handled apart because it depends on a switch.
constexpr VaultTextureFile kVaultTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31361, "Interface\\newui_item_back01.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},   {31431, "Interface\\newui_Bt_money01.tga"},
    {31432, "Interface\\newui_Bt_money02.tga"},    {31433, "Interface\\newui_Bt_lock02.tga"},
    {31434, "Interface\\newui_Bt_lock.tga"},       {31435, "Interface\\newui_item_money3.tga"},
};

// The function-local static keeps the source pointer alive for the whole run and returns it by
// reference, so SetVaultMasterLevelSource can assign through it. While it is null, UsageFee counts
// the master level as 0.
VaultMasterLevelSource& VaultMasterLevel() {
  static VaultMasterLevelSource source = nullptr;
  return source;
}

// Modes 1 and 2 shift the layout: the grids start 50 units below the window's top instead of 36,
// and the buttons stand at 395 instead of 390. Create, SetPos, Rescale and Render all ask here, so
// they agree as long as the mode stays the same.
bool VaultNewLook() {
  const int look = client::GetClientCustomData().Mode16();
  return look == 1 || look == 2;
}

bool VaultExpansionSwitch() { return client::GetClientCustomData().Flag23(); }

// Without a chat log window the line is dropped silently, so callers need no check of their own.
void VaultChatLine(int text, int type) {
  if (CNewUIChatLogWindow* log = GetChatLogWindow()) log->AddText("", text::GetGlobalText(text), type, 0, nullptr);
}

bool VaultWindowOpen(unsigned id) {
  const CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr && system->IsVisible(id);
}

// Does nothing when there is no window system. ProcessButtons allows for that by looking at the
// page's state again after the call.
void VaultHideWindow(unsigned id) {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(id);
}

void VaultShowWindow(unsigned id) {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Show(id);
}

// Whether the server lets the account use the expansion page.
bool VaultExpansionAvailable() { return VaultExpansionSwitch() && VaultExpansionFlag(); }

}  // namespace

void SetVaultMasterLevelSource(VaultMasterLevelSource source) { VaultMasterLevel() = source; }

// Null both when no window system exists and when the window under this id is of another type, so
// callers must test the result.
CNewUIStorageInventory* GetStorageWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIStorageInventory*>(system->GetWindow(kStorageWindowId)) : nullptr;
}

CNewUIStorageInventory::~CNewUIStorageInventory() { Release(); }

// Refuses a second call while created_ is set. That flag is set last and Release does nothing
// without it, so a failure halfway has to clean up by hand, as the second grid's branch does for
// the first.
bool CNewUIStorageInventory::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng,
                                    world::CNewUIItemMng* itemMng, int x, int y) {
  if (manager == nullptr || itemMng == nullptr || created_) return false;
  // The second grid sits in the expansion frame one window width (190) to the left with the same
  // inner margin of 15: x - 190 + 15 = x - 175. Rescale repeats these offsets and must be changed
  // together with them.
  const int gridY = y + (VaultNewLook() ? 50 : 36);
  if (!grids_[0].Create(renderMng, itemMng, this, x + 15, gridY, kVaultColumns, kVaultRows)) return false;
  if (!grids_[1].Create(renderMng, itemMng, this, x - 175, gridY, kVaultColumns, kVaultRows)) {
    grids_[0].Release();
    return false;
  }
  manager_ = manager;
  manager_->AddUIObj(kStorageWindowId, this);
  for (const VaultTextureFile& t : kVaultTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  // The inventory loads the expansion button's picture only with its own
  // extension switch: the vault holds it while its button shows.
  expansionImageHeld_ = VaultExpansionSwitch();
  // The switch's value is remembered in expansionImageHeld_ so that Release frees exactly what was
  // loaded here, even if the switch reads differently by then.
  if (expansionImageHeld_)
    assets::LoadBitmap(kVaultExpansionFile, kVaultExpansionImage, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  isExpansionPageOpen_ = false;
  // The second page starts locked and hidden. The lock is what GetPointedStoragePos, DropCell,
  // AutoMoveToInventory and UpdateMouseEvent test to leave this grid out until OpenExpansionPage
  // is called.
  grids_[1].LockInventory();
  grids_[1].Hide();
  const int32_t images[3] = {kVaultDepositImage, kVaultWithdrawImage, kVaultOpenLockImage};
  const int tips[3] = {kVaultDepositTip, kVaultWithdrawTip, kVaultLockTip};
  for (size_t i = 0; i < actionButtons_.size(); ++i) {
    actionButtons_[i].ChangeButtonImgState(true, images[i], false, false, false, 0, 0, 0, 0);
    actionButtons_[i].SetSize(36, 29);
    actionButtons_[i].SetToolTipText(text::GetGlobalText(tips[i]), true);
  }
  prevPageButton_.ChangeButtonImgState(true, kVaultPrevImage, false, false, false, 0, 0, 0, 0);
  nextPageButton_.ChangeButtonImgState(true, kVaultNextImage, false, false, false, 0, 0, 0, 0);
  prevPageButton_.SetSize(17, 18);
  nextPageButton_.SetSize(17, 18);
  // The button gets its picture and size only with the switch on; the other methods that draw,
  // click or recolour it check the same switch first.
  if (VaultExpansionSwitch()) {
    expansionButton_.ChangeButtonImgState(true, kVaultExpansionImage, false, false, false, 0, 0, 0, 0);
    expansionButton_.SetSize(36, 29);
    expansionButton_.SetToolTipText(text::GetGlobalText(kVaultExpansionTip), true);
  }
  SetPos(x, y);
  // Starts from an unlocked vault with nothing waiting. A pendingTargetPos_ of -1 means no target,
  // because 0 and above count as real positions in SendPendingMoveAfterCode.
  isLocked_ = isCodeAccepted_ = false;
  hasPendingAutoMove_ = hasPendingWithdrawal_ = false;
  pendingWithdrawal_ = 0;
  pendingMouseX_ = pendingMouseY_ = 0;
  pendingTargetPos_ = -1;
  currentPage_ = 0;
  pageCount_ = 1;
  Show(false);
  created_ = true;
  return true;
}

// Clearing created_ first makes a repeated call harmless, which the destructor relies on after an
// explicit Release. The window leaves its manager last, and manager_ is then cleared.
void CNewUIStorageInventory::Release() {
  if (!created_) return;
  created_ = false;
  grids_[0].Release();
  grids_[1].Release();
  for (const VaultTextureFile& t : kVaultTextures) assets::DeleteBitmap(t.index);
  if (expansionImageHeld_) assets::DeleteBitmap(kVaultExpansionImage);
  expansionImageHeld_ = false;
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

// Stores the window's corner and places the buttons only. The grids are placed separately, by
// Create at the start and by Rescale later.
void CNewUIStorageInventory::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  prevPageButton_.SetPos(fx + kVaultPrevArrowX, fy + 8);
  nextPageButton_.SetPos(fx + kVaultNextArrowX, fy + 8);
  const bool expansion = VaultExpansionSwitch();
  if (VaultNewLook()) {
    // With the expansion button, four buttons share the row at steps of 38 (26, 64, 102, 140);
    // without it, three spread out at steps of 50 (26, 76, 126).
    const float xs[3] = {expansion ? 26.0f : 26.0f, expansion ? 64.0f : 76.0f, expansion ? 102.0f : 126.0f};
    for (size_t i = 0; i < actionButtons_.size(); ++i) actionButtons_[i].SetPos(fx + xs[i], fy + 395);
    if (expansion) expansionButton_.SetPos(fx + 140, fy + 395);
  } else {
    // The other look keeps steps of 37 in both cases (13, 50, 87), and the expansion button simply
    // takes the next place at 124.
    const float xs[3] = {13.0f, 50.0f, 87.0f};
    for (size_t i = 0; i < actionButtons_.size(); ++i) actionButtons_[i].SetPos(fx + xs[i], fy + 390);
    if (expansion) expansionButton_.SetPos(fx + 124, fy + 390);
  }
}

// Works out the new corner from the stored one, so each call builds on the result of the last.
// SetPos moves the buttons, and the grids follow with the same offsets that Create uses.
void CNewUIStorageInventory::Rescale(double scaleX, double scaleY) {
  const int x = text::AnchorToScreen(static_cast<int>(scaleX), x_, 1);
  const int y = text::AnchorToScreen(static_cast<int>(scaleY), y_, 4);
  SetPos(x, y);
  const int gridY = y + (VaultNewLook() ? 50 : 36);
  grids_[0].SetPos(x + 15, gridY);
  grids_[1].SetPos(x - 175, gridY);
}

// Also changes the fee and the title colour, since both read isLocked_ when drawn. It leaves
// isCodeAccepted_ alone: the caller decides whether a locked vault may still be used.
void CNewUIStorageInventory::SetLockState(bool locked) {
  isLocked_ = locked;
  // Button 2 is the lock button, as in Create's image and tooltip arrays. The old image states are
  // cleared before the new picture is set.
  CNewUIButton& button = actionButtons_[2];
  button.ClearImgStates();
  button.ChangeButtonImgState(true, locked ? kVaultClosedLockImage : kVaultOpenLockImage, false, false, false, 0, 0,
                              0, 0);
}

// Computed anew at each drawing, so a change of level or lock shows at once. Before character data
// exists, the level counts as 0.
int CNewUIStorageInventory::UsageFee() const {
  const int level = assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0;
  const int master = VaultMasterLevel() != nullptr ? VaultMasterLevel()() : 0;
  return ComputeVaultFee(level, master, isLocked_);
}

// ---- Opening and closing ----------------------------------------------------------------

bool CNewUIStorageInventory::ClosingProcess() {
  RecordWindowStep(kStorageWindowId, false);
  // While an item move still waits for its answer the close is refused: the grids keep their items
  // and no close request is sent. The step above has been recorded by then, even for a refused
  // close.
  if (network::g_bItemMoveWait != 0) return false;
  // The item on the cursor goes back before the grids are emptied, because it may belong to one of
  // them.
  if (GetPickedItem() != nullptr) ui::ReturnPickedItem();
  grids_[0].RemoveAllItems();
  grids_[1].RemoveAllItems();
  network::SendRequestStorageClose();
  return true;
}

// ---- The vault answers ------------------------------------------------------------------

void CNewUIStorageInventory::SetPageInfo(int current, int count) {
  // Pages count from 0, and count includes page 0. With count 5 the pages run from 0 to 4, and the
  // title shows page 2 as "2 / 4".
  currentPage_ = current;
  pageCount_ = count;
  // Where the lock button and the page arrows lie in window pixels, for a person reading the log.
  const auto centre = [](const CNewUIButton& b, bool vertical) {
    // The middle of the button in interface units, then scaled to pixels and cut to a whole
    // number. With the window at x = 0, the left arrow's middle is 22 + 17 / 2 = 30.5, logged as
    // 30 at scale 1 and as 61 at scale 2.
    const float at = vertical ? b.GetY() + b.GetHeight() / 2 : b.GetX() + b.GetWidth() / 2;
    return static_cast<int>(at * (vertical ? client::UiScaleY : client::UiScaleX));
  };
  ClientLogWrite("[VAULT] page %d of %d; lock button at %d,%d; page arrows at %d,%d and %d,%d\r\n", current, count,
                 centre(actionButtons_[2], false), centre(actionButtons_[2], true), centre(prevPageButton_, false),
                 centre(prevPageButton_, true), centre(nextPageButton_, false), centre(nextPageButton_, true));
  ClientLogWrite("[VAULT] buttons %dx%d: deposit at %d,%d; withdraw at %d,%d; expansion at %d,%d\r\n",
                 static_cast<int>(actionButtons_[0].GetWidth() * client::UiScaleX),
                 static_cast<int>(actionButtons_[0].GetHeight() * client::UiScaleY), centre(actionButtons_[0], false),
                 centre(actionButtons_[0], true), centre(actionButtons_[1], false), centre(actionButtons_[1], true),
                 centre(expansionButton_, false), centre(expansionButton_, true));
}

void CNewUIStorageInventory::ClearItems() {
  grids_[0].RemoveAllItems();
  grids_[1].RemoveAllItems();
}

// Splits a storage position into grid and cell, so position 125 is cell 5 of the second grid.
// Returns false for missing bytes, a position outside both grids, or a cell the grid will not
// fill; nothing is logged then.
bool CNewUIStorageInventory::InsertItem(int position, const uint8_t* itemBytes) {
  int grid = 0, cell = 0;
  if (itemBytes == nullptr || !SplitStoragePosition(position, grid, cell)) return false;
  CNewUIInventoryCtrl& page = grids_[static_cast<size_t>(grid)];
  if (!page.AddItem(cell, itemBytes)) return false;
  // Where the item's first cell lies in window pixels, for a person reading the log.
  const float x = static_cast<float>(page.X() + (cell % kVaultColumns) * CNewUIInventoryCtrl::kCellSize + 10);
  const float y = static_cast<float>(page.Y() + (cell / kVaultColumns) * CNewUIInventoryCtrl::kCellSize + 10);
  ClientLogWrite("[VAULT] item at position %d on screen at %d,%d\r\n", position, static_cast<int>(x * client::UiScaleX),
                 static_cast<int>(y * client::UiScaleY));
  // Position 0 also logs where the inventory's first cell lies, which gives the log one reference
  // point in each window.
  CNewUIMyInventory* inventory = position == 0 ? GetMyInventory() : nullptr;
  if (const CNewUIInventoryCtrl* main = inventory != nullptr ? inventory->GetInventoryCtrl(0) : nullptr)
    ClientLogWrite("[VAULT] inventory cell 0 on screen at %d,%d\r\n",
                   static_cast<int>(static_cast<float>(main->X() + 10) * client::UiScaleX),
                   static_cast<int>(static_cast<float>(main->Y() + 10) * client::UiScaleY));
  return true;
}

// Does nothing while the window is hidden. The withdrawal amount may stay behind, since it is read
// only when hasPendingWithdrawal_ is set.
void CNewUIStorageInventory::CancelPendingActions() {
  if (!IsVisible()) return;
  hasPendingWithdrawal_ = false;
  pendingTargetPos_ = -1;
  SetPendingAutoMove(false);
}

// Remembers the mouse point instead of the item. The answer comes later, when the mouse may have
// moved, and the item is then looked up again at this point.
void CNewUIStorageInventory::SetPendingAutoMove(bool flag) {
  hasPendingAutoMove_ = flag;
  pendingMouseX_ = flag ? static_cast<int>(listinput::MouseX()) : 0;
  pendingMouseY_ = flag ? static_cast<int>(listinput::MouseY()) : 0;
}

// Ends a quick move out of the vault by removing the item found at the remembered point. The
// pending flag is cleared even if nothing lies there; otherwise it would block every later quick
// move.
void CNewUIStorageInventory::RemoveAutoMovedItem() {
  if (!IsVisible() || !hasPendingAutoMove_) return;
  const float mx = static_cast<float>(pendingMouseX_), my = static_cast<float>(pendingMouseY_);
  for (CNewUIInventoryCtrl& grid : grids_)
    if (assets::ITEM* item = grid.FindItemAtPoint(mx, my)) {
      grid.RemoveItem(item);
      // One quick move concerns one item, so the search stops at the first hit, and the removed
      // item is not touched again.
      break;
    }
  SetPendingAutoMove(false);
}

// Removes the item from where it came from, then adds it to the vault from the answer's bytes. A
// quick move still has its item lying in an inventory grid, while a dragged one is on the cursor,
// so exactly one of the two is cleaned up. Positions from kVaultPositionEnd on are ignored
// altogether.
void CNewUIStorageInventory::ProcessItemStored(int position, const uint8_t* itemBytes) {
  if (position >= kVaultPositionEnd) return;
  if (hasPendingAutoMove_) {
    if (CNewUIMyInventory* inventory = GetMyInventory()) {
      const float mx = static_cast<float>(pendingMouseX_), my = static_cast<float>(pendingMouseY_);
      for (int n = 0; n < inventory->GetNumberOfInventoryCtrls(); ++n) {
        CNewUIInventoryCtrl* grid = inventory->GetInventoryCtrl(n);
        assets::ITEM* item = grid != nullptr ? grid->FindItemAtPoint(mx, my) : nullptr;
        if (item == nullptr) continue;
        grid->RemoveItem(item);
        break;
      }
    }
    // Cleared whether or not the inventory or the item was found, so that the next quick move can
    // start.
    SetPendingAutoMove(false);
  } else if (GetPickedItem() != nullptr) {
    ui::DeletePickedItem();
  }
  InsertItem(position, itemBytes);
}

// Codes 0 and 1 set the lock and forget an accepted code. Code 12 leaves the vault shown as locked
// but lets items out from then on. Code 10 puts back a dragged item and drops the waiting action,
// whereas 11 only shows its message and leaves the waiting action in place.
void CNewUIStorageInventory::ProcessLockResult(int code) {
  ClientLogWrite("[VAULT] lock result %d\r\n", code);
  switch (code) {
    case 0:
      SetLockState(false);
      isCodeAccepted_ = false;
      break;
    case 1:
      SetLockState(true);
      isCodeAccepted_ = false;
      break;
    case 10:
      CreateCommonMessageBox(text::GetGlobalText(kVaultLockRefusedText), kVaultWhite);
      if (GetPickedItem() != nullptr) ui::ReturnPickedItem();
      CancelPendingActions();
      break;
    case 11: CreateCommonMessageBox(text::GetGlobalText(kVaultCodeRefusedText), kVaultWhite); break;
    case 12:
      // Must run before the two lines below: once isCodeAccepted_ is true this test fails and the
      // waiting move would never go out. The test also keeps a second code 12 from sending
      // anything again.
      if (isLocked_ && !isCodeAccepted_) SendPendingMoveAfterCode();
      SetLockState(true);
      isCodeAccepted_ = true;
      break;
    case 13: CreateCommonMessageBox(text::GetGlobalText(kVaultLockOtherText), kVaultWhite); break;
    default: break;
  }
}

// Code 12 with nothing waiting sends nothing.
void CNewUIStorageInventory::SendPendingMoveAfterCode() {
  // Money goes before items, so a stale withdrawal flag would win over a waiting item.
  // OpenCodeKeypad clears the flag for that reason.
  if (hasPendingWithdrawal_) {
    network::SendRequestStorageMoney(1, pendingWithdrawal_);
  } else if (pendingTargetPos_ >= 0) {
    // Only the target was stored while waiting; item and source are found again here. If the item
    // is gone they stay null and -1, and no request is sent.
    const assets::ITEM* item = nullptr;
    int source = -1;
    if (hasPendingAutoMove_) {
      const float mx = static_cast<float>(pendingMouseX_), my = static_cast<float>(pendingMouseY_);
      for (int g = 0; g < 2 && item == nullptr; ++g)
        if ((item = grids_[static_cast<size_t>(g)].FindItemAtPoint(mx, my)) != nullptr)
          source = ToStoragePos(item->X + kVaultColumns * item->Y, g);
    } else if (CNewUIPickedItem* picked = GetPickedItem()) {
      // A dragged item may also come from the inventory. The index is then -1 and the request is
      // skipped.
      const int g = FindInventoryCtrlIndex(picked->GetOwnerInventory());
      if (g >= 0) {
        item = picked->GetItem();
        source = ToStoragePos(picked->GetSourceLinearPos(), g);
      }
    }
    if (item != nullptr && source >= 0)
      network::SendRequestItemMove(2, network::SwapPositionBytes(source), item, 0,
                                   network::SwapPositionBytes(pendingTargetPos_));
  }
  // The quick-move flag stays set on purpose: RemoveAutoMovedItem still needs it and the mouse
  // point when the item's answer arrives.
  hasPendingWithdrawal_ = false;
  pendingWithdrawal_ = 0;
  pendingTargetPos_ = -1;
}

// ---- Moves --------------------------------------------------------------------------------

int CNewUIStorageInventory::FindInventoryCtrlIndex(const CNewUIInventoryCtrl* grid) const {
  // Compares addresses, so -1 covers both null and any grid of another window. Callers use this to
  // tell a move within the vault from one that starts outside it.
  for (int g = 0; g < 2; ++g)
    if (grid != nullptr && grid == &grids_[static_cast<size_t>(g)]) return g;
  return -1;
}

CNewUIInventoryCtrl* CNewUIStorageInventory::GetInventoryCtrl(int index) {
  return index == 0 || index == 1 ? &grids_[static_cast<size_t>(index)] : nullptr;
}

// Returns a position over both pages, so cell 5 of the second grid gives 125, or -1 when the mouse
// is over no cell. The second grid is left out while locked because it is not on screen then.
int CNewUIStorageInventory::GetPointedStoragePos() const {
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  for (int g = 0; g < 2; ++g) {
    const CNewUIInventoryCtrl& grid = grids_[static_cast<size_t>(g)];
    if (g == 1 && grid.IsLocked()) continue;
    const int cell = grid.GetCellAtPoint(mx, my);
    if (cell >= 0) return ToStoragePos(cell, g);
  }
  return -1;
}

// Tries the main page first and returns a storage position, not a grid cell. The result is -1,
// with a chat line, when neither grid has room for the item's width and height.
int CNewUIStorageInventory::FindEmptySlot(const assets::ITEM& item) {
  const int width = CNewUIInventoryCtrl::CellWidthOf(item), height = CNewUIInventoryCtrl::CellHeightOf(item);
  const int main = grids_[0].FindEmptySlotBySize(width, height);
  if (main >= 0) return main;
  if (!VaultExpansionAvailable()) VaultChatLine(kVaultNoMainRoomText, TYPE_SYSTEM_MESSAGE);
  const int expansion = grids_[1].FindEmptySlotBySize(width, height);
  // Cells count from 0 in each grid, so the first page's size is added: a free cell 7 here becomes
  // position 127.
  if (expansion >= 0) return expansion + kVaultPageCells;
  VaultChatLine(kVaultNoExpansionRoomText, TYPE_SYSTEM_MESSAGE);
  return -1;
}

// Drops and quick moves into the vault both pass through here, so the restricted-item check stands
// in one place. A refusal undoes what the caller began: the dragged item goes back and the
// quick-move flag is cleared. In the request, 0 stands for the inventory side and 2 for the vault
// side.
void CNewUIStorageInventory::RequestStoreItem(const assets::ITEM& item, int inventoryPos, int storagePos) {
  if (ShopItemServices().IsStorageRestrictedItem(item)) {
    RaiseVaultRefusedItemBox();
    VaultChatLine(kVaultRefusedItemText, TYPE_ERROR_MESSAGE);
    if (GetPickedItem() != nullptr) ui::ReturnPickedItem();
    SetPendingAutoMove(false);
    return;
  }
  network::SendRequestItemMove(0, network::SwapPositionBytes(inventoryPos), &item, 2,
                               network::SwapPositionBytes(storagePos));
}

// Used when an item is waiting for the code. Dropping any older withdrawal makes sure that code 12
// sends the item and not the money.
void CNewUIStorageInventory::OpenCodeKeypad() {
  hasPendingWithdrawal_ = false;
  RaiseVaultCodeKeypad();
}

// With the vault unlocked or the code accepted, the request goes out at once. Otherwise only the
// target is kept and the keypad opens; SendPendingMoveAfterCode finds the item and its source
// again.
void CNewUIStorageInventory::RequestTakeItem(const assets::ITEM& item, int storagePos, int inventoryPos) {
  if (!isLocked_ || isCodeAccepted_) {
    network::SendRequestItemMove(2, network::SwapPositionBytes(storagePos), &item, 0,
                                 network::SwapPositionBytes(inventoryPos));
    return;
  }
  pendingTargetPos_ = inventoryPos;
  // A dragged item is hidden while the keypad is up. It stays the picked item, because the later
  // request reads its source from there.
  if (!hasPendingAutoMove_)
    if (CNewUIPickedItem* picked = GetPickedItem()) picked->HidePickedItem();
  OpenCodeKeypad();
}

// Quick move from the vault to the inventory. Refused while an item is on the cursor or another
// quick move waits, since there is room to remember only one mouse point.
bool CNewUIStorageInventory::AutoMoveToInventory() {
  if (GetPickedItem() != nullptr || hasPendingAutoMove_) return false;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  assets::ITEM* item = nullptr;
  int g = 0;
  for (; g < 2 && item == nullptr; ++g)
    if (g == 0 || !grids_[1].IsLocked()) item = grids_[static_cast<size_t>(g)].FindItemAtPoint(mx, my);
  if (item == nullptr) return false;
  // The loop adds one to g after the pass that found the item, so this takes it back: a hit in the
  // first grid leaves g at 1, which becomes 0 again.
  --g;
  CNewUIMyInventory* inventory = GetMyInventory();
  if (inventory == nullptr) return false;
  const int place = inventory->FindEmptySlot(CNewUIInventoryCtrl::CellWidthOf(*item),
                                             CNewUIInventoryCtrl::CellHeightOf(*item));
  if (place < 0) return false;
  // Set before the request or the keypad, since the answer and the accepted code both find the
  // item through this flag and point.
  SetPendingAutoMove(true);
  const int source = ToStoragePos(item->X + kVaultColumns * item->Y, g);
  if (!isLocked_ || isCodeAccepted_) {
    network::SendRequestItemMove(2, network::SwapPositionBytes(source), item, 0,
                                 network::SwapPositionBytes(place + kWirePositionOffset));
  } else {
    // Stored with the wire offset already added, because SendPendingMoveAfterCode sends the value
    // as it is.
    pendingTargetPos_ = place + kWirePositionOffset;
    OpenCodeKeypad();
  }
  audio::PlaySoundEffect(kVaultItemSound);
  return true;
}

// Quick move from the inventory to the vault. True means the click is used up, even when nothing
// moves because the type is excluded or the vault is full; false means there was no item to act on
// or the vault could not take the click.
bool CNewUIStorageInventory::AutoMoveFromInventory() {
  if (!IsVisible() || GetPickedItem() != nullptr || hasPendingAutoMove_) return false;
  CNewUIMyInventory* inventory = GetMyInventory();
  if (inventory == nullptr) return false;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  const assets::ITEM* item = nullptr;
  int position = -1;
  for (int n = 0; n < inventory->GetNumberOfInventoryCtrls() && item == nullptr; ++n) {
    if (!inventory->IsGridActive(n)) continue;
    CNewUIInventoryCtrl* grid = inventory->GetInventoryCtrl(n);
    if (grid == nullptr || (item = grid->FindItemAtPoint(mx, my)) == nullptr) continue;
    // The item's row and column become a cell in its own grid, then a position over all inventory
    // grids, then the number used in packets. With 8 columns, an item at column 3 of row 2 is cell
    // 19.
    position = ToInventoryPos(item->Y * grid->GetNumberOfColumn() + item->X, n) + kWirePositionOffset;
  }
  if (item == nullptr) return false;
  if (item->Type == kVaultNeverQuickMovedType) return true;
  const int target = FindEmptySlot(*item);
  if (target < 0) return true;
  // Must come before RequestStoreItem, which clears the flag when it refuses the item. In the
  // other order a refused item would leave the flag set and block later quick moves.
  SetPendingAutoMove(true);
  RequestStoreItem(*item, position, target);
  audio::PlaySoundEffect(kVaultItemSound);
  return true;
}

// Handles dropping a dragged vault item on the inventory. False when the item does not come from
// the vault or lies over no usable grid.
bool CNewUIStorageInventory::TakePickedItemToInventory() {
  CNewUIPickedItem* picked = GetPickedItem();
  CNewUIMyInventory* inventory = GetMyInventory();
  if (!IsVisible() || picked == nullptr || inventory == nullptr) return false;
  const int g = FindInventoryCtrlIndex(picked->GetOwnerInventory());
  if (g < 0) return false;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  const assets::ITEM& item = *picked->GetItem();
  for (int n = 0; n < inventory->GetNumberOfInventoryCtrls(); ++n) {
    CNewUIInventoryCtrl* grid = inventory->GetInventoryCtrl(n);
    if (grid == nullptr || !inventory->IsGridActive(n) || (n > 0 && grid->IsLocked())) continue;
    const int cell = picked->GetTargetLinearPos(*grid, mx, my);
    if (cell < 0) continue;
    const int columns = grid->GetNumberOfColumn();
    // The first usable grid under the item decides. If the item does not fit there, no request is
    // sent, but the click still counts as handled and the item stays on the cursor.
    if (grid->CanPlaceAt(cell % columns, cell / columns, item))
      RequestTakeItem(item, ToStoragePos(picked->GetSourceLinearPos(), g),
                      ToInventoryPos(cell, n) + kWirePositionOffset);
    return true;
  }
  return false;
}

// Returns a cell within one grid and leaves that grid's index in dropGridIndex_, so a caller must
// read both. A blocked cell gives -1 although the index has been set, so the index means something
// only with a result of 0 or more.
int CNewUIStorageInventory::DropCell(float mx, float my, const assets::ITEM& item) {
  CNewUIPickedItem* picked = GetPickedItem();
  if (picked == nullptr) return -1;
  for (int g = 0; g < 2; ++g) {
    CNewUIInventoryCtrl& grid = grids_[static_cast<size_t>(g)];
    if (g == 1 && grid.IsLocked()) continue;
    const int cell = picked->GetTargetLinearPos(grid, mx, my);
    if (cell < 0) continue;
    dropGridIndex_ = g;
    if (!grid.CanPlaceAt(cell % kVaultColumns, cell / kVaultColumns, item)) return -1;
    return cell;
  }
  return -1;
}

// With an empty cursor, only a right click does something here. With a dragged item, a left press
// sends one of three kinds of move, chosen by the item's owner: a vault grid, no grid, or another
// grid.
bool CNewUIStorageInventory::ProcessInventoryCtrl() {
  if (!MouseInside()) return false;
  CNewUIPickedItem* picked = GetPickedItem();
  if (picked == nullptr) {
    if (IsKeyPress(static_cast<int>(client::platform::VK_RBUTTON))) return AutoMoveToInventory();
    return false;
  }
  if (!IsKeyPress(kKeyLeftButton)) return false;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  const assets::ITEM& item = *picked->GetItem();
  const int cell = DropCell(mx, my, item);
  if (cell < 0) return false;
  const int target = ToStoragePos(cell, dropGridIndex_);
  const int from = FindInventoryCtrlIndex(picked->GetOwnerInventory());
  if (from >= 0) {
    const int source = ToStoragePos(picked->GetSourceLinearPos(), from);
    // An item dropped on its own cell is put back locally, without a request.
    if (source == target) {
      ui::ReturnPickedItem();
      return true;
    }
    network::SendRequestItemMove(2, network::SwapPositionBytes(source), &item, 2, network::SwapPositionBytes(target));
    return true;
  }
  // An item without an owner grid carries its source in its own fields: X is sent as the position,
  // without the wire offset, and only when Y is 1. Otherwise the click is used up and nothing is
  // sent.
  if (picked->GetOwnerInventory() == nullptr) {
    if (item.Y == 1) RequestStoreItem(item, item.X, target);
    return true;
  }
  if (CNewUIMyInventory* inventory = GetMyInventory()) {
    // The owner grid alone does not give the position. The inventory's record supplies the source
    // cell and grid, and other origins send nothing.
    const network::PickedItemInfo info = inventory->PickedItem();
    if (info.origin == network::PickedItemOrigin::kInventoryGrid)
      RequestStoreItem(item, ToInventoryPos(info.sourceCell, info.sourceGrid) + kWirePositionOffset, target);
  }
  return true;
}

void CNewUIStorageInventory::PressPreviousPage() {
  // Stops at page 0. currentPage_ is not changed here: it moves when SetPageInfo is called, so the
  // title keeps showing the old page until then.
  if (pageCount_ < 2 || currentPage_ < 1) return;
  SendVaultPageCommand(currentPage_ - 1);
}

// The title counts pages up to count − 1, so the arrow stops there.
void CNewUIStorageInventory::PressNextPage() {
  if (pageCount_ < 2 || currentPage_ >= pageCount_ - 1) return;
  SendVaultPageCommand(currentPage_ + 1);
}

// The flag and the grid's lock are changed together because different code reads them: MouseInside
// and the button test the flag, while mouse handling in the grid tests the lock.
void CNewUIStorageInventory::OpenExpansionPage() {
  isExpansionPageOpen_ = true;
  grids_[1].UnlockInventory();
  grids_[1].Show();
  ClientLogWrite("[VAULT] expansion page open\r\n");
}

// Undoes OpenExpansionPage without removing any items, so they are still there when the page opens
// again.
void CNewUIStorageInventory::CloseExpansionPage() {
  isExpansionPageOpen_ = false;
  grids_[1].LockInventory();
  grids_[1].Hide();
  ClientLogWrite("[VAULT] expansion page closed\r\n");
}

void CNewUIStorageInventory::EnableExpansionButton() {
  if (!VaultExpansionSwitch()) return;
  expansionButton_.Lock(false);
  expansionButton_.SetNameColor(kVaultWhite);
  expansionButton_.SetStateColor(0, kVaultWhite);
}

// Locks the button as well as greying it. EnableExpansionButton reverses both steps, so the two
// methods must stay a matching pair.
void CNewUIStorageInventory::DisableExpansionButton() {
  if (!VaultExpansionSwitch()) return;
  expansionButton_.Lock(true);
  expansionButton_.SetNameColor(kVaultGrey);
  expansionButton_.SetStateColor(0, kVaultGrey);
}

// Render draws only the first grid. The second one is drawn through this call, so the caller can
// put its own frame underneath first.
void CNewUIStorageInventory::RenderExpansionGrid() { grids_[1].Render(true); }

// Returns at the first control that reacts, so one event triggers at most one action.
bool CNewUIStorageInventory::ProcessButtons() {
  if (actionButtons_[0].UpdateMouseEvent()) {
    audio::PlaySoundEffect(kVaultClickSound);
    RaiseVaultDepositBox();
    return true;
  }
  if (actionButtons_[1].UpdateMouseEvent()) {
    audio::PlaySoundEffect(kVaultClickSound);
    RaiseVaultWithdrawalBox();
    return true;
  }
  if (actionButtons_[2].UpdateMouseEvent()) {
    audio::PlaySoundEffect(kVaultClickSound);
    // The same button does two jobs: a locked vault gets the unlock box, an unlocked one the
    // keypad for a new code.
    if (isLocked_) RaiseVaultUnlockBox();
    else RaiseVaultNewCodeKeypad();
    return true;
  }
  if (VaultExpansionSwitch() && expansionButton_.UpdateMouseEvent()) {
    audio::PlaySoundEffect(kVaultClickSound);
    // Window 78 opens and shuts the page as it shows and hides; the page
    // follows here too when no window system took the call.
    if (isExpansionPageOpen_) {
      VaultHideWindow(kStorageExpansionWindowId);
      if (isExpansionPageOpen_) CloseExpansionPage();
    } else {
      VaultShowWindow(kStorageExpansionWindowId);
      if (!isExpansionPageOpen_) OpenExpansionPage();
    }
    return true;
  }
  // The cross is part of the frame picture and not a button, so its 13 by 12 area is tested by
  // hand, at 169, 7 from the window's corner.
  if (crossArm_.Update(CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12))) {
    VaultHideWindow(kStorageWindowId);
    return true;
  }
  // The same condition under which the arrows are drawn, so hidden arrows cannot be clicked.
  if (pageCount_ >= 2) {
    if (prevPageButton_.UpdateMouseEvent()) {
      PressPreviousPage();
      return true;
    }
    if (nextPageButton_.UpdateMouseEvent()) {
      PressNextPage();
      return true;
    }
  }
  return false;
}

// The expansion frame, one window width to the left, counts as inside only while its page is open
// and its window is visible.
bool CNewUIStorageInventory::MouseInside() const {
  if (CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kStorageWidth, kStorageHeight)) return true;
  return isExpansionPageOpen_ && VaultWindowOpen(kStorageExpansionWindowId) &&
         CheckMouseIn(static_cast<float>(x_ - kStorageWidth), static_cast<float>(y_), kStorageWidth, kStorageHeight);
}

// False means the event is used up. Grids and item moves come before the buttons, so a drop is
// settled before any button sees the press.
bool CNewUIStorageInventory::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  if (!grids_[0].UpdateMouseEvent()) return false;
  if (!grids_[1].IsLocked() && !grids_[1].UpdateMouseEvent()) return false;
  if (ProcessInventoryCtrl()) return false;
  if (ProcessButtons()) return false;
  if (!MouseInside()) return true;
  // A right press that moved nothing is wiped from the key table, so code that reads the table
  // later does not act on it as well.
  if (IsKeyPress(static_cast<int>(client::platform::VK_RBUTTON))) {
    GetKeyStateTable()[client::platform::VK_RBUTTON] = kKeyNone;
    return false;
  }
  // A pressed or held left button over the window is used up; plain hovering passes on.
  return !IsKeyPress(kKeyLeftButton) && !IsKeyRepeat(kKeyLeftButton);
}

// Escape only hides the window here. The clean-up and the close request belong to ClosingProcess.
bool CNewUIStorageInventory::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    VaultHideWindow(kStorageWindowId);
    audio::PlaySoundEffect(kVaultClickSound);
    return false;
  }
  return true;
}

// The second grid is not updated when the first returns false.
bool CNewUIStorageInventory::Update() { return grids_[0].Update() && grids_[1].Update(); }

namespace {

void MirrorButton(VaultMirror& mirror, const CNewUIButton& button) {
  ButtonRenderInfo info;
  // Buttons that report no picture, or a negative texture, are left out of the mirror.
  if (!button.GetRenderInfo(info) || info.texture < 0) return;
  mirror.images.push_back({info.texture, info.x, info.y, info.width, info.height, info.su, info.sv, info.sw, info.sh,
                           info.color});
}

}  // namespace

// Collects the whole frame as plain data for the HTML layout, with no drawing of its own. The
// title, money and fee follow the same rules as in Render, so a change to one belongs in the
// other.
VaultMirror CNewUIStorageInventory::BuildVaultMirror() const {
  VaultMirror mirror;
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  mirror.x = x;
  mirror.y = y;
  const auto image = [&](int texture, float ix, float iy, float w, float h) {
    mirror.images.push_back({texture, ix, iy, w, h, 0, 0, w, h, 0xFFFFFFFFu});
  };
  // The frame pieces fit together exactly: top 64, sides 320 and bottom 45 add up to the height of
  // 429, and the right side starts at 169 to end at 190.
  image(31330, x, y, 190, 429);
  image(31361, x, y, 190, 64);
  image(31363, x, y + 64, 21, 320);
  image(31364, x + 169, y + 64, 21, 320);
  image(31365, x, y + 384, 190, 45);
  image(kVaultMoneyPanel, x + 10, y + 342, 170, 46);
  if (VaultExpansionSwitch()) MirrorButton(mirror, expansionButton_);
  for (const CNewUIButton& button : actionButtons_) MirrorButton(mirror, button);
  if (pageCount_ > 1) {
    MirrorButton(mirror, prevPageButton_);
    MirrorButton(mirror, nextPageButton_);
  }
  std::string title = text::GetGlobalText(kVaultTitleText);
  // Page 0 shows the lock word. Other pages show their number out of the last one, so page 2 with
  // 5 pages reads "(2 / 4)"; there the lock shows only in the title's colour.
  if (currentPage_ <= 0)
    title += " (" + text::GetGlobalText(isLocked_ ? kVaultLockedWord : kVaultOpenWord) + ")";
  else
    title += " (" + std::to_string(currentPage_) + " / " + std::to_string(pageCount_ - 1) + ")";
  const uint64_t money = assets::CharacterAttr != nullptr ? assets::CharacterAttr->storage_gold : 0;
  const uint32_t moneyColor = ShopItemServices().GetPriceColor(static_cast<int64_t>(money));
  const auto [titleLeft, titleWidth] = TitleBox();
  mirror.texts.push_back({title, x + titleLeft, y + static_cast<float>(GetPanelContentOffsetX()), titleWidth, 21,
                          isLocked_ ? 0xFF2020F0u : 0xFFD8D8D8u, 1});
  mirror.texts.push_back({FormatGroupedNumber(static_cast<int64_t>(money)), x + 73, y + 344.5f, 103, 18, moneyColor, 0});
  mirror.texts.push_back({text::GetGlobalText(kVaultFeeLabel), x + 25, y + 366, 52, 16, 0xFF4040F0u, 0});
  mirror.texts.push_back({FormatGroupedNumber(UsageFee()), x + 112.5f, y + 366, 63.5f, 16, 0xFF96DCFFu, 0});
  return mirror;
}

// Gives the title's left edge and width. With arrows, left is 22 + 17 + 2 = 41 and width is 151 -
// 2 - 41 = 108, so the title ends at 149, two units before the right arrow. A single page has no
// arrows and uses the full width.
std::pair<float, float> CNewUIStorageInventory::TitleBox() const {
  if (pageCount_ <= 1) return {0.0f, static_cast<float>(kStorageWidth)};
  const float left = kVaultPrevArrowX + kVaultArrowWidth + kVaultArrowGap;
  return {left, kVaultNextArrowX - kVaultArrowGap - left};
}

// The one place that decides which buttons both paths of Render visit. BuildVaultMirror repeats
// its order and conditions, so they must be kept alike.
void CNewUIStorageInventory::ForEachShownButton(const std::function<void(CNewUIButton&)>& visit) {
  if (VaultExpansionSwitch()) visit(expansionButton_);
  for (CNewUIButton& button : actionButtons_) visit(button);
  if (pageCount_ > 1) {
    visit(prevPageButton_);
    visit(nextPageButton_);
  }
}

bool CNewUIStorageInventory::Render() {
  // The wide layout's HTML mirror draws the frame; the grids stay the window's.
  if (client::GetClientCustomData().Mode16() == 6 && VaultDocument().UpdateVaultDocument(BuildVaultMirror())) {
    KitDraw().EnableAlphaTestWhite();
    grids_[0].Render(true);
    // The mirror drew the buttons' faces; their tooltips stay the window's.
    ForEachShownButton([](CNewUIButton& button) {
      button.ReportFace();
      button.RenderToolTip();
    });
    KitDraw().DisableAlphaBlend();
    return true;
  }
  KitDraw().EnableAlphaTestWhite();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderWindowBackground(x, y, 0, 0.0f);
  const bool newLook = VaultNewLook();
  // The last two values are 113/128 and 18/32, the part of the texture that is shown.
  if (newLook) RenderImageScaled(31065, x + 50, y + 353, 113, 18, 0, 0, 0.8828125f, 0.5625f);
  else RenderImage(kVaultMoneyPanel, x + 10, y + 342, 170, 46);

  std::string title = text::GetGlobalText(kVaultTitleText);
  if (currentPage_ <= 0)
    title += " (" + text::GetGlobalText(isLocked_ ? kVaultLockedWord : kVaultOpenWord) + ")";
  else
    title += " (" + std::to_string(currentPage_) + " / " + std::to_string(pageCount_ - 1) + ")";
  const auto [titleLeft, titleWidth] = TitleBox();
  RenderTextWithColors(title.c_str(), x_ + static_cast<int>(titleLeft), y_ + GetPanelContentOffsetX(),
                       static_cast<int>(titleWidth), 21, isLocked_ ? 0xFF2020F0u : 0xFFD8D8D8u, 0, 3);
  // Money shows as 0 before character data exists. Its colour comes from the shop's price rules
  // and is used in both looks.
  const uint64_t money = assets::CharacterAttr != nullptr ? assets::CharacterAttr->storage_gold : 0;
  IShopItemServices& prices = ShopItemServices();
  const std::string moneyText = FormatGroupedNumber(static_cast<int64_t>(money));
  const std::string feeText = FormatGroupedNumber(UsageFee());
  const std::string feeLabel = text::GetGlobalText(kVaultFeeLabel);
  if (newLook) {
    RenderTextWithColors(moneyText.c_str(), x_ + 60, y_ + 353, 0, 18, prices.GetPriceColor(static_cast<int64_t>(money)),
                         0, 1);
    RenderTextWithColors("Zen", x_ + 30, y_ + 358, 0, 0, 0xFF96DCFFu, 0xFF282828u, 1);
    RenderTextWithColors(feeLabel.c_str(), x_ + 50, y_ + 374, 0, 0, 0xFF0000FFu, 0, 1);
    RenderTextWithColors(feeText.c_str(), x_ + 120, y_ + 374, 0, 0, 0xFF96DCFFu, 0, 1);
  } else {
    RenderTextWithColors(moneyText.c_str(), x_ + 168, y_ + 350, 0, 0, prices.GetPriceColor(static_cast<int64_t>(money)),
                         0, 7);
    RenderTextWithColors(feeLabel.c_str(), x_ + 25, y_ + 371, 0, 0, 0xFF4040F0u, 0, 1);
    RenderTextWithColors(feeText.c_str(), x_ + 168, y_ + 371, 0, 0, 0xFF96DCFFu, 0, 7);
  }
  KitDraw().EnableAlphaTestWhite();
  // Grid and buttons are drawn after the background and texts, so they lie on top.
  grids_[0].Render(true);
  ForEachShownButton([](CNewUIButton& button) { button.Render(); });
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui
