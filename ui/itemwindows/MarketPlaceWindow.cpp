/*
 * Shows the market-place window and sends one request to move the hero each time it is opened.
 * Create registers the window with the UI manager and the 3D renderer and loads its textures, and
 * Release undoes all of that. A press on the move button goes through PressMove, which sets
 * requestSent_; the mouse handling and the drawing both read that flag to lock and grey the
 * button, and OpeningProcess clears it.
 */
#include "ui/itemwindows/MarketPlaceWindow.h"

#include <string>
#include <utility>
#include <vector>

#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "world/maps/MapManager.h"

namespace qx::ui {

namespace {

constexpr int kMarketTitleText = 3000, kMarketMoveCaption = 3016, kMarketCloseTip = 1002;
constexpr int kMarketClickSound = 25;
constexpr int32_t kMarketButtonImage = 31337, kMarketCloseImage = 31378;
constexpr uint32_t kMarketWhite = 0xFFFFFFFFu, kMarketGrey = 0xFF646464u;
constexpr float kMarket3DDepth = 5.5f;

struct MarketTextureFile {
  int32_t index;
  const char* file;
};
// Create loads this list and Release deletes the same list, so an image added here is covered by
// both.
constexpr MarketTextureFile kMarketTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31361, "Interface\\newui_item_back01.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},   {31337, "Interface\\newui_btn_empty_very_small.tga"},
    {31419, "Interface\\newui_myquest_Line.tga"},  {31378, "Interface\\newui_exit_00.tga"},
};

// The hook lives in a function-local static, which is built on first use, so it can be set before
// any window exists. All windows of this class share it.
std::function<void()>& MarketArrivalHook() {
  static std::function<void()> hook;
  return hook;
}

void HideMarketWindow() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kMarketPlaceWindowId);
}

}  // namespace

// A new hook replaces the earlier one, and an empty function switches the step off.
void SetMarketMoveArrivalHook(std::function<void()> hook) { MarketArrivalHook() = std::move(hook); }

CNewUIUnitedMarketPlaceWindow::~CNewUIUnitedMarketPlaceWindow() { Release(); }

bool CNewUIUnitedMarketPlaceWindow::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderer, int x, int y) {
  // A second Create is refused until Release has run, so the window is not registered twice and
  // the textures are not loaded twice. A refused call changes nothing.
  if (manager == nullptr || renderer == nullptr || created_) return false;
  manager_ = manager;
  renderer_ = renderer;
  manager_->AddUIObj(kMarketPlaceWindowId, this);
  renderer_->Add3DRenderObj(this, kMarket3DDepth);
  for (const MarketTextureFile& t : kMarketTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  moveButton_.ChangeButtonImgState(true, kMarketButtonImage, true, false, false, 0, 0, 0, 0);
  moveButton_.SetSize(53, 23);
  moveButton_.SetName(text::GetGlobalText(kMarketMoveCaption));
  moveButton_.SetNameBgColor(0x00FFFFFFu);
  moveButton_.SetStateColor(0, kMarketWhite);
  moveButton_.SetStateColor(1, kMarketWhite);
  closeButton_.ChangeButtonImgState(true, kMarketCloseImage, false, false, false, 0, 0, 0, 0);
  closeButton_.SetSize(36, 29);
  closeButton_.SetToolTipText(text::GetGlobalText(kMarketCloseTip), true);
  // Placing the window also places both buttons, and it starts hidden until the UI system shows
  // it.
  SetPos(x, y);
  Show(false);
  created_ = true;
  return true;
}

void CNewUIUnitedMarketPlaceWindow::Release() {
  if (!created_) return;
  // Clearing the flag first makes a repeated call do nothing, so the destructor may follow an
  // explicit Release. The two registrations are removed while the pointers are still set, after
  // which Create may be called again.
  created_ = false;
  for (const MarketTextureFile& t : kMarketTextures) assets::DeleteBitmap(t.index);
  if (renderer_ != nullptr) renderer_->Delete3DRenderObj(this);
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
  renderer_ = nullptr;
}

// The buttons hold absolute screen positions, so a move has to go through here or they stay
// behind. For a window at (450, 0) the move button lands at (518, 230) and the close button at
// (463, 392).
void CNewUIUnitedMarketPlaceWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  moveButton_.SetPos(static_cast<float>(x + 68), static_cast<float>(y + 230));
  closeButton_.SetPos(static_cast<float>(x + 13), static_cast<float>(y + 392));
}

