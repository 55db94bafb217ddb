/*
 * Runs the three duel-spectator windows on top of world::CDuelMgr, which holds the rooms, names,
 * shares and scores that they read. Create registers a window hidden and loads its images, and the
 * destructor undoes both. In the room list, Update copies room state into the buttons and
 * roomOpen_, Render draws from that, and a click goes out through the replaceable services object.
 * The bottom bar has no Update work: its bars move one step per Render, so drawing drives the
 * animation. The name column keeps only its anchor and works out its boxes from the current
 * watcher count.
 */
#include "ui/events/DuelWatchWindows.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/requests/DuelWatchRequests.h"
#include "graphics/VirtualScreen.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/UIWindowMgr.h"
#include "ui/UIWindowPlacement.h"
#include "ui/events/DuelScoreWindow.h"
#include "ui/character/BuffIconBar.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/session/DuelState.h"

namespace qx::ui::events {

namespace {

constexpr int kTextCentred = 3;
constexpr float kMainFrame3DDepth = 5.205f;
// Colours are packed with red in the lowest byte and alpha in the highest, so 0xFF80FFFF reads as
// alpha FF, blue 80, green FF, red FF.
constexpr uint32_t kRoomCaptionColour = 0xFF80FFFFu;  // (255, 255, 128)
constexpr uint32_t kTitleColour = 0xFFDCDCDCu;        // (220, 220, 220)
constexpr uint32_t kVersusColour = 0xFF3232FFu;       // (255, 50, 50)
constexpr uint32_t kWhite = 0xFFFFFFFFu;

struct WatchTexture {
  int32_t index;
  const char* file;
};
// The loader and the deleter both walk the same table, so an entry added here is handled at both
// ends. The drawing code refers to images by separate constants, and those must keep matching the
// indexes listed here.
constexpr WatchTexture kRoomListTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},          {31361, "Interface\\newui_item_back01.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"},        {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},          {31337, "Interface\\newui_btn_empty_very_small.tga"},
    {31419, "Interface\\newui_myquest_Line.tga"},
};
constexpr WatchTexture kMainFrameTextures[] = {
    {31663, "Interface\\menu_pk_01.jpg"},        {31664, "Interface\\menu_pk_02.jpg"},
    {31665, "Interface\\menu_pk_03.jpg"},        {31666, "Interface\\menu_pk_bt02.tga"},
    {31667, "Interface\\menu_pk_hp03(bar2).jpg"}, {31668, "Interface\\menu_pk_sd03(bar2).jpg"},
    {31669, "Interface\\menu_pk_hp06(bar).jpg"},  {31670, "Interface\\menu_pk_sd05(bar).jpg"},
    {31378, "Interface\\newui_exit_00.tga"},
};
constexpr WatchTexture kUserListTextures[] = {{31672, "Interface\\Pk_box.tga"}};

template <size_t N>
void LoadTextures(const WatchTexture (&textures)[N]) {
  for (const WatchTexture& t : textures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
}
template <size_t N>
void DeleteTextures(const WatchTexture (&textures)[N]) {
  for (const WatchTexture& t : textures) assets::DeleteBitmap(t.index);
}

IDuelWatchWindowServices* g_watchServices = nullptr;

world::CDuelMgr& Duel() { return world::CDuelMgr::Instance(); }

void Text(const std::string& text, int x, int y, int w, uint32_t colour) {
  RenderTextWithColors(text.c_str(), x, y, w, 0, colour, 0, kTextCentred);
}

// The heading stands in the list's body between its side borders (21 units
// each) with 4 units of padding, above the body's top 64 units down: a
// heading wider than that takes two lines, broken at the space that gives
// the narrower longest line.
constexpr int kHeadingInset = 25, kHeadingBottom = 61, kHeadingTop = 50;

// Text extents come in pixels, so they are divided by the kit scale to compare with a width in
// layout units; a scale of zero or less counts as 1 to avoid dividing by it. The result holds one
// or two lines and is never empty, which Render relies on when it computes size() - 1.
std::vector<std::string> HeadingLines(const std::string& heading, int width) {
  const float scale = KitScaleX() > 0.0f ? KitScaleX() : 1.0f;
  const auto units = [&](const std::string& line) {
    return static_cast<float>(KitText().GetTextExtentPoint(line.c_str()).cx) / scale;
  };
  if (units(heading) <= static_cast<float>(width)) return {heading};
  size_t best = std::string::npos;
  float bestWidth = 0.0f;
  // Each space is tried as the break and judged by the longer of the two halves. The strict
  // comparison keeps the earliest break on a tie, and the chosen space itself is dropped from both
  // lines.
  for (size_t at = heading.find(' '); at != std::string::npos; at = heading.find(' ', at + 1)) {
    const float longest = std::max(units(heading.substr(0, at)), units(heading.substr(at + 1)));
    if (best == std::string::npos || longest < bestWidth) {
      best = at;
      bestWidth = longest;
    }
  }
  // A heading without a space can't be broken, so it stays on one line even when it is too wide.
  if (best == std::string::npos) return {heading};
  return {heading.substr(0, best), heading.substr(best + 1)};
}

bool CompactLook() {
  const int look = hud::CurrentHudLook();
  return look == 1 || look == 2;
}

// The bar's left edge x for the side: side 0's bars end at its end and
// shrink towards it, side 1's start at its start and shrink towards it.
void RenderBarImage(int32_t image, int side, int end, int start, int y, int length, int height, float fraction) {
  // For side 0 with length 236, fraction 0.5 and end 296, the width is 118, the left edge 178 and
  // the image offset 118, so the picture stays still while its left part is cut away. Side 1 keeps
  // its left edge and needs no offset. Fractions outside 0 to 1 are clamped, and an empty bar
  // draws nothing.
  const float width = static_cast<float>(length) * std::clamp(fraction, 0.0f, 1.0f);
  if (width <= 0.0f) return;
  if (side == 0)
    RenderImageOffset(image, static_cast<float>(end) - width, static_cast<float>(y), width, static_cast<float>(height),
                      static_cast<float>(length) - width, 0);
  else
    RenderImageOffset(image, static_cast<float>(start), static_cast<float>(y), width, static_cast<float>(height), 0, 0);
}

}  // namespace

// ---- Bar easing ---------------------------------------------------------------------------------

float DuelWatchBarStep(float start, float real, float length) {
  // The shares come as percent × 0.01, so 0.8 may arrive as 0.79999995:
  // a hair of slack keeps the floor on the whole number it stands for.
  const float units = std::floor(5.0f * std::fabs(start - real) + 1e-4f);
  // The base of 2 keeps the step above zero, so a bar can't stall. With length 236, going from 1.0
  // to 0.8 gives floor(1.0001) = 1 and a step of 3/236, about 0.013 per call; a full change from 1
  // to 0 gives 7/236. The length must not be zero.
  return (2.0f + units) / length;
}

// The start value stays fixed during one ease, so the step is constant. From 1.0 to 0.5 over
// length 236 the step is 4/236: 29 calls bring shown to about 0.508, and the 30th is within one
// step and returns real exactly, so the value never overshoots or swings around the target.
float DuelWatchEaseBar(float shown, float real, float start, float length) {
  const float step = DuelWatchBarStep(start, real, length);
  if (shown > real + step) return shown - step;
  if (shown < real - step) return shown + step;
  return real;
}

// ---- Services -----------------------------------------------------------------------------------

void IDuelWatchWindowServices::SendWatchRoom(int room) { network::SendRequestDuelWatchJoin(room); }
void IDuelWatchWindowServices::SendStopWatching(int room) { network::SendRequestDuelWatchLeave(room); }
void IDuelWatchWindowServices::SendCloseWindow() { network::SendRequestCloseWindow(); }
void IDuelWatchWindowServices::HideWindow(unsigned id) {
  // Without a UI system the hide request is dropped silently.
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(id);
}
void IDuelWatchWindowServices::PlaySound(int id) { audio::PlaySoundEffect(id); }

// The slot is looked up on each call, so replacing the services takes effect from the next call. A
// caller should not keep the returned reference past such a change, since the slot doesn't own the
// object.
IDuelWatchWindowServices& DuelWatchWindowServices() {
  static IDuelWatchWindowServices defaults;
  return g_watchServices != nullptr ? *g_watchServices : defaults;
}
void SetDuelWatchWindowServices(IDuelWatchWindowServices* services) { g_watchServices = services; }
bool DuelWatchWindowServicesRegistered() { return g_watchServices != nullptr; }

void RegisterDuelWatchWindowServices() {
  // Static storage keeps the object alive after this function returns, which the slot needs
  // because it holds a bare pointer. It behaves like the defaults, but
  // DuelWatchWindowServicesRegistered now reports true.
  static IDuelWatchWindowServices client;
  SetDuelWatchWindowServices(&client);
}

// ---- Window 62 ----------------------------------------------------------------------------------

CNewUIDuelWatchWindow::~CNewUIDuelWatchWindow() {
  // A null manager_ means Create never succeeded, so no images were loaded and nothing was
  // registered.
  if (manager_ == nullptr) return;
  DeleteTextures(kRoomListTextures);
  manager_->RemoveUIObj(this);
}

bool CNewUIDuelWatchWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kDuelWatchWindowId, this);
  LoadTextures(kRoomListTextures);
  for (CNewUIButton& button : watch_) {
    button.ChangeButtonImgState(true, kDuelWatchButtonImage, true, false, false, 0, 0, 0, 0);
    button.SetName(text::GetGlobalText(kDuelWatchButtonText));
    button.SetFontCode(kKitFontNormal);
    // The buttons start locked and grey; Update unlocks them once the duel manager reports a
    // watchable room.
    button.SetNameColor(kDuelWatchDisabledCaption);
    button.Lock(true);
  }
  // The home place is stored apart from x_ and y_, because TakeOpeningPlace may put the window
  // elsewhere and the next opening must start from home again.
  homeX_ = x;
  homeY_ = y;
  SetPos(x, y);
  Show(false);
  return true;
}

// The buttons hold absolute rectangles, so a move has to go through here or they stay behind.
// Rooms are 90 units apart: room index 2 has its button at y + 280. Render uses the same spacing
// for captions and names.
void CNewUIDuelWatchWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  for (int i = 0; i < kDuelWatchRooms; ++i)
    WatchButton(i).SetRect(static_cast<float>(x + 68), static_cast<float>(y + 100 + 90 * i), 53, 23);
}

void CNewUIDuelWatchWindow::Rescale(double oldWidth, double /*oldHeight*/) {
  // Both the home and the current x are re-anchored. If only x_ were, the next opening would start
  // from a place worked out for the old screen width.
  homeX_ = text::AnchorToScreen(static_cast<int>(oldWidth), homeX_, text::kAnchorRight);
  SetPos(text::AnchorToScreen(static_cast<int>(oldWidth), x_, text::kAnchorRight), y_);
}

void CNewUIDuelWatchWindow::TakeOpeningPlace() {
  const UIWindowPlacement* record = FindUIWindowPlacement(this);
  // Where the player dragged it, it stays.
  if (record != nullptr && record->movedByPlayer != 0) return;
  // The record's offset is added before the overlap tests, so they check the place where the
  // window really appears, and taken off again before SetPos. With home x 450 and offset 10, the
  // test runs at 460 and 450 is stored. No record counts as no offset.
  const float dx = record != nullptr ? record->offsetX : 0.0f, dy = record != nullptr ? record->offsetY : 0.0f;
  // It comes up at the top right unless a window or the box that opened
  // before it (the greeting's friend window, the notice) stands there.
  float x = static_cast<float>(homeX_) + dx, y = static_cast<float>(homeY_) + dy;
  // The window is already visible when this runs, so its own id is excluded; otherwise it could
  // find itself standing in its place.
  const std::vector<unsigned> except{kDuelWatchWindowId};
  if (manager_ != nullptr && (manager_->ShownWindowOver(x, y, kDuelWatchWidth, kDuelWatchHeight, except) != nullptr ||
                              manager_->OpenBoxOver(x, y, kDuelWatchWidth, kDuelWatchHeight)))
    TakeFreePlaceForOpening(kDuelWatchWidth, kDuelWatchHeight, except, x, y);
  SetPos(static_cast<int>(x - dx), static_cast<int>(y - dy));
  NoteUIWindowOpeningArea(this, {x, y, x + kDuelWatchWidth, y + kDuelWatchHeight});
}

void CNewUIDuelWatchWindow::OpeningProcess() {
  // The step is recorded first, then Update sets the place and the button states at once, so they
  // don't wait for the next regular update.
  RecordWindowStep(kDuelWatchWindowId, true);
  Update();
}

void CNewUIDuelWatchWindow::LogPlace() {
  // Where the list and its first Watch button are, in window pixels (the end-to-end runs look at them).
  const auto px = [](float v) { return static_cast<int>(client::graphics::ScaleToWindowX(v)); };
  const auto py = [](float v) { return static_cast<int>(client::graphics::ScaleToWindowY(v)); };
  ClientLogWrite("[DUEL] room list open at %d,%d size %d,%d; first watch button at %d,%d\r\n", px(static_cast<float>(x_)),
                 py(static_cast<float>(y_)), px(kDuelWatchWidth), py(kDuelWatchHeight),
                 px(static_cast<float>(x_ + 68 + 26)), py(static_cast<float>(y_ + 100 + 11)));
}

bool CNewUIDuelWatchWindow::ClosingProcess() {
  RecordWindowStep(kDuelWatchWindowId, false);
  // Clearing the flag makes the next showing choose its place afresh.
  placed_ = false;
  DuelWatchWindowServices().SendCloseWindow();
  return true;
}

bool CNewUIDuelWatchWindow::Update() {
  // Runs once per showing: the flag is set here and cleared in ClosingProcess. It waits for
  // visibility because the free place depends on what else is on screen at that moment.
  if (IsVisible() && !placed_) {
    placed_ = true;
    TakeOpeningPlace();
    LogPlace();
  }
  for (int i = 0; i < kDuelWatchRooms; ++i) {
    const world::DuelChannel* room = Duel().GetChannel(i);
    // A missing room counts as closed. A room whose firstStatus is set but whose secondStatus is 0
    // still shows its names, but its button stays locked and grey.
    const bool open = room != nullptr && room->firstStatus != 0;
    const bool watchable = open && room->secondStatus != 0;
    roomOpen_[static_cast<size_t>(i)] = open;
    WatchButton(i).Lock(!watchable);
    WatchButton(i).SetNameColor(watchable ? kDuelWatchEnabledCaption : kDuelWatchDisabledCaption);
  }
  return true;
}

// Returning false means the mouse was used here and true lets it go on. Clicks inside the panel
// that hit no control still return false, so they don't reach what lies behind. The loop stops at
// the first pressed button, so one call sends at most one watch request.
bool CNewUIDuelWatchWindow::UpdateMouseEvent() {
  IDuelWatchWindowServices& services = DuelWatchWindowServices();
  if (IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12)) {
    services.HideWindow(kDuelWatchWindowId);
    return false;
  }
  for (int i = 0; i < kDuelWatchRooms; ++i) {
    if (WatchButton(i).UpdateMouseEvent()) {
      ClientLogWrite("[DUEL] watch room %d asked\r\n", i);
      services.SendWatchRoom(i);
      return false;
    }
  }
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kDuelWatchWidth, kDuelWatchHeight);
}

bool CNewUIDuelWatchWindow::UpdateKeyEvent() {
  // The visibility test comes first, so a hidden window leaves Escape to others.
  if (!IsVisible() || !IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  IDuelWatchWindowServices& services = DuelWatchWindowServices();
  services.HideWindow(kDuelWatchWindowId);
  services.PlaySound(kDuelWatchEscapeSound);
  return false;
}

bool CNewUIDuelWatchWindow::Render() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // When no panel frame is drawn, the window is built from pieces: top 64, sides 320 and bottom 45
  // add up to the height of 429. The back goes first so that the border pieces cover its edges.
  if (!RenderPanelFrame(x, y, kDuelWatchWidth, kDuelWatchHeight)) {
    RenderImage(kMsgBoxBackTexture, x + 2, y + 28, 186, 392);
    RenderImage(kWindowTopTexture, x, y, 190, 64);
    RenderImage(kWindowLeftTexture, x, y + 64, 21, 320);
    RenderImage(kWindowRightTexture, x + 169, y + 64, 21, 320);
    RenderImage(kWindowBottomTexture, x, y + 384, 190, 45);
  }
  KitText().SetFont(kKitFontBold);
  Text(text::GetGlobalText(kDuelWatchTitleText), x_ + 15, y_ + 13, 160, kTitleColour);
  {
    const int width = kDuelWatchWidth - 2 * kHeadingInset;
    const std::vector<std::string> lines = HeadingLines(text::GetGlobalText(kDuelWatchHeadingText), width);
    const float step = KitLineStep(14.0f, kKitFontBold);
    const float height = step * static_cast<float>(lines.size() - 1) + KitLineHeightUnits(kKitFontBold);
    // A short heading stays at 50, while a taller one moves up so that its bottom does not pass
    // 61. A block 26 units high, for example, starts at 35.
    const int top = std::min(kHeadingTop, kHeadingBottom - static_cast<int>(std::ceil(height)));
    for (size_t i = 0; i < lines.size(); ++i)
      Text(lines[i], x_ + kHeadingInset, y_ + top + static_cast<int>(std::lround(step * static_cast<float>(i))), width,
           kWhite);
  }
  // Three lines separate four rooms, at y + 130, 220 and 310, between one room's button and the
  // next room's caption.
  for (int i = 0; i < 3; ++i) RenderImage(kWindowLineTexture, x + 1, y + 130 + 90.0f * i, 188, 21);

  for (int i = 0; i < kDuelWatchRooms; ++i) {
    KitText().SetFont(kKitFontBold);
    Text(text::FormatTextArgs(text::GetGlobalText(kDuelWatchRoomText), {i + 1}), x_, y_ + 70 + 90 * i,
         kDuelWatchWidth, kRoomCaptionColour);
    KitText().SetFont(kKitFontNormal);
    const int row = y_ + 85 + 90 * i;
    const world::DuelChannel* room = Duel().GetChannel(i);
    // RoomOpen holds the answer of the last Update, while the room is fetched again here, so the
    // pointer needs its own null test. The two 70-wide name columns, 20 to 90 and 100 to 170, lie
    // evenly around the centred "VS" at 95.
    if (RoomOpen(i) && room != nullptr) {
      Text("VS", x_, row, kDuelWatchWidth, kVersusColour);
      Text(room->firstName, x_ + 20, row, 70, kWhite);
      Text(room->secondName, x_ + 100, row, 70, kWhite);
    } else {
      Text(text::GetGlobalText(kDuelWatchEmptyRoomText), x_, row, kDuelWatchWidth, kWhite);
    }
  }
  for (CNewUIButton& button : watch_) button.Render();
  draw.DisableAlphaBlend();
  return true;
}

// ---- Window 63 ----------------------------------------------------------------------------------

CNewUIDuelWatchMainFrameWindow::~CNewUIDuelWatchMainFrameWindow() {
  if (manager_ == nullptr) return;
  DeleteTextures(kMainFrameTextures);
  // Create gave this pointer to both managers, so the window must leave both lists before it goes
  // away.
  if (renderManager_ != nullptr) renderManager_->Delete3DRenderObj(this);
  manager_->RemoveUIObj(this);
}

bool CNewUIDuelWatchMainFrameWindow::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderManager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  renderManager_ = renderManager;
  manager_->AddUIObj(kDuelWatchMainFrameWindowId, this);
  // The 3D manager is optional: without one the window still works as a normal 2D window.
  if (renderManager_ != nullptr) renderManager_->Add3DRenderObj(this, kMainFrame3DDepth);
  LoadTextures(kMainFrameTextures);
  stop_.ChangeButtonImgState(true, kDuelWatchStopImage, false, false, false, 0, 0, 0, 0);
  stop_.SetToolTipText(text::GetGlobalText(kDuelWatchStopTipText), true);
  PlaceButton();
  Show(false);
  return true;
}

void CNewUIDuelWatchMainFrameWindow::PlaceButton() {
  // The bar is a 640-wide strip centred on the screen. On an 800 x 600 screen ox is 80, so the
  // button stands at 684, 571, flush with the strip's right end (604 + 36 = 640). Render computes
  // the same ox, and the two must agree.
  const int ox = (static_cast<int>(client::GetScreenWidth()) - 640) / 2;
  const int h = static_cast<int>(client::GetScreenHeight());
  stop_.SetRect(static_cast<float>(ox + 604), static_cast<float>(h - 29), 36, 29);
}

void CNewUIDuelWatchMainFrameWindow::Rescale(double /*oldWidth*/, double /*oldHeight*/) { PlaceButton(); }

void CNewUIDuelWatchMainFrameWindow::StepBars() {
  world::CDuelMgr& duel = Duel();
  const std::array<float, kBars> real = {duel.GetLifeShare(0), duel.GetLifeShare(1), duel.GetShieldShare(0),
                                          duel.GetShieldShare(1)};
  // The arrays begin at zero, so without this first snap all bars would grow from empty. The
  // manager's flag asks for the same jump later and is cleared here, so one request causes one
  // snap.
  if (!barsInitialised_ || duel.BarSnap()) {
    shown_ = last_ = start_ = real;
    barsInitialised_ = true;
    duel.SetBarSnap(false);
  }
  // A change in any share restarts all four eases from what is shown now, so step sizes follow the
  // distance left at that moment. A shield hit during a life ease therefore also recalculates the
  // life step.
  if (real != last_) {
    last_ = real;
    start_ = shown_;
  }
  for (size_t i = 0; i < kBars; ++i) {
    const float length = i < 2 ? kDuelWatchLifeLength : kDuelWatchShieldLength;
    shown_[i] = DuelWatchEaseBar(shown_[i], real[i], start_[i], length);
  }
}

// This is where the ease advances, once per drawn frame, so its speed follows the frame rate and a
// second call in one frame would double it.
void CNewUIDuelWatchMainFrameWindow::RenderBars(int ox, int h) {
  world::CDuelMgr& duel = Duel();
  StepBars();
  const float real[kBars] = {duel.GetLifeShare(0), duel.GetLifeShare(1), duel.GetShieldShare(0),
                             duel.GetShieldShare(1)};
  for (int i = 0; i < kBars; ++i) {
    const bool life = i < 2;
    const int side = i % 2;
    const int length = life ? kDuelWatchLifeLength : kDuelWatchShieldLength;
    const int y = life ? h - 40 : h - 30;
    const int height = life ? 7 : 4;
    const float shown = shown_[static_cast<size_t>(i)];
    // The trail is drawn first at the larger value and the bar over it at the smaller. After a
    // loss from 0.8 to 0.5 the bar drops to 0.5 at once and the trail shrinks after it; after a
    // gain the trail jumps ahead and the bar fills up to it.
    RenderBarImage(life ? kDuelWatchLifeTrailImage : kDuelWatchShieldTrailImage, side, ox + 296, ox + 344, y, length,
                   height, std::max(shown, real[i]));
    RenderBarImage(life ? kDuelWatchLifeBarImage : kDuelWatchShieldBarImage, side, ox + 296, ox + 344, y, length,
                   height, std::min(shown, real[i]));
  }
}

bool CNewUIDuelWatchMainFrameWindow::Render() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  const int w = static_cast<int>(client::GetScreenWidth());
  const int h = static_cast<int>(client::GetScreenHeight());
  const int ox = (w - 640) / 2;
  const bool compact = CompactLook();
  const character::CNewUIBuffList* buffBar = character::GetBuffIconBar();
  const int by = buffBar != nullptr ? buffBar->GetBottom() : character::kBuffBarDefaultRow;
  const int cx = WindowNeighbours().GameViewRight() / 2;
  if (!compact) {
    const float top = static_cast<float>(h - kDuelWatchBarHeight);
    RenderImage(kDuelWatchBarLeftImage, static_cast<float>(ox), top, 256, kDuelWatchBarHeight);
    RenderImage(kDuelWatchBarMiddleImage, static_cast<float>(ox + 256), top, 128, kDuelWatchBarHeight);
    RenderImage(kDuelWatchBarRightImage, static_cast<float>(ox + 384), top, 256, kDuelWatchBarHeight);
  }
  // The stop button is drawn before the channel test, so it stays on screen in both looks and even
  // when no channel is watched. Each way out below turns alpha blending off again.
  stop_.Render();
  if (Duel().WatchedChannel() < 0) {
    draw.DisableAlphaBlend();
    return true;
  }
  if (compact) {
    // The scoreboard of the duel score window, names and scores with it.
    RenderDuelScoreboard(cx, by);
    draw.DisableAlphaBlend();
    return true;
  }
  KitText().SetFont(kKitFontBold);
  Text(Duel().GetDuelPlayerName(0), ox + 240, h - 15, 55, kWhite);
  Text(Duel().GetDuelPlayerName(1), ox + 345, h - 15, 55, kWhite);
  draw.EnableAlphaTestWhite();
  // Marks are 17 units apart, so a score of 3 puts them at ox + 57, 74 and 91; a score of 0 draws
  // none.
  for (int mark = 0; mark < Duel().GetScore(0); ++mark)
    RenderImage(kDuelWatchScoreMarkImage, static_cast<float>(ox + 57 + 17 * mark), static_cast<float>(h - 20), 16, 17);
  for (int mark = 0; mark < Duel().GetScore(1); ++mark)
    RenderImage(kDuelWatchScoreMarkImage, static_cast<float>(w - 74 - 17 * mark), static_cast<float>(h - 20), 16, 17);
  RenderBars(ox, h);
  draw.DisableAlphaBlend();
  return true;
}

bool CNewUIDuelWatchMainFrameWindow::UpdateMouseEvent() {
  if (!stop_.UpdateMouseEvent()) return true;
  const int room = Duel().WatchedChannel();
  // A negative channel means nothing is watched, so no request is sent, but the click still counts
  // as used. The window isn't hidden here.
  if (room >= 0) DuelWatchWindowServices().SendStopWatching(room);
  return false;
}

// ---- Window 64 ----------------------------------------------------------------------------------

CNewUIDuelWatchUserListWindow::~CNewUIDuelWatchUserListWindow() {
  if (manager_ == nullptr) return;
  DeleteTextures(kUserListTextures);
  manager_->RemoveUIObj(this);
}

bool CNewUIDuelWatchUserListWindow::Create(CNewUIObjManager* manager, int x, int bottomY) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kDuelWatchUserListWindowId, this);
  LoadTextures(kUserListTextures);
  x_ = x;
  bottomY_ = bottomY;
  Show(false);
  return true;
}

void CNewUIDuelWatchUserListWindow::Rescale(double oldWidth, double oldHeight) {
  // The column hangs from the lower right, so both coordinates are re-anchored, unlike the room
  // list, which keeps its y.
  x_ = text::AnchorToScreen(static_cast<int>(oldWidth), x_, text::kAnchorRight);
  bottomY_ = text::AnchorToScreen(static_cast<int>(oldHeight), bottomY_, text::kAnchorBottom);
}

bool CNewUIDuelWatchUserListWindow::Render() {
  IKitDrawLayer& draw = KitDraw();
  const int n = Duel().WatcherCount();
  for (int i = 0; i < n; ++i) {
    // Boxes are stacked upwards: with bottomY_ 400 and three watchers they stand at 382, 364 and
    // 346. A row of 18 leaves one unit between boxes 17 high.
    const float y = static_cast<float>(bottomY_ - kDuelWatchNameRow * (i + 1));
    draw.SetColor(0, 0, 0, 0.8f);
    draw.ColorRect(static_cast<float>(x_), y, kDuelWatchNameBoxWidth, kDuelWatchNameBoxHeight, 0.0f, 0, true);
    draw.EnableAlphaTestWhite();
    RenderImage(kDuelWatchNameBoxImage, static_cast<float>(x_), y, kDuelWatchNameBoxWidth, kDuelWatchNameBoxHeight);
  }
  KitText().SetFont(kKitFontNormal);
  // Names come in a second pass, after all boxes, and run the other way: with the same numbers,
  // name 0 is at 349, inside the box at 346.
  for (int i = 0; i < n; ++i) {
    const char* name = Duel().GetWatcherName(i);
    // The first name sits in the top box.
    const int y = bottomY_ - kDuelWatchNameRow * (n - i) + 3;
    // Text takes a std::string, which must not be built from a null pointer, so a missing name
    // becomes an empty one.
    Text(name != nullptr ? name : "", x_, y, kDuelWatchNameBoxWidth, kWhite);
  }
  draw.DisableAlphaBlend();
  return true;
}

bool CNewUIDuelWatchUserListWindow::UpdateMouseEvent() {
  const int n = Duel().WatcherCount();
  // The area below reaches 10 units under the anchor, so with no watchers an invisible strip would
  // still catch the mouse without this exit.
  if (n == 0) return true;
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(bottomY_ - kDuelWatchNameRow * n),
                       kDuelWatchNameBoxWidth, static_cast<float>(kDuelWatchNameRow * n + 10));
}

}  // namespace qx::ui::events
