/*
 * Shows a merchant's goods and turns clicks, drops and keys into buy, sell, repair and page
 * requests. SetItemList empties the grid and AddItem then fills it one ware at a time;
 * UpdateMouseEvent turns a release over the grid into a purchase or, with an item on the cursor,
 * into a sale through SellFlow and SellPickedItem. The input methods return false when the input
 * is used up here and true to let it pass on. The sell and page flags hold back a second drop sale
 * or page request until a new list, closing, or the sale's setter clears them.
 */
#include "ui/shop/NpcShopWindow.h"

#include <string>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/ClientCustomData.h"
#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/TextListBox.h"
#include "ui/shop/ShopConfirmBoxes.h"
#include "ui/shop/ShopItemServices.h"
#include "world/items/GambleSystem.h"
#include "world/items/ItemPrices.h"

namespace qx::ui {

namespace {

constexpr int kShopWidth = 190, kShopHeight = 429;
constexpr int kShopGridOffsetX = 15, kShopGridOffsetY = 50;
constexpr int kShopCaptionText = 230, kShopHeaderText = 1623, kRepairTip = 233, kRepairAllTip = 237, kRepairCostLabel = 239;
constexpr int kSellForbiddenText = 668, kHarmonyText = 2211, kMoneyLimitText = 3148;
// The table below loads and deletes the first two images; this window only draws kHudCostBarImage
// and neither loads nor deletes it.
constexpr int32_t kRepairImage = 31379, kCostBarImage = 31411, kHudCostBarImage = 31065;
constexpr int kShopClickSound = 25;
// Sent in the repair request where the button or Shift+L asks for everything to be repaired at
// once.
constexpr uint8_t kShopRepairAll = 255;
constexpr int kShopRepairKey = 'L';

struct ShopTextureFile {
  int32_t index;
  const char* file;
};
// Create loads and Release deletes by this one table, so an entry added here is covered at both
// ends.
constexpr ShopTextureFile kShopTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31362, "Interface\\newui_item_back04.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},   {31379, "Interface\\newui_repair_00.tga"},
    {31411, "Interface\\newui_item_money2.tga"},
};

int ShopHudLook() { return client::GetClientCustomData().Mode16(); }
// Looks 1 and 2 share the moved repair buttons and the other cost bar; look 6 keeps the old layout
// and only raises the page control.
bool ShopNewLook() { return ShopHudLook() == 1 || ShopHudLook() == 2; }

// Without a chat log window the notice is dropped silently; the refusal it belongs to still
// stands.
void ShopNotice(int text, int type) {
  if (CNewUIChatLogWindow* log = GetChatLogWindow()) log->AddText("", text::GetGlobalText(text), type, 0, nullptr);
}

void HideShop() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kNpcShopWindowId);
}

}  // namespace

// The cast gives null when the window under this id is of another type, so callers have one null
// check for both cases.
CNewUINPCShop* GetNpcShopWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUINPCShop*>(system->GetWindow(kNpcShopWindowId)) : nullptr;
}

CNewUINPCShop::~CNewUINPCShop() { Release(); }

bool CNewUINPCShop::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng,
                           int x, int y) {
  // A second Create without a Release in between is refused, so the window is not registered and
  // its textures are not loaded twice.
  if (manager == nullptr || itemMng == nullptr || created_) return false;
  // The grid comes first because it can fail: at this point nothing is registered or loaded, and
  // created_ is still false, so a later Release has nothing to undo.
  if (!grid_.Create(renderMng, itemMng, this, x + kShopGridOffsetX, y + kShopGridOffsetY, kNpcShopColumns, kNpcShopRows))
    return false;
  manager_ = manager;
  manager_->AddUIObj(kNpcShopWindowId, this);
  grid_.SetNoPickingMode(true);
  grid_.SetToolTipMode(CNewUIInventoryCtrl::kShopBuyTooltip);
  grid_.LockInventory();
  // The grid already got its place above; this sets x_ and y_ and places the buttons and the page
  // control from them.
  SetPos(x, y);
  for (const ShopTextureFile& t : kShopTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  m_RepairButton.SetToolTipText(text::GetGlobalText(kRepairTip), true);
  repairAllButton_.SetToolTipText(text::GetGlobalText(kRepairAllTip), true);
  for (CNewUIButton* button : {&m_RepairButton, &repairAllButton_}) {
    button->ChangeButtonImgState(true, kRepairImage, false, false, false, 0, 0, 0, 0);
    button->SetSize(36, 29);
  }
  // The page control is made with the object and outlives Release, so a second Create finds the
  // callback already set and leaves it.
  if (!m_PageSelector->HasCallback()) m_PageSelector->SetCallback([this](int page) { RequestPage(page); });
  Show(false);
  created_ = true;
  return true;
}

void CNewUINPCShop::Release() {
  // Both an explicit Release and the destructor come through here; the flag lets the work run once
  // for each successful Create.
  if (!created_) return;
  created_ = false;
  grid_.Release();
  for (const ShopTextureFile& t : kShopTextures) assets::DeleteBitmap(t.index);
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

// Moves the frame, buttons and page control but not the grid. Whoever moves the window must set
// the grid's position as well, as Rescale does.
void CNewUINPCShop::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  LayOutButtons();
  m_PageSelector->SetPos(x + 95, y + (ShopHudLook() == 6 ? 10 : 20));
}

void CNewUINPCShop::LayOutButtons() {
  if (ShopNewLook()) {
    m_RepairButton.SetPos(static_cast<float>(x_ + 85), static_cast<float>(y_ + 365));
    repairAllButton_.SetPos(static_cast<float>(x_ + 115), static_cast<float>(y_ + 365));
  } else {
    m_RepairButton.SetPos(static_cast<float>(x_ + 54), static_cast<float>(y_ + 390));
    repairAllButton_.SetPos(static_cast<float>(x_ + 98), static_cast<float>(y_ + 390));
  }
}

void CNewUINPCShop::Rescale(double scaleX, double scaleY) {
  const int x = text::AnchorToScreen(static_cast<int>(scaleX), x_, 1);
  const int y = text::AnchorToScreen(static_cast<int>(scaleY), y_, 4);
  SetPos(x, y);
  // The grid keeps its own screen position, so it is moved by the same offsets Create used; a
  // window at 100, 60 has its grid at 115, 110.
  grid_.SetPos(x + kShopGridOffsetX, y + kShopGridOffsetY);
}

// ---- Opening, closing, lists ---------------------------------------------------------

void CNewUINPCShop::RestartPageTimer() {
  m_bPageTimerOn = true;
  m_dPageTimerStartMs = client::GetMonotonicMs();
}

// False until the timer has been started once. With the default delay, a start at 5000 ms gives
// false at 6199 and true from 6200.
bool CNewUINPCShop::PageTimerElapsed() const {
  return m_bPageTimerOn && client::GetMonotonicMs() - m_dPageTimerStartMs >= m_dPageDelayMs;
}

// Drops a press remembered from before the opening and starts the page delay, so the window opens
// with neither a purchase nor a page change ready to fire.
void CNewUINPCShop::OpenSteps() {
  RecordWindowStep(kNpcShopWindowId, true);
  buyArm_.Disarm();
  RestartPageTimer();
}

bool CNewUINPCShop::ClosingProcess() {
  RecordWindowStep(kNpcShopWindowId, false);
  network::SendRequestCloseWindow();
  // The mode is kept both here and in the inventory window, so both are switched off together;
  // otherwise the inventory would stay in repair mode with the shop gone.
  m_iRepairMode = kRepairModeOff;
  if (CNewUIMyInventory* inventory = GetMyInventory()) inventory->SetRepairMode(false);
  m_iHeaderValue = 0;
  m_bRepairShop = false;
  buyArm_.Disarm();
  m_bSellPending = false;
  m_bPageRequestPending = false;
  // The key names a ware in the grid that is emptied next, so it must not outlive it.
  m_iGambleItemKey = 0;
  grid_.RemoveAllItems();
  // This flag makes a click raise the gamble box instead of buying; left set, it would carry over
  // to the next merchant.
  world::GambleSystem::GetInstance().flag = false;
  ui::ReturnPickedItem();
  return true;
}

// Takes a new page before its wares are added. It leaves m_CellExtras alone; ClearCellExtras
// resets those records separately.
void CNewUINPCShop::SetItemList(int currentPage, int pageCount) {
  m_bSellPending = false;
  m_bPageRequestPending = false;
  m_iGambleItemKey = 0;
  grid_.RemoveAllItems();
  ui::ReturnPickedItem();
  m_PageSelector->SetCount(pageCount);
  m_PageSelector->SetValue(currentPage);
  // Each list starts the delay again, so the next page change has to wait even though the pending
  // flag is already cleared.
  RestartPageTimer();
}

void CNewUINPCShop::ClearCellExtras() { m_CellExtras.fill(ShopCellExtra{}); }

bool CNewUINPCShop::SetCellExtra(int cell, uint8_t kind, int32_t amount) {
  const assets::ITEM* item = grid_.FindItemAtIndex(cell);
  if (item == nullptr) return false;
  // Records are stored column by column, unlike cell numbers, which run row by row. An item at
  // column 3, row 2 is cell 2 * 8 + 3 = 19 but record 3 * 15 + 2 = 47. GetCellExtra must use the
  // same formula.
  ShopCellExtra& extra = m_CellExtras[static_cast<size_t>(item->X * kNpcShopRows + item->Y)];
  extra.kind = kind;
  extra.amount = amount;
  return true;
}

bool CNewUINPCShop::GetCellExtra(int column, int row, ShopCellExtra& out) const {
  if (column < 0 || column >= kNpcShopColumns || row < 0 || row >= kNpcShopRows) return false;
  // Any cell a large item covers leads to the record of its top-left cell, so the caller need not
  // know where the item starts.
  const assets::ITEM* item = grid_.FindItem(column, row);
  if (item == nullptr) return false;
  out = m_CellExtras[static_cast<size_t>(item->X * kNpcShopRows + item->Y)];
  return true;
}

bool CNewUINPCShop::AddItem(int cell, const uint8_t* itemBytes) {
  if (!grid_.AddItem(cell, itemBytes)) return false;
  // Where the ware's first cell lies in window pixels, for a person reading the log.
  const float x = static_cast<float>(grid_.X() + (cell % kNpcShopColumns) * CNewUIInventoryCtrl::kCellSize + 10);
  // Cells run row by row, eight to a row, so cell 19 is column 3, row 2. The 10 added moves the
  // point from the cell's corner to its inside.
  const float y = static_cast<float>(grid_.Y() + (cell / kNpcShopColumns) * CNewUIInventoryCtrl::kCellSize + 10);
  ClientLogWrite("[SHOP] ware at cell %d on screen at %d,%d\r\n", cell, static_cast<int>(x * client::UiScaleX),
                 static_cast<int>(y * client::UiScaleY));
  // Cell 0 is used as the trigger so that the inventory's position is logged with that ware and
  // not with the others.
  CNewUIMyInventory* inventory = cell == 0 ? GetMyInventory() : nullptr;
  if (const CNewUIInventoryCtrl* main = inventory != nullptr ? inventory->GetInventoryCtrl(0) : nullptr)
    ClientLogWrite("[SHOP] inventory cell 0 on screen at %d,%d\r\n",
                   static_cast<int>(static_cast<float>(main->X() + 10) * client::UiScaleX),
                   static_cast<int>(static_cast<float>(main->Y() + 10) * client::UiScaleY));
  return true;
}

int CNewUINPCShop::GetPointedCell() const { return grid_.GetCellAtPoint(listinput::MouseX(), listinput::MouseY()); }

// The ware is remembered by key and looked up on each call, so no item pointer is kept across a
// list change. Key 0 means no gamble purchase is chosen.
assets::ITEM* CNewUINPCShop::GetGambleItem() const {
  return m_iGambleItemKey == 0 ? nullptr : grid_.FindItemByKey(m_iGambleItemKey);
}

void CNewUINPCShop::ToggleRepairMode() {
  m_iRepairMode = m_iRepairMode == kRepairModeOn ? kRepairModeOff : kRepairModeOn;
  if (CNewUIMyInventory* inventory = GetMyInventory()) inventory->SetRepairMode(m_iRepairMode == kRepairModeOn);
}

void CNewUINPCShop::RequestPage(int page) {
  // Checked here as well as in UpdateMouseEvent, because the control's callback and outside
  // callers reach this directly. The flag set below lets one request out until a list arrives or
  // the window closes.
  if (m_bPageRequestPending || !PageTimerElapsed()) return;
  m_bPageRequestPending = true;
  network::SendRequestShopPage(page);
}

// ---- Selling -------------------------------------------------------------------------

bool CNewUINPCShop::SellPickedItem() {
  CNewUIPickedItem* picked = GetPickedItem();
  if (picked == nullptr) return false;
  int position = -1;
  CNewUIMyInventory* inventory = GetMyInventory();
  if (picked->GetOwnerInventory() == nullptr) {
    // An item with no owner grid comes from an equipment slot when its Y is 1, and X is then the
    // slot: X = 3 sells position 3, without the offset added for grid items. Anything else leaves
    // -1 and nothing is sent.
    if (picked->GetItem()->Y == 1) position = picked->GetItem()->X;
  } else if (inventory != nullptr) {
    const network::PickedItemInfo info = inventory->PickedItem();
    if (info.origin == network::PickedItemOrigin::kInventoryGrid)
      position = ToInventoryPos(info.sourceCell, info.sourceGrid) + kWirePositionOffset;
  }
  if (position < 0) return false;
  network::SendRequestSell(position);
  // From here until the answer, another drop, the close button and Escape are all held back.
  m_bSellPending = true;
  return true;
}

// The checks run from refusals to the confirmation box to the direct sale. True means the drop was
// dealt with, even if nothing was sold.
bool CNewUINPCShop::SellFlow() {
  CNewUIPickedItem* picked = GetPickedItem();
  if (picked == nullptr) return false;
  const assets::ITEM& item = *picked->GetItem();
  const uint64_t price = world::CalculateItemPrice(item, world::kPriceSell);
  const uint64_t money = assets::CharacterAttr != nullptr ? assets::CharacterAttr->gold : 0;
  // The first test keeps the unsigned subtraction from wrapping round. With 9,999,999,000 held,
  // 1,000 is left: a price of 1,000 passes and 1,001 is refused.
  if (money > kHeroMoneyLimit || price > kHeroMoneyLimit - money) {
    ShopNotice(kMoneyLimitText, TYPE_SYSTEM_MESSAGE);
    return true;
  }
  if (item.HarmonyOption != 0) {
    ShopNotice(kHarmonyText, TYPE_ERROR_MESSAGE);
    return true;
  }
  if (ShopItemServices().IsNpcSellForbiddenItem(item)) {
    ShopNotice(kSellForbiddenText, TYPE_ERROR_MESSAGE);
    // This refusal puts the item back, while the money and harmony refusals above leave it on the
    // cursor.
    ui::ReturnPickedItem();
    return true;
  }
  if (ShopItemServices().IsHighValueItem(item)) {
    // Nothing is sent yet. The cursor item is hidden only if the box really came up; otherwise it
    // stays visible on the cursor.
    if (RaiseHighValueSellBox()) picked->HidePickedItem();
    return true;
  }
  return SellPickedItem();
}

// ---- The frame -----------------------------------------------------------------------

bool CNewUINPCShop::Update() {
  // The cost is worked out again on each update, so the figure RenderRepairCost draws follows
  // changes in the hero's items.
  if (m_bRepairShop) repairAllCost_ = ShopItemServices().CalculateRepairAllCost();
  return grid_.Update();
}

bool CNewUINPCShop::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // The grid sees the mouse first; if it uses the event, none of the shop's own handling runs.
  if (!grid_.UpdateMouseEvent()) return false;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  const bool overGrid = grid_.IsPointInside(mx, my);
  // An item on the cursor: the drop sells it.
  if (CNewUIPickedItem* picked = GetPickedItem()) {
    // The colour warns before the drop: red for an item the merchant refuses, blue otherwise. The
    // arm below is tested before the pending flag so that it follows the button even while a sale
    // waits.
    if (ShopItemServices().IsNpcSellForbiddenItem(*picked->GetItem()))
      grid_.SetDropTint(1.0f, 0.0f, 0.0f);
    else
      grid_.SetDropTint(0.1f, 0.4f, 0.8f);
    // The drop is the release of a press that began over the grid.
    if (sellArm_.Update(overGrid) && !m_bSellPending && SellFlow()) return false;
  } else if (overGrid) {
    // An item under the mouse: the release of a press that began over that
    // item buys it (the press that talked to the merchant began in the world).
    assets::ITEM* item = grid_.FindItemAtPoint(mx, my);
    // Called with no item and cell -1 too, so the arm also notices the pointer over an empty cell.
    // The cell and item passed must match those of the press for a release to buy.
    const bool bought = buyArm_.Update(item, item != nullptr ? item->Y * kNpcShopColumns + item->X : -1);
    if (item != nullptr) {
      if (bought) {
        const int cell = item->Y * kNpcShopColumns + item->X;
        const auto price = static_cast<int>(world::CalculateItemPrice(*item, world::kPriceFull));
        world::GambleSystem& gamble = world::GambleSystem::GetInstance();
        if (gamble.flag) {
          gamble.cell = cell;
          gamble.price = price;
          // The ware is noted before the box is raised, so GetGambleItem can find it from then on.
          // No buy request goes out on this path.
          m_iGambleItemKey = item->Key;
          RaiseGambleBuyBox();
        } else if (network::g_iBuyWait == 0) {
          // Sent only while no earlier purchase waits for its answer; a click made meanwhile is
          // used up without effect.
          network::SendRequestBuy(cell, price);
        }
        return false;
      }
      // The press itself is used up too, so it does not go on to the controls below while the arm
      // waits for the release.
      if (IsKeyPress(kKeyLeftButton)) return false;
    }
  }
  if (IsKeyPress(kKeyLeftButton) && !m_bSellPending &&
      CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12)) {
    HideShop();
    return false;
  }
  if (m_bRepairShop) {
    if (m_RepairButton.UpdateMouseEvent()) {
      ToggleRepairMode();
      return false;
    }
    if (repairAllButton_.UpdateMouseEvent()) {
      network::SendRequestRepair(kShopRepairAll, 0);
      return false;
    }
  }
  // With a single page, a request under way or the delay still running, the control gets no mouse
  // input at all.
  if (!m_bPageRequestPending && PageTimerElapsed() && m_PageSelector->Count() > 1 && m_PageSelector->UpdateMouseEvent())
    return false;
  if (!CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kShopWidth, kShopHeight)) return true;
  if (IsKeyPress(static_cast<int>(client::platform::VK_RBUTTON))) {
    // The key table is shared, so clearing the entry hides this right click from whatever reads
    // the table later.
    GetKeyStateTable()[client::platform::VK_RBUTTON] = kKeyNone;
    return false;
  }
  // The pointer over the shop is the shop's even with the button up: the
  // hero's step runs before the windows' in a frame and reads the last
  // frame's answer, so a press here must not reach the ground under it.
  return false;
}

bool CNewUINPCShop::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  const bool noCursorItem = GetPickedItem() == nullptr;
  if (IsKeyPress(kShopRepairKey)) {
    if (IsKeyRepeat(static_cast<int>(client::platform::VK_SHIFT)) ||
        IsKeyPress(static_cast<int>(client::platform::VK_SHIFT))) {
      network::SendRequestRepair(kShopRepairAll, 0);
      return false;
    }
    // Reached only without Shift, so L alone switches the mode and Shift+L repairs everything. An
    // item on the cursor blocks the switch.
    if (m_bRepairShop && noCursorItem) {
      ToggleRepairMode();
      return false;
    }
  }
  if (IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    // While a sale waits Escape goes nowhere: the inventory's Escape would close the shop with it.
    if (m_bSellPending) return false;
    HideShop();
    audio::PlaySoundEffect(kShopClickSound);
    return false;
  }
  return true;
}

void CNewUINPCShop::RenderRepairCost() {
  const std::string cost = FormatGroupedNumber(repairAllCost_);
  const std::string label = text::GetGlobalText(kRepairCostLabel);
  const uint32_t labelColour = 0xFF96DCFFu;  // (255, 220, 150) as ABGR bytes
  const uint32_t costColour = ShopItemServices().GetPriceColor(repairAllCost_);
  if (ShopNewLook()) {
    RenderImageScaled(kHudCostBarImage, static_cast<float>(x_ + 55), static_cast<float>(y_ + 395), 113, 18, 0, 0,
                      0.8828125f, 0.5625f);
    RenderTextWithColors(label.c_str(), x_ + 20, y_ + 395, 0, 18, labelColour, 0x00FFFFFFu, 1);
    RenderTextWithColors(cost.c_str(), x_ + 65, y_ + 395, 0, 18, costColour, 0x00FFFFFFu, 1);
  } else {
    RenderImage(kCostBarImage, static_cast<float>(x_ + 10), static_cast<float>(y_ + 355), 170, 24);
    RenderTextWithColors(label.c_str(), x_ + 20, y_ + 362, 0, 0, labelColour, 0x00FFFFFFu, 1);
    RenderTextWithColors(cost.c_str(), x_ + 100, y_ + 362, 0, 0, costColour, 0x00FFFFFFu, 1);
  }
}

bool CNewUINPCShop::Render() {
  KitDraw().EnableAlphaTestWhite();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderWindowBackground(x, y, 1, 0.0f);
  // The caption and header give way to the page control, which is drawn further down when there is
  // more than one page.
  if (m_PageSelector->Count() <= 1) {
    const std::string caption = text::GetGlobalText(kShopCaptionText);
    RenderTextWithColors(caption.c_str(), x_, y_ + GetPanelContentOffsetX(), kShopWidth, 21, 0xFFDCDCDCu, 0, 3);
    const std::string header = text::FormatTextArgs(text::GetGlobalText(kShopHeaderText), {m_iHeaderValue});
    RenderTextWithColors(header.c_str(), x_, y_ + GetPanelContentOffsetY(), kShopWidth, 21, 0xFFFFFFFFu, 0, 3);
  }
  if (m_bRepairShop) {
    m_RepairButton.Render();
    repairAllButton_.Render();
  }
  if (m_PageSelector->Count() > 1) m_PageSelector->Render();
  if (m_bRepairShop) RenderRepairCost();
  KitDraw().EnableAlphaTestWhite();
  // Drawn after the frame, texts and buttons, so the wares lie on top of them.
  grid_.Render(true);
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui
