/*
 * Builds, draws and handles the mouse for the window that browses another player's shop. Create
 * loads the textures, places the grid and registers the window with the manager, and Release
 * undoes this, with created_ telling whether there is anything to undo. A press on an item goes
 * through UpdateMouseEvent into m_iSelectedCell and then raises the buy box, whose OK handler
 * reads the cell and the owner index back from this window. ClosingProcess empties the grid and
 * forgets the owner, so the owner index has to be set again for the next shop. Create, SetPos and
 * Render ask for the current look at each call and place their parts by it.
 */
#include "ui/shop/PurchaseShopWindow.h"

#include "app/ClientCustomData.h"
#include "assets/BitmapLoading.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/TextListBox.h"
#include "ui/shop/ShopConfirmBoxes.h"

namespace qx::ui {

namespace {

constexpr int kPurchaseShopWidth = 190, kPurchaseShopHeight = 429;
// The HUD title bar, 31065, is not in the texture table below, so this window draws it but neither
// loads nor frees it.
constexpr int32_t kPurchaseShopExitImage = 31378, kPurchaseShopTitleBar = 31392, kPurchaseShopHudTitleBar = 31065;
constexpr int kPurchaseShopCaption = 1102, kPurchaseShopHeading = 370;
// The text ids have gaps (1110 and 1113 are left out), so they are listed rather than counted up.
constexpr int kPurchaseShopHelpTexts[] = {1109, 1111, 1112, 1114, 1115};
constexpr int kPurchaseShopNotes[] = {1134, 1135};

struct PurchaseShopTexture {
  int32_t index;
  const char* file;
};
// Create and Release both walk this table, so an image added here is loaded and deleted without
// further changes.
constexpr PurchaseShopTexture kPurchaseShopTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31361, "Interface\\newui_item_back01.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},   {31378, "Interface\\newui_exit_00.tga"},
    {31392, "Interface\\newui_Box_openTitle.tga"},
};

bool PurchaseShopNewLook() {
  const int look = client::GetClientCustomData().Mode16();
  return look == 1 || look == 2;
}

}  // namespace

// The cast yields null both when no window is registered under the id and when the one found is of
// another type, so callers need just one null check.
CNewUIPurchaseShopInventory* GetPurchaseShopWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIPurchaseShopInventory*>(system->GetWindow(kPurchaseShopWindowId)) : nullptr;
}

CNewUIPurchaseShopInventory::~CNewUIPurchaseShopInventory() { Release(); }

// A second call without a Release in between is refused, as is a null manager or item manager.
// created_ is set last, so true means that the grid exists and the window is registered.
bool CNewUIPurchaseShopInventory::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng,
                                         world::CNewUIItemMng* itemMng, int x, int y) {
  if (manager == nullptr || itemMng == nullptr || created_) return false;
  for (const PurchaseShopTexture& t : kPurchaseShopTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  x_ = x;
  y_ = y;
  // This is the classic place. With the window at (100, 50) the grid starts at (116, 140); the new
  // look moves it to (115, 160) further down.
  if (!grid_.Create(renderMng, itemMng, this, x + 16, y + 90, kShopGridColumns, kShopGridRows)) return false;
  manager_ = manager;
  manager_->AddUIObj(kPurchaseShopWindowId, this);
  grid_.LockInventory();
  grid_.SetNoPickingMode(true);
  grid_.SetToolTipMode(CNewUIInventoryCtrl::kBrowsedShopTooltip);
  exitButton_.ChangeButtonImgState(true, kPurchaseShopExitImage, false, false, false, 0, 0, 0, 0);
  exitButton_.SetRect(static_cast<float>(x + 13), static_cast<float>(y + 391), 36, 29);
  if (PurchaseShopNewLook()) {
    grid_.SetPos(x + 15, y + 110);
    exitButton_.SetPos(static_cast<float>(x + 20), static_cast<float>(y + 395));
  }
  Show(false);
  created_ = true;
  return true;
}

// Clearing created_ first makes a repeated call harmless, such as the destructor running after an
// explicit Release. The manager was given a plain pointer to this window, so it has to be removed
// there before the object goes away.
void CNewUIPurchaseShopInventory::Release() {
  if (!created_) return;
  created_ = false;
  grid_.Release();
  for (const PurchaseShopTexture& t : kPurchaseShopTextures) assets::DeleteBitmap(t.index);
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

void CNewUIPurchaseShopInventory::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  if (PurchaseShopNewLook())
    exitButton_.SetPos(static_cast<float>(x + 20), static_cast<float>(y + 395));
  else
    exitButton_.SetPos(static_cast<float>(x + 13), static_cast<float>(y + 391));
}

void CNewUIPurchaseShopInventory::Rescale(double scaleX, double scaleY) {
  const int x = text::AnchorToScreen(static_cast<int>(scaleX), x_, 1);
  const int y = text::AnchorToScreen(static_cast<int>(scaleY), y_, 4);
  // SetPos picks the exit button's place by look but leaves the grid behind, so the grid needs its
  // own move afterwards.
  SetPos(x, y);
  // Both looks take the new look's grid place here, unlike Create's classic place.
  grid_.SetPos(x + 15, y + 110);
}

// Cells 0 to 31 are accepted. The check comes first, so the grid never sees a cell out of range or
// a null item record from here.
bool CNewUIPurchaseShopInventory::AddItem(int cell, const uint8_t* itemBytes) {
  if (cell < 0 || cell >= kShopGridColumns * kShopGridRows || itemBytes == nullptr) return false;
  return grid_.AddItem(cell, itemBytes);
}

void CNewUIPurchaseShopInventory::RemoveItem(int cell) {
  if (assets::ITEM* item = grid_.FindItemAtIndex(cell)) grid_.RemoveItem(item);
}

int CNewUIPurchaseShopInventory::GetPointedPosition() const {
  const int cell = grid_.GetCellAtPoint(listinput::MouseX(), listinput::MouseY());
  // Cell 10, the third cell of the second row, gives 224.
  return cell < 0 ? -1 : kShopFirstPosition + cell;
}

bool CNewUIPurchaseShopInventory::ClosingProcess() {
  RecordWindowStep(kPurchaseShopWindowId, false);
  grid_.RemoveAllItems();
  ClientLogWrite("@ [Notice] CNewUIPurchaseShopInventory::ClosingProcess():m_pNewInventoryCtrl->RemoveAllItems(); )\n");
  if (CNewUIMyInventory* inventory = GetMyInventory()) inventory->SetPersonalShopClosed();
  // With the owner back at -1, a buy box still open after the window closes sends nothing on OK,
  // because its handler requires an owner index of 0 or more.
  m_iShopOwnerIndex = -1;
  return true;
}

bool CNewUIPurchaseShopInventory::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // The cross is updated in its own statement so that its arm follows the mouse on each call. In
  // the condition below, the exit button is skipped once the cross has fired.
  const bool cross = crossArm_.Update(CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12));
  if (cross || exitButton_.UpdateMouseEvent()) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kPurchaseShopWindowId);
    return false;
  }
  if (!grid_.UpdateMouseEvent()) return false;
  if (IsKeyPress(kKeyLeftButton)) {
    const float mx = listinput::MouseX(), my = listinput::MouseY();
    if (const assets::ITEM* item = grid_.FindItemAtPoint(mx, my)) {
      // The cell comes from the item's own X and Y, not from the pointer, so a press on any part
      // of a larger item selects the same cell: X 3 and Y 2 give 2 * 8 + 3 = 19. It must be stored
      // before the box is raised, since the box's OK handler reads it.
      m_iSelectedCell = item->Y * kShopGridColumns + item->X;
      RaisePersonalShopBuyBox();
    }
    return false;
  }
  if (!CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kPurchaseShopWidth, kPurchaseShopHeight))
    return true;
  if (IsKeyPress(static_cast<int>(client::platform::VK_RBUTTON))) {
    // The press is wiped from the shared key table, so code that reads the table later does not
    // act on it again.
    GetKeyStateTable()[client::platform::VK_RBUTTON] = kKeyNone;
    return false;
  }
  // The pointer over the window is the window's, so a press here never reaches the ground.
  return false;
}

bool CNewUIPurchaseShopInventory::Render() {
  KitDraw().EnableAlphaTestWhite();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderWindowBackground(x, y, 0, 0.0f);
  const std::string caption = text::GetGlobalText(kPurchaseShopCaption);
  if (PurchaseShopNewLook()) {
    RenderImageScaled(kPurchaseShopHudTitleBar, x + 20, y + 65, 150, 24, 0, 0, 0.8828125f, 0.5625f);
    // The 120 wide text box starts at 35 and so leaves 35 on either side of the 190 wide window.
    // The title below does the same with 20 + 150 + 20.
    RenderTextWithColors(caption.c_str(), x_ + 35, y_ + 12, 120, 0, 0xFF49B0FFu, 0xFF141414u, 3);
    RenderTextWithColors(m_strShopTitle.c_str(), x_ + 20, y_ + 65, 150, 24, 0xFF00FF00u, 0, 3);
  } else {
    RenderImage(kPurchaseShopTitleBar, x + 12, y + 49, 169, 26);
    RenderTextWithColors(caption.c_str(), x_, y_ + 12, kPurchaseShopWidth, 0, 0xFF49B0FFu, 0, 3);
    RenderTextWithColors(m_strShopTitle.c_str(), x_, y_ + 58, kPurchaseShopWidth, 0, 0xFF00FF00u, 0, 3);
  }
  RenderTextWithColors(text::GetGlobalText(kPurchaseShopHeading).c_str(), x_ + 30, y_ + 230, 0, 0, 0xFF2F2DFFu, 0, 1);
  int lineY = y_ + 250;
  for (const int help : kPurchaseShopHelpTexts) {
    RenderTextWithColors(text::GetGlobalText(help).c_str(), x_ + 30, lineY, 0, 0, 0xFF4DCEF7u, 0, 1);
    lineY += 12;
  }
  RenderTextWithColors(text::GetGlobalText(kPurchaseShopNotes[0]).c_str(), x_ + 30, y_ + 320, 0, 0, 0xFF2F2DFFu, 0, 1);
  RenderTextWithColors(text::GetGlobalText(kPurchaseShopNotes[1]).c_str(), x_ + 30, y_ + 332, 0, 0, 0xFF2F2DFFu, 0, 1);
  KitDraw().EnableAlphaTestWhite();
  grid_.Render(true);
  exitButton_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui
