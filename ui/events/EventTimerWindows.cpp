/*
 * Draws the two event clocks and keeps the time, counter and title they show. SetTime and
 * SetCounters store ready-made text, a colour kind and two numbers; Render only lays these out, so
 * the display changes as often as it is fed. Both windows share the figure frame and recompute
 * their y at each Render, which follows the HUD scale. The blood castle window swaps that frame
 * for a larger panel with a ranking when it is in its own world and not borrowed. Update hides a
 * clock whose event is over.
 */
#include "ui/events/EventTimerWindows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "app/Preferences.h"
#include "assets/BitmapLoading.h"
#include "graphics/VirtualScreen.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/events/BloodCastleRanking.h"
#include "ui/events/MatchFactory.h"
#include "ui/hud/HudMetrics.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/maps/MapManager.h"

namespace qx::ui::events {

namespace {

constexpr int kTimerTextBoxCentred = 3;
constexpr int kTimerTextRight = 4;
constexpr int kTimerTextLeft = 1;
constexpr int kBloodStatueState = 5;
constexpr int kPanelWidth = 156;
constexpr int kPanelRowWidth = 138;
constexpr std::size_t kTitleLimit = 63;

uint32_t TimerColour(int r, int g, int b) { return hud::HudColor(r, g, b, 255); }

// The bottom of the area the clocks sit above: the bar or the scaled HUD.
int TimerBottomGap() {
  // The HUD height grows with its scale, and 51 is the floor. Scale 1 gives 184; scale 0.25 gives
  // 49, which is raised to 51.
  const float hud = 180.0f * hud::CurrentHudMetrics().scale + 4.0f;
  return std::max(51, static_cast<int>(hud));
}

// Sets the colours for each line but not the font, so the caller must select the font first.
void TimerText(int x, int y, int width, const std::string& line, uint32_t colour, int alignment) {
  IKitTextRenderer& text = KitText();
  text.SetTextColor(colour);
  text.SetBgColor(0);
  text.RenderText(x, y, line.c_str(), width, 0, alignment);
}

// Leaves its own colour set in the draw layer, which is why RenderPanel calls EnableAlphaTestWhite
// after its quads and before its text.
void TimerQuad(float x, float y, float w, float h, float r, float g, float b, float a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 0, true);
}

std::string CounterLine(int textId, int value, int total) {
  return text::FormatTextArgs(text::GetGlobalText(textId), {value, total});
}

// The plain figure frame both clocks share, from its first line on.
void RenderTimerFigure(int x, int y, const std::string& firstLine, const std::string& timeText, int timeColour) {
  // The rows have fixed offsets, so an empty first line leaves a gap and the label and time stay
  // in place. timeColour is one of the kTimeColour kinds, not a packed colour.
  KitDraw().EnableAlphaTestWhite();
  RenderImage(kFigureBloodTexture, static_cast<float>(x), static_cast<float>(y), kTimerFrameWidth,
              kTimerFrameHeight);
  const uint32_t orange = TimerColour(255, 150, 0);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  if (!firstLine.empty()) TimerText(x, y + 13, kTimerFrameWidth, firstLine, orange, kTimerTextBoxCentred);
  TimerText(x, y + 38, kTimerFrameWidth, text::GetGlobalText(kEventTimeLabelText), orange, kTimerTextBoxCentred);
  text.SetFont(kKitFontBig);
  TimerText(x, y + 50, kTimerFrameWidth, timeText, timeColour == kTimeColourAlarm ? TimerColour(255, 32, 32) : orange,
            kTimerTextBoxCentred);
}

// The renderer measures in pixels while the layout uses scaled units: 150 pixels at scale 1.5 are
// 100 units. A scale of zero skips the division.
float TimerTextWidth(const std::string& line) {
  const float scale = KitScaleX();
  const auto pixels = static_cast<float>(KitText().GetTextExtentPoint(line.c_str()).cx);
  return scale > 0.0f ? pixels / scale : pixels;
}

// One ranking row: the rank and name on the left, shortened until it
// leaves room for the value on the right.
void RenderRankingRow(int x, int y, int rank, const BloodCastleRankingEntry* entry, uint32_t colour) {
  char line[64];
  // A rank nobody holds yet still gets its row, for example "2. -".
  if (entry == nullptr) {
    std::snprintf(line, sizeof line, "%d. -", rank);
    TimerText(x + 9, y, 0, line, colour, kTimerTextLeft);
    return;
  }
  const std::string value = "(" + GroupRankingValue(entry->value) + ")";
  TimerText(x + 9, y, kPanelRowWidth, value, colour, kTimerTextRight);
  // What the value leaves of the row, less a gap of 6: a value 40 wide leaves 138 - 40 - 6 = 92
  // for rank and name.
  const float room = static_cast<float>(kPanelRowWidth) - TimerTextWidth(value) - 6.0f;
  std::snprintf(line, sizeof line, "%d. %s", rank, entry->name.c_str());
  // Drops one more char per pass until the line fits, but keeps at least two. A name of 10 is
  // tried at 9, then 8 and so on; a name of two or fewer is never shortened.
  for (int keep = static_cast<int>(entry->name.size()) - 1; TimerTextWidth(line) > room && keep >= 2; --keep)
    std::snprintf(line, sizeof line, "%d. %.*s...", rank, keep, entry->name.c_str());
  TimerText(x + 9, y, 0, line, colour, kTimerTextLeft);
}

}  // namespace

// Minutes do not roll over into hours: 3725 seconds with a fast field of 7 give " 62:05:07". The
// leading space is part of the text.
std::string FormatEventTime(int seconds, int fastField) {
  char line[32];
  std::snprintf(line, sizeof line, " %.2d:%.2d:%.2d", seconds / 60, seconds % 60, fastField);
  return line;
}

// Whole minutes decide, so 299 seconds (4) is alarm and 300 (5) is normal.
int EventTimeColour(int seconds) { return seconds / 60 < 5 ? kTimeColourAlarm : kTimeColourNormal; }

// The frame's bottom edge ends 8 units above the gap. On a screen 480 high with a gap of 184, y is
// 480 - 184 - 81 - 8 = 207.
int EventTimerFrameY() {
  return static_cast<int>(client::GetScreenHeight()) - TimerBottomGap() - kTimerFrameHeight - 8;
}

// ---- Both clocks --------------------------------------------------------------------------------

CEventClockWindow::~CEventClockWindow() {
  // Null until Create has been given a manager, so a window that was never registered has nothing
  // to release. Otherwise the manager must still be alive here.
  if (manager_ == nullptr) return;
  assets::DeleteBitmap(kFigureBloodTexture);
  manager_->RemoveUIObj(this);
}

bool CEventClockWindow::Create(CNewUIObjManager* manager, int x, int y) {
  // Leaves before any member changes, so the destructor then skips its cleanup too.
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(windowId_, this);
  x_ = x;
  y_ = y;
  assets::LoadBitmap("Interface\\newui_Figure_blood.tga", kFigureBloodTexture, kKitFilterLinear, kKitWrapClampToEdge,
                     true, false);
  // Stays hidden until something shows it; feeding the time does not.
  Show(false);
  return true;
}

void CEventClockWindow::SetTime(int seconds) {
  seconds_ = seconds;
  // The last field is the world clock in milliseconds modulo 60, not hundredths of the second: 125
  // ms shows as 05. It moves only when SetTime is called.
  timeText_ = FormatEventTime(seconds, static_cast<int>(client::WorldTimeMs) % 60);
  timeColour_ = EventTimeColour(seconds);
}

// A total of kNoCounterLine removes the counter line, whatever the value is.
void CEventClockWindow::SetCounters(int value, int total) {
  counterValue_ = value;
  counterTotal_ = total;
}

// ---- Window 43 ----------------------------------------------------------------------------------

void CNewUIBloodCastle::SetTitle(const char* title) {
  // In the plain frame a non-empty title replaces the counter line; the panel does not show it.
  title_ = title != nullptr ? std::string(title).substr(0, kTitleLimit) : std::string();
}

void CNewUIBloodCastle::ResetTime() {
  seconds_ = 0;
  // Written out rather than formatted, so the fast field is 00 too instead of the running clock.
  // The colour is the one EventTimeColour gives for 0.
  timeText_ = " 00:00:00";
  timeColour_ = kTimeColourAlarm;
}

bool CNewUIBloodCastle::UsesPanel() const {
  return sharedMode_ == 0 && world::GetMapManager().IsBloodCastleWorld();
}

bool CNewUIBloodCastle::Update() {
  // A borrowed clock may stay up outside the blood castle, but it still needs a current match.
  const bool outOfWorld = sharedMode_ == 0 && !world::GetMapManager().IsBloodCastleWorld();
  if (IsVisible() && (CurrentMatch() == nullptr || outOfWorld)) Show(false);
  return true;
}

bool CNewUIBloodCastle::UpdateMouseEvent() {
  // The panel's rectangle is the one the last RenderPanel stored. Until a panel has been drawn its
  // width is 0 and the plain frame's rectangle is tested instead.
  const bool panel = panelW_ > 0 && UsesPanel();
  const bool inside = panel ? CheckMouseIn(static_cast<float>(panelX_), static_cast<float>(panelY_),
                                           static_cast<float>(panelW_), static_cast<float>(panelH_))
                            : CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kTimerFrameWidth,
                                           kTimerFrameHeight);
  return !inside;
}

// Render overwrites y_ on the next frame, so the lasting effect is on x_, from which the panel's x
// is derived as well.
void CNewUIBloodCastle::Rescale(double oldWidth, double oldHeight) {
  x_ = text::AnchorToScreen(static_cast<int>(oldWidth), x_, text::kAnchorRight);
  y_ = text::AnchorToScreen(static_cast<int>(oldHeight), y_, text::kAnchorBottom);
}

bool CNewUIBloodCastle::Render() {
  y_ = EventTimerFrameY();
  CSBaseMatch* match = CurrentMatch();
  // The match can end between Update and Render, and its state is read below, so a missing match
  // hides the window and draws nothing.
  if (match == nullptr) {
    Show(false);
    return true;
  }
  if (UsesPanel()) {
    RenderPanel();
  } else {
    std::string first = title_;
    // The title wins over the counter; with neither, the first line stays empty. The match state
    // picks which counter text is used.
    if (first.empty() && counterTotal_ != kNoCounterLine)
      first = CounterLine(match->State() == kBloodStatueState ? kBloodStatueCounterText : kBloodCounterText,
                          counterValue_, counterTotal_);
    RenderTimerFigure(x_, y_, first, timeText_, timeColour_);
  }
  return true;
}

void CNewUIBloodCastle::RenderPanel() {
  const BloodCastleRanking& ranking = GetBloodCastleRanking();
  const bool rankingShown = ranking.IsShown(client::GetClientTickCount());
  // The rows step by their font's line when the minimum font size makes it
  // taller than the panel's own steps.
  const int titleStep = static_cast<int>(std::ceil(KitLineStep(13, kKitFontBold)));
  const int timeStep = static_cast<int>(std::ceil(KitLineStep(18, kKitFontBig)));
  const int rowStep = static_cast<int>(std::ceil(KitLineStep(13, kKitFontNormal)));
  const int headingStep = std::max(15, static_cast<int>(std::ceil(KitLineHeightUnits(kKitFontBold))) + 2);
  // Seven units of margin above and below the rows. With steps of 13, 18 and 13 the height is 45
  // without the counter and 58 with it. It must add up the same steps the drawing below uses, or
  // the rows leave the panel.
  int h = 7 + titleStep + timeStep + (counterTotal_ != kNoCounterLine ? rowStep : 0) + 7;
  if (rankingShown) h += 7 + headingStep + kRankingEntries * rowStep;
  // The panel is 156 wide and the plain frame 124, so moving left by the difference of 32 keeps
  // their right edges in line.
  const int x = x_ - 32;
  // The bottom edge is fixed and the panel grows upwards when the ranking appears.
  const int y = static_cast<int>(client::GetScreenHeight()) - TimerBottomGap() - h - 8;
  // Where the panel is, in window pixels, whenever it moves or grows (the end-to-end runs look at it).
  if (x != panelX_ || y != panelY_ || h != panelH_)
    ClientLogWrite("[EVENT] blood castle panel at %d,%d size %d,%d\r\n",
                   static_cast<int>(client::graphics::ScaleToWindowX(static_cast<float>(x))),
                   static_cast<int>(client::graphics::ScaleToWindowY(static_cast<float>(y))),
                   static_cast<int>(client::graphics::ScaleToWindowX(static_cast<float>(kPanelWidth))),
                   static_cast<int>(client::graphics::ScaleToWindowY(static_cast<float>(h))));
  // Stored only after the comparison above, so an unmoved panel is not logged again.
  // UpdateMouseEvent tests this rectangle.
  panelX_ = x;
  panelY_ = y;
  panelW_ = kPanelWidth;
  panelH_ = h;

  const auto fx = static_cast<float>(x), fy = static_cast<float>(y), fh = static_cast<float>(h);
  TimerQuad(fx, fy, kPanelWidth, fh, 0.035f, 0.03f, 0.03f, 0.84f);
  const float r = 0.8f, g = 0.62f, b = 0.28f, a = 0.95f;
  TimerQuad(fx, fy, kPanelWidth, 1, r, g, b, a);
  TimerQuad(fx, fy + fh - 1, kPanelWidth, 1, r, g, b, a);
  TimerQuad(fx, fy, 1, fh, r, g, b, a);
  // One unit inside the right edge, so the border stays within the panel's width.
  TimerQuad(fx + kPanelWidth - 1, fy, 1, fh, r, g, b, a);
  KitDraw().EnableAlphaTestWhite();

  IKitTextRenderer& text = KitText();
  const uint32_t gold = TimerColour(235, 190, 95);
  text.SetFont(kKitFontBold);
  TimerText(x, y + 7, kPanelWidth, client::SelectLanguageText("TEMPO", "TIME", "TIEMPO"), gold, kTimerTextBoxCentred);
  text.SetFont(kKitFontBig);
  TimerText(x, y + 7 + titleStep, kPanelWidth, timeText_,
            timeColour_ == kTimeColourAlarm ? TimerColour(255, 70, 60) : TimerColour(245, 240, 230),
            kTimerTextBoxCentred);
  // Running y of the next row. It advances only when the counter is drawn, so the ranking closes
  // up to the time without it.
  int line = y + 7 + titleStep + timeStep;
  text.SetFont(kKitFontNormal);
  if (counterTotal_ != kNoCounterLine) {
    TimerText(x, line, kPanelWidth, CounterLine(kBloodCounterText, counterValue_, counterTotal_),
              TimerColour(225, 215, 200), kTimerTextBoxCentred);
    line += rowStep;
  }
  if (!rankingShown) return;
  // A rule with 10 units free on both sides: 10 + 136 + 10 = 156.
  TimerQuad(static_cast<float>(x + 10), static_cast<float>(line + 3), 136, 1, r, g, b, 0.7f);
  KitDraw().EnableAlphaTestWhite();
  const int heading = line + 7;
  text.SetFont(kKitFontBold);
  // Any kind other than the gate gets the statue heading.
  const char* title = ranking.kind == kRankingGate ? client::SelectLanguageText("PORTÃO", "GATE", "PUERTA")
                                                   : client::SelectLanguageText("ESTÁTUA", "STATUE", "ESTATUA");
  TimerText(x, heading, kPanelWidth, title, gold, kTimerTextBoxCentred);
  text.SetFont(kKitFontNormal);
  const uint32_t medals[kRankingEntries] = {TimerColour(255, 215, 90), TimerColour(225, 230, 240),
                                            TimerColour(230, 165, 105)};
  for (int i = 0; i < kRankingEntries; ++i) {
    // Rows past the count get null and draw as empty ranks, which keeps the panel's height the
    // same however many entries there are.
    const BloodCastleRankingEntry* entry = i < ranking.count ? &ranking.entries[static_cast<std::size_t>(i)] : nullptr;
    RenderRankingRow(x, heading + headingStep + rowStep * i, i + 1, entry, medals[i]);
  }
}

// ---- Window 44 ----------------------------------------------------------------------------------

bool CNewUIChaosCastleTime::Update() {
  // The world alone decides here; no match is consulted.
  if (IsVisible() && !world::GetMapManager().IsChaosCastleWorld()) Show(false);
  return true;
}

bool CNewUIChaosCastleTime::UpdateMouseEvent() {
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kTimerFrameWidth, kTimerFrameHeight);
}

void CNewUIChaosCastleTime::Rescale(double oldWidth, double oldHeight) {
  x_ = text::AnchorToScreen(static_cast<int>(oldWidth), x_, text::kAnchorRight);
  y_ = text::AnchorToScreen(static_cast<int>(oldHeight), y_, text::kAnchorBottom);
}

bool CNewUIChaosCastleTime::Render() {
  y_ = EventTimerFrameY();
  const std::string first =
      counterTotal_ != kNoCounterLine ? CounterLine(kChaosCounterText, counterValue_, counterTotal_) : std::string();
  RenderTimerFigure(x_, y_, first, timeText_, timeColour_);
  return true;
}

}  // namespace qx::ui::events
