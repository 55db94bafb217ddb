/*
 * Shows a castle gate as open or closed and offers one button that switches it. SetGate supplies
 * both the state to draw and the callback to run; the window itself knows nothing of which gate it
 * is. Pressing the button runs the callback and hides the window, and closing reports to the
 * server through ClosingProcess. The stored state is not flipped by the press, so SetGate has to
 * be called again for each lever taken.
 */
#include "ui/siege/GateSwitchWindow.h"

#include <memory>
#include <string>
#include <utility>

#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/siege/SiegeWindowFrame.h"

namespace qx::ui {

namespace {

constexpr int32_t kLeverExit = 31378;
constexpr int32_t kLeverButton = 31334;
// The two gate pictures are missing from the table below on purpose of ownership: this window
// draws them but neither loads nor deletes them.
constexpr int32_t kLeverGateClosed = 31249;
constexpr int32_t kLeverGateOpen = 31250;
struct LeverImage {
  int32_t index;
  const char* file;
  bool nearest;
};
// Walked by both Create and the destructor, so the loaded and the deleted indexes stay the same
// set.
constexpr LeverImage kLeverImages[] = {
    {31330, "Interface\\newui_msgbox_back.jpg", false},
    {31361, "Interface\\newui_item_back01.tga", false},
    {31363, "Interface\\newui_item_back02-L.tga", false},
    {31364, "Interface\\newui_item_back02-R.tga", false},
    {31365, "Interface\\newui_item_back03.tga", false},
    {kLeverExit, "Interface\\newui_exit_00.tga", false},
    {kLeverButton, "Interface\\newui_btn_empty.tga", false},
    {31348, "Interface\\newui_item_table01(L).tga", true},
    {31349, "Interface\\newui_item_table01(R).tga", true},
    {31350, "Interface\\newui_item_table02(L).tga", true},
    {31351, "Interface\\newui_item_table02(R).tga", true},
    {31352, "Interface\\newui_item_table03(Up).tga", true},
    {31353, "Interface\\newui_item_table03(Dw).tga", true},
    {31354, "Interface\\newui_item_table03(L).tga", true},
    {31355, "Interface\\newui_item_table03(R).tga", true},
};

constexpr int kLeverClickSound = 25;
constexpr int kLeverCloseTip = 1002;
constexpr uint32_t kLeverWhite = 0xFFFFFFFFu;
constexpr uint32_t kLeverTitle = 0xFFDCDCDCu;    // (220, 220, 220)
// Red sits in the lowest colour byte, so 0xA0 there gives red 160 with green and blue 0.
constexpr uint32_t kLeverWarning = 0xFF0000A0u;  // (160, 0, 0)

CNewUIGateSwitchWindow* g_gateSwitchWindow = nullptr;

// Returns a string by value; a c_str() taken from it inside a call stays valid until that call's
// statement ends, but must not be kept longer.
std::string LeverText(int number) { return text::GetGlobalText(number); }

}  // namespace

CNewUIGateSwitchWindow::~CNewUIGateSwitchWindow() {
  // Leaves the pointer alone if another window has taken it over since.
  if (g_gateSwitchWindow == this) g_gateSwitchWindow = nullptr;
  // A window whose Create was refused has registered and loaded nothing, so it stops here.
  if (manager_ == nullptr) return;
  manager_->RemoveUIObj(this);
  for (const LeverImage& image : kLeverImages) assets::DeleteBitmap(image.index);
}

bool CNewUIGateSwitchWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kGateSwitchWindowId, this);
  for (const LeverImage& image : kLeverImages)
    assets::LoadBitmap(image.file, image.index, image.nearest ? kKitFilterNearest : kKitFilterLinear,
                       kKitWrapClampToEdge, true, false);
  close_.ChangeButtonImgState(true, kLeverExit, false, false, false, 0, 0, 0, 0);
  close_.SetToolTipText(LeverText(kLeverCloseTip), true);
  switch_.ChangeButtonImgState(true, kLeverButton, true, false, false, 0, 0, 0, 0);
  // A starting caption; Render sets it again each time from the gate's state.
  switch_.SetName(LeverText(1479));
  switch_.SetNameColor(kLeverWhite);
  switch_.SetStateColor(kNewButtonNormal, kLeverWhite);
  switch_.SetStateColor(kNewButtonPressed, kLeverWhite);
  SetPos(x, y);
  Show(false);
  g_gateSwitchWindow = this;
  return true;
}

void CNewUIGateSwitchWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  close_.SetRect(static_cast<float>(x + 13), static_cast<float>(y + 391), 36, 29);
  switch_.SetRect(static_cast<float>(x + 41), static_cast<float>(y + 320), 108, 29);
}

// Replaces the earlier callback. Opening and closing leave both values as they are, so this may be
// called before or after the window is shown.
void CNewUIGateSwitchWindow::SetGate(bool wasOpen, std::function<void()> switchGate) {
  wasOpen_ = wasOpen;
  switchGate_ = std::move(switchGate);
}

void CNewUIGateSwitchWindow::PressSwitch() {
  // Calling an empty std::function would throw, so a window without a gate just logs and closes.
  if (switchGate_) switchGate_();
  // Names the action asked for, the opposite of the stored state: a gate that was open is logged
  // as "close".
  ClientLogWrite("[CASTLE] gate switch pressed to %s the gate\r\n", wasOpen_ ? "close" : "open");
  Hide();
}

void CNewUIGateSwitchWindow::OpeningProcess() { RecordWindowStep(kGateSwitchWindowId, true); }

bool CNewUIGateSwitchWindow::ClosingProcess() {
  // Runs for every way of closing, so the server also hears of it after a switch.
  network::SendRequestCloseWindow();
  RecordWindowStep(kGateSwitchWindowId, false);
  return true;
}

void CNewUIGateSwitchWindow::Hide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kGateSwitchWindowId);
}

bool CNewUIGateSwitchWindow::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // The switch is tried before the close controls, and each handled click returns at once because
  // the window is then hidden.
  if (switch_.UpdateMouseEvent()) {
    PressSwitch();
    return false;
  }
  if (close_.UpdateMouseEvent() ||
      (IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12))) {
    Hide();
    return false;
  }
  // Returns false while the cursor is over the 190 by 429 area, even without a click, and true
  // outside it.
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kGateSwitchWindowWidth,
                       kGateSwitchWindowHeight);
}

bool CNewUIGateSwitchWindow::UpdateKeyEvent() {
  if (IsVisible() && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    Hide();
    audio::PlaySoundEffect(kLeverClickSound);
    return false;
  }
  return true;
}

bool CNewUIGateSwitchWindow::Render() {
  KitDraw().EnableAlphaTestWhite();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderSiegeWindowFrame(x, y);
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetFont(kKitFontBold);
  text.SetTextColor(kLeverTitle);
  // A box 160 wide starting at 15 has its middle at 95, the same centre line that the texts below
  // use as their x.
  text.RenderText(x_ + 15, y_ + 13, LeverText(1475).c_str(), 160, 0, 3);
  text.SetFont(kKitFontNormal);
  text.SetTextColor(kLeverWhite);
  text.RenderText(x_ + 95, y_ + 50, LeverText(1476).c_str(), 0, 0, 8);
  text.RenderText(x_ + 95, y_ + 67, LeverText(1477).c_str(), 0, 0, 8);
  // Gives just this line a red background; it is set back to 0 afterwards so later text does not
  // inherit it.
  text.SetBgColor(kLeverWarning);
  text.RenderText(x_ + 95, y_ + 84, LeverText(1478).c_str(), 0, 0, 8);
  text.SetBgColor(0);
  // The frame around the picture. The sides run from 129 to 288 and the bottom pieces start at
  // 282, so those are drawn later, over the overlap.
  RenderImage(31348, x + 12, y + 116, 14, 14);
  RenderImage(31349, x + 166, y + 116, 14, 14);
  RenderImage(31352, x + 25, y + 116, 141, 14);
  RenderImage(31354, x + 12, y + 129, 14, 159);
  RenderImage(31355, x + 166, y + 129, 14, 159);
  RenderImage(31350, x + 12, y + 282, 14, 14);
  RenderImage(31351, x + 166, y + 282, 14, 14);
  RenderImage(31353, x + 25, y + 282, 141, 14);
  // The last two values are the used part of the texture: 155/256 = 0.60546875 and 168/256 =
  // 0.65625, so the picture is drawn at its own size from a 256 by 256 texture. Starting at 17.5
  // with a width of 155 centres it on 95.
  RenderImageScaled(wasOpen_ ? kLeverGateOpen : kLeverGateClosed, x + 17.5f, y + 120, 155, 168, 0.0f, 0.0f,
                    0.60546875f, 0.65625f);
  // An open gate gets text 1002, the one the close button's tip also uses, and a closed gate gets
  // 1479.
  switch_.SetName(LeverText(wasOpen_ ? 1002 : 1479));
  switch_.Render();
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

CNewUIGateSwitchWindow* GetGateSwitchWindow() { return g_gateSwitchWindow; }

void RegisterGateSwitchWindow() {
  SetWindowMaker(kGateSwitchWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIGateSwitchWindow>();
    // Starts against the right screen edge: a width of 640 gives x 450. A failed Create is
    // reported through created, not by a null window.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kGateSwitchWindowWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui
