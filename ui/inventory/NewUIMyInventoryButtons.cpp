// The inventory window's buttons: the close box, the two page arrows of the
// equipment, and the row of close, repair, personal shop, jewel bank and
// extension page buttons with their places, looks and tooltips.
#include <string>

#include "app/ClientCustomData.h"
#include "text/GlobalText.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

namespace {

enum ButtonIndex { kClose = 0, kRepair = 1, kShop = 2, kJewelBank = 3, kExtension = 4 };

constexpr int32_t kCloseImage = 31378, kRepairImage = 31379, kJewelBankImage = 31380, kExtensionImage = 31381;
constexpr int32_t kShopClosedImage = 31393, kShopOpenImage = 31394;
constexpr int32_t kArrowLeftImage = 31602, kArrowRightImage = 31601;
constexpr int kButtonSize = 36, kButtonSpacing = 36, kButtonRowY = 391;
constexpr int kArrowLeftX = 54, kArrowRightX = 120, kArrowY = 6, kArrowWidth = 17, kArrowHeight = 18;
constexpr unsigned kOwnShopWindow = 14, kPurchaseShopWindow = 15, kJewelBankWindow = 83, kExtensionWindow = 77;

bool JewelBankOn() { return client::GetClientCustomData().FeatureByte(67) != 0; }
bool ExtensionsOn() { return client::GetClientCustomData().Flag20(); }

CNewUISystem* System() { return CNewUISystem::GetInstance(); }
bool WindowShown(unsigned id) { return System() != nullptr && System()->IsVisible(id); }
bool AnyShown(std::initializer_list<unsigned> ids) {
  for (unsigned id : ids)
    if (WindowShown(id)) return true;
  return false;
}
void HideWindow(unsigned id) {
  if (System() != nullptr) System()->Hide(id);
}
void ShowWindow(unsigned id) {
  if (System() != nullptr) System()->Show(id);
}
void ToggleWindow(unsigned id) {
  if (System() != nullptr) System()->Toggle(id);
}

void SetUp(CNewUIButton& button, int32_t image, const std::string& tooltip) {
  button.ClearImgStates();
  button.ChangeButtonImgState(true, image, true, false, false, 0, 0, 0, 0);
  button.SetSize(kButtonSize, kButtonSize - 7);
  button.SetToolTipText(tooltip, false);
}

bool OverArrow(int x, int y, int arrowX) {
  return CheckMouseIn(static_cast<float>(x + arrowX), static_cast<float>(y + kArrowY), kArrowWidth, kArrowHeight);
}

}  // namespace

void CNewUIMyInventory::SetButtonInfo() {
  SetUp(buttons_[kClose], kCloseImage, text::GetGlobalText(225));
  SetUp(buttons_[kRepair], kRepairImage, text::GetGlobalText(233));
  SetUp(buttons_[kShop], kShopClosedImage, text::GetGlobalText(1125));
  SetUp(buttons_[kJewelBank], kJewelBankImage, "Jewel Bank (J)");
  SetUp(buttons_[kExtension], kExtensionImage, text::GetGlobalText(3322));
  PlaceButtons();
}

void CNewUIMyInventory::PlaceButtons() {
  const int a = x_ + (ExtensionsOn() ? 7 : 13);
  const float y = static_cast<float>(y_ + kButtonRowY);
  for (int n = kClose; n <= kJewelBank; ++n) buttons_[static_cast<size_t>(n)].SetPos(static_cast<float>(a + n * kButtonSpacing), y);
  buttons_[kExtension].SetPos(static_cast<float>(a + 4 * kButtonSpacing), y);
}

void CNewUIMyInventory::SetPersonalShopOpen() {
  personalShopState_ = 1;
  buttons_[kShop].ChangeButtonImgState(true, kShopOpenImage, true, false, false, 0, 0, 0, 0);
  buttons_[kShop].SetToolTipText(text::GetGlobalText(1127), false);
}

void CNewUIMyInventory::SetPersonalShopClosed() {
  personalShopState_ = 0;
  buttons_[kShop].ChangeButtonImgState(true, kShopClosedImage, true, false, false, 0, 0, 0, 0);
  buttons_[kShop].SetToolTipText(text::GetGlobalText(1125), false);
}

void CNewUIMyInventory::ShowExtensionGrids() {
  extensionsShown_ = 1;
  for (int n = 1; n < activeGrids_; ++n) {
    grids_[static_cast<size_t>(n)]->UnlockInventory();
    grids_[static_cast<size_t>(n)]->Show();
  }
}

void CNewUIMyInventory::HideExtensionGrids() {
  extensionsShown_ = 0;
  for (int n = 1; n < activeGrids_; ++n) {
    grids_[static_cast<size_t>(n)]->LockInventory();
    grids_[static_cast<size_t>(n)]->Hide();
  }
}

bool CNewUIMyInventory::BtnProcess() {
  // Every button follows the mouse each frame; a click is a release over it.
  bool clicked[5] = {};
  for (int n = kClose; n <= kExtension; ++n) clicked[n] = buttons_[static_cast<size_t>(n)].UpdateMouseEvent();

  if (IsKeyRelease(kKeyLeftButton) &&
      CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12)) {
    HideWindow(kInventoryWindowId);
    return true;
  }
  if (clicked[kClose]) {
    if (WindowShown(kOwnShopWindow)) HideWindow(kOwnShopWindow);
    HideWindow(kInventoryWindowId);
    return true;
  }
  const bool overLeft = OverArrow(x_, y_, kArrowLeftX), overRight = OverArrow(x_, y_, kArrowRightX);
  if (overLeft || overRight) {
    if (IsKeyRelease(kKeyLeftButton)) page_ = overLeft ? 0 : 1;
    SetEquipmentPage(page_);
    return true;
  }
  if (!AnyShown({12, 7, 19, 20, 76, 9, 8})) {
    if (clicked[kRepair] && repairAllowed_) {
      ToggleRepairMode();
      return true;
    }
    if (clicked[kShop] && shopAllowed_) {
      if (personalShopState_ == 0) {
        SetPersonalShopOpen();
        ShowWindow(kOwnShopWindow);
      } else {
        SetPersonalShopClosed();
        HideWindow(kOwnShopWindow);
        HideWindow(kPurchaseShopWindow);
      }
      return true;
    }
    if (clicked[kJewelBank] && JewelBankOn()) {
      ToggleWindow(kJewelBankWindow);
      return true;
    }
  } else if (clicked[kShop] && shopAllowed_) {
    return false;
  }
  if (clicked[kExtension] && GetPickedItem() == nullptr && ExtensionsOn()) {
    if (extensionsShown_ == 1) {
      HideExtensionGrids();
      HideWindow(kExtensionWindow);
    } else {
      ShowExtensionGrids();
      ShowWindow(kExtensionWindow);
    }
  }
  return false;
}

void CNewUIMyInventory::RenderButtons() {
  KitDraw().EnableAlphaTestWhite();
  if (!AnyShown({12, 7, 19, 20, 9, 76, 8})) {
    if (repairAllowed_) buttons_[kRepair].Render();
    if (shopAllowed_) buttons_[kShop].Render();
    if (JewelBankOn()) buttons_[kJewelBank].Render();
  }
  buttons_[kClose].Render();
  if (ExtensionsOn()) buttons_[kExtension].Render();
  // The page arrows, dimmed while held.
  const bool held = IsKeyRepeat(kKeyLeftButton);
  const struct {
    int32_t image;
    int x;
  } arrows[] = {{kArrowLeftImage, kArrowLeftX}, {kArrowRightImage, kArrowRightX}};
  for (const auto& arrow : arrows) {
    const bool dim = held && OverArrow(x_, y_, arrow.x);
    const uint32_t colour = dim ? 0xFFB3B3B3u : 0xFFFFFFFFu;
    RenderColoredBitmap(arrow.image, static_cast<float>(x_ + arrow.x), static_cast<float>(y_ + kArrowY), kArrowWidth,
                        kArrowHeight, 0, 0, 1, 1, colour);
  }
  KitDraw().EnableAlphaTestWhite();
}

}  // namespace qx::ui
