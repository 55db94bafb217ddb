/*
 * Runs the trade with another player: it draws both offers, turns clicks into item, money and
 * accept requests, and applies the answers. A money request shows no new amount until
 * ProcessMoneyResult, and items placed in the hero's offer arrive through ProcessItemAdded. Three
 * fields tie the steps together: myAccepted_, which a changed offer clears; acceptWait_, which
 * Update counts down and the accept square checks; and reconfirmAlert_, which sends an accept
 * click to a warning box first. OpenTrade resets the amounts and marks, so it has to come before
 * the answers that fill them.
 */
#include "ui/shop/TradeWindow.h"

#include <cmath>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/GuildEmblemHooks.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/TextListBox.h"
#include "ui/shop/ShopConfirmBoxes.h"
#include "ui/shop/ShopItemServices.h"
#include "ui/shop/TradeCoinMsgBox.h"
#include "world/CharacterLookup.h"
#include "world/JewelOfAction.h"
#include "world/character/CharacterRecords.h"
#include "world/items/ItemSystemServices.h"
#include "world/session/GuildCache.h"
#include "world/session/GuildMarkTexture.h"

namespace qx::ui {

namespace {

constexpr int kTradeWidth = 190, kTradeHeight = 429;
constexpr int kTradeClickSound = 25, kTradeItemSound = 29;
constexpr int kTradeTitleText = 226, kTradeMoneyTip = 227, kTradeCloseTip = 1002, kTradeLevelText = 369;
constexpr int kTradeWarningTexts[] = {365, 366, 367};
constexpr int kTradeBlinkText = 370, kTradeRefusedItemText = 494;
constexpr int32_t kTradeTitleBar = 31581, kTradeMoneyBar = 31377, kTradeAcceptImage = 31582;
constexpr int32_t kTradeCloseImage = 31378, kTradeMoneyImage = 31431;
constexpr uint32_t kTradeWaitTint = 0xFF0000FFu;
constexpr float kTradeGuildMarkSide = 16.0f;

struct TradeTextureFile {
  int32_t index;
  const char* file;
};
// Create loads this table and Release deletes by the same indices, so a new image of the window
// needs a row here.
constexpr TradeTextureFile kTradeTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},     {31361, "Interface\\newui_item_back01.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"},   {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},     {31419, "Interface\\newui_myquest_Line.tga"},
    {31581, "Interface\\newui_Account_title.tga"},   {31377, "Interface\\newui_item_money.tga"},
    {31582, "Interface\\newui_Bt_accept.tga"},       {30019, "Interface\\CursorSitDown.tga"},
    {31378, "Interface\\newui_exit_00.tga"},         {31431, "Interface\\newui_Bt_money01.tga"},
};

bool TradeNewLook() {
  const int look = client::GetClientCustomData().Mode16();
  return look == 1 || look == 2;
}

void TradeChatLine(int text) {
  if (CNewUIChatLogWindow* log = GetChatLogWindow())
    log->AddText("", text::GetGlobalText(text), TYPE_ERROR_MESSAGE, 0, nullptr);
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

struct LevelBand {
  int band;
  uint32_t colour;
};
// Tests run from the top down and the first match is the band: 257 gives 200 and 49 gives 10. The
// level 0 that a reset leaves gives 10 as well.
LevelBand BandOf(int level) {
  if (level >= 400) return {400, 0xFF9999FFu};
  if (level >= 300) return {300, 0xFFFF99FFu};
  if (level >= 200) return {200, 0xFFFFE6D2u};
  if (level >= 100) return {100, 0xFF18C900u};
  if (level >= 50) return {50, 0xFF0096FFu};
  return {10, 0xFF0000FFu};
}

}  // namespace

bool ParseTradeMoneyEntry(const std::string& text, uint32_t& amount) {
  if (text.empty()) return false;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    // Digits stop being added once the value passes the limit, but the loop goes on so that a
    // later non-digit still fails the entry. The largest value reached is 2,000,000,000 × 10 + 9,
    // too big for 32 bits but not for 64.
    if (value <= kTradeZenLimit) value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value == 0) return false;
  amount = value > kTradeZenLimit ? kTradeZenLimit : static_cast<uint32_t>(value);
  return true;
}

CNewUITrade* GetTradeWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUITrade*>(system->GetWindow(kTradeWindowId)) : nullptr;
}

CNewUITrade::~CNewUITrade() { Release(); }

// A second call on a created window returns false and changes nothing. The grids come first
// because they can fail; only when both stand is the window registered, placed and given its
// images.
bool CNewUITrade::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng,
                         int x, int y) {
  if (manager == nullptr || itemMng == nullptr || created_) return false;
  const bool newLook = TradeNewLook();
  if (!partnerGrid_.Create(renderMng, itemMng, this, x + 15, y + (newLook ? 70 : 68), kTradeColumns, kTradeRows))
    return false;
  if (!myGrid_.Create(renderMng, itemMng, this, x + 15, y + (newLook ? 270 : 274), kTradeColumns, kTradeRows)) {
    // Release would skip this grid, since created_ is still false, so it is undone by hand.
    partnerGrid_.Release();
    return false;
  }
  partnerGrid_.LockInventory();
  partnerGrid_.SetNoPickingMode(true);
  manager_ = manager;
  manager_->AddUIObj(kTradeWindowId, this);
  closeButton_.ChangeButtonImgState(true, kTradeCloseImage, false, false, false, 0, 0, 0, 0);
  moneyButton_.ChangeButtonImgState(true, kTradeMoneyImage, false, false, false, 0, 0, 0, 0);
  closeButton_.SetSize(36, 29);
  moneyButton_.SetSize(36, 29);
  closeButton_.SetToolTipText(text::GetGlobalText(kTradeCloseTip), true);
  moneyButton_.SetToolTipText(text::GetGlobalText(kTradeMoneyTip), true);
  SetPos(x, y);
  for (const TradeTextureFile& t : kTradeTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  partnerName_.clear();
  reconfirmAlert_ = false;
  pendingMouseX_ = pendingMouseY_ = -1;
  hasPendingAutoMove_ = false;
  ResetTradeFields();
  ForgetRememberedItems();
  Show(false);
  created_ = true;
  return true;
}

void CNewUITrade::Release() {
  if (!created_) return;
  created_ = false;
  partnerGrid_.Release();
  myGrid_.Release();
  for (const TradeTextureFile& t : kTradeTextures) assets::DeleteBitmap(t.index);
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

// The buttons change order with the look: money, accept, close from left to right in the new one,
// close, money, accept in the other. acceptX_ and acceptY_ serve both the drawing and the click
// test, so the two cannot drift apart.
void CNewUITrade::LayOut() {
  const float bx = static_cast<float>(x_), by = static_cast<float>(y_ + 390);
  if (TradeNewLook()) {
    acceptX_ = x_ + 97;
    closeButton_.SetPos(bx + 137, by);
    moneyButton_.SetPos(bx + 26, by);
  } else {
    acceptX_ = x_ + 144;
    closeButton_.SetPos(bx + 13, by);
    moneyButton_.SetPos(bx + 104, by);
  }
  acceptY_ = y_ + 390;
}

void CNewUITrade::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  LayOut();
}

void CNewUITrade::Rescale(double scaleX, double scaleY) {
  const int x = text::AnchorToScreen(static_cast<int>(scaleX), x_, 1);
  const int y = text::AnchorToScreen(static_cast<int>(scaleY), y_, 4);
  SetPos(x, y);
  // SetPos moves only the buttons and the accept square, so the grids are placed here, with the
  // same offsets as in Create.
  const bool newLook = TradeNewLook();
  partnerGrid_.SetPos(x + 15, y + (newLook ? 70 : 68));
  myGrid_.SetPos(x + 15, y + (newLook ? 270 : 274));
}

// Leaves the name, the alert and the remembered items alone, because OpenTrade still reads the old
// name and alert after calling this.
void CNewUITrade::ResetTradeFields() {
  partnerLevel_ = 0;
  partnerGuildKey_ = -1;
  partnerZen_ = myZen_ = requestedZen_ = 0;
  myCoins_.fill(0);
  partnerCoins_.fill(0);
  requestedCoins_.fill(0);
  partnerAccepted_ = myAccepted_ = false;
  acceptWait_ = 0;
  waitTickMs_ = -1.0;
}

void CNewUITrade::ForgetRememberedItems() {
  // 0 counts as an item type, so a free record needs the negative type that the loops over
  // remembered_ skip.
  for (assets::ITEM& record : remembered_) {
    record = assets::ITEM{};
    record.Type = -1;
  }
}

// The remembered items survive only when the alert is down. The close button lowers it before
// asking for the cancel and so keeps them; ToggleAccept raises it, so after an accept they are
// forgotten unless the alert was lowered again.
bool CNewUITrade::ClosingProcess() {
  RecordWindowStep(kTradeWindowId, false);
  partnerGrid_.RemoveAllItems();
  myGrid_.RemoveAllItems();
  if (reconfirmAlert_) ForgetRememberedItems();
  return true;
}

// ---- The trade answers -----------------------------------------------------------------

void CNewUITrade::OpenTrade(const std::string& partner, int level, int32_t guildKey) {
  ResetTradeFields();
  const std::string name = partner.substr(0, 10);
  // Records belong to one partner, so a different name clears them. The old alert has to be read
  // before the next line lowers it; when it was up, ClosingProcess has already forgotten the
  // records.
  if (!reconfirmAlert_ && name != partnerName_) ForgetRememberedItems();
  reconfirmAlert_ = false;
  partnerName_ = name;
  partnerGuildKey_ = guildKey;
  partnerLevel_ = level;
}

// The item is remembered while it is still in the grid, then removed, and the rest is judged again
// because the records may have changed. The sound plays even for an empty cell.
void CNewUITrade::RemovePartnerItem(int cell) {
  if (cell < 0 || cell >= kTradeCells) return;
  if (assets::ITEM* item = partnerGrid_.FindItemAtIndex(cell)) {
    RememberItem(*item);
    partnerGrid_.RemoveItem(item);
  }
  RecheckPartnerItems();
  audio::PlaySoundEffect(kTradeItemSound);
}

void CNewUITrade::AddPartnerItem(int cell, const uint8_t* itemBytes) {
  // A cell outside the 8 × 4 grid is dropped.
  if (cell < 0 || cell >= kTradeCells || itemBytes == nullptr) return;
  partnerGrid_.AddItem(cell, itemBytes);
  RecheckPartnerItems();
  audio::PlaySoundEffect(kTradeItemSound);
}

// Takes over the amounts kept when the request was sent, as the answer carries none. A refusal
// clears the shown and the requested ones alike: after a refused change from 500 to 800 the offer
// shows 0.
void CNewUITrade::ProcessMoneyResult(bool accepted) {
  if (accepted) {
    myZen_ = requestedZen_;
    myCoins_ = requestedCoins_;
  } else {
    myZen_ = requestedZen_ = 0;
    myCoins_.fill(0);
    requestedCoins_.fill(0);
  }
}

void CNewUITrade::SetPartnerMoney(uint32_t zen, uint32_t coin1, uint32_t coin2, uint32_t coin3) {
  partnerZen_ = zen;
  partnerCoins_ = {coin1, coin2, coin3};
}

void CNewUITrade::ProcessAcceptState(int code) {
  if (code == 0) partnerAccepted_ = false;
  else if (code == 1) partnerAccepted_ = true;
  else if (code == 2) {
    partnerAccepted_ = myAccepted_ = false;
    StartAcceptWait();
  }
  audio::PlaySoundEffect(kTradeClickSound);
}

void CNewUITrade::RememberPartnerItems() {
  for (int i = 0; i < partnerGrid_.GetNumberOfItems(); ++i) RememberItem(*partnerGrid_.GetItem(i));
}

// The picked item goes before the checks, so an answer without a usable cell or bytes clears it
// too.
void CNewUITrade::ProcessItemAdded(int cell, const uint8_t* itemBytes) {
  ui::DeletePickedItem();
  if (cell < 0 || cell >= kTradeCells || itemBytes == nullptr) return;
  myGrid_.AddItem(cell, itemBytes);
}

bool CNewUITrade::CancelPendingAutoMove() {
  if (!IsVisible()) return false;
  hasPendingAutoMove_ = false;
  pendingMouseX_ = pendingMouseY_ = -1;
  return true;
}

bool CNewUITrade::RemoveAutoMovedItem() {
  if (!IsVisible() || !hasPendingAutoMove_) return false;
  // The item is found again by the point of the right press, not by a stored cell. When nothing
  // lies there, only the pending move is cleared.
  if (assets::ITEM* item = myGrid_.FindItemAtPoint(static_cast<float>(pendingMouseX_), static_cast<float>(pendingMouseY_)))
    myGrid_.RemoveItem(item);
  hasPendingAutoMove_ = false;
  pendingMouseX_ = pendingMouseY_ = -1;
  return true;
}

// ---- Remembered items --------------------------------------------------------------------

bool CNewUITrade::IsWorthRemembering(const assets::ITEM& item) {
  // One passing test is enough. Types from 0 to 6143 pass on level alone when it is above 4: level
  // 5 is kept, level 4 is not. The test on the low six option bits applies to every type.
  const int t = item.Type;
  if (InRange(t, 6144, 6150) || t == 6159 || InRange(t, 6180, 6187) || t == 6193 || t == 6194 ||
      InRange(t, 6656, 6660) || t >= 6686)
    return true;
  if (world::GetItemPartServices().GetGemBundleIndex(t, 0, 0) >= 0) return true;
  if (t >= 0 && t < 6144 && item.ItemLevel() > 4) return true;
  if ((item.ExcellentOption & 63) != 0) return true;
  return world::CGMJewelOfAction::GetInstance().IsJewelOfAction(t);
}

// Compares the item with the used records before taking a free one. An equal record ends it at
// once, -1 overwrites the record with the item, and 1 leaves the record as it is. Either of the
// last two keeps the item from also taking a free record. With all 32 in use, an item that matches
// none of these results is dropped.
void CNewUITrade::RememberItem(const assets::ITEM& item) {
  if (item.Type < 0 || !IsWorthRemembering(item)) return;
  IShopItemServices& tests = ShopItemServices();
  bool replaced = false, better = false;
  for (assets::ITEM& record : remembered_) {
    if (record.Type < 0) continue;
    const int order = tests.CompareItems(item, record);
    if (order == 0) return;
    if (order == -1) {
      record = item;
      replaced = true;
    } else if (order == 1) {
      better = true;
    }
  }
  if (replaced || better) return;
  for (assets::ITEM& record : remembered_)
    if (record.Type < 0) {
      record = item;
      return;
    }
}

// Works in two passes. The first compares each partner item with the records of its type, marks a
// worse one, raises the alert and notes types that equal a record. The second clears the mark from
// every item of a noted type, even one marked in the first pass.
void CNewUITrade::RecheckPartnerItems() {
  reconfirmAlert_ = false;
  IShopItemServices& tests = ShopItemServices();
  std::vector<int> equalTypes;
  for (int i = 0; i < partnerGrid_.GetNumberOfItems(); ++i) {
    assets::ITEM& item = *partnerGrid_.GetItem(i);
    for (const assets::ITEM& record : remembered_) {
      if (record.Type < 0 || record.Type != item.Type) continue;
      const int order = tests.CompareItems(item, record);
      if (order == -1) {
        reconfirmAlert_ = true;
        item.ColorState = kWorseItemMark;
        // A worse result goes on to the next record of the type, which may still clear the mark;
        // any other result settles the item.
        continue;
      }
      item.ColorState = 0;
      if (order == 0) equalTypes.push_back(item.Type);
      break;
    }
  }
  for (int i = 0; i < partnerGrid_.GetNumberOfItems(); ++i) {
    assets::ITEM& item = *partnerGrid_.GetItem(i);
    for (const int type : equalTypes)
      if (item.Type == type) item.ColorState = 0;
  }
}

// ---- The hero's offer ----------------------------------------------------------------------

void CNewUITrade::WithdrawAcceptance() {
  if (!myAccepted_) return;
  myAccepted_ = false;
  reconfirmAlert_ = true;
  network::SendRequestTradeOk(0);
}

// The acceptance is taken back before the item is sent, whether it was given or not.
// inventoryPosition is sent as it comes: for a grid cell the caller must have added
// kWirePositionOffset, while an equipment slot goes without it.
void CNewUITrade::RequestTradeItem(const assets::ITEM& item, int inventoryPosition, int cell) {
  if (ShopItemServices().IsTradeRestrictedItem(item)) {
    TradeChatLine(kTradeRefusedItemText);
    return;
  }
  myAccepted_ = false;
  network::SendRequestTradeOk(0);
  // The first 0 names the inventory as source, and the 1 after the item names the trade as target;
  // RequestReturnItem swaps the two.
  network::SendRequestItemMove(0, network::SwapPositionBytes(inventoryPosition), &item, 1,
                               network::SwapPositionBytes(cell));
}

bool CNewUITrade::OfferPointedInventoryItem() {
  CNewUIMyInventory* inventory = GetMyInventory();
  if (!IsVisible() || inventory == nullptr || GetPickedItem() != nullptr) return false;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  const assets::ITEM* item = nullptr;
  for (int n = 0; n < inventory->GetNumberOfInventoryCtrls() && item == nullptr; ++n)
    if (inventory->IsGridActive(n))
      if (CNewUIInventoryCtrl* grid = inventory->GetInventoryCtrl(n)) item = grid->FindItemAtPoint(mx, my);
  if (item == nullptr) return false;
  if (ShopItemServices().IsTradeRestrictedItem(*item)) {
    TradeChatLine(kTradeRefusedItemText);
    return true;
  }
  // The press counts as the trade's even when the quick move does not start; only a started one
  // withdraws the acceptance and begins the wait.
  if (inventory->QuickMoveToGrid(&myGrid_, 1)) {
    WithdrawAcceptance();
    StartAcceptWait();
  }
  return true;
}

bool CNewUITrade::ReturnPickedOfferToInventory() {
  CNewUIPickedItem* picked = GetPickedItem();
  CNewUIMyInventory* inventory = GetMyInventory();
  if (!IsVisible() || picked == nullptr || inventory == nullptr || picked->GetOwnerInventory() != &myGrid_)
    return false;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  const assets::ITEM& item = *picked->GetItem();
  for (int n = 0; n < inventory->GetNumberOfInventoryCtrls(); ++n) {
    CNewUIInventoryCtrl* grid = inventory->GetInventoryCtrl(n);
    if (grid == nullptr || !inventory->IsGridActive(n) || (n > 0 && grid->IsLocked())) continue;
    const int cell = picked->GetTargetLinearPos(*grid, mx, my);
    if (cell < 0) continue;
    const int columns = grid->GetNumberOfColumn();
    // The cell splits by the grid's own width: with 8 columns, cell 19 is column 3, row 2. A place
    // that cannot take the item sends nothing, yet the release still counts as handled.
    if (grid->CanPlaceAt(cell % columns, cell / columns, item))
      RequestReturnItem(item, picked->GetSourceLinearPos(), ToInventoryPos(cell, n) + kWirePositionOffset);
    return true;
  }
  return false;
}

void CNewUITrade::RequestReturnItem(const assets::ITEM& item, int tradePosition, int inventoryPosition) {
  network::SendRequestItemMove(1, network::SwapPositionBytes(tradePosition), &item, 0,
                               network::SwapPositionBytes(inventoryPosition));
  WithdrawAcceptance();
  StartAcceptWait();
}

void CNewUITrade::SetZen(uint32_t amount) {
  const uint64_t money = assets::CharacterAttr != nullptr ? assets::CharacterAttr->gold : 0;
  // What is already offered counts with the money held: with 500 offered and 300 held, 800 passes
  // and 801 raises the box. The sum is 64-bit, so it cannot wrap before the comparison. Without
  // hero data the held money counts as 0.
  if (static_cast<uint64_t>(myZen_) + money < amount) {
    RaiseNotEnoughMoneyBox();
    return;
  }
  if (myAccepted_) {
    myAccepted_ = false;
    network::SendRequestTradeOk(0);
  }
  // Only replacing an earlier offer starts the wait; a first one, with all amounts still at 0,
  // does not.
  if (myZen_ > 0 || myCoins_[0] > 0 || myCoins_[1] > 0 || myCoins_[2] > 0) StartAcceptWait();
  requestedZen_ = amount;
  requestedCoins_.fill(0);
  const uint32_t values[4] = {amount, 0, 0, 0};
  network::SendRequestTradeMoney(values);
}

void CNewUITrade::SetOfferedCoins(uint32_t zen, uint32_t coin1, uint32_t coin2, uint32_t coin3) {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  const uint64_t held[4] = {hero != nullptr ? hero->gold : 0, hero != nullptr ? hero->coin1 : 0u,
                            hero != nullptr ? hero->coin2 : 0u, hero != nullptr ? hero->coin3 : 0u};
  const uint64_t offered[4] = {myZen_, myCoins_[0], myCoins_[1], myCoins_[2]};
  const uint32_t values[4] = {zen, coin1, coin2, coin3};
  // All four amounts are checked before anything is sent, so one that is too high stops the whole
  // offer. The three arrays must keep the same order.
  for (int i = 0; i < 4; ++i) {
    if (held[i] + offered[i] < values[i]) {
      RaiseNotEnoughMoneyBox();
      return;
    }
  }
  if (myAccepted_) {
    myAccepted_ = false;
    network::SendRequestTradeOk(0);
  }
  if (myZen_ > 0 || myCoins_[0] > 0 || myCoins_[1] > 0 || myCoins_[2] > 0) StartAcceptWait();
  requestedZen_ = zen;
  requestedCoins_ = {coin1, coin2, coin3};
  network::SendRequestTradeMoney(values);
}

void CNewUITrade::ToggleAccept() {
  // Raised on every toggle, so once an acceptance is taken back, the next accept click meets the
  // warning box unless something has lowered the alert in between.
  reconfirmAlert_ = true;
  myAccepted_ = !myAccepted_;
  network::SendRequestTradeOk(myAccepted_ ? 1 : 0);
}

// ---- The frame -----------------------------------------------------------------------------

bool CNewUITrade::Update() {
  if (!partnerGrid_.Update() || !myGrid_.Update()) return false;
  if (!IsVisible() || acceptWait_ <= 0) return true;
  const double now = client::GetMonotonicMs();
  if (waitTickMs_ < 0.0) waitTickMs_ = now;
  // Takes off whole 40 ms ticks and carries the rest: 100 ms give two ticks and leave 20 ms for
  // the next update. A full wait of 150 ticks thus lasts 6 seconds at any frame rate.
  while (acceptWait_ > 0 && now - waitTickMs_ >= kLogicTickMs) {
    --acceptWait_;
    waitTickMs_ += kLogicTickMs;
  }
  return true;
}

bool CNewUITrade::ProcessInventoryCtrl() {
  CNewUIPickedItem* picked = GetPickedItem();
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  if (picked == nullptr) {
    // A right press on an offered item takes it back into the inventory.
    if (!IsKeyPress(static_cast<int>(client::platform::VK_RBUTTON)) || hasPendingAutoMove_) return false;
    assets::ITEM* item = myGrid_.FindItemAtPoint(mx, my);
    CNewUIMyInventory* inventory = GetMyInventory();
    if (item == nullptr || inventory == nullptr) return false;
    const int place = inventory->FindEmptySlot(CNewUIInventoryCtrl::CellWidthOf(*item),
                                               CNewUIInventoryCtrl::CellHeightOf(*item));
    if (place < 0) return false;
    // Blocks another right press until the move is answered. RemoveAutoMovedItem then finds the
    // item by the point saved here.
    hasPendingAutoMove_ = true;
    pendingMouseX_ = static_cast<int>(mx);
    pendingMouseY_ = static_cast<int>(my);
    network::SendRequestItemMove(1, network::SwapPositionBytes(item->X + kTradeColumns * item->Y), item, 0,
                                 network::SwapPositionBytes(place + kWirePositionOffset));
    WithdrawAcceptance();
    StartAcceptWait();
    audio::PlaySoundEffect(kTradeItemSound);
    return true;
  }
  if (!IsKeyPress(kKeyLeftButton)) return false;
  const int cell = picked->GetTargetLinearPos(myGrid_, mx, my);
  if (cell < 0) return false;
  const assets::ITEM& item = *picked->GetItem();
  if (!myGrid_.CanPlaceAt(cell % kTradeColumns, cell / kTradeColumns, item)) return false;
  // For a move inside the hero's own grid both ends name the trade. No acceptance is withdrawn
  // here, because UpdateMouseEvent does that when the item is lifted from this grid.
  if (picked->GetOwnerInventory() == &myGrid_) {
    network::SendRequestItemMove(1, network::SwapPositionBytes(picked->GetSourceLinearPos()), &item, 1,
                                 network::SwapPositionBytes(cell));
    return true;
  }
  if (picked->GetOwnerInventory() == nullptr) {
    // A picked item without an owner grid is offered only when its Y is 1, and its X is then sent
    // as the position without an offset. Other values use up the press and send nothing.
    if (item.Y == 1) RequestTradeItem(item, item.X, cell);
    return true;
  }
  if (CNewUIMyInventory* inventory = GetMyInventory()) {
    const network::PickedItemInfo info = inventory->PickedItem();
    if (info.origin == network::PickedItemOrigin::kInventoryGrid)
      RequestTradeItem(item, ToInventoryPos(info.sourceCell, info.sourceGrid) + kWirePositionOffset, cell);
  }
  return true;
}

bool CNewUITrade::ProcessButtons() {
  const bool cross = IsKeyPress(kKeyLeftButton) &&
                     CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12);
  if (closeButton_.UpdateMouseEvent() || cross) {
    audio::PlaySoundEffect(kTradeClickSound);
    // With an item on the cursor the click is used up without a cancel. Otherwise the alert is
    // lowered first, so that ClosingProcess keeps the remembered items. Only the request goes out
    // here; the window is not hidden.
    if (GetPickedItem() == nullptr) {
      reconfirmAlert_ = false;
      network::SendRequestTradeCancel();
    }
    return true;
  }
  if (moneyButton_.UpdateMouseEvent()) {
    // Feature byte 78 trades coins beside the money.
    if (client::GetClientCustomData().FeatureByte(78) != 0)
      RaiseTradeCoinBox();
    else
      RaiseTradeZenBox();
    audio::PlaySoundEffect(kTradeClickSound);
    return true;
  }
  if (acceptArm_.Update(CheckMouseIn(static_cast<float>(acceptX_), static_cast<float>(acceptY_), 36, 29))) {
    // While the wait runs or an item is on the cursor, the click is used up without a sound or a
    // request.
    if (acceptWait_ != 0 || GetPickedItem() != nullptr) return true;
    audio::PlaySoundEffect(kTradeClickSound);
    if (!reconfirmAlert_ || myAccepted_) ToggleAccept();
    else RaiseTradeAlertBox();
    return true;
  }
  return false;
}

bool CNewUITrade::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // A false result from a grid means it took the event. Both results are stored before the test,
  // so the second grid is updated even when the first took the event.
  const bool myGridTook = !myGrid_.UpdateMouseEvent();
  const bool partnerGridTook = !partnerGrid_.UpdateMouseEvent();
  if (myGridTook || partnerGridTook) {
    const CNewUIPickedItem* picked = GetPickedItem();
    // Lifting an item out of the offer changes it, so a given acceptance is taken back at once,
    // without the alert that WithdrawAcceptance would raise.
    if (picked != nullptr && picked->GetOwnerInventory() == &myGrid_ && myAccepted_) {
      myAccepted_ = false;
      network::SendRequestTradeOk(0);
    }
    return false;
  }
  if (ProcessInventoryCtrl() || ProcessButtons()) return false;
  if (!CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kTradeWidth, kTradeHeight)) return true;
  if (IsKeyPress(static_cast<int>(client::platform::VK_RBUTTON))) {
    GetKeyStateTable()[client::platform::VK_RBUTTON] = kKeyNone;
    return false;
  }
  // The pointer over the window is the window's, so a press here never reaches the ground.
  return false;
}

bool CNewUITrade::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  // Hides the window at once, unlike the close button, which only sends the request. A false
  // return means the key was used.
  if (IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    network::SendRequestTradeCancel();
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kTradeWindowId);
    audio::PlaySoundEffect(kTradeClickSound);
    return false;
  }
  return true;
}

bool CNewUITrade::RenderPartnerGuildMark() {
  if (partnerGuildKey_ == -1) return false;
  const world::CGuildCache& cache = world::CGuildCache::Instance();
  const int index = cache.FindGuild(partnerGuildKey_);
  const char* name = cache.GuildName(index);
  // The name doubles as the test for a known guild: without one nothing is drawn, and the
  // partner's name keeps its normal place.
  if (name == nullptr) return false;
  const float x = static_cast<float>(x_ + 15), y = static_cast<float>(y_ + 42);
  if (!RenderGuildEmblem(index, x, y, kTradeGuildMarkSide, kTradeGuildMarkSide)) {
    world::BuildGuildMarkTexture(index, false);
    // The mark texture holds the whole mark: drawn over its full extent.
    KitDraw().Bitmap(assets::BITMAP_GUILD, x, y, kTradeGuildMarkSide, kTradeGuildMarkSide, 0, 0, 1, 1, true, true,
                     0.0f);
  }
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  RenderTextWithColors(name, x_ + 16, y_ + 28, 0, 0, 0xFFD8D8D8u, 0, 1);
  return true;
}

bool CNewUITrade::Render() {
  KitDraw().EnableAlphaTestWhite();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderWindowBackground(x, y, 0, 220.0f);
  RenderImage(kTradeTitleBar, x + 11, y + 37, 171, 26);
  RenderImage(kTradeMoneyBar, x + 11, y + 150, 170, 26);
  RenderImage(kTradeTitleBar, x + 11, y + 243, 171, 26);
  RenderImage(kTradeMoneyBar, x + 11, y + 356, 170, 26);
  // The accept image holds two 29-pixel frames, one above the other, and the lower one shows the
  // accepted state. This is the partner's mark; the next is the hero's, tinted while the wait
  // runs.
  RenderImageScaled(kTradeAcceptImage, x + 146, y + 186, 36, 29, 0, partnerAccepted_ ? 29.0f : 0.0f, 36, 29);
  if (acceptWait_ > 0)
    RenderImageColored(kTradeAcceptImage, static_cast<float>(acceptX_), static_cast<float>(acceptY_), 36, 29,
                       kTradeWaitTint, 0, myAccepted_ ? 29.0f : 0.0f, 36, 29);
  else
    RenderImageScaled(kTradeAcceptImage, static_cast<float>(acceptX_), static_cast<float>(acceptY_), 36, 29, 0,
                      myAccepted_ ? 29.0f : 0.0f, 36, 29);

  const std::string title = text::GetGlobalText(kTradeTitleText);
  RenderTextWithColors(title.c_str(), x_, y_ + GetPanelContentOffsetX(), kTradeWidth, 21, 0xFFD8D8D8u, 0, 3);
  // The partner's guild mark (its emblem, or the classic mark) and guild
  // name push the name right.
  const int guild = RenderPartnerGuildMark() ? 1 : 0;
  // A drawn mark takes 16 pixels: the name starts at x + 34 instead of x + 18 and its width
  // shrinks from 94 to 78, so its right edge stays put.
  RenderTextWithColors(partnerName_.c_str(), x_ + 18 + 16 * guild, y_ + 37, 94 - 16 * guild, 26, 0xFFFFE6D2u, 0, 1);
  const LevelBand band = BandOf(partnerLevel_);
  std::string level = "Lv. ";
  if (band.band == 400) {
    level += "400";
  } else {
    level += text::FormatTextArgs(text::GetGlobalText(kTradeLevelText), {band.band});
  }
  RenderTextWithColors(level.c_str(), x_ + 100, y_ + 37, 76, 26, band.colour, 0, 4);
  IShopItemServices& money = ShopItemServices();
  RenderTextWithColors(FormatGroupedNumber(partnerZen_).c_str(), x_ + 170, y_ + 158, 0, 0,
                       money.GetPriceColor(partnerZen_), 0, 7);
  RenderTextWithColors(FormatGroupedNumber(myZen_).c_str(), x_ + 170, y_ + 364, 0, 0, money.GetPriceColor(myZen_), 0,
                       7);
  if (world::Hero != nullptr) RenderTextWithColors(world::Hero->Name, x_ + 20, y_ + 253, 0, 0, 0xFFFFE6D2u, 0, 1);
  // The warning line blinks with the world time.
  const double d = (client::GetMonotonicMs() / 200.0 - 1.5707963705062866) * 0.15915494309189535;
  // f is the place in the cycle, from -0.5 up to 0.5. The next line bends it into a parabola close
  // to the sine of milliseconds / 200, so one blink lasts about 1257 ms.
  double f = d - (std::floor(d + 0.25) + 0.25);
  f = (std::fabs(f) - 0.5) * 16.0 * f;
  // The 0.225 term brings the parabola nearer to a sine. Alpha is then 275 + 200 × sine, cut at
  // 255: a sine of -1 gives about 75, and from about -0.1 upward the text is opaque, so it dims
  // but never vanishes.
  const double alpha = std::min(255.0, ((std::fabs(f) - 1.0) * f * 0.225 + f) * 200.0 + 275.0);
  const uint32_t blink = (static_cast<uint32_t>(std::max(0.0, alpha)) << 24) | 0x000000D2u;
  RenderTextWithColors(text::GetGlobalText(kTradeBlinkText).c_str(), x_ + 18, y_ + 180, 0, 0, blink, 0, 1);
  int lineY = y_ + 192;
  for (const int warning : kTradeWarningTexts) {
    RenderTextWithColors(text::GetGlobalText(warning).c_str(), x_ + 18, lineY, 0, 0, 0xFF96DCFFu, 0, 1);
    lineY += 12;
  }
  KitDraw().EnableAlphaTestWhite();
  partnerGrid_.Render(true);
  myGrid_.Render(true);
  closeButton_.Render();
  moneyButton_.Render();
  // A partner item worse than a remembered one carries the warning over its cells.
  for (int i = 0; i < partnerGrid_.GetNumberOfItems(); ++i) {
    const assets::ITEM& item = *partnerGrid_.GetItem(i);
    if (item.ColorState != kWorseItemMark) continue;
    // Cells are 20 pixels square: an item at column 3, row 1 gets its warning 60 pixels right of
    // and 20 below the grid's corner. The strip is as wide as the item but one row high, and being
    // drawn after the grids it lies on top.
    const int ix = partnerGrid_.X() + 20 * item.X;
    const int iy = partnerGrid_.Y() + 20 * item.Y;
    RenderTextWithColors(text::GetGlobalText(kTradeBlinkText).c_str(), ix, iy,
                         20 * CNewUIInventoryCtrl::CellWidthOf(item), 20, 0xFFFFFFFFu, 0xFF0000D2u, 3);
  }
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui
