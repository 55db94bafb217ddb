/*
 * Aims and fires a siege catapult: picking a target button unlocks the fire button, and firing
 * sends the catapult's key with the target's number and closes the window. OpeningProcess wipes
 * the key, type, targets and focus point, so SetCatapult has to run after it to fill the window.
 * The selection held by the target group is what Fire reads. Apart from the clicks, Create
 * installs a sink through which the effects code stores a stone's position as the focus point, and
 * the destructor takes that sink out again.
 */
#include "ui/siege/CatapultWindow.h"

#include <memory>
#include <utility>

#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/requests/CastleRequests.h"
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
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectUpdate.h"

namespace qx::ui {

namespace {

constexpr int32_t kCatapultBack = 31330;
constexpr int32_t kCatapultTop = 31361;
constexpr int32_t kCatapultLeft = 31363;
constexpr int32_t kCatapultRight = 31364;
constexpr int32_t kCatapultBottom = 31365;
constexpr int32_t kCatapultExit = 31378;
constexpr int32_t kCatapultFireButton = 31334;
constexpr int32_t kGateTargetButton = 31592;
constexpr int32_t kRoundTargetButton = 31593;
// Base of eight consecutive indexes; Render and the image table add offsets 0 to 7 to it, so the
// order of those table rows matters.
constexpr int32_t kCatapultTableFirst = 31348;  // 31348..31355, as the castle window's

struct CatapultImage {
  int32_t index;
  const char* file;
  bool nearest;
};
// Create loads and the destructor deletes by walking this one table, so a picture added here is
// both loaded and released.
constexpr CatapultImage kCatapultImages[] = {
    {kCatapultBack, "Interface\\newui_msgbox_back.jpg", false},
    {kCatapultTop, "Interface\\newui_item_back01.tga", false},
    {kCatapultLeft, "Interface\\newui_item_back02-L.tga", false},
    {kCatapultRight, "Interface\\newui_item_back02-R.tga", false},
    {kCatapultBottom, "Interface\\newui_item_back03.tga", false},
    {kCatapultExit, "Interface\\newui_exit_00.tga", false},
    {kCatapultFireButton, "Interface\\newui_btn_empty.tga", false},
    {kGateTargetButton, "Interface\\newui_Btn_gate.tga", false},
    {kRoundTargetButton, "Interface\\newui_Btn_round.tga", false},
    {kCatapultTableFirst + 0, "Interface\\newui_item_table01(L).tga", true},
    {kCatapultTableFirst + 1, "Interface\\newui_item_table01(R).tga", true},
    {kCatapultTableFirst + 2, "Interface\\newui_item_table02(L).tga", true},
    {kCatapultTableFirst + 3, "Interface\\newui_item_table02(R).tga", true},
    {kCatapultTableFirst + 4, "Interface\\newui_item_table03(Up).tga", true},
    {kCatapultTableFirst + 5, "Interface\\newui_item_table03(Dw).tga", true},
    {kCatapultTableFirst + 6, "Interface\\newui_item_table03(L).tga", true},
    {kCatapultTableFirst + 7, "Interface\\newui_item_table03(R).tga", true},
};

constexpr int kCatapultClickSound = 25;
constexpr int kCatapultCloseTip = 1002;
constexpr int kCatapultFireText = 1499;
constexpr uint32_t kTargetWhite = 0xFFFFFFFFu;
constexpr uint32_t kTargetGrey = 0xFF646464u;     // (100, 100, 100)
constexpr uint32_t kTargetTitle = 0xFFDCDCDCu;    // (220, 220, 220)

// A target button's caption text number, picture and rectangle; dx and dy count from the window's
// top-left corner.
struct TargetPlace {
  int caption;
  int32_t image;
  int dx, dy, w, h;
};
// The row order is part of the request: row 0 is sent as target 1 and row 3 as target 4. With the
// window at x 450, the first gate button starts at x 472 and the second at 524, leaving 6 pixels
// between them.
constexpr TargetPlace kTypeOneTargets[] = {
    {1402, kGateTargetButton, 22, 135, 46, 36},
    {1403, kGateTargetButton, 74, 135, 46, 36},
    {1404, kGateTargetButton, 126, 135, 46, 36},
    {1405, kRoundTargetButton, 59, 182, 77, 47},
};
constexpr TargetPlace kTypeTwoTargets[] = {
    {1406, kRoundTargetButton, 18, 125, 77, 47},
    {1407, kRoundTargetButton, 97, 125, 77, 47},
    {1408, kRoundTargetButton, 56, 179, 77, 47},
};

// Set at the end of a successful Create and cleared by the destructor of the same window; it does
// not own the window.
CNewUICatapultWindow* g_catapultWindow = nullptr;

// The caption colours of a target or the fire button: white when free, grey when locked.
void ColourCaption(CNewUIButton& button, bool locked) {
  // Sets both the normal-state colour and the name colour, so the caption matches the lock.
  const uint32_t colour = locked ? kTargetGrey : kTargetWhite;
  button.SetStateColor(kNewButtonNormal, colour);
  button.SetNameColor(colour);
  button.Lock(locked);
}

}  // namespace

// ---- The target group -------------------------------------------------------------------------

void CNewUICatapultWindow::CCatapultGroupButton::Create(int type, int x, int y) {
  // Starts from fresh buttons, so no lock or grey caption of an earlier selection survives a
  // rebuild, and a three-target type leaves the fourth slot blank.
  for (CNewUIButton& button : buttons_) button = CNewUIButton();
  selected_ = -1;
  type_ = type;
  count_ = 0;
  // Any other type ends with a count of 0, which makes drawing, clicks and Select do nothing.
  // OpeningProcess passes 0 to empty the group this way.
  if (type != 1 && type != 2) return;
  const TargetPlace* places = type == 1 ? kTypeOneTargets : kTypeTwoTargets;
  count_ = type == 1 ? 4 : 3;
  for (int i = 0; i < count_; ++i) {
    const TargetPlace& place = places[i];
    CNewUIButton& button = buttons_[static_cast<size_t>(i)];
    button.ChangeButtonImgState(true, place.image, true, false, false, 0, 0, 0, 0);
    button.SetRect(static_cast<float>(x + place.dx), static_cast<float>(y + place.dy), static_cast<float>(place.w),
                   static_cast<float>(place.h));
    button.SetName(text::GetGlobalText(place.caption));
    button.SetNameBgColor(0);
    button.SetStateColor(kNewButtonNormal, kTargetWhite);
    button.SetStateColor(kNewButtonPressed, kTargetWhite);
  }
}

void CNewUICatapultWindow::CCatapultGroupButton::Select(int index) {
  // Also rejects every index while the group is empty, since the count is then 0.
  if (index < 0 || index >= count_) return;
  // Repaints the whole group so that exactly one button is locked: Select(2) among four locks
  // button 2 and frees 0, 1 and 3.
  for (int i = 0; i < count_; ++i) ColourCaption(buttons_[static_cast<size_t>(i)], i == index);
  selected_ = index;
}

int CNewUICatapultWindow::CCatapultGroupButton::UpdateMouseEvent() {
  for (int i = 0; i < count_; ++i) {
    // Stops at the first button that reports a click, so one call chooses at most one target.
    if (buttons_[static_cast<size_t>(i)].UpdateMouseEvent()) {
      Select(i);
      return i;
    }
  }
  return -1;
}

void CNewUICatapultWindow::CCatapultGroupButton::Render() {
  for (int i = 0; i < count_; ++i) buttons_[static_cast<size_t>(i)].Render();
}

// ---- The window -------------------------------------------------------------------------------

CNewUICatapultWindow::~CNewUICatapultWindow() {
  // A window created later would have replaced the pointer and the sink; the check keeps this
  // destructor from clearing that one's. The sink holds a raw pointer to this window, so it must
  // go before the window does.
  if (g_catapultWindow == this) {
    g_catapultWindow = nullptr;
    world::effects::SetCatapultStoneSink({});
  }
  // Without a manager Create did not get as far as registering or loading, so there is nothing to
  // undo.
  if (manager_ == nullptr) return;
  manager_->RemoveUIObj(this);
  for (const CatapultImage& image : kCatapultImages) assets::DeleteBitmap(image.index);
}

bool CNewUICatapultWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kCatapultWindowId, this);
  for (const CatapultImage& image : kCatapultImages)
    assets::LoadBitmap(image.file, image.index, image.nearest ? kKitFilterNearest : kKitFilterLinear,
                       kKitWrapClampToEdge, true, false);
  close_.ChangeButtonImgState(true, kCatapultExit, false, false, false, 0, 0, 0, 0);
  close_.SetToolTipText(text::GetGlobalText(kCatapultCloseTip), true);
  fire_.ChangeButtonImgState(true, kCatapultFireButton, true, false, false, 0, 0, 0, 0);
  fire_.SetName(text::GetGlobalText(kCatapultFireText));
  fire_.SetNameBgColor(0);
  fire_.SetStateColor(kNewButtonPressed, kTargetWhite);
  // Fire stays locked until a target is chosen by click or by ChooseTarget.
  LockFire(true);
  SetPos(x, y);
  g_catapultWindow = this;
  world::effects::SetCatapultStoneSink([this](const float position[3]) {
    SetFocusPoint(position[0], position[1], position[2]);
  });
  Show(false);
  return true;
}

// Moves the close and fire buttons but not the targets, whose rectangles are fixed when their
// group is built; Rescale rebuilds them for that reason.
void CNewUICatapultWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  close_.SetRect(static_cast<float>(x + 13), static_cast<float>(y + 392), 36, 29);
  fire_.SetRect(static_cast<float>(x + 41), static_cast<float>(y + 250), 108, 29);
}

void CNewUICatapultWindow::LockFire(bool locked) { ColourCaption(fire_, locked); }

// Rebuilding the group drops the previous selection, so a target must be chosen again for the new
// catapult.
void CNewUICatapultWindow::SetCatapult(int key, int type) {
  key_ = key;
  type_ = type;
  if (type == 1 || type == 2) targets_.Create(type, x_, y_);
}

void CNewUICatapultWindow::ChooseTarget(int index) {
  // Checked here as well as in Select, because a bad index must not unlock the fire button.
  if (index < 0 || index >= targets_.Count()) return;
  targets_.Select(index);
  LockFire(false);
}

bool CNewUICatapultWindow::Fire() {
  if (targets_.Selected() < 0) return false;
  // The selection counts from 0 and the request from 1: the third button, index 2, goes out as
  // target 3.
  network::SendRequestCatapultFire(key_, targets_.Selected() + 1);
  ClientLogWrite("[SIEGE] catapult %d fires at target %d\r\n", key_, targets_.Selected() + 1);
  Hide();
  return true;
}

void CNewUICatapultWindow::SetFocusPoint(float x, float y, float z) {
  focus_[0] = x;
  focus_[1] = y;
  focus_[2] = z;
}

// The point (0, 0, 0) stands for "no point"; one non-zero coordinate is enough to make it count.
bool CNewUICatapultWindow::HasFocusPoint() const { return focus_[0] != 0.0f || focus_[1] != 0.0f || focus_[2] != 0.0f; }

void CNewUICatapultWindow::GetFocusPoint(float out[3]) const {
  const float none[3] = {0.0f, 0.0f, 0.0f};
  // Falls back from the focus point to the hero and then to the origin, so out is filled even when
  // there is no hero.
  const float* from = HasFocusPoint() ? focus_ : world::Hero != nullptr ? world::Hero->Object.Position : none;
  for (int i = 0; i < 3; ++i) out[i] = from[i];
}

void CNewUICatapultWindow::OpeningProcess() {
  // Forgets the last catapult and the last stone's point, so a new opening cannot fire with an old
  // key or look at an old place.
  type_ = 0;
  key_ = 0;
  SetFocusPoint(0.0f, 0.0f, 0.0f);
  targets_.Create(0, x_, y_);
  LockFire(true);
  RecordWindowStep(kCatapultWindowId, true);
}

bool CNewUICatapultWindow::ClosingProcess() {
  // Tells the server about the closing, whichever way the window was closed.
  network::SendRequestCloseWindow();
  RecordWindowStep(kCatapultWindowId, false);
  return true;
}

void CNewUICatapultWindow::Hide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kCatapultWindowId);
}

bool CNewUICatapultWindow::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // The 13 by 12 corner at (169, 7) closes the window like the close button does.
  if ((IsKeyPress(kKeyLeftButton) &&
       CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12)) ||
      close_.UpdateMouseEvent()) {
    Hide();
    return false;
  }
  // The group has already stored and locked the clicked target, so what is left is to unlock fire.
  if (targets_.UpdateMouseEvent() >= 0) {
    LockFire(false);
    return false;
  }
  // The selection is tested first, so without a target the fire button does not even see the
  // mouse.
  if (targets_.Selected() >= 0 && fire_.UpdateMouseEvent()) Fire();
  return true;
}

bool CNewUICatapultWindow::UpdateKeyEvent() {
  if (IsVisible() && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    Hide();
    audio::PlaySoundEffect(kCatapultClickSound);
    return false;
  }
  return true;
}

// Keeps the distance to the right screen edge: at x 450 on a width of 640 it is 190, so a width of
// 800 puts the window at 610. The y position stays.
void CNewUICatapultWindow::Rescale(double oldWidth, double) {
  const int fromRight = static_cast<int>(oldWidth) - x_;
  SetPos(static_cast<int>(client::GetScreenWidth()) - fromRight, y_);
  // The targets follow their window.
  const int selected = targets_.Selected();
  // Create clears the selection, which is why it was saved above and is put back below; the fire
  // button's lock is untouched and still agrees with it.
  targets_.Create(targets_.Type(), x_, y_);
  if (selected >= 0) targets_.Select(selected);
}

bool CNewUICatapultWindow::Render() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  KitDraw().EnableAlphaTestWhite();
  RenderSiegeWindowFrame(x, y);
  // The panel around the text: 14-pixel corners and a 141-pixel edge from 25 to 166. The sides
  // reach down to 114, so the bottom pieces at 108 are drawn after them, over their last 6 pixels.
  RenderImage(kCatapultTableFirst + 0, x + 12, y + 1, 14, 14);
  RenderImage(kCatapultTableFirst + 1, x + 166, y + 1, 14, 14);
  RenderImage(kCatapultTableFirst + 4, x + 25, y + 1, 141, 14);
  RenderImage(kCatapultTableFirst + 6, x + 12, y + 14, 14, 100);
  RenderImage(kCatapultTableFirst + 7, x + 166, y + 14, 14, 100);
  RenderImage(kCatapultTableFirst + 2, x + 12, y + 108, 14, 14);
  RenderImage(kCatapultTableFirst + 3, x + 166, y + 108, 14, 14);
  RenderImage(kCatapultTableFirst + 5, x + 25, y + 108, 141, 14);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.SetTextColor(kTargetTitle);
  text.SetBgColor(0);
  // The title depends on the type, so nothing is written there until SetCatapult has given 1 or 2.
  if (type_ == 1 || type_ == 2)
    text.RenderText(x_, y_ + 13, text::GetGlobalText(type_ == 1 ? 1400 : 1401).c_str(), kCatapultWindowWidth, 0, 3);
  // Pairs of text number and y offset, 15 pixels apart.
  const int lines[][2] = {{1409, 50}, {1410, 65}, {1411, 80}};
  for (const auto& line : lines)
    text.RenderText(x_, y_ + line[1], text::GetGlobalText(line[0]).c_str(), kCatapultWindowWidth, 0, 3);
  close_.Render();
  fire_.Render();
  targets_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

CNewUICatapultWindow* GetCatapultWindow() { return g_catapultWindow; }

void RegisterCatapultWindow() {
  SetWindowMaker(kCatapultWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUICatapultWindow>();
    // Places the window flush with the right screen edge, x 450 on a width of 640. The result of
    // Create travels in created, while the window object is returned in either case.
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kCatapultWindowWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui
