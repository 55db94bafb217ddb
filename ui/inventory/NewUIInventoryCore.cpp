/*
 * Draws and moves a window around one grid that belongs to the inventory object. SetPos passes
 * each new position on through PlaceGrid, and the opening and closing steps switch the grid's
 * visibility. These grid calls look up the inventory first and are skipped while there is none.
 * RegisterInventoryCoreWindow supplies the maker that builds the window at 0, 0.
 */
#include "ui/inventory/NewUIInventoryCore.h"

#include <memory>

#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/HudLookButtons.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr int32_t kCoreCloseImage = 31378;  // "Interface\newui_exit_00.tga"
constexpr int32_t kCorePlateImage = 31387;
constexpr int32_t kCoreMarkImage = 31703;
constexpr int32_t kCoreListFrameAtlas = 31799;
constexpr uint32_t kCoreTitleColour = 0xFF19BDFFu;

// The framed list box of the atlas, in UI units scaled to the window.
void InventoryCoreListFrame(float x, float y, float w, float h) {
  RenderAtlasBorderBox(kCoreListFrameAtlas, static_cast<int>(x * client::UiScaleX), static_cast<int>(y * client::UiScaleY),
                       static_cast<int>(w * client::UiScaleX), static_cast<int>(h * client::UiScaleY));
}

}  // namespace

// manager_ is set only once Create has passed its checks, so a window whose creation was refused
// has nothing to remove.
CNewUIInventoryCore::~CNewUIInventoryCore() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

bool CNewUIInventoryCore::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr || CNewUISystem::GetInstance() == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kInventoryCoreWindowId, this);
  assets::LoadBitmap("Interface\\newui_exit_00.tga", kCoreCloseImage, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  // SetPos repeats this test, so the answer has to stay the same for the button to be moved in the
  // look it was built for.
  if (HudLookReskinsButtons()) {
    ApplyHudLookButton(close_, x, y, 1, true);
  } else {
    close_.ChangeButtonImgState(true, kCoreCloseImage, false, false, false, 0, 0, 0, 0);
    close_.SetRect(static_cast<float>(x + 13), static_cast<float>(y + 391), 36, 29);
  }
  SetPos(x, y);
  Show(false);
  return true;
}

// The cast drops the half: x at 100 gives 166.5, and the grid goes to 166.
void CNewUIInventoryCore::PlaceGrid() {
  if (CNewUIMyInventory* inventory = GetMyInventory())
    inventory->SetGridPosition(kInventoryCoreGrid, static_cast<int>(static_cast<double>(x_) + 66.5), y_ + 153);
}

void CNewUIInventoryCore::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  if (HudLookReskinsButtons())
    PlaceHudLookButton(close_, x, y, 1);
  else
    close_.SetPos(static_cast<float>(x + 13), static_cast<float>(y + 391));
  PlaceGrid();
}

// Places the grid again because an earlier SetPos may have found no inventory to place it in.
void CNewUIInventoryCore::OpeningProcess() {
  if (CNewUIMyInventory* inventory = GetMyInventory()) inventory->SetGridVisible(kInventoryCoreGrid, true);
  PlaceGrid();
}

bool CNewUIInventoryCore::ClosingProcess() {
  if (CNewUIMyInventory* inventory = GetMyInventory()) inventory->SetGridVisible(kInventoryCoreGrid, false);
  return true;
}

bool CNewUIInventoryCore::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderWindowBackground(x, y, 4, 0.0f);
  RenderImageStretched(kCorePlateImage, x + 5, y + 27, 180, 177);
  RenderImage(kWindowLineTexture, x + 1, y + 190, 188, 21);
  InventoryCoreListFrame(x + 20, y + 215, 150, 170);
  layer.Bitmap(kCoreMarkImage, x + 28, y + 224, 8, 8, 0, 0, 0.875f, 0.875f, true, true, 0);
  InventoryCoreListFrame(x + 30, y + 240, 130, 130);
  IKitTextRenderer& text = KitText();
  // The text renderer is shared, so its colours are kept and put back for whatever draws next.
  const uint32_t keptColour = text.GetTextColor(), keptBack = text.GetBgColor();
  text.SetFont(kKitFontBold);
  text.SetTextColor(kCoreTitleColour);
  text.SetBgColor(0);
  text.RenderText(x_ + 40, y_ + 222, text::GetGlobalText(kInventoryCoreTitleText).c_str(), 0, 12, 1);
  text.SetTextColor(keptColour);
  text.SetBgColor(keptBack);
  close_.Render();
  return true;
}

// False means the window used the event: the close button fired, or the left button is active with
// the cursor inside. A cursor merely resting on the window gives true.
bool CNewUIInventoryCore::UpdateMouseEvent() {
  if (close_.UpdateMouseEvent()) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kInventoryCoreWindowId);
    return false;
  }
  const bool leftActive = IsKeyPress(kKeyLeftButton) || IsKeyRepeat(kKeyLeftButton) || IsKeyRelease(kKeyLeftButton);
  if (!leftActive) return true;
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kInventoryCoreWidth, kInventoryCoreHeight);
}

// Works out x anew from the right-hand anchor and leaves y as it is. Going through SetPos takes
// the close button and the grid along.
void CNewUIInventoryCore::Rescale(double previousWidth, double) {
  SetPos(text::AnchorToScreen(static_cast<int>(previousWidth), x_, text::kAnchorRight), y_);
}

// The maker hands back the window even when Create failed and reports the failure through created,
// so the caller has to check that flag.
void RegisterInventoryCoreWindow() {
  SetWindowMaker(kInventoryCoreWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIInventoryCore>();
    created = window->Create(manager, 0, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui
