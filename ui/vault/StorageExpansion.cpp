/*
 * Shows the extra page of the vault as a window of its own, with frame, title and close controls.
 * The page's grid, its lock state and its opening and closing belong to the storage window, which
 * is looked up at each use and may be absent. Whether the page is available is a flag kept outside
 * this class, and a client switch gates both changing and reading it. Create registers the window
 * and loads its textures, Release undoes both, and the close controls hide the window through the
 * UI system by its id.
 */
#include "ui/vault/StorageExpansion.h"

#include <string>

#include "app/ClientCustomData.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/vault/StorageInventory.h"
#include "ui/vault/VaultNeighbours.h"

namespace qx::ui {

namespace {

constexpr int kExpansionTitleText = 3339, kExpansionOpenWord = 240, kExpansionLockedWord = 241;
constexpr int kExpansionCloseTip = 927;
// This image is not in the texture table below, so the window uses it without loading or deleting
// it.
constexpr int32_t kExpansionCloseImage = 31378;
constexpr int kExpansionClickSound = 25;

struct ExpansionTextureFile {
  int32_t index;
  const char* file;
};
// Create loads and Release deletes exactly these entries, while Render names the same indices as
// plain numbers, so a changed index has to be changed there too.
constexpr ExpansionTextureFile kExpansionTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31361, "Interface\\newui_item_back01.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},
};

bool ExpansionSwitchOn() { return client::GetClientCustomData().Flag23(); }

// Only the first placeholder is replaced, and a text without one is returned as it is: "Close
// (%s)" would become "Close (H)".
std::string ExpansionCloseTip() {
  std::string tip = text::GetGlobalText(kExpansionCloseTip);
  const size_t at = tip.find("%s");
  if (at != std::string::npos) tip.replace(at, 2, "H");
  return tip;
}

}  // namespace

// Gives null when there is no UI system, when no window has this id, or when that window is of
// another type.
CNewUIStorageExpansion* GetStorageExpansionWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIStorageExpansion*>(system->GetWindow(kStorageExpansionWindowId))
                           : nullptr;
}

void ApplyVaultExpansionAvailable(bool available) {
  // Without a window the flag is still stored, so the state is there when the window is created
  // later. With one, SetAvailable also updates the storage window's button.
  if (CNewUIStorageExpansion* window = GetStorageExpansionWindow()) window->SetAvailable(available);
  else if (ExpansionSwitchOn()) SetVaultExpansionFlag(available);
}

CNewUIStorageExpansion::~CNewUIStorageExpansion() { Release(); }

bool CNewUIStorageExpansion::Create(CNewUIObjManager* manager, int x, int y) {
  // A second Create is refused until Release has run, which keeps the registration and the texture
  // loads paired with one removal.
  if (manager == nullptr || created_) return false;
  manager_ = manager;
  manager_->AddUIObj(kStorageExpansionWindowId, this);
  closeButton_.ChangeButtonImgState(true, kExpansionCloseImage, false, false, false, 0, 0, 0, 0);
  closeButton_.SetSize(36, 29);
  closeButton_.SetToolTipText(ExpansionCloseTip(), true);
  SetPos(x, y);
  for (const ExpansionTextureFile& t : kExpansionTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  Show(false);
  created_ = true;
  return true;
}

void CNewUIStorageExpansion::Release() {
  // Makes repeated calls harmless, such as an explicit Release followed by the destructor's.
  if (!created_) return;
  created_ = false;
  for (const ExpansionTextureFile& t : kExpansionTextures) assets::DeleteBitmap(t.index);
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

void CNewUIStorageExpansion::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  // The button keeps its own position, so a move has to come through here. The cross area is
  // worked out from x_ and y_ at each update and follows by itself.
  closeButton_.SetPos(static_cast<float>(x + 13), static_cast<float>(y + 391));
}

void CNewUIStorageExpansion::OpeningProcess() {
  RecordWindowStep(kStorageExpansionWindowId, true);
  if (CNewUIStorageInventory* vault = GetStorageWindow()) vault->OpenExpansionPage();
}

bool CNewUIStorageExpansion::ClosingProcess() {
  RecordWindowStep(kStorageExpansionWindowId, false);
  if (CNewUIStorageInventory* vault = GetStorageWindow()) vault->CloseExpansionPage();
  return true;
}

void CNewUIStorageExpansion::SetAvailable(bool available) {
  // With the switch off, the button and the stored flag both stay as they were.
  if (!ExpansionSwitchOn()) return;
  if (CNewUIStorageInventory* vault = GetStorageWindow()) {
    if (available) vault->EnableExpansionButton();
    else vault->DisableExpansionButton();
  }
  SetVaultExpansionFlag(available);
}

bool CNewUIStorageExpansion::IsAvailable() const { return ExpansionSwitchOn() && VaultExpansionFlag(); }

bool CNewUIStorageExpansion::IsMouseInside() const {
  return IsVisible() && CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kStorageWidth, kStorageHeight);
}

bool CNewUIStorageExpansion::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // The cross is updated before the condition below; inside it, a click on the button would
  // short-circuit the test and skip the cross's state for that update.
  const bool cross = crossArm_.Update(CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12));
  if (closeButton_.UpdateMouseEvent() || cross) {
    audio::PlaySoundEffect(kExpansionClickSound);
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kStorageExpansionWindowId);
    return false;
  }
  return true;
}

// Returns false only when Escape has just closed the window; a hidden window ignores the key and
// returns true.
bool CNewUIStorageExpansion::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kStorageExpansionWindowId);
    return false;
  }
  return true;
}

bool CNewUIStorageExpansion::Render() {
  KitDraw().EnableAlphaTestWhite();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // The textures are the fallback when no panel frame was drawn. Top, sides and bottom stack to 64
  // + 320 + 45 = 429 units, and the right side ends at 169 + 21 = 190.
  if (!RenderPanelFrame(x, y, kStorageWidth, kStorageHeight)) {
    RenderImage(31330, x + 2, y + 28, 186, 391);
    RenderImage(31361, x, y, 190, 64);
    RenderImage(31363, x, y + 64, 21, 320);
    RenderImage(31364, x + 169, y + 64, 21, 320);
    RenderImage(31365, x, y + 384, 190, 45);
  }
  const CNewUIStorageInventory* vault = GetStorageWindow();
  // Without a storage window the page counts as open, for both the word and the colour of the
  // title.
  const bool locked = vault != nullptr && vault->IsLocked();
  const std::string title = text::GetGlobalText(kExpansionTitleText) + " (" +
                            text::GetGlobalText(locked ? kExpansionLockedWord : kExpansionOpenWord) + ")";
  RenderTextWithColors(title.c_str(), x_, y_ + 11, kStorageWidth, 0, locked ? 0xFF2020F0u : 0xFFD8D8D8u, 0, 3);
  closeButton_.Render();
  // The grid comes after the frame so that it lies on top. The blend state set at the start is
  // reset just below, so an early return in between would leak it into later drawing.
  if (CNewUIStorageInventory* shown = GetStorageWindow()) shown->RenderExpansionGrid();
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui
