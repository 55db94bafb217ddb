/*
 * Shows the provider's timed events as one scrolling list with a countdown, ten rows at a time.
 * Each frame Update ticks the provider and rebuilds the sorted rows when its version number
 * differs from the last one seen; Render then draws from those rows and the scroll position. The
 * thumb geometry is computed by one function for both drawing and clicking, so the two agree.
 * Positions are in UI units, and mouse and key handlers return false for input the window takes,
 * true to let it pass on. Create has to run before the window can be drawn, since it loads the
 * texture and sets the position.
 */
#include "framework/EventTimerWindow.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "framework/providers/SFDataEventInfo.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/ScreenAnchors.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::framework {

namespace {

// UI units per texel of the window art: 329 texels across become the window's 190 units, so the
// 75-texel header is about 43.3 units high.
constexpr float kArtScale = 190.0f / 329.0f;
// Packs red in the lowest byte and alpha, fixed at opaque, in the highest.
constexpr uint32_t EventTimerColor(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16 | 0xFF000000u; }
constexpr uint32_t kEventTitleColor = EventTimerColor(255, 204, 0);
constexpr uint32_t kEventHoveredColor = EventTimerColor(255, 214, 120);
constexpr uint32_t kEventSoonColor = EventTimerColor(198, 255, 183);
constexpr uint32_t kEventLoadingColor = EventTimerColor(200, 185, 150);

// Destination in UI units, source rectangle in texels of the event list texture.
void EventTimerPiece(float x, float y, float w, float h, float su, float sv, float sw, float sh) {
  ui::RenderImageScaled(kEventTimerTexture, x, y, w, h, su, sv, sw, sh);
}

bool EventTimerMouseIn(float x, float y, float w, float h) { return ui::CheckMouseIn(x, y, w, h); }

}  // namespace

// Merges the tabs and drops entries whose remaining time is negative; an entry at exactly 0 stays
// and is shown as open.
std::vector<EventTimerRow> BuildEventTimerRows(const SFDataEventInfo& provider) {
  std::vector<EventTimerRow> rows;
  for (int tab = 0; tab < SFDataEventInfo::kTabCount; ++tab)
    for (const EventScheduleRow& entry : provider.GetTabRows(tab))
      if (entry.time_remaining >= 0) rows.push_back({entry.index, entry.type, entry.name, entry.time_remaining});
  std::stable_sort(rows.begin(), rows.end(), [](const EventTimerRow& a, const EventTimerRow& b) {
    // Ties on time fall through to category and then id, so events due at the same second keep a
    // fixed order from one rebuild to the next.
    if (a.seconds != b.seconds) return a.seconds < b.seconds;
    if (a.category != b.category) return a.category < b.category;
    return a.id < b.id;
  });
  return rows;
}

// The renderer measures in window pixels; dividing by the horizontal scale and adding 0.5 rounds
// to the nearest UI unit. A scale of 0 or less is taken as 1 to avoid dividing by it.
int EventTimerTextWidth(const std::string& text) {
  const float scale = ui::KitScaleX() > 0.0f ? ui::KitScaleX() : 1.0f;
  return static_cast<int>(static_cast<float>(ui::KitText().GetTextExtentPoint(text.c_str()).cx) / scale + 0.5f);
}

// Text that fits comes back unchanged. Otherwise it is shortened from the end and measured again
// with the dots each time; when nothing fits, the result is "..." alone, even if that is wider
// than the width.
std::string EventTimerCutText(const std::string& text, int width) {
  if (EventTimerTextWidth(text) <= width) return text;
  std::string cut = text;
  while (!cut.empty()) {
    cut.pop_back();
    // Never end inside a multi-byte character.
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
    if (EventTimerTextWidth(cut + "...") <= width) break;
  }
  return cut + "...";
}

std::string EventTimerTimeText(int32_t seconds) {
  if (seconds <= 0) return kEventTimerOpenText;
  char text[48];
  // Hours are not wrapped at a day: 3725 gives "01 : 02 : 05" and 90000 gives "25 : 00 : 00".
  std::snprintf(text, sizeof text, "%02d : %02d : %02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

EventTimerThumb EventTimerThumbFor(int rows, int scroll) {
  EventTimerThumb thumb;
  // With nothing to scroll the default thumb fills the whole track, and the division by the hidden
  // row count below never sees 0.
  if (rows <= kEventTimerRowsShown) return thumb;
  // The track's 194 units times the share of rows shown (10 / rows), but at least 32 so that the
  // end caps and a middle still fit.
  thumb.length = std::max(1940.0f / static_cast<float>(rows), 32.0f);
  const int hidden = rows - kEventTimerRowsShown;
  const int s = std::min(std::max(scroll, 0), hidden);
  // Spreads the scroll range over the track left free by the thumb. With 20 rows the length is 97
  // and 10 rows are hidden, so scroll 5 puts the top at 54 + 5 * 97 / 10 = 102.5.
  thumb.top = 54.0f + static_cast<float>(s) * (194.0f - thumb.length) / static_cast<float>(hidden);
  return thumb;
}

// The provider is held by reference and must outlive the window.
CNewUIScheduledEvent::CNewUIScheduledEvent(SFDataEventInfo& provider) : provider_(provider) {}

CNewUIScheduledEvent::~CNewUIScheduledEvent() {
  // Set only once Create has been given a manager, so a window that was never created has nothing
  // to unregister.
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  if (textureLoaded_) assets::DeleteBitmap(kEventTimerTexture);
}

// Fails only for a null manager. A texture that does not load still counts as created; the result
// is kept so that the destructor deletes only what was loaded.
bool CNewUIScheduledEvent::Create(ui::CNewUIObjManager* manager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kEventTimerWindowId, this);
  textureLoaded_ = assets::LoadBitmap("Interface\\EventList\\eventlist_ui.tga", kEventTimerTexture,
                                      ui::kKitFilterLinear, ui::kKitWrapClampToEdge, false);
  SetPos(text::CenterOnScreenXInt(kEventTimerWidth), text::CenterAboveHudY(kEventTimerHeight));
  Show(false);
  return true;
}

// Every move goes through here, so the window stays right of 0, below 19 and above the bottom
// panel. With a screen height of 480 and a panel ratio of 1 the lowest y is 480 - 184 - 264 - 2 =
// 30. On a screen too small for the window the lower bounds win.
void CNewUIScheduledEvent::SetPos(int x, int y) {
  const int width = static_cast<int>(client::GetScreenWidth());
  const int height = static_cast<int>(client::GetScreenHeight());
  x_ = std::max(0, std::min(x, width - kEventTimerWidth));
  const int limit =
      std::max(19, height - static_cast<int>(180.0f * client::UiPanelWidthRatio + 4.0f) - kEventTimerHeight - 2);
  y_ = std::max(19, std::min(y, limit));
}

void CNewUIScheduledEvent::ClampScroll() {
  // Twelve rows allow 0 to 2; ten or fewer allow only 0.
  scroll_ = std::min(std::max(scroll_, 0), std::max(0, static_cast<int>(rows_.size()) - kEventTimerRowsShown));
}

void CNewUIScheduledEvent::Refresh() {
  // The stored version starts at -1, and an unchanged version skips the rebuild and sort in most
  // frames.
  if (static_cast<int64_t>(provider_.GetVersion()) == seenVersion_) return;
  seenVersion_ = provider_.GetVersion();
  const bool wasEmpty = rows_.empty();
  rows_ = BuildEventTimerRows(provider_);
  ClampScroll();
  // Logged when an empty list fills while the window is visible, not at each later rebuild.
  if (wasEmpty && !rows_.empty() && IsVisible())
    ClientLogWrite("[UI] event timer lists %d events\r\n", static_cast<int>(rows_.size()));
}

void CNewUIScheduledEvent::OpeningProcess() {
  scroll_ = 0;
  // Asked before Refresh, so that a version moved by the reset is taken in at once instead of at
  // the next update.
  provider_.ResetAndRequest();
  Refresh();
  ClientLogWrite("[UI] event timer shown at %d,%d size %d,%d\r\n", static_cast<int>(static_cast<float>(x_) * client::UiScaleX),
                 static_cast<int>(static_cast<float>(y_) * client::UiScaleY),
                 static_cast<int>(static_cast<float>(kEventTimerWidth) * client::UiScaleX),
                 static_cast<int>(static_cast<float>(kEventTimerHeight) * client::UiScaleY));
}

bool CNewUIScheduledEvent::ClosingProcess() {
  // A drag cut short by closing must not resume when the window is shown again.
  windowDrag_ = false;
  return true;
}

bool CNewUIScheduledEvent::Update() {
  // Ticks before the refresh so that a version change made by the tick shows in this frame's rows.
  provider_.Tick();
  Refresh();
  return true;
}

void CNewUIScheduledEvent::RenderBackground() {
  const float x = static_cast<float>(x_);
  const float y = static_cast<float>(y_);
  const float headerH = 75.0f * kArtScale;
  const float footerTop = static_cast<float>(kEventTimerHeight) - 38.0f * kArtScale;
  EventTimerPiece(x, y, 190, headerH, 0, 0, 329, 75);
  const float pieceMax = 279.0f * kArtScale;
  // Fills the gap between header and footer with the 279-texel middle art, cutting the last piece.
  // The gap is about 198.7 units: one full piece of 161.1, then 37.6 units taken from the top 65
  // texels.
  for (float top = headerH; top < footerTop; top += pieceMax) {
    const float h = std::min(pieceMax, footerTop - top);
    EventTimerPiece(x, y + top, 190, h, 0, 80, 329, h / kArtScale);
  }
  EventTimerPiece(x, y + footerTop, 190, 38.0f * kArtScale, 0, 364, 329, 38);
}

// Draws the row frame as nine pieces: 7-texel corners become 3.5 units and keep their shape, while
// the edges and centre stretch to fill 155 by 17 units. The hovered art lies 130 texels to the
// right of the normal one.
void CNewUIScheduledEvent::RenderRow(const EventTimerRow& row, int rowY, bool hovered) {
  const float u0 = hovered ? 830.0f : 700.0f;
  const float su[4] = {u0, u0 + 7, u0 + 114, u0 + 121};
  const float sv[4] = {120, 127, 146, 153};
  const float x = static_cast<float>(x_);
  const float ry = static_cast<float>(rowY);
  const float dx[4] = {x + 14, x + 17.5f, x + 165.5f, x + 169};
  const float dy[4] = {ry, ry + 3.5f, ry + 13.5f, ry + 17};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      EventTimerPiece(dx[c], dy[r], dx[c + 1] - dx[c], dy[r + 1] - dy[r], su[c], sv[r], su[c + 1] - su[c],
                      sv[r + 1] - sv[r]);
  ui::IKitTextRenderer& text = ui::KitText();
  const uint32_t rowColor = hovered ? kEventHoveredColor : kEventTitleColor;
  text.SetTextColor(rowColor);
  // The time ends at the row's right edge (alignment 7 right-aligns the text
  // in the box that ends at x), reaching further left when the font makes it
  // wider than its 50 units; the name is cut short of it.
  const std::string time = EventTimerTimeText(row.seconds);
  const int right = x_ + 167;
  // A time 60 units wide starts at x_ + 107 instead of x_ + 117, which leaves the name 84 units
  // instead of 94.
  const int timeLeft = std::min(x_ + 117, right - EventTimerTextWidth(time));
  const std::string name = EventTimerCutText(row.name, timeLeft - 4 - (x_ + 19));
  text.RenderText(x_ + 19, rowY, name.c_str(), timeLeft - 4 - (x_ + 19), 17, 1);
  // Only the time changes colour in the last minute and at 0, because the name is already drawn.
  if (row.seconds >= 0 && row.seconds < 60) text.SetTextColor(kEventSoonColor);
  text.RenderText(right, rowY, time.c_str(), right - timeLeft, 17, 7);
  text.SetTextColor(rowColor);
}

bool CNewUIScheduledEvent::Render() {
  ui::IKitDrawLayer& layer = ui::KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderBackground();
  const float x = static_cast<float>(x_);
  const float y = static_cast<float>(y_);
  const bool overClose = EventTimerMouseIn(x + 160, y + 24, 14, 14);
  // 0 is idle, 1 hovered, 2 held; each state is 21 texels further down in the art.
  const int closeState = overClose ? (ui::IsKeyRepeat(ui::kKeyLeftButton) ? 2 : 1) : 0;
  EventTimerPiece(x + 160, y + 24, 14, 14, 340, 21.0f * static_cast<float>(closeState), 22, 21);

  ui::IKitTextRenderer& text = ui::KitText();
  // The text renderer is shared, so its colours are saved here and put back at the end.
  const uint32_t savedText = text.GetTextColor();
  const uint32_t savedBg = text.GetBgColor();
  text.SetBgColor(0);
  text.SetFont(ui::kKitFontNormal);
  text.SetTextColor(kEventTitleColor);
  text.RenderText(x_ + 18, y_ + 25, kEventTimerTitle, 142, 12, 3);

  // Keeps the index into the rows valid in the loop below.
  ClampScroll();
  const int n = static_cast<int>(rows_.size());
  for (int r = 0; r < kEventTimerRowsShown && scroll_ + r < n; ++r) {
    const int rowY = y_ + 46 + 21 * r;
    // No row lights up while the window is being dragged under the pointer.
    const bool hovered = !windowDrag_ && EventTimerMouseIn(x + 14, static_cast<float>(rowY), 155, 17);
    RenderRow(rows_[static_cast<size_t>(scroll_ + r)], rowY, hovered);
  }
  if (n == 0) {
    text.SetTextColor(kEventLoadingColor);
    text.RenderText(x_ + 14, y_ + 80, kEventTimerLoadingText, 155, 20, 3);
  }
  // Builds the 194-unit track from strips of 4 units; the 49th is only 2 units high and takes 4
  // texels instead of 8.
  for (float at = 0; at < 194.0f; at += 4.0f)
    EventTimerPiece(x + 173.5f, y + 54 + at, 7, std::min(4.0f, 194.0f - at), 760, 200, 15, 2 * std::min(4.0f, 194.0f - at));
  const auto arrowState = [](bool over) { return over ? (ui::IsKeyRepeat(ui::kKeyLeftButton) ? 2 : 1) : 0; };
  const int up = arrowState(EventTimerMouseIn(x + 172, y + 46, 10, 8));
  const int down = arrowState(EventTimerMouseIn(x + 172, y + 248, 10, 8));
  // The arrow states lie side by side, 24 texels apart: a held down arrow is read from 772 + 48 =
  // 820.
  EventTimerPiece(x + 171.5f, y + 47, 11, 7, 700.0f + 24.0f * static_cast<float>(up), 250, 22, 14);
  EventTimerPiece(x + 171.5f, y + 248, 11, 7, 772.0f + 24.0f * static_cast<float>(down), 250, 22, 14);
  if (n > kEventTimerRowsShown) {
    const EventTimerThumb thumb = EventTimerThumbFor(n, scroll_);
    const float su = 700.0f + 20.0f * (EventTimerMouseIn(x + 173, y + thumb.top, 8, thumb.length) ? 1.0f : 0.0f);
    // Two fixed 10-unit caps with a one-texel line stretched between them, so the thumb can have
    // any length.
    EventTimerPiece(x + 173, y + thumb.top, 8, 10, su, 200, 16, 20);
    EventTimerPiece(x + 173, y + thumb.top + 10, 8, thumb.length - 20, su, 220, 16, 1);
    EventTimerPiece(x + 173, y + thumb.top + thumb.length - 10, 8, 10, su, 221, 16, 20);
  }
  text.SetTextColor(savedText);
  text.SetBgColor(savedBg);
  layer.SetColor(1, 1, 1, 1);
  layer.DisableAlphaBlend();
  return true;
}

bool CNewUIScheduledEvent::UpdateMouseEvent() {
  const float x = static_cast<float>(x_);
  const float y = static_cast<float>(y_);
  const int n = static_cast<int>(rows_.size());
  // Tested before the title strip, which covers the button too; otherwise a press on it would
  // start a drag.
  if (EventTimerMouseIn(x + 160, y + 24, 14, 14)) {
    if (ui::IsKeyRelease(ui::kKeyLeftButton)) ui::CNewUISystem::GetInstance()->Hide(kEventTimerWindowId);
    return false;
  }
  if (EventTimerMouseIn(x + 172, y + 46, 10, 210)) {
    if (ui::IsKeyRelease(ui::kKeyLeftButton) && n > kEventTimerRowsShown) {
      const float mouseY = client::PointerY;
      const EventTimerThumb thumb = EventTimerThumbFor(n, scroll_);
      // Scrolls one row above y + 54 or from y + 248 on; in between it pages by ten, up when above
      // the thumb's top and down otherwise. The clamp then trims a page that goes too far.
      if (mouseY < y + 54)
        scroll_ -= 1;
      else if (mouseY >= y + 248)
        scroll_ += 1;
      else
        scroll_ += mouseY < y + thumb.top ? -kEventTimerRowsShown : kEventTimerRowsShown;
      ClampScroll();
    }
    return false;
  }
  if (windowDrag_) {
    // The drag is followed even when the pointer has left the window, and ends at the first update
    // that finds the button up.
    if (ui::IsKeyRepeat(ui::kKeyLeftButton))
      SetPos(static_cast<int>(client::PointerX) - grabX_, static_cast<int>(client::PointerY) - grabY_);
    else
      windowDrag_ = false;
    return false;
  }
  if (EventTimerMouseIn(x, y, static_cast<float>(kEventTimerWidth), 43) && ui::IsKeyPress(ui::kKeyLeftButton)) {
    windowDrag_ = true;
    // The grip offset keeps the window from jumping: pressed at 230 with the window at 200 stores
    // 30, so a pointer at 260 moves it to 230.
    grabX_ = static_cast<int>(client::PointerX) - x_;
    grabY_ = static_cast<int>(client::PointerY) - y_;
    return false;
  }
  // Outside the window the wheel steps are left untouched for others.
  if (!EventTimerMouseIn(x, y, static_cast<float>(kEventTimerWidth), static_cast<float>(kEventTimerHeight)))
    return true;
  if (client::WheelSteps != 0) {
    // One row per update, however many steps the wheel made; positive steps scroll up.
    scroll_ += client::WheelSteps > 0 ? -1 : 1;
    ClampScroll();
    // The steps are a shared global; clearing them stops a later reader from scrolling as well.
    client::WheelSteps = 0;
  }
  return false;
}

bool CNewUIScheduledEvent::UpdateKeyEvent() {
  // A hidden window lets Escape pass on.
  if (IsVisible() && ui::IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    ui::CNewUISystem::GetInstance()->Hide(kEventTimerWindowId);
    return false;
  }
  return true;
}

void CNewUIScheduledEvent::Rescale(double previousWidth, double previousHeight) {
  // The re-anchored position still goes through SetPos, so it is clamped to the new screen size.
  SetPos(text::AnchorToScreen(static_cast<int>(previousWidth), x_, text::kAnchorCentreX),
         text::AnchorToScreen(static_cast<int>(previousHeight), y_, text::kAnchorCentreY));
}

void RegisterEventTimerWindow() {
  // The maker only runs when the window system calls it. The window is returned even when Create
  // fails, and the flag reports which case it was.
  ui::SetWindowMaker(kEventTimerWindowId, [](ui::CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIScheduledEvent>(SFDataEventInfo::Instance());
    created = window->Create(manager);
    return window;
  });
}

}  // namespace qx::framework
