/*
 * Draws and drives the gate window and the countdown panel. A state answer enters through
 * SetStateInfo, which sets the enter button first and then has MakeReravorLines choose the text
 * numbers that Render formats and wraps. Clicking enter checks the hero's equipment and starts the
 * gate NPC's action, and ShowEntryResult later resets that NPC and closes the window. The entry
 * window also registers itself as the world's entry services, so it must withdraw that
 * registration before it dies. The panel only needs a length and a start time, from which each
 * draw works out what is left.
 */
#include "ui/events/ReravorWindows.h"

#include <algorithm>

#include "assets/BitmapLoading.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TextArgFormat.h"
#include "text/TextWrap.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/events/EventNpcWindowServices.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::events {

namespace {

constexpr int kReravorCentred = 3;
constexpr int kReravorLeft = 1;
constexpr int kReravorSound = 25;
constexpr int32_t kReravorButtonImage = 31337;
constexpr int32_t kReravorInfoImage = 31590;
constexpr int kReravorWrapRows = 3;
constexpr int kReravorWrapBytes = 52;
constexpr uint32_t kReravorWhite = 0xFFFFFFFFu;
// Colours here hold red in the lowest byte and alpha in the highest: 0xFF49B0FF is red 0xFF = 255,
// green 0xB0 = 176 and blue 0x49 = 73.
constexpr uint32_t kReravorTitle = 0xFF49B0FFu;   // 255, 176, 73
constexpr uint32_t kReravorSecond = 0xFF61F191u;  // 145, 241, 97
constexpr uint32_t kReravorOther = 0xFFC1EEFFu;   // 255, 238, 193
constexpr uint32_t kReravorInfo = 0xFFC78686u;    // 134, 134, 199
constexpr int kGateAction = 1;

struct ReravorTexture {
  int32_t index;
  const char* file;
};
constexpr ReravorTexture kReravorTextures[] = {
    {31327, "Interface\\newui_msgbox_top.tga"},   {31328, "Interface\\newui_msgbox_middle.tga"},
    {31329, "Interface\\newui_msgbox_bottom.tga"}, {31330, "Interface\\newui_msgbox_back.jpg"},
    {31337, "Interface\\newui_btn_empty_very_small.tga"},
};

void InitReravorButton(CNewUIButton& button, int caption) {
  button.ChangeButtonImgState(true, kReravorButtonImage, true, false, false, 0, 0, 0, 0);
  button.SetName(text::GetGlobalText(caption));
  button.SetNameBgColor(0x00FFFFFFu);
  button.SetSize(53, 23);
  button.SetStateColor(kNewButtonNormal, kReravorWhite);
  button.SetStateColor(kNewButtonPressed, kReravorWhite);
}

// Lock state and caption colour change together here and in ReravorUnlockWhite, so a grey caption
// means a button that takes no clicks.
void ReravorLockGrey(CNewUIButton& button) {
  button.Lock(true);
  button.SetNameColor(kReravorLockedCaption);
}

void ReravorUnlockWhite(CNewUIButton& button) {
  button.Lock(false);
  button.SetNameColor(kReravorWhite);
}

// Both ends count as inside.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The hero can fly: wings (or a cape) in slot 7, or a flying pet in slot 8.
bool HeroCanFly(IEventNpcWindowServices& services) {
  const int wings = services.EquippedType(7);
  if (InRange(wings, 6144, 6150) || InRange(wings, 6180, 6187) || InRange(wings, 6274, 6278) ||
      InRange(wings, 6193, 6194) || wings == 6279 || wings == 6686)
    return true;
  const int pet = services.EquippedType(8);
  return pet == 6659 || pet == 6660 || pet == 6693;
}

// The rows of one line, wrapped; returns the y below its last row.
int RenderWrapped(int x, int top, const std::string& line, uint32_t colour) {
  // The text is cut to three rows of at most 52 bytes each, the terminator's place included in the
  // buffer.
  char rows[kReravorWrapRows][kReravorWrapBytes] = {};
  const int used = text::WrapTextLines(line.c_str(), &rows[0][0], kReravorWrapRows, kReravorWrapBytes);
  IKitTextRenderer& text = KitText();
  text.SetTextColor(colour);
  text.SetBgColor(0);
  for (int i = 0; i < used; ++i) text.RenderText(x, top + 12 * i, rows[i], kReravorEntryWidth, 0, kReravorCentred);
  // Rows stand 12 apart and the result is the top of the last one: three rows from 100 are drawn
  // at 100, 112 and 124, and 124 is returned. Callers add their own gap to it.
  return top + 12 * (used - 1);
}

}  // namespace

int ReravorEntryMessageText(int code) {
  // Codes come from the entry answer as well as from ReravorEquipmentCheck. Those without a case
  // count up from 2170, so code 2 shows text 2172.
  switch (code) {
    case 3:
    case 4: return 2170;
    case 5: return 569;
    case 6: return 2175;
    case 7: return 2176;
    default: return 2170 + code;
  }
}

// The first test that matches decides, so the order sets which message wins: a hero with item 6658
// in slot 8 gets 5 even if a transform ring is worn too. Only a hero who passes the first three
// tests and wears 6694 in slot 10 or 11 gets 0.
int ReravorEquipmentCheck(IEventNpcWindowServices& services) {
  if (services.EquippedType(8) == 6658) return 5;
  if (services.IsTransformRing(services.EquippedType(10)) || services.IsTransformRing(services.EquippedType(11)))
    return 6;
  if (!HeroCanFly(services)) return 7;
  if (services.EquippedType(10) == 6694 || services.EquippedType(11) == 6694) return 0;
  return 2;
}

// Takes state, detail, count and seconds in that order. Text numbers are filled in first and
// further then says how many of them count, so a line set beyond further stays hidden. For
// example, state 2, detail 7 and count 10 give 2163, then 2165 with 10, then 2167 with 15 - 10 =
// 5.
ReravorLines MakeReravorLines(int s, int d, int n, int t, bool enterLocked) {
  ReravorLines out;
  auto set = [&](int i, int textId) { out.text[static_cast<size_t>(i)] = textId; };
  auto setWith = [&](int i, int textId, int value) {
    set(i, textId);
    out.value[static_cast<size_t>(i)] = value;
    out.formatted[static_cast<size_t>(i)] = true;
  };
  if (s == 4) {
    if (d == 1 || d == 2) {
      set(0, 2149);
      // Whole hours, rounded down: 7300 seconds give 2 in both lines.
      setWith(1, 2150, t / 3600);
      setWith(2, 2151, t / 3600);
    } else {
      set(0, 2174);
      set(1, 2160);
      set(2, 2161);
    }
    out.further = 2;
  } else if (s == 2 && (d == 1 || d == 7 || d == 12)) {
    set(0, 2163);
    // With detail 1, a count of 15 shows 2172 whatever the button's state, a higher count shows it
    // only while enter is locked, and 14 or less shows 2164.
    if (d == 1) {
      set(1, n > 14 && (n == 15 || enterLocked) ? 2172 : 2164);
      out.further = 1;
    } else if (n <= 14) {
      setWith(1, d == 7 ? 2165 : 2166, n);
      setWith(2, 2167, 15 - n);
      out.further = 2;
    } else if (n == 15) {
      set(1, 2168);
      // A count above 15 reaches neither branch, so further stays 0 and the first line stands
      // alone.
      out.further = 1;
    }
  } else if (s == 2) {
    set(0, 2152);
    setWith(1, 2153, n);
    // Details 1, 7 and 12 were taken by the branch above. One outside the ranges listed here, such
    // as 19, leaves further at 0 and hides the line set just before.
    if (d == 0 || d == 17 || d == 18) {
      out.further = 1;
    } else if (InRange(d, 2, 6)) {
      setWith(2, 2154, n);
      out.further = 2;
    } else if (InRange(d, 8, 11)) {
      setWith(2, 2155, n);
      out.further = 2;
    } else if (InRange(d, 13, 16)) {
      setWith(2, 2156, n);
      out.further = 2;
    }
  } else if (s == 3) {
    set(0, 2152);
    setWith(1, 2153, n);
    setWith(2, 2157, n);
    out.further = 2;
  } else if (s == 1) {
    set(0, 2158);
    // Whole minutes, rounded down: 150 seconds give 2.
    if (d == 1) setWith(1, 2159, t / 60);
    else set(1, 2162);
    set(2, 2160);
    set(3, 2161);
    out.further = 3;
  } else {
    set(0, 2170);
  }
  return out;
}

ReravorClock ReravorCountdown(int lengthSeconds, uint32_t startMs, uint32_t nowMs) {
  // The unsigned subtraction stays right when the millisecond clock wraps round between start and
  // now. With length 125, start 1000 and now 6500, 5500 ms count as 5 whole seconds, 120 are left
  // and the clock reads 2:00.
  const int left = lengthSeconds - static_cast<int>((nowMs - startMs) / 1000);
  if (left <= 0) return {};
  return {left / 60, left % 60};
}

CNewUIReravor2ndEnterNpc* GetReravorEntryWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  // The cast also gives null when the id holds a window of another type.
  return system != nullptr ? dynamic_cast<CNewUIReravor2ndEnterNpc*>(system->GetWindow(kReravorEntryWindowId))
                           : nullptr;
}

CNewUIReravorInfoWindow* GetReravorInfoWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIReravorInfoWindow*>(system->GetWindow(kReravorInfoWindowId))
                           : nullptr;
}

// ---- Window 29 ----------------------------------------------------------------------------------

CNewUIReravor2ndEnterNpc::~CNewUIReravor2ndEnterNpc() {
  // A window without a manager was never created, so it has no textures, entry or registration to
  // give back.
  if (manager_ == nullptr) return;
  // The registration is withdrawn only if it is still this window's, so that of another object
  // survives. The registered test must come first, because the services are fetched only when
  // there are some.
  if (world::ReravorEntryServicesRegistered() && &world::ReravorEntryServices() == this)
    world::SetReravorEntryServices(nullptr);
  for (const ReravorTexture& t : kReravorTextures) assets::DeleteBitmap(t.index);
  manager_->RemoveUIObj(this);
}

bool CNewUIReravor2ndEnterNpc::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kReravorEntryWindowId, this);
  for (const ReravorTexture& t : kReravorTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  InitReravorButton(refresh_, 2148);
  InitReravorButton(enter_, 2147);
  InitReravorButton(close_, 1002);
  SetPos(x, y);
  // From here on the gate NPC's animation reaches this window through the entry services, even
  // while it is hidden.
  world::SetReravorEntryServices(this);
  Show(false);
  return true;
}

void CNewUIReravor2ndEnterNpc::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  // The buttons are 53 wide and start 70 apart, which leaves a gap of 17 between them, equal to
  // the left margin.
  refresh_.SetPos(static_cast<float>(x + 17), static_cast<float>(y + 220));
  enter_.SetPos(static_cast<float>(x + 87), static_cast<float>(y + 220));
  close_.SetPos(static_cast<float>(x + 157), static_cast<float>(y + 220));
}

void CNewUIReravor2ndEnterNpc::Rescale(double oldWidth, double oldHeight) {
  // The position is carried over relative to the screen's centre on both axes, and SetPos moves
  // the buttons along with it.
  SetPos(text::AnchorToScreen(static_cast<int>(oldWidth), x_, text::kAnchorCentreX),
         text::AnchorToScreen(static_cast<int>(oldHeight), y_, text::kAnchorCentreY));
}

bool CNewUIReravor2ndEnterNpc::ClosingProcess() {
  RecordWindowStep(kReravorEntryWindowId, false);
  return true;
}

std::string CNewUIReravor2ndEnterNpc::Line(int i) const {
  const auto at = static_cast<size_t>(i);
  // Any index outside the shown lines gives an empty string, also when MakeReravorLines left a
  // text number there.
  if (i < 0 || i > lines_.further || lines_.text[at] == 0) return {};
  const std::string& format = text::GetGlobalText(lines_.text[at]);
  return lines_.formatted[at] ? text::FormatTextArgs(format, {lines_.value[at]}) : format;
}

void CNewUIReravor2ndEnterNpc::SetStateInfo(int state, int detail, int allowed, int count, int seconds) {
  IEventNpcWindowServices& services = EventNpcWindowServices();
  // An answer is dropped whole while the gate NPC plays its entry action or a message box is open.
  // Since the window asks again every two seconds, a late answer would otherwise open it over the
  // entry or the message.
  if ((gate_ != nullptr && gate_->CurrentAction == kGateAction) || !services.MessageBoxesEmpty()) return;
  requestSent_ = 0;
  state_ = state;
  // The button has to be set before the lines are made, because MakeReravorLines reads its lock to
  // choose between 2172 and 2164.
  if (allowed == 1) ReravorUnlockWhite(enter_);
  else ReravorLockGrey(enter_);
  lines_ = MakeReravorLines(state, detail, count, seconds, enter_.IsLocked());
  ClientLogWrite("[EVENT] reravor gate window: state %d detail %d, %d lines\r\n", state, detail, lines_.further + 1);
  // Repeated answers only refresh an open window; it is shown just when it was hidden.
  if (!services.IsWindowVisible(kReravorEntryWindowId)) services.ShowWindow(kReravorEntryWindowId);
}

void CNewUIReravor2ndEnterNpc::ShowEntryResult(int result) {
  IEventNpcWindowServices& services = EventNpcWindowServices();
  // Every result ends the pending request, so the flag is cleared whatever the code says.
  requestSent_ = 0;
  services.ShowMessage(text::GetGlobalText(ReravorEntryMessageText(result)));
  if (gate_ != nullptr) {
    // The NPC goes back to action 0 from its first frame. This also ends the state in which
    // SetStateInfo drops answers.
    gate_->AnimationFrame = 0.0f;
    services.SetObjectAction(*gate_, 0);
  }
  services.RemoveEntryJoints(gate_);
  services.HideWindow(kReravorEntryWindowId);
}

void CNewUIReravor2ndEnterNpc::SendEntryRequest() {
  EventNpcWindowServices().SendReravorEnter();
  requestSent_ = 1;
}

bool CNewUIReravor2ndEnterNpc::Update() {
  if (!IsVisible()) return true;
  IEventNpcWindowServices& services = EventNpcWindowServices();
  const uint32_t now = services.NowMs();
  // The difference is unsigned, so a wrapping clock does no harm. The last time starts at 0, so a
  // first opening usually asks at once instead of waiting two seconds.
  if (now - lastRefreshMs_ > static_cast<uint32_t>(kReravorRefreshEveryMs)) {
    services.SendReravorState();
    lastRefreshMs_ = now;
  }
  return true;
}

// Needs a gate NPC, which UpdateMouseEvent checks before calling. The window closes whether or not
// the hero may enter.
void CNewUIReravor2ndEnterNpc::Enter() {
  IEventNpcWindowServices& services = EventNpcWindowServices();
  services.HideWindow(kReravorEntryWindowId);
  // State 4 skips the equipment check, so there the action starts whatever the hero wears.
  const int code = state_ == 4 ? 0 : ReravorEquipmentCheck(services);
  if (code == 0) services.SetObjectAction(*gate_, kGateAction);
  else services.ShowMessage(text::GetGlobalText(ReravorEntryMessageText(code)));
}

bool CNewUIReravor2ndEnterNpc::UpdateMouseEvent() {
  IEventNpcWindowServices& services = EventNpcWindowServices();
  const uint32_t now = services.NowMs();
  // While locked, the button is not offered the mouse at all; this call only tests whether more
  // than a second has passed since the click.
  if (refresh_.IsLocked()) {
    if (now - refreshLockMs_ > static_cast<uint32_t>(kReravorRefreshLockMs)) ReravorUnlockWhite(refresh_);
  } else if (refresh_.UpdateMouseEvent()) {
    services.SendReravorState();
    // A manual refresh also restarts the two-second wait, so Update does not ask again right after
    // it.
    lastRefreshMs_ = now;
    ReravorLockGrey(refresh_);
    refreshLockMs_ = now;
    return false;
  }
  // The button is updated before the gate test, so its look follows the mouse even without an NPC.
  // A click then starts nothing and the tests below still run.
  if (enter_.UpdateMouseEvent() && gate_ != nullptr) {
    Enter();
    return false;
  }
  if (close_.UpdateMouseEvent()) {
    services.HideWindow(kReravorEntryWindowId);
    return false;
  }
  // The mouse over the window gives false, the same answer as a handled click; elsewhere it gives
  // true.
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kReravorEntryWidth, kReravorEntryHeight);
}

bool CNewUIReravor2ndEnterNpc::UpdateKeyEvent() {
  if (!IsVisible() || !IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  IEventNpcWindowServices& services = EventNpcWindowServices();
  services.HideWindow(kReravorEntryWindowId);
  services.PlaySound(kReravorSound);
  return false;
}

bool CNewUIReravor2ndEnterNpc::Render() {
  KitDraw().EnableAlphaTestWhite();
  const auto x = static_cast<float>(x_);
  const auto y = static_cast<float>(y_);
  // The window's own textures are only the fallback for when no panel frame was drawn.
  if (!RenderPanelFrame(x, y, kReravorEntryWidth, kReravorEntryHeight)) {
    RenderImage(kMsgBoxBackTexture, x, y + 2, 222, 257);
    RenderImage(kMsgBoxTopTexture, x, y, 230, 67);
    // Ten strips of 15 run from 67 to 217, exactly where the bottom piece starts; its height of 50
    // completes the 267 of the window.
    for (int i = 0; i < 10; ++i) RenderImage(kMsgBoxMiddleTexture, x, y + 67 + 15.0f * i, 230, 15);
    RenderImage(kMsgBoxBottomTexture, x, y + 217, 230, 50);
  }
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  int bottom = RenderWrapped(x_, y_ + 30, Line(0), kReravorTitle);
  text.SetFont(kKitFontNormal);
  // The gaps are counted from the top of the last row. With a one-row title at y + 30 the second
  // line starts at y + 50, and if that has two rows it ends at y + 62 and the third starts at y +
  // 77.
  int top = bottom + 20;
  for (int i = 1; i <= lines_.further; ++i) {
    bottom = RenderWrapped(x_, top, Line(i), i == 1 ? kReravorSecond : kReravorOther);
    top = bottom + 15;
  }
  text.SetTextColor(kReravorWhite);
  refresh_.Render();
  enter_.Render();
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

// ---- Window 40 ----------------------------------------------------------------------------------

CNewUIReravorInfoWindow::~CNewUIReravorInfoWindow() {
  if (manager_ == nullptr) return;
  assets::DeleteBitmap(kReravorInfoImage);
  manager_->RemoveUIObj(this);
}

bool CNewUIReravorInfoWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kReravorInfoWindowId, this);
  x_ = x;
  y_ = y;
  assets::LoadBitmap("Interface\\newui_Figure_didize.tga", kReravorInfoImage, kKitFilterLinear, kKitWrapClampToEdge,
                     true, false);
  Show(false);
  return true;
}

bool CNewUIReravorInfoWindow::ClosingProcess() {
  RecordWindowStep(kReravorInfoWindowId, false);
  return true;
}

void CNewUIReravorInfoWindow::StartCountdown(uint32_t milliseconds) {
  minutes_ = 0;
  // Part seconds are dropped, so 90500 ms run as 90 seconds. The end is never stored: Render
  // derives it from the length and the start time.
  lengthSeconds_ = static_cast<int>(milliseconds / 1000);
  startMs_ = EventNpcWindowServices().NowMs();
}

bool CNewUIReravorInfoWindow::Update() {
  IEventNpcWindowServices& services = EventNpcWindowServices();
  // The panel closes itself once the hero is no longer in the third world.
  if (IsVisible() && !services.InReravorThirdWorld()) services.HideWindow(kReravorInfoWindowId);
  return true;
}

bool CNewUIReravorInfoWindow::Render() {
  IEventNpcWindowServices& services = EventNpcWindowServices();
  KitDraw().EnableAlphaTestWhite();
  RenderImage(kReravorInfoImage, static_cast<float>(x_), static_cast<float>(y_), kReravorInfoWidth,
              kReravorInfoHeight);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.SetBgColor(0);
  text.SetTextColor(kReravorInfo);
  const std::string first = text::FormatTextArgs(text::GetGlobalText(2180), {services.ReravorFirstCount()});
  text.RenderText(x_ + 10, y_ + 15, first.c_str(), 0, 0, kReravorLeft);
  // Directions 4, 9 and 14 show a fixed text; the others show the second count.
  const int direction = services.ReravorDirectionState();
  const std::string second = direction == 4 || direction == 9 || direction == 14
                                 ? text::GetGlobalText(2182)
                                 : text::FormatTextArgs(text::GetGlobalText(2183), {services.ReravorSecondCount()});
  text.RenderText(x_ + 10, y_ + 35, second.c_str(), 0, 0, kReravorLeft);
  const uint32_t now = services.NowMs();
  const ReravorClock clock = ReravorCountdown(lengthSeconds_, startMs_, now);
  // Kept for MinutesShown, which therefore reports the minutes of the last draw and 0 between
  // StartCountdown and the next one.
  minutes_ = clock.minutes;
  // The colon blinks twice a second, the same for every panel.
  static bool colonShown = false;
  static bool blinkStarted = false;
  static uint32_t lastFlipMs = 0;
  // The first draw only starts the timer, so the colon stays hidden until more than 500 ms have
  // passed and then changes with each further half second.
  if (!blinkStarted) {
    blinkStarted = true;
    lastFlipMs = now;
  } else if (now - lastFlipMs > 500) {
    colonShown = !colonShown;
    lastFlipMs = now;
  }
  if (colonShown) text.RenderText(x_ + 48, y_ + 57, ":", 0, 0, kReravorLeft);
  // The digits take the draw colour, set here to match the text: 134 / 255 is about 0.525 and 199
  // / 255 about 0.780. It must go back to white afterwards or later images would be tinted.
  KitDraw().SetColor(0.525f, 0.525f, 0.780f, 1.0f);
  RenderNumber(static_cast<float>(x_ + 35), static_cast<float>(y_ + 55), clock.minutes, 1.0f);
  RenderNumber(static_cast<float>(x_ + 65), static_cast<float>(y_ + 55), clock.seconds, 1.0f);
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui::events
