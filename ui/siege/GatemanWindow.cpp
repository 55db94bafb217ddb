/*
 * Draws the gate keeper's window and passes its clicks on to the shared CUIGateKeeper, which holds
 * the state, the fees and the public switch. The window itself keeps only its position and its
 * buttons, so each layout, click and drawing pass reads the keeper's state again. LayOutForState
 * places and locks the main button for that state and runs before the mouse is tested, so hit
 * areas match the current view. Closing from inside goes through Hide and the window system.
 */
#include "ui/siege/GatemanWindow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/boxes/SiegeMsgBoxes.h"
#include "ui/kit/ClassicButton.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/siege/SiegeWindowFrame.h"
#include "ui/siege/UIGateKeeper.h"

namespace qx::ui {

namespace {

// The entry views' lines: 10 units apart, or the font's line when the
// minimum font size makes it taller.
int GatemanLineStep() { return static_cast<int>(std::ceil(KitLineStep(10, kKitFontNormal))); }

constexpr int32_t kGatemanExit = 31378;
constexpr int32_t kGatemanSmallButton = 31337;
constexpr int32_t kGatemanArrowUp = 31439;
constexpr int32_t kGatemanArrowDown = 31440;
struct GatemanImage {
  int32_t index;
  const char* file;
};
// One table drives both the loading in Create and the deletion in the destructor, so an image
// added here is also released. The named indices are the ones the buttons below refer to.
constexpr GatemanImage kGatemanImages[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},
    {31361, "Interface\\newui_item_back01.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"},
    {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},
    {kGatemanExit, "Interface\\newui_exit_00.tga"},
    {kGatemanSmallButton, "Interface\\newui_btn_empty_very_small.tga"},
    {kGatemanArrowUp, "Interface\\newui_Bt_scroll_up.jpg"},
    {kGatemanArrowDown, "Interface\\newui_Bt_scroll_dn.jpg"},
};

constexpr int kGatemanClickSound = 25;
constexpr int kGatemanCloseTip = 1002;
constexpr uint32_t kGatemanWhite = 0xFFFFFFFFu;
// The colours are packed as alpha, blue, green, red from the high byte down: 0xFF3264FF is blue
// 0x32 = 50, green 0x64 = 100 and red 0xFF = 255.
constexpr uint32_t kGatemanGrey = 0xFF646464u;      // (100, 100, 100)
constexpr uint32_t kGatemanTitle = 0xFFDCDCDCu;     // (220, 220, 220)
constexpr uint32_t kFeeTooHigh = 0xFF3264FFu;       // (255, 100, 50)
constexpr uint32_t kFeeAffordable = 0xFF64FFFFu;    // (255, 255, 100)

std::string GatemanText(int number) { return text::GetGlobalText(number); }

// Without a loaded character the zen counts as 0, so any fee above 0 is too high, while a fee of 0
// can still be paid.
uint64_t HeroZen() { return assets::CharacterAttr != nullptr ? assets::CharacterAttr->gold : 0; }

void SetUpCaptionButton(CNewUIButton& button, int caption) {
  button.ChangeButtonImgState(true, kGatemanSmallButton, true, false, false, 0, 0, 0, 0);
  button.SetName(GatemanText(caption));
  button.SetNameBgColor(0x00FFFFFFu);
  button.SetStateColor(kNewButtonNormal, kGatemanWhite);
  button.SetStateColor(kNewButtonPressed, kGatemanWhite);
}

// Sets the colours for both cases, because LayOutForState calls it repeatedly and an unlocked
// button must get its white caption back.
void LockButton(CNewUIButton& button, bool locked) {
  button.Lock(locked);
  button.SetNameColor(locked ? kGatemanGrey : kGatemanWhite);
  button.SetStateColor(kNewButtonNormal, locked ? kGatemanGrey : kGatemanWhite);
}

}  // namespace

CNewUIGatemanWindow::~CNewUIGatemanWindow() {
  // A null manager means Create never registered the window or loaded its images, so there is
  // nothing to undo.
  if (manager_ == nullptr) return;
  manager_->RemoveUIObj(this);
  for (const GatemanImage& image : kGatemanImages) assets::DeleteBitmap(image.index);
}

bool CNewUIGatemanWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  // The manager is given a plain pointer to this window, which is why the destructor has to take
  // it out again.
  manager_->AddUIObj(kGatemanWindowId, this);
  for (const GatemanImage& image : kGatemanImages)
    assets::LoadBitmap(image.file, image.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  close_.ChangeButtonImgState(true, kGatemanExit, false, false, false, 0, 0, 0, 0);
  close_.SetToolTipText(GatemanText(kGatemanCloseTip), true);
  SetUpCaptionButton(main_, 1593);
  SetUpCaptionButton(apply_, 1619);
  feeUp_.ChangeButtonImgState(true, kGatemanArrowUp, false, false, false, 0, 0, 0, 0);
  feeDown_.ChangeButtonImgState(true, kGatemanArrowDown, false, false, false, 0, 0, 0, 0);
  // Also runs LayOutForState, so the main button gets its place and lock here. The captions and
  // images are already set by then.
  SetPos(x, y);
  Show(false);
  return true;
}

void CNewUIGatemanWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  close_.SetRect(static_cast<float>(x + 13), static_cast<float>(y + 391), 36, 29);
  apply_.SetRect(static_cast<float>(x + 68), static_cast<float>(y + 220), 53, 23);
  feeUp_.SetRect(static_cast<float>(x + 118), static_cast<float>(y + 180), 15, 13);
  feeDown_.SetRect(static_cast<float>(x + 118), static_cast<float>(y + 196), 15, 13);
  // The main button's height depends on the state as well as on the position, so it is placed
  // there and not with the fixed buttons above.
  LayOutForState();
}

// The entry views put the main button under their lines; the settings view
// at the bottom, and a closed hunting ground locks it.
void CNewUIGatemanWindow::LayOutForState() {
  const CUIGateKeeper& keeper = GetUIGateKeeper();
  const int state = keeper.State();
  // Four lines of the closed ground can reach past 100 under a tall font.
  const int closedBottom = 50 + 4 * GatemanLineStep() + 4;
  // With a line step of 10 the closed view's text ends at 50 + 40 + 4 = 94, so the button stays at
  // 100. With a step of 14 it ends at 110, and the button moves down to 110.
  const int top = state == 3 ? 320 : state == 1 && !keeper.IsPublic() ? std::max(100, closedBottom) : 100;
  main_.SetRect(static_cast<float>(x_ + 68), static_cast<float>(y_ + top), 53, 23);
  LockButton(main_, state == 1 && !keeper.IsPublic());
}

bool CNewUIGatemanWindow::PressMain() {
  CUIGateKeeper& keeper = GetUIGateKeeper();
  switch (keeper.State()) {
    case 1:
      if (!keeper.IsPublic()) return false;
      // A negative fee is raised to 0 before the cast; otherwise -1 would become the largest
      // 64-bit value and no hero could pay it. Zen equal to the fee is enough.
      if (HeroZen() < static_cast<uint64_t>(std::max(keeper.EntryFee(), 0))) {
        RaiseSiegeBox<CGatemanMoneyMsgBoxLayout>();
        return true;
      }
      // An affordable fee in state 1 continues into the same request as states 2 and 3, which have
      // no zen check here.
      [[fallthrough]];
    case 2:
    case 3:
      keeper.RequestEnter();
      ClientLogWrite("[CASTLE] hunting ground entry asked for %d zen\r\n", keeper.EntryFee());
      Hide();
      return true;
    default:
      return false;
  }
}

void CNewUIGatemanWindow::OpeningProcess() {
  // The keeper's state may have changed while the window was hidden, so the main button is laid
  // out again on opening.
  LayOutForState();
  RecordWindowStep(kGatemanWindowId, true);
}

bool CNewUIGatemanWindow::ClosingProcess() {
  network::SendRequestCloseWindow();
  RecordWindowStep(kGatemanWindowId, false);
  return true;
}

// Hides by window number through the window system, not with Show(false). Without a window system
// it does nothing.
void CNewUIGatemanWindow::Hide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kGatemanWindowId);
}

bool CNewUIGatemanWindow::Update() {
  // A later gate keeper answer changes the view in place.
  if (IsVisible()) LayOutForState();
  return true;
}

// Returns false when a control took the event or the cursor is over the window, and true when the
// event may go on to others. At most one control acts per call.
bool CNewUIGatemanWindow::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  LayOutForState();
  CUIGateKeeper& keeper = GetUIGateKeeper();
  const int state = keeper.State();
  if (state == 3) {
    // The clickable strip is 100 by 16 units from the check box's corner, so it also takes in the
    // start of the caption drawn at x + 55.
    if (IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 35), static_cast<float>(y_ + 110), 100, 16)) {
      keeper.RequestToggleEntry();
      return false;
    }
    // The arrows and the apply button go to the keeper, which holds the edited fee; the window has
    // no copy to keep in step.
    if (apply_.UpdateMouseEvent()) {
      keeper.RequestSetFee();
      return false;
    }
    if (feeUp_.UpdateMouseEvent()) {
      keeper.IncreaseFee();
      return false;
    }
    if (feeDown_.UpdateMouseEvent()) {
      keeper.DecreaseFee();
      return false;
    }
  }
  // Outside states 1 to 3 Render does not draw the main button, so it must not react to clicks
  // there either.
  if ((state >= 1 && state <= 3) && main_.UpdateMouseEvent()) {
    PressMain();
    return false;
  }
  // The window closes by a press on the 13 by 12 spot in the top right corner or by the close
  // button, in every state.
  if ((IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12)) ||
      close_.UpdateMouseEvent()) {
    Hide();
    return false;
  }
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kGatemanWindowWidth, kGatemanWindowHeight);
}

bool CNewUIGatemanWindow::UpdateKeyEvent() {
  if (IsVisible() && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    Hide();
    audio::PlaySoundEffect(kGatemanClickSound);
    return false;
  }
  return true;
}

void CNewUIGatemanWindow::Rescale(double oldWidth, double) {
  // Keeps the distance to the right edge: at an old width of 640 and x = 450 the gap is 190, so a
  // new width of 800 gives x = 610. The height is ignored and y stays.
  const int fromRight = static_cast<int>(oldWidth) - x_;
  SetPos(static_cast<int>(client::GetScreenWidth()) - fromRight, y_);
}

bool CNewUIGatemanWindow::Render() {
  const CUIGateKeeper& keeper = GetUIGateKeeper();
  const int state = keeper.State();
  KitDraw().EnableAlphaTestWhite();
  RenderSiegeWindowFrame(static_cast<float>(x_), static_cast<float>(y_));
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetFont(kKitFontBold);
  text.SetTextColor(kGatemanTitle);
  text.RenderText(x_ + 15, y_ + 13, GatemanText(1596).c_str(), 160, 0, 3);
  const auto centred = [&](int number, int dy) { text.RenderText(x_, y_ + dy, GatemanText(number).c_str(), 190, 0, 3); };
  const int step = GatemanLineStep();
  text.SetFont(kKitFontNormal);
  if (state == 1) {
    if (keeper.IsPublic()) {
      const std::string fee = text::FormatTextArgs(GatemanText(1632), {FormatGroupedInt64(keeper.EntryFee())});
      // Uses the same comparison as PressMain, so the warning colour appears exactly when the
      // button would raise the money box. Change both together.
      text.SetTextColor(HeroZen() < static_cast<uint64_t>(std::max(keeper.EntryFee(), 0)) ? kFeeTooHigh : kFeeAffordable);
      text.RenderText(x_, y_ + 50, fee.c_str(), 190, 0, 3);
      text.SetTextColor(kGatemanWhite);
      centred(1633, 50 + step);
      centred(1634, 50 + 2 * step);
    } else {
      // These four lines are the ones LayOutForState reserves room for; a fifth would need its
      // line count raised too.
      text.SetTextColor(kGatemanWhite);
      centred(1627, 50);
      centred(1629, 50 + step);
      centred(1630, 50 + 2 * step);
      centred(1631, 50 + 3 * step);
    }
    main_.Render();
  } else if (state == 2) {
    text.SetTextColor(kGatemanWhite);
    centred(1634, 50);
    main_.Render();
  } else if (state == 3) {
    text.SetTextColor(kGatemanWhite);
    text.SetFont(kKitFontBold);
    centred(1597, 50);
    text.SetFont(kKitFontNormal);
    centred(1624, 70);
    centred(1625, 80);
    centred(1626, 90);
    RenderCheckBox(x_ + 35, y_ + 110, keeper.IsPublic() ? 1 : 0);
    text.RenderText(x_ + 55, y_ + 110, GatemanText(1598).c_str(), 0, 0, 1);
    // This is the entry fee in force; the number beside the arrows further down is EditedFee, the
    // one being changed.
    const std::string fee = text::FormatTextArgs(GatemanText(1602), {FormatGroupedInt64(keeper.EntryFee())});
    text.RenderText(x_ + 35, y_ + 128, fee.c_str(), 0, 0, 1);
    // Draws a 30 percent black plate behind the edited fee, then sets the white drawing state
    // again for what follows. The plate has to come before the number, or it would darken it.
    KitDraw().SetColor(0.0f, 0.0f, 0.0f, 0.3f);
    KitDraw().ColorRect(static_cast<float>(x_ + 20), static_cast<float>(y_ + 180), 90, 30, 0.0f, 0, true);
    KitDraw().EnableAlphaTestWhite();
    text.SetFont(kKitFontBold);
    centred(1599, 158);
    text.SetFont(kKitFontNormal);
    const std::string edited = FormatGroupedInt64(keeper.EditedFee()) + " " + GatemanText(224);
    text.RenderText(x_ + 80, y_ + 190, edited.c_str(), 0, 0, 7);
    feeUp_.Render();
    feeDown_.Render();
    apply_.Render();
    text.SetTextColor(kGatemanWhite);
    text.RenderText(x_, y_ + 248,
                    text::FormatTextArgs(GatemanText(1600), {FormatGroupedInt64(keeper.MaxFee())}).c_str(), 190, 0, 3);
    centred(1601, 261);
    text.RenderText(x_, y_ + 274,
                    text::FormatTextArgs(GatemanText(1618), {FormatGroupedInt64(keeper.FeeStep())}).c_str(), 190, 0, 3);
    main_.Render();
  }
  // Drawn outside the state branches, so a state without a view still shows the frame, the title
  // and a way to close.
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

void RegisterGatemanWindow() {
  SetWindowMaker(kGatemanWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIGatemanWindow>();
    // Starts flush with the right edge: a screen width of 640 gives x = 450. The window is
    // returned even if Create fails, with the result passed back in created.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kGatemanWindowWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui
