/*
 * Draws and drives two Empire Guardian windows: an entry window with an enter button and a 3D
 * item, and a small timer panel. The entry window acts through the shared
 * EventEntryWindowServices, which sends the enter request, hides the window and plays sounds. The
 * timer is fed from outside: SetDay and SetPhase store values, and Render turns them into a day
 * line, a phase line and a coloured clock. Both windows register hidden in Create, and their
 * destructors do nothing unless Create got a manager.
 */
#include "ui/events/EmpireGuardianWindows.h"

#include <cstdio>

#include "assets/BitmapLoading.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TextArgFormat.h"
#include "text/TextWidthWrap.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/events/EventEntryWindows.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui::events {

namespace {

constexpr int kGuardianEntryWidth = 190;
constexpr int kGuardianEntryHeight = 429;
constexpr int kGuardianCentred = 3;
constexpr int kGuardianEscapeSound = 25;
constexpr int32_t kGuardianButtonImage = 31337;
constexpr int32_t kGuardianTimerImage = 31696;
constexpr float kGuardianItemDepth = 5.5f;
constexpr uint32_t kGuardianWhite = 0xFFFFFFFFu;
constexpr int kGuardianWrapBytes = 256;

struct GuardianTexture {
  int32_t index;
  const char* file;
};
// Create loads and the destructor deletes by walking this table, so an image added here is covered
// by both. It has to keep the entry for kGuardianButtonImage, which both buttons draw.
constexpr GuardianTexture kGuardianEntryTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31361, "Interface\\newui_item_back01.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},   {31337, "Interface\\newui_btn_empty_very_small.tga"},
    {31419, "Interface\\newui_myquest_Line.tga"},
};

// Red goes in the lowest byte and alpha is always full: (255, 150, 0) becomes 0xFF0096FF. The
// parts aren't masked, so each must lie in 0 to 255 or it spills into its neighbours.
uint32_t GuardianRgba(int r, int g, int b) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 | 0xFF000000u;
}

// Sets colour and background itself but leaves the font alone, so the caller has to choose it
// beforehand.
void GuardianText(int x, int y, int width, const std::string& line, uint32_t colour) {
  IKitTextRenderer& text = KitText();
  text.SetTextColor(colour);
  text.SetBgColor(0);
  text.RenderText(x, y, line.c_str(), width, 0, kGuardianCentred);
}

// The text's first two lines wrapped to wrapWidth, 20 pixels apart.
void GuardianWrapped(int x, int top, int wrapWidth, int width, int textId, uint32_t colour) {
  char lines[2][kGuardianWrapBytes] = {};
  // The rows of the array lie one after another, so the wrapper gets a single pointer plus the row
  // count and row size. These must match the declaration, or it would write outside the buffer.
  const int used = text::WrapTextToWidth(text::GetGlobalText(textId).c_str(), &lines[0][0], wrapWidth, 2,
                                         kGuardianWrapBytes, 0);
  // The count is also checked against 2, because only two rows exist to read from.
  for (int i = 0; i < used && i < 2; ++i) GuardianText(x, top + 20 * i, width, lines[i], colour);
}

// Sets up the whole button, not just its rectangle, and SetPos calls it on each move, so the
// caption is also read again from the global texts.
void InitGuardianButton(CNewUIButton& button, int x, int y, int caption) {
  button.ChangeButtonImgState(true, kGuardianButtonImage, true, false, false, 0, 0, 0, 0);
  button.SetName(text::GetGlobalText(caption));
  button.SetNameBgColor(0x00FFFFFFu);
  button.SetRect(static_cast<float>(x), static_cast<float>(y), 53, 23);
  button.SetStateColor(kNewButtonNormal, kGuardianWhite);
  button.SetStateColor(kNewButtonPressed, kGuardianWhite);
}

}  // namespace

// Whole seconds are cut, not rounded: 125999 ms with 7 monsters gives 02:05(7), and the last 999
// ms show as 00:00. Minutes don't roll over into hours, so an hour reads 60:00.
std::string FormatEmpireGuardianClock(int millisecondsLeft, int monsters) {
  const int seconds = millisecondsLeft / 1000;
  const int minutes = seconds / 60;
  char line[48];
  std::snprintf(line, sizeof line, "%.2d:%.2d(%d)", minutes, seconds - 60 * minutes, monsters);
  return line;
}

// The limits work on whole minutes: 180000 ms is still orange, 179999 counts as 2 minutes and
// turns darker orange, and from 59999 down the clock is red.
uint32_t EmpireGuardianClockColour(int millisecondsLeft) {
  const int minutes = millisecondsLeft / 1000 / 60;
  if (minutes >= 3) return GuardianRgba(255, 150, 0);
  if (minutes >= 1) return GuardianRgba(255, 70, 0);
  return GuardianRgba(255, 0, 0);
}

CNewUIEmpireGuardianTimer* GetEmpireGuardianTimerWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  // The cast gives null if the window under this id is missing or of another type, so callers must
  // test the result even when the UI system exists.
  return system != nullptr ? dynamic_cast<CNewUIEmpireGuardianTimer*>(system->GetWindow(kEmpireGuardianTimerWindowId))
                           : nullptr;
}

// ---- Window 70 ----------------------------------------------------------------------------------

CNewUIEmpireGuardianNPC::~CNewUIEmpireGuardianNPC() {
  if (manager_ == nullptr) return;
  for (const GuardianTexture& t : kGuardianEntryTextures) assets::DeleteBitmap(t.index);
  // Mirrors Create: the 3D list is left only if a 3D manager was given, and the UI manager always.
  if (renderManager_ != nullptr) renderManager_->Delete3DRenderObj(this);
  manager_->RemoveUIObj(this);
}

bool CNewUIEmpireGuardianNPC::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderManager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  renderManager_ = renderManager;
  manager_->AddUIObj(kEmpireGuardianEntryWindowId, this);
  if (renderManager_ != nullptr) renderManager_->Add3DRenderObj(this, kGuardianItemDepth);
  for (const GuardianTexture& t : kGuardianEntryTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  // SetPos also builds both buttons, so it has to run before the window can be shown.
  SetPos(x, y);
  Show(false);
  return true;
}

void CNewUIEmpireGuardianNPC::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  InitGuardianButton(enter_, x + 68, y + 190, 1593);
  InitGuardianButton(close_, x + 68, y + 380, 1002);
}

void CNewUIEmpireGuardianNPC::Rescale(double oldWidth, double /*oldHeight*/) {
  SetPos(text::AnchorToScreen(static_cast<int>(oldWidth), x_, text::kAnchorRight), y_);
}

bool CNewUIEmpireGuardianNPC::ClosingProcess() {
  // Only records the step; closing this window sends no request from here.
  RecordWindowStep(kEmpireGuardianEntryWindowId, false);
  return true;
}

void CNewUIEmpireGuardianNPC::Enter() {
  IEventEntryWindowServices& services = EventEntryWindowServices();
  services.SendEmpireGuardianEnter();
  services.PlaySound(kEmpireGuardianEnterSound);
  // The flag is cleared once the request has gone out. The window itself stays open, since nothing
  // here hides it.
  enterAllowed_ = 0;
}

bool CNewUIEmpireGuardianNPC::UpdateMouseEvent() {
  IEventEntryWindowServices& services = EventEntryWindowServices();
  // The corner box is tested before the buttons, and each hit ends the call, so one click causes
  // one action. The final test swallows other clicks on the panel by returning false.
  if (IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12)) {
    services.HideWindow(kEmpireGuardianEntryWindowId);
    return false;
  }
  if (close_.UpdateMouseEvent()) {
    services.HideWindow(kEmpireGuardianEntryWindowId);
    return false;
  }
  if (enter_.UpdateMouseEvent()) {
    Enter();
    return false;
  }
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kGuardianEntryWidth, kGuardianEntryHeight);
}

bool CNewUIEmpireGuardianNPC::UpdateKeyEvent() {
  // True passes the key on, so a hidden window doesn't use up Escape.
  if (!IsVisible() || !IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  IEventEntryWindowServices& services = EventEntryWindowServices();
  services.HideWindow(kEmpireGuardianEntryWindowId);
  services.PlaySound(kGuardianEscapeSound);
  return false;
}

void CNewUIEmpireGuardianNPC::Render3D() {
  // The item box is 20 wide from x_ + 85, which centres it at 95, the middle of the 190-wide
  // panel.
  RenderItem3DClipped(static_cast<float>(x_ + 85), static_cast<float>(y_ + 30), 20, 27, kEmpireGuardianEntryItem, 0, 0,
                      0, false);
}

bool CNewUIEmpireGuardianNPC::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderWindowBackground(static_cast<float>(x_), static_cast<float>(y_), 0, 220.0f);
  IKitTextRenderer& text = KitText();
  const uint32_t grey = GuardianRgba(220, 220, 220);
  text.SetFont(kKitFontBold);
  text.SetTextColor(grey);
  text.SetBgColor(0);
  text.RenderText(x_ + 40, y_ + GetPanelContentOffsetX(), text::GetGlobalText(2794).c_str(), 110, 21, kGuardianCentred);
  text.SetFont(kKitFontNormal);
  GuardianText(x_, y_ + 50, kGuardianEntryWidth, text::GetGlobalText(2795), grey);
  // The wrapped text takes at most the rows at 70 and 90, which keeps it clear of the next line at
  // 110.
  GuardianWrapped(x_, y_ + 70, 150, kGuardianEntryWidth, 2796, grey);
  GuardianText(x_, y_ + 110, kGuardianEntryWidth, text::GetGlobalText(2797), grey);
  text.SetFont(kKitFontBold);
  GuardianText(x_ + 40, y_ + 170, 110, text::GetGlobalText(2783), GuardianRgba(255, 240, 0));
  enter_.Render();
  GuardianText(x_ + 40, y_ + 260, 110, text::GetGlobalText(2223), GuardianRgba(255, 0, 0));
  text.SetFont(kKitFontNormal);
  // Draws three consecutive texts, ids 2835 to 2837, at 280, 300 and 320. Starting 5 units to the
  // left with a width of 200 keeps them centred on the 190-wide panel.
  for (int i = 0; i < 3; ++i) GuardianText(x_ - 5, y_ + 280 + 20 * i, 200, text::GetGlobalText(2835 + i), grey);
  GuardianWrapped(x_, y_ + 340, 155, 200, 2838, grey);
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

// ---- Window 71 ----------------------------------------------------------------------------------

CNewUIEmpireGuardianTimer::~CNewUIEmpireGuardianTimer() {
  if (manager_ == nullptr) return;
  assets::DeleteBitmap(kGuardianTimerImage);
  manager_->RemoveUIObj(this);
}

bool CNewUIEmpireGuardianTimer::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kEmpireGuardianTimerWindowId, this);
  x_ = x;
  y_ = y;
  assets::LoadBitmap("Interface\\newui_Figure_blood.tga", kGuardianTimerImage, kKitFilterLinear, kKitWrapClampToEdge,
                     true, false);
  Show(false);
  return true;
}

void CNewUIEmpireGuardianTimer::Rescale(double oldWidth, double oldHeight) {
  // The timer is tied to the lower right corner, so both coordinates are re-anchored, while the
  // entry window keeps its y.
  x_ = text::AnchorToScreen(static_cast<int>(oldWidth), x_, text::kAnchorRight);
  y_ = text::AnchorToScreen(static_cast<int>(oldHeight), y_, text::kAnchorBottom);
}

bool CNewUIEmpireGuardianTimer::ClosingProcess() {
  RecordWindowStep(kEmpireGuardianTimerWindowId, false);
  return true;
}

void CNewUIEmpireGuardianTimer::SetDay(int day, int zone, int millisecondsLeft) {
  day_ = day;
  zone_ = zone;
  // SetPhase writes the same time field, so whichever of the two is called last decides what the
  // clock shows.
  millisecondsLeft_ = millisecondsLeft;
}

void CNewUIEmpireGuardianTimer::SetPhase(int phase, int millisecondsLeft, int monsters) {
  phase_ = phase;
  millisecondsLeft_ = millisecondsLeft;
  monsters_ = monsters;
}

bool CNewUIEmpireGuardianTimer::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderImage(kGuardianTimerImage, static_cast<float>(x_), static_cast<float>(y_), 124, 81);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetBgColor(0);
  text.RenderText(x_ + 7, y_ + 13, text::FormatTextArgs(text::GetGlobalText(2805), {day_, zone_}).c_str(), 110, 0,
                  kGuardianCentred);
  // Phases 0 and 1 share one green text and the battle phase has an orange one. Any other phase
  // leaves this line empty, while the day line and the clock are still drawn.
  if (phase_ == 0 || phase_ == 1) {
    GuardianText(x_ + 7, y_ + 38, 110, text::GetGlobalText(2844), GuardianRgba(10, 200, 10));
  } else if (phase_ == kEmpireGuardianBattlePhase) {
    GuardianText(x_ + 7, y_ + 38, 110, text::GetGlobalText(865) + " (" + text::GetGlobalText(2845) + ")",
                 GuardianRgba(255, 150, 0));
  }
  // The big font is chosen just before the clock because GuardianText uses whatever font is set;
  // moving this line up would enlarge the phase text too.
  text.SetFont(kKitFontBig);
  GuardianText(x_ + 7, y_ + 50, 110, FormatEmpireGuardianClock(millisecondsLeft_, monsters_),
               EmpireGuardianClockColour(millisecondsLeft_));
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui::events
