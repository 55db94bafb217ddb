// The inventory window's buttons and keys: the close box, the two page
// arrows of the equipment, the row of close, repair, personal shop, jewel
// bank and extension page buttons with their places, looks and tooltips, and
// the window's keys (Esc, J, L, S and Ctrl with Q, W, E, R, T).
#include <string>

#include "app/ClientCustomData.h"
#include "assets/InventoryItem.h"
#include "audio/AudioService.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/NewUISystem.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/inventory/InventoryActionHooks.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/TextListBox.h"
#include "world/character/CharacterActions.h"

namespace qx::ui {

namespace {

// Turns mouse clicks and key presses into window toggles, repair mode, shop state, page changes
// and item hot keys, and draws the buttons for them. PlaceButtons works from x_ and y_, so it has
// to run again after the window moves. BtnProcess and UpdateKeyEvent share personalShopState_ and
// the two permission flags, and RenderButtons draws the repair, shop and jewel bank buttons under
// the same conditions that BtnProcess accepts their clicks. The values of this enum index buttons_
// and also give each button's place in the row.
enum ButtonIndex { kClose = 0, kRepair = 1, kShop = 2, kJewelBankButton = 3, kExtension = 4 };

constexpr int32_t kCloseImage = 31378, kRepairImage = 31379, kJewelBankImage = 31380, kExtensionImage = 31381;
constexpr int32_t kShopClosedImage = 31393, kShopOpenImage = 31394;
constexpr int32_t kArrowLeftImage = 31602, kArrowRightImage = 31601;
constexpr int kButtonSize = 36, kButtonSpacing = 36, kButtonRowY = 391;
constexpr int kArrowLeftX = 54, kArrowRightX = 120, kArrowY = 6, kPageArrowWidth = 17, kPageArrowHeight = 18;
constexpr unsigned kOwnShopWindow = 14, kPurchaseShopWindow = 15, kJewelBankWindow = 83, kExtensionWindow = 77;

bool JewelBankOn() { return client::GetClientCustomData().FeatureByte(67) != 0; }
bool ExtensionsOn() { return client::GetClientCustomData().Flag20(); }

// The window helpers below go through this and do nothing, or report a window as hidden, while
// there is no UI system.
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

// Clears the old image states before setting the new one, so calling it again for the same button
// starts from nothing. The clickable area is 36 wide but only 29 high.
void SetUp(CNewUIButton& button, int32_t image, const std::string& tooltip) {
  button.ClearImgStates();
  button.ChangeButtonImgState(true, image, true, false, false, 0, 0, 0, 0);
  button.SetSize(kButtonSize, kButtonSize - 7);
  button.SetToolTipText(tooltip, false);
}

constexpr int kButtonSound = 25, kCtrlKey = 0x11;

// The extension window stands directly left of the inventory.
bool OverExtensionWindow(int x, int y) {
  // The visibility test comes first because the area left of the inventory counts only while the
  // extension window is really there.
  return WindowShown(kExtensionWindow) &&
         CheckMouseIn(static_cast<float>(x - kInventoryWindowWidth), static_cast<float>(y), kInventoryWindowWidth,
                      kInventoryWindowHeight);
}

// The hot-key slot of the key pressed with Ctrl: Q, W, E, R, T are 0 to 4;
// the skinned looks have no R slot. -1: none of them.
int PressedHotKeySlot() {
  // The first match in the order Q, W, E, R, T wins when several are pressed in one frame. With
  // look 1 or 2 a pressed R gives -1, but T still gives 4, so slot numbers mean the same in every
  // look.
  const int look = client::GetClientCustomData().Mode16();
  if (IsKeyPress('Q')) return 0;
  if (IsKeyPress('W')) return 1;
  if (IsKeyPress('E')) return 2;
  if (look != 1 && look != 2 && IsKeyPress('R')) return 3;
  if (IsKeyPress('T')) return 4;
  return -1;
}

bool OverArrow(int x, int y, int arrowX) {
  return CheckMouseIn(static_cast<float>(x + arrowX), static_cast<float>(y + kArrowY), kPageArrowWidth, kPageArrowHeight);
}

}  // namespace

// Sets the shop button to its closed look without touching personalShopState_, so that state
// should be 0 when this runs or the picture and the state will disagree.
void CNewUIMyInventory::SetButtonInfo() {
  SetUp(buttons_[kClose], kCloseImage, text::GetGlobalText(225));
  SetUp(buttons_[kRepair], kRepairImage, text::GetGlobalText(233));
  SetUp(buttons_[kShop], kShopClosedImage, text::GetGlobalText(1125));
  SetUp(buttons_[kJewelBankButton], kJewelBankImage, "Jewel Bank (J)");
  SetUp(buttons_[kExtension], kExtensionImage, text::GetGlobalText(3322));
  PlaceButtons();
}

void CNewUIMyInventory::PlaceButtons() {
  // The row starts further left when the fifth button is present. With extensions the buttons
  // stand at x_ + 7, 43, 79, 115 and 151 and end at x_ + 187; without them the four start at x_ +
  // 13 and end at x_ + 157.
  const int a = x_ + (ExtensionsOn() ? 7 : 13);
  const float y = static_cast<float>(y_ + kButtonRowY);
  for (int n = kClose; n <= kJewelBankButton; ++n) buttons_[static_cast<size_t>(n)].SetPos(static_cast<float>(a + n * kButtonSpacing), y);
  buttons_[kExtension].SetPos(static_cast<float>(a + 4 * kButtonSpacing), y);
}

// Changes only the state, picture and tooltip; the caller has to show the shop window itself. The
// same split holds for SetPersonalShopClosed, and both keep personalShopState_ and the button look
// in step.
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

// Starts at 1 because grid 0 is the main grid, which stays usable whether or not the extensions
// are shown. Unlocking matters as much as showing, since GetDropTargetPos skips locked extension
// grids.
void CNewUIMyInventory::ShowExtensionGrids() {
  extensionsShown_ = 1;
  for (int n = 1; n < activeGrids_; ++n) {
    grids_[static_cast<size_t>(n)]->UnlockInventory();
    grids_[static_cast<size_t>(n)]->Show();
  }
}

// The reverse of ShowExtensionGrids: the lock keeps a hidden grid from being chosen as a drop
// target.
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
  // All buttons are updated before any early return below, so none misses a frame of mouse state.
  // The loop ends at kExtension, so a new button needs a larger clicked array as well as a new
  // enum value.
  for (int n = kClose; n <= kExtension; ++n) clicked[n] = buttons_[static_cast<size_t>(n)].UpdateMouseEvent();

  // The cross and the page arrows click as the kit's buttons do: on the
  // release of a press that began over them.
  const bool overLeft = OverArrow(x_, y_, kArrowLeftX), overRight = OverArrow(x_, y_, kArrowRightX);
  // Both arrows are updated ahead of the returns for the same reason: each arm has to see every
  // frame to know where a press began.
  const bool leftClicked = arrowArms_[0].Update(overLeft), rightClicked = arrowArms_[1].Update(overRight);
  if (crossArm_.Update(CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12))) {
    HideWindow(kInventoryWindowId);
    return true;
  }
  if (clicked[kClose]) {
    // The close button takes the personal shop window down with the inventory, while the cross
    // above hides the inventory alone.
    if (WindowShown(kOwnShopWindow)) HideWindow(kOwnShopWindow);
    HideWindow(kInventoryWindowId);
    return true;
  }
  // Merely hovering over an arrow ends the processing here, and SetEquipmentPage runs again with
  // the current page on each such frame. Page 0 belongs to the left arrow and page 1 to the right.
  if (overLeft || overRight) {
    if (leftClicked || rightClicked) page_ = leftClicked ? 0 : 1;
    SetEquipmentPage(page_);
    return true;
  }
  // While one of these windows is open, the repair, shop and jewel bank buttons are not drawn, so
  // their clicks must not count either. Keep this set equal to the one in RenderButtons.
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
        // Closing the own shop from its button also closes the purchase window.
        HideWindow(kPurchaseShopWindow);
      }
      return true;
    }
    if (clicked[kJewelBankButton] && JewelBankOn()) {
      ToggleWindow(kJewelBankWindow);
      return true;
    }
  } else if (clicked[kShop] && shopAllowed_) {
    return false;
  }
  // The extension page cannot be toggled while an item is on the cursor.
  if (clicked[kExtension] && GetPickedItem() == nullptr && ExtensionsOn()) {
    // What the player sees decides: the extension window's opening and
    // closing show and hide the grids themselves.
    if (WindowShown(kExtensionWindow)) {
      HideExtensionGrids();
      HideWindow(kExtensionWindow);
    } else {
      ShowExtensionGrids();
      ShowWindow(kExtensionWindow);
    }
  }
  return false;
}

// Returns false on the paths that have used a key and true when nothing here applied. The order of
// the tests is the priority of the keys: Esc, J, L, S, then the Ctrl combinations.
bool CNewUIMyInventory::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    const InventoryActionHooks& hooks = GetInventoryActionHooks();
    // A missing hook counts as not busy. During a busy NPC shop Esc leaves the window open and
    // silent, yet the key is still used up.
    if (hooks.npcShopBusy == nullptr || !hooks.npcShopBusy()) {
      HideWindow(kInventoryWindowId);
      audio::PlaySoundEffect(kButtonSound);
    }
    return false;
  }
  bool jewelBankKey = false;
  if (JewelBankOn() && IsKeyPress('J')) {
    // Set even when the side window may not open, so that J and L pressed in the same frame never
    // start repair mode. S and the hot keys are still tested afterwards.
    jewelBankKey = true;
    if (CanOpenSideWindow()) {
      ToggleWindow(kJewelBankWindow);
      audio::PlaySoundEffect(kButtonSound);
    }
  }
  if (!jewelBankKey && IsKeyPress('L') && repairAllowed_ && !AnyShown({12, 9, 76})) {
    ToggleRepairMode();
    return false;
  }
  const int world = world::CurrentWorld();
  // The soul window takes S while its switch is on.
  if (!AnyShown({12, 8, 9, 76, 7}) && (world < 45 || world > 50) && IsKeyPress('S') &&
      !IsClientFeatureOn(ClientFeature::SoulSystem)) {
    // Worlds 45 to 50 inclusive never get this far; 44 and 51 do. S is used up even when the shop
    // is not allowed, in which case nothing changes.
    if (shopAllowed_) {
      if (personalShopState_ == 0)
        SetPersonalShopOpen();
      else
        SetPersonalShopClosed();
      ToggleWindow(kOwnShopWindow);
      audio::PlaySoundEffect(kButtonSound);
    }
    return false;
  }
  return ItemHotKeyProcess();
}

// Binds the item under the mouse to a hot key while Ctrl is held. The cheap tests come first, so
// the grids are searched only when a slot key was really pressed over one of the two windows.
bool CNewUIMyInventory::ItemHotKeyProcess() {
  const bool overWindow = CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kInventoryWindowWidth,
                                       kInventoryWindowHeight);
  if (!overWindow && !OverExtensionWindow(x_, y_)) return true;
  if (!IsKeyRepeat(kCtrlKey)) return true;
  const int slot = PressedHotKeySlot();
  if (slot < 0) return true;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  assets::ITEM* item = nullptr;
  for (int n = 0; n < activeGrids_ && item == nullptr; ++n) item = grids_[static_cast<size_t>(n)]->FindItemAtPoint(mx, my);
  // An empty spot under the mouse uses up the key, while an item that cannot be a hot key item
  // lets it pass on.
  if (item == nullptr) return false;
  if (!hud::IsHotKeyItemType(item->Type)) return true;
  if (hud::CNewUIMainFrameWindow* frame = hud::GetMainFrame()) {
    frame->SetItemHotKey(slot, item->Type, item->ItemLevel());
    // Slot 4 is the only one whose settings are saved at once here.
    if (slot == 4) frame->ItemHotKey().SaveSettings();
  }
  return false;
}

void CNewUIMyInventory::RenderButtons() {
  KitDraw().EnableAlphaTestWhite();
  if (!AnyShown({12, 7, 19, 20, 9, 76, 8})) {
    if (repairAllowed_) buttons_[kRepair].Render();
    if (shopAllowed_) buttons_[kShop].Render();
    if (JewelBankOn()) buttons_[kJewelBankButton].Render();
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
    // Dimming needs only a held button over the arrow, even if the press began elsewhere, so it
    // can show without a click following. B3 is 179 of 255, about 70 percent brightness.
    const bool dim = held && OverArrow(x_, y_, arrow.x);
    const uint32_t colour = dim ? 0xFFB3B3B3u : 0xFFFFFFFFu;
    RenderColoredBitmap(arrow.image, static_cast<float>(x_ + arrow.x), static_cast<float>(y_ + kArrowY), kPageArrowWidth,
                        kPageArrowHeight, 0, 0, 1, 1, colour);
  }
  KitDraw().EnableAlphaTestWhite();
}

}  // namespace qx::ui
