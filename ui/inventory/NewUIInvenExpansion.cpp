/*
 * Runs the extension panel from purchase to placement beside other windows. SetExtensionInfo turns
 * the owned count and the price into page flags and a buy state, which Render and ButtonProcess
 * then work from. SetPos computes the slots and has the inventory lay out its grids again, so
 * moves go through it. A click on the buy button fills a shared text line and raises a message
 * box, whose OK callback sends the request. PlaceCompanionWindow makes room among the neighbouring
 * windows, and ClosingProcess undoes that.
 */
#include "ui/inventory/NewUIInvenExpansion.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/InventoryActionHooks.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr int kExpPanelWidth = 190, kExpPanelHeight = 429;
// kExpPageNumberImage is the first of four consecutive ids, since Render adds the page index to
// it: page index 2 draws 31782. The texture table has to keep that order.
constexpr int32_t kExpSlotFrameImage = 31778, kExpNotOwnedImage = 31779, kExpPageNumberImage = 31780;
constexpr int32_t kExpCloseImage = 31378, kExpBuyImage = 31434;
constexpr int kExpSlotWidth = 161, kExpSlotHeight = 81;
constexpr int kExpansionSound = 25;
constexpr int kExpTitleText = 3323, kExpPriceText = 3184, kExpBuyLineText = 3185, kExpCloseTipText = 927;
constexpr uint32_t kExpPriceColour = 0xFF19BDFFu;  // red 255, green 189, blue 25

struct ExpansionPanelTexture {
  int32_t index;
  const char* file;
};
constexpr ExpansionPanelTexture kExpPanelTextures[] = {
    {31778, "Interface\\newui_item_add_table.tga"},       {31779, "Interface\\newui_item_add_marking_non.JPG"},
    {31780, "Interface\\newui_item_add_marking_no01.tga"}, {31781, "Interface\\newui_item_add_marking_no02.tga"},
    {31782, "Interface\\newui_item_add_marking_no03.tga"}, {31783, "Interface\\newui_item_add_marking_no04.tga"},
};

CNewUIInvenExpansion*& ExpansionRegistered() {
  static CNewUIInvenExpansion* panel = nullptr;
  return panel;
}

// The pages the server allows, at most four.
int ExpansionAllowedPages() { return std::min<int>(client::GetClientCustomData().FeatureByte(21), kInvenExpansionPages); }

void ExpansionHidePanelWindow(unsigned id) {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(id);
}

bool ExpansionWindowShown(unsigned id) {
  const CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr && system->IsVisible(id);
}

// Only the visible flags: the windows placed here are open already or are
// being opened by the window system, which runs their own steps.
void ExpansionShowBeside(unsigned id) {
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system == nullptr) return;
  system->GetWindowManager()->ShowInterface(kInventoryWindowId, true);
  system->GetWindowManager()->ShowInterface(id, true);
}

int ExpansionScreenWidth() { return static_cast<int>(client::GetScreenWidth()); }

// Carries the purchase text from OpenBuyBox to SetLayout, which takes no arguments, so it has to
// be filled before CreateMessageBox runs.
std::string& ExpansionPendingBuyLine() {
  static std::string line;
  return line;
}

int ExpansionCloseBuyBox(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

// The request carries what GetNumberOfInventoryCtrls returns, or 1 when there is no inventory; the
// price shown in the box is not sent.
int ExpansionBuyOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  const CNewUIMyInventory* inventory = GetMyInventory();
  network::SendRequestBuyInventoryExtension(inventory != nullptr ? inventory->GetNumberOfInventoryCtrls() : 1);
  audio::PlaySoundEffect(kExpansionSound);
  return ExpansionCloseBuyBox(box, nullptr);
}

class CBuyInvExtRequestMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override {
    CNewUICommonMessageBox* box = GetMsgBox();
    if (box == nullptr) return false;
    if (!box->Initialize(kCommonBoxOkCancel, ExpansionPendingBuyLine(), 0xFFFFFFFFu, 0, 3.0f)) return false;
    box->SetPos(205, 100);
    box->AddCallback(ExpansionBuyOnOk, kMsgBoxEventOk);
    box->AddCallback(ExpansionCloseBuyBox, kMsgBoxEventCancel);
    return true;
  }
};

}  // namespace

CNewUIInvenExpansion* GetInvenExpansion() { return ExpansionRegistered(); }

CNewUIInvenExpansion::~CNewUIInvenExpansion() { Release(); }

bool CNewUIInvenExpansion::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kInvenExpansionWindowId, this);
  placement_ = BuildCompanionPlacementTable();
  closeButton_.ChangeButtonImgState(true, kExpCloseImage, true, false, false, 0, 0, 0, 0);
  closeButton_.SetSize(36, 29);
  closeButton_.SetToolTipText(text::FormatTextArgs(text::GetGlobalText(kExpCloseTipText), {"K"}), false);
  buyButton_.ChangeButtonImgState(true, kExpBuyImage, true, false, false, 0, 0, 0, 0);
  buyButton_.SetSize(36, 29);
  ExpansionRegistered() = this;
  SetPos(x, y);
  // The pictures serve only while the extension pages exist.
  if (client::GetClientCustomData().Flag20()) {
    for (const ExpansionPanelTexture& t : kExpPanelTextures)
      assets::LoadBitmap(t.file, t.index, 0x2601, 0x812F, true, false);
    // Remembered so that Release deletes only pictures this panel has loaded, even if the flag
    // reads differently by then.
    texturesLoaded_ = true;
  }
  Show(false);
  return true;
}

// Can run twice, as the destructor calls it too: each step clears the state it tests, so a second
// call finds nothing to do. The registration is cleared only if it still points here, which leaves
// a newer panel registered.
void CNewUIInvenExpansion::Release() {
  if (texturesLoaded_)
    for (const ExpansionPanelTexture& t : kExpPanelTextures) assets::DeleteBitmap(t.index);
  texturesLoaded_ = false;
  if (ExpansionRegistered() == this) ExpansionRegistered() = nullptr;
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

// With y at 0 the slots start at 46, 133, 220 and 307; the last, 81 high, ends at 388, just above
// the close button at 391. The step of 87 equals the height of the frame that Render draws.
void CNewUIInvenExpansion::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  closeButton_.SetPos(static_cast<float>(x + 13), static_cast<float>(y + 391));
  for (int i = 0; i < kInvenExpansionPages; ++i) slots_[static_cast<size_t>(i)] = {x + 14, y + 46 + 87 * i};
  CNewUIMyInventory* inventory = GetMyInventory();
  if (inventory == nullptr) return;
  inventory->LayoutExtensionGrids();
  if (IsVisible()) inventory->ShowExtensionGrids();
}

// An owned count that is negative or above the allowed pages is taken as 0 and offers no purchase.
// With 2 pages allowed and a price set, owning 1 shows one page and offers the next, owning 2
// shows both and offers nothing, and owning 3 shows none.
void CNewUIInvenExpansion::SetExtensionInfo(int owned, uint32_t price) {
  const int allowed = ExpansionAllowedPages();
  buyEnabled_ = false;
  owned_.fill(false);
  price_ = price;
  const int shown = owned >= 0 && owned < 5 && owned < allowed + 1 ? owned : 0;
  buyEnabled_ = owned >= 0 && owned < 4 && owned < allowed && price != 0;
  for (int i = 0; i < shown; ++i) owned_[static_cast<size_t>(i)] = true;
  if (CNewUIMyInventory* inventory = GetMyInventory()) {
    inventory->SetExtensionCount(shown);
    inventory->LayoutExtensionGrids();
    if (IsVisible()) inventory->ShowExtensionGrids();
  }
}

ExpansionSlotPos CNewUIInvenExpansion::GetSlotPos(int page) const {
  if (page < 0 || page >= kInvenExpansionPages) return {};
  return slots_[static_cast<size_t>(page)];
}

bool CNewUIInvenExpansion::IsMouseInWindow() const {
  return IsVisible() && CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kExpPanelWidth, kExpPanelHeight);
}

bool CNewUIInvenExpansion::OpenBuyBox() {
  ExpansionPendingBuyLine() = text::FormatTextArgs(text::GetGlobalText(kExpBuyLineText), {price_});
  std::unique_ptr<CBuyInvExtRequestMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

const CompanionGridOffsets* CNewUIInvenExpansion::FindPlacement(unsigned id) const {
  for (const CompanionGridOffsets& entry : placement_)
    if (entry.id == id) return &entry;
  return nullptr;
}

GridOffsetPair CNewUIInvenExpansion::GetGridOffset(unsigned id, bool second) {
  if (const CompanionGridOffsets* entry = FindPlacement(id)) lastOffset_ = second ? entry->second : entry->first;
  return lastOffset_;
}

// The order of kCompanionWindows decides when several are open. The call also updates
// companionOpen_, so it is not a pure query.
unsigned CNewUIInvenExpansion::GetOpenCompanion(unsigned id) {
  for (unsigned companion : kCompanionWindows)
    if (ExpansionWindowShown(companion)) {
      companionOpen_ = true;
      return companion;
    }
  companionOpen_ = false;
  return id;
}

// With a screen width of 1280 the panel goes to 900 and the companion to 710. The panel has
// already moved when the switch is reached, so a false result does not mean that nothing changed.
bool CNewUIInvenExpansion::PlaceCompanionWindow(unsigned id) {
  const int width = ExpansionScreenWidth();
  SetPos(width - 2 * kExpPanelWidth, 0);
  id = GetOpenCompanion(id);
  const int cx = width - 3 * kExpPanelWidth;
  switch (id) {
    case 7: case 8: case 9: case 12: case 14: case 15: case 90: case 92:
      ExpansionShowBeside(id);
      if (const CompanionGridOffsets* entry = FindPlacement(id)) MoveCompanionWindow(*entry, cx, 0);
      return true;
    // Here the panel itself moves further, to 520 at a width of 1280, which leaves two panel
    // widths free between it and the inventory.
    case 16:
      ExpansionShowBeside(id);
      SetPos(width - 4 * kExpPanelWidth, 0);
      return true;
    case 76: case 83:
      ExpansionShowBeside(id);
      return true;
    default:
      return false;
  }
}

// Moves each listed window that has a placement entry, open or not, to the column directly left of
// the inventory, the same column the panel returns to.
void CNewUIInvenExpansion::RestoreCompanionWindows() {
  const int cx = ExpansionScreenWidth() - 2 * kExpPanelWidth;
  for (unsigned id : {14u, 83u, 92u, 9u, 12u, 15u, 8u, 7u, 90u})
    if (const CompanionGridOffsets* entry = FindPlacement(id)) MoveCompanionWindow(*entry, cx, 0);
  companionOpen_ = false;
  SetPos(cx, 0);
}

// The price line uses the hover state left by the previous frame, because the slot loop works out
// the new one only afterwards; the line therefore appears one frame after the cursor enters the
// slot.
bool CNewUIInvenExpansion::Render() {
  KitDraw().EnableAlphaTestWhite();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderWindowBackground(x, y, 0, 0.0f);
  RenderTextWithColors(text::GetGlobalText(kExpTitleText).c_str(), x_, y_ + 15, kExpPanelWidth, 0, 0xFFFFFFFFu, 0, 3);
  if (buyEnabled_ && buyHover_) {
    const std::string line = text::FormatTextArgs(text::GetGlobalText(kExpPriceText), {price_});
    RenderTextWithColors(line.c_str(), x_, y_ + 28, kExpPanelWidth, 0, kExpPriceColour, 0, 3);
  }
  if (CNewUIMyInventory* inventory = GetMyInventory()) inventory->RenderExtensionGrids();
  buyHover_ = false;
  bool buySlotSeen = false;
  for (int i = 0; i < kInvenExpansionPages && i < ExpansionAllowedPages(); ++i) {
    const ExpansionSlotPos& s = slots_[static_cast<size_t>(i)];
    const float sx = static_cast<float>(s.x), sy = static_cast<float>(s.y);
    RenderImage(kExpSlotFrameImage, sx - 4, sy - 3, 173, 87);
    if (owned_[static_cast<size_t>(i)]) continue;
    RenderImage(kExpNotOwnedImage, sx, sy, kExpSlotWidth, kExpSlotHeight);
    // Only the first page not owned gets the button; later ones show their number. With 4 pages
    // allowed, 1 owned and buying enabled, page index 1 has the button, and 2 and 3 draw images
    // 31782 and 31783. With buying disabled, index 1 draws 31781 as well.
    if (buyEnabled_ && !buySlotSeen) {
      buySlotSeen = true;
      buyHover_ = CheckMouseIn(sx, sy, kExpSlotWidth, kExpSlotHeight);
      buyButton_.SetPos(sx + 62, sy + 26);
      buyButton_.Render();
    } else {
      RenderImage(kExpPageNumberImage + i, sx + 68, sy + 26, 25, 28);
    }
  }
  closeButton_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

bool CNewUIInvenExpansion::ButtonProcess() {
  if (crossArm_.Update(CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12))) {
    ExpansionHidePanelWindow(kInvenExpansionWindowId);
    return true;
  }
  // buyEnabled_ is tested first because the button keeps its last drawn position after the offer
  // is gone.
  if (buyEnabled_ && buyButton_.UpdateMouseEvent()) {
    OpenBuyBox();
    audio::PlaySoundEffect(kExpansionSound);
    return true;
  }
  if (closeButton_.UpdateMouseEvent()) {
    ExpansionHidePanelWindow(kInvenExpansionWindowId);
    return true;
  }
  return false;
}

bool CNewUIInvenExpansion::UpdateMouseEvent() { return !ButtonProcess(); }

// Escape hides the inventory together with the panel, unless the shop hook reports busy; an unset
// hook counts as not busy. The result is true on every path, so it does not tell whether the key
// acted.
bool CNewUIInvenExpansion::UpdateKeyEvent() {
  if (!IsVisible() || !IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  const InventoryActionHooks& hooks = GetInventoryActionHooks();
  if (hooks.npcShopBusy != nullptr && hooks.npcShopBusy()) return true;
  ExpansionHidePanelWindow(kInventoryWindowId);
  ExpansionHidePanelWindow(kInvenExpansionWindowId);
  audio::PlaySoundEffect(kExpansionSound);
  return true;
}

void CNewUIInvenExpansion::OpeningProcess() {
  RecordWindowStep(kInvenExpansionWindowId, true);
  if (CNewUIMyInventory* inventory = GetMyInventory()) inventory->ShowExtensionGrids();
}

// Companion windows go back even when there is no inventory; only the grid steps depend on it.
bool CNewUIInvenExpansion::ClosingProcess() {
  RecordWindowStep(kInvenExpansionWindowId, false);
  CNewUIMyInventory* inventory = GetMyInventory();
  if (inventory != nullptr) inventory->HideExtensionGrids();
  RestoreCompanionWindows();
  if (inventory != nullptr) inventory->LayoutExtensionGrids();
  return true;
}

}  // namespace qx::ui