void CNewUIUnitedMarketPlaceWindow::Rescale(double scaleX, double scaleY) {
  SetPos(text::AnchorToScreen(static_cast<int>(scaleX), x_, 1), text::AnchorToScreen(static_cast<int>(scaleY), y_, 4));
}

void CNewUIUnitedMarketPlaceWindow::OpeningProcess() {
  RecordWindowStep(kMarketPlaceWindowId, true);
  requestSent_ = false;
}

void CNewUIUnitedMarketPlaceWindow::PressMove() {
  // This guard holds for direct callers too, who do not pass through the button's lock.
  if (requestSent_) return;
  // The hook runs before the request goes out, so the arrival countdown is already set when the
  // server answers.
  if (MarketArrivalHook()) MarketArrivalHook()();
  network::SendRequestMarketOption();
  requestSent_ = true;
}

std::vector<int> CNewUIUnitedMarketPlaceWindow::ShownLines(int world) {
  if (world == kMarketPlaceWorld) return {3010, 3011, 3012, 3013};
  return {3003, 3004, 3005, 3006, 3007, 3008, 3009};
}

bool CNewUIUnitedMarketPlaceWindow::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // A press on this corner spot hides the window without returning. The spot lies inside the 190 x
  // 429 body, so the test at the end still reports the mouse as taken.
  if (IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12))
    HideMarketWindow();
  // The lock is set before the button handles the mouse, so a press after the request has no
  // effect.
  moveButton_.Lock(requestSent_);
  if (moveButton_.UpdateMouseEvent()) {
    PressMove();
    return false;
  }
  if (closeButton_.UpdateMouseEvent()) {
    HideMarketWindow();
    return false;
  }
  // False while the mouse is over the window, even when no button was hit.
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), 190, 429);
}

bool CNewUIUnitedMarketPlaceWindow::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    HideMarketWindow();
    audio::PlaySoundEffect(kMarketClickSound);
    return false;
  }
  return true;
}

bool CNewUIUnitedMarketPlaceWindow::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderWindowBackground(static_cast<float>(x_), static_cast<float>(y_), 0, 0.0f);
  RenderTextWithColors(text::GetGlobalText(kMarketTitleText).c_str(), x_ + 15, y_ + 13, 160, 0, 0xFFDCDCDCu, 0, 3);
  const int world = world::GetMapManager().WorldActive;
  const std::vector<int> lines = ShownLines(world);
  const int rows[] = {60, 80, 100, 120, 140, 160};
  for (size_t i = 0; i < lines.size(); ++i) {
    // The last line goes to 180 however many there are: seven lines fill 60 to 160 and then 180,
    // while the four shown inside the market world stand at 60, 80, 100 and 180. With six rows in
    // the table, a list may have at most seven lines.
    const int y = i + 1 == lines.size() ? 180 : rows[i];
    RenderTextWithColors(text::GetGlobalText(lines[i]).c_str(), x_, y_ + y, 190, 0, 0xFFFFFFFFu, 0, 3);
  }
  const uint32_t caption = requestSent_ ? kMarketGrey : kMarketWhite;
  // The colours and the lock are set again at every draw, so the caption turns grey after the
  // press and white once the window is reopened, without any other code touching the button.
  for (int state = 0; state < 3; ++state) moveButton_.SetStateColor(state, caption);
  moveButton_.SetNameColor(caption);
  moveButton_.Lock(requestSent_);
  moveButton_.Render();
  closeButton_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui
