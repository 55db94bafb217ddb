/*
 * Counts damage, experience, zen, kills and level-ups while the auto-hunt helper runs, and shows
 * them in a collapsible panel. Damage, experience and zen go into a ring of one-second buckets;
 * AdvanceBuckets moves the ring along with the clock, UpdateRates turns its sums into per-second
 * rates, and RowValue formats those for display. Render measures the layout before it places the
 * panel, because the position depends on the measured size. It also records the drawn area that
 * ShownArea reports.
 */
#include "ui/hud/InstantHuntingLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "text/TranslationTable.h"

namespace qx::ui::hud {

namespace {

constexpr const char* kRowLabels[kHuntRows] = {
    "Hunting time:",        "Damage per minute:",    "Zen per minute:",   "Last Zen obtained:",
    "You've leveled up:",   "Exp. per min no VIP:",  "Exp. per min with VIP:", "Exp. per monster:",
    "Last exp. received:",  "Next level in:",        "Max level in:"};
constexpr const char* kHeader = "Instant Hunting Log";
// The largest 64-bit value with grouping dots. The value column is measured with it, so the panel
// keeps its width as the counts grow.
constexpr const char* kWidestValue = "18.446.744.073.709.551.615";
// 99999 hours in seconds (99999 x 3600); longer estimates show as no duration.
constexpr double kLongestDuration = 359996400.0;
constexpr double kVipFactor = 1.15;
// Stands in when the character data gives a maximum level of 0.
constexpr int kDefaultMaxLevel = 400;
constexpr int kMaxMasterLevel = 400;

// Rounds half up, so 2.5 gives 3; zero and negative values give 0, which keeps a negative double
// out of the unsigned cast.
uint64_t Rounded(double v) { return v <= 0 ? 0 : static_cast<uint64_t>(v + 0.5); }

void HuntRect(float x, float y, float w, float h, float r, float g, float b, float a) {
  // Panel pieces are sized by subtraction, such as w - 4, so a very small frame can yield empty or
  // negative sizes; those are skipped.
  if (w <= 0 || h <= 0) return;
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 2, true);
}

// Draws a frame with cut corners. The fill is three pieces that do not overlap, since overlapping
// translucent pieces would show darker strips. With w = 100 the middle covers x + 2 to x + 98 and
// the side strips sit at x + 1 and x + 98. The border lines stop 2 units short of each corner, and
// four single-unit squares set one unit inward join them.
void DrawPanelFrame(float x, float y, float w, float h) {
  const float fr = 0.05f, fg = 0.05f, fb = 0.06f, fa = 0.86f;
  HuntRect(x + 2, y, w - 4, h, fr, fg, fb, fa);
  HuntRect(x + 1, y + 1, 1, h - 2, fr, fg, fb, fa);
  HuntRect(x + w - 2, y + 1, 1, h - 2, fr, fg, fb, fa);
  const float br = 0.44f, bg = 0.2f, bb = 0.22f, ba = 0.95f;
  HuntRect(x + 2, y, w - 4, 1, br, bg, bb, ba);
  HuntRect(x + 2, y + h - 1, w - 4, 1, br, bg, bb, ba);
  HuntRect(x, y + 2, 1, h - 4, br, bg, bb, ba);
  HuntRect(x + w - 1, y + 2, 1, h - 4, br, bg, bb, ba);
  HuntRect(x + 1, y + 1, 1, 1, br, bg, bb, ba);
  HuntRect(x + w - 2, y + 1, 1, 1, br, bg, bb, ba);
  HuntRect(x + 1, y + h - 2, 1, 1, br, bg, bb, ba);
  HuntRect(x + w - 2, y + h - 2, 1, 1, br, bg, bb, ba);
}

// 0xAABBGGRR of the colour bytes.
uint32_t Packed(int r, int g, int b, int a) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 |
         static_cast<uint32_t>(r);
}

}  // namespace

const char* HuntRowLabel(int row) { return row >= 0 && row < kHuntRows ? kRowLabels[row] : ""; }

std::string FormatHuntDuration(double seconds) {
  // Written as a negated comparison so that NaN is rejected together with negative values.
  if (!(seconds >= 0) || seconds > kLongestDuration) return kNoDuration;
  // Rounded to whole seconds before splitting, so 59.6 becomes 00:01:00 and never 00:00:60.
  const uint64_t s = Rounded(seconds);
  char out[32];
  std::snprintf(out, sizeof out, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(s / 3600),
                static_cast<unsigned long long>(s / 60 % 60), static_cast<unsigned long long>(s % 60));
  return out;
}

// Takes whole seconds and has no upper limit; the hours simply grow past two digits, so 360000
// gives 100:00:00.
std::string FormatHuntTime(uint64_t s) {
  char out[40];
  std::snprintf(out, sizeof out, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(s / 3600),
                static_cast<unsigned long long>(s / 60 % 60), static_cast<unsigned long long>(s % 60));
  return out;
}

// A smooth estimate of the experience total at a level. DurationRows uses it only for ratios,
// scaled to the character's real next-level value, so its absolute error matters less than its
// shape.
double HuntExperienceCurve(int l) {
  if (l <= 0) return 0.0;
  const double level = l;
  return 189.258 * std::pow(level, 1.87936) * (1 + 5 * level / 400) * std::pow(2.0, 5.46388 * level / 400);
}

CInstantHuntingLog& CInstantHuntingLog::GetInstance() {
  static CInstantHuntingLog instance;
  return instance;
}

bool CInstantHuntingLog::Running() const {
  const HudNeighbourHooks& hooks = GetHudNeighbourHooks();
  // An empty hook counts as not running; the first test keeps it from being called.
  return hooks.helperRunning && hooks.helperRunning();
}

// The client clock starts at 0 on its first reading; a tick count is never 0
// (0 marks a hunt whose start is not set), so it runs one millisecond ahead.
uint64_t CInstantHuntingLog::Now() const { return static_cast<uint64_t>(client::GetMonotonicMs()) + 1; }

// Moves the ring to the current second. Call it before touching a bucket, because a slot is reused
// once per window and must be cleared before it takes a new second's amounts. If no start is set,
// the hunt starts now.
void CInstantHuntingLog::AdvanceBuckets() {
  const uint64_t now = Now();
  if (startTick_ == 0) startTick_ = now;
  // The comparison keeps the unsigned subtraction from wrapping if the start lies after the
  // present.
  const uint64_t since = now >= startTick_ ? now - startTick_ : 0;
  elapsedSeconds_ = static_cast<double>(since) / 1000.0;
  const uint64_t s = since / 1000;
  if (s <= currentSecond_) return;
  // A gap of a whole window or more has outdated every slot, so all are cleared at once instead of
  // looping over each missed second.
  if (s - currentSecond_ >= static_cast<uint64_t>(kHuntWindowSeconds)) {
    for (auto& category : buckets_) category.fill(0);
  } else {
    // Clears the slots of the seconds skipped as well as the new one: going from second 10 to 13
    // clears those of 11, 12 and 13. Without this, amounts from one window earlier would be
    // counted again.
    for (uint64_t second = currentSecond_ + 1; second <= s; ++second)
      for (auto& category : buckets_) category[second % kHuntWindowSeconds] = 0;
  }
  currentSecond_ = s;
}

void CInstantHuntingLog::Add(int category, uint64_t value) {
  AdvanceBuckets();
  buckets_[category][currentSecond_ % kHuntWindowSeconds] += value;
}

void CInstantHuntingLog::AddDamage(uint64_t damage) {
  if (!Running() || damage == 0) return;
  Add(kHuntDamage, damage);
}

void CInstantHuntingLog::AddExperience(uint64_t experience) {
  // Zero is ignored, so the last-received row keeps the latest real gain.
  if (!Running() || experience == 0) return;
  totalExperience_ += experience;
  lastExperience_ = experience;
  Add(kHuntExperience, experience);
}

void CInstantHuntingLog::AddKill() {
  // Kills and level-ups are plain totals outside the ring, so they do not start the hunt's clock;
  // the next AdvanceBuckets does.
  if (Running()) ++kills_;
}

void CInstantHuntingLog::AddLevelUp() {
  if (Running()) ++levelUps_;
}

void CInstantHuntingLog::AddZen(uint32_t zen) {
  if (!Running() || zen == 0) return;
  totalZen_ += zen;
  lastZen_ = zen;
  Add(kHuntZen, zen);
}

void CInstantHuntingLog::Start() {
  Reset();
  // Must follow Reset, which sets the start back to 0.
  startTick_ = Now();
}

void CInstantHuntingLog::Reset() {
  const bool collapsed = collapsed_;
  totalExperience_ = lastExperience_ = totalZen_ = 0;
  lastZen_ = levelUps_ = 0;
  elapsedSeconds_ = 0;
  startTick_ = kills_ = currentSecond_ = 0;
  for (auto& category : buckets_) category.fill(0);
  rates_.fill(0);
  // No elapsed second equals -1, so the next UpdateRates is sure to recompute.
  ratesSecond_ = -1;
  collapsed_ = collapsed;
}

// Recomputes at most once per elapsed whole second, so an amount added later in the same second
// reaches the rates in the next one.
void CInstantHuntingLog::UpdateRates() {
  const int64_t whole = static_cast<int64_t>(elapsedSeconds_);
  if (whole == ratesSecond_) return;
  ratesSecond_ = whole;
  // Early in a hunt the sum is divided by the time elapsed, not the full window: 900 damage after
  // 3 seconds is 300 per second. The lower bound of 1 avoids dividing by zero or by a tiny
  // fraction.
  const double span = std::max(1.0, std::min(elapsedSeconds_, static_cast<double>(kHuntWindowSeconds)));
  for (int c = 0; c < kHuntCategories; ++c) {
    uint64_t sum = 0;
    for (uint64_t v : buckets_[c]) sum += v;
    rates_[c] = static_cast<double>(sum) / span;
  }
}

// Estimates the time to the next level and to the last one from the experience rate. Both stay at
// no duration when there is no character data or no rate to divide by.
void CInstantHuntingLog::DurationRows(std::string& next, std::string& max) const {
  next = max = kNoDuration;
  const assets::CharacterAttribute* attr = assets::CharacterAttr;
  if (attr == nullptr) return;
  const int L = attr->max_character_level != 0 ? attr->max_character_level : kDefaultMaxLevel;
  const bool master = attr->IsMasterLevel();
  // At the maximum level the remaining time is zero even without a rate, so this comes before the
  // rate test; the next-level row keeps no duration.
  if (!master && attr->level >= L) {
    max = "00:00:00";
    return;
  }
  const double r = rates_[kHuntExperience];
  if (r <= 0) return;
  double c = static_cast<double>(attr->experience), n = static_cast<double>(attr->next_experience);
  MasterExperience m;
  if (master) {
    // Master levels keep their own experience values, which replace the character's here. Without
    // the hook they stay 0 and both rows show no duration.
    const HudNeighbourHooks& hooks = GetHudNeighbourHooks();
    if (hooks.masterExperience) m = hooks.masterExperience();
    c = static_cast<double>(m.current);
    n = static_cast<double>(m.next);
  }
  if (n > c) next = FormatHuntDuration((n - c) / r);
  if (!master) {
    if (n <= 0) return;
    const int l = attr->level;
    // Finds whether the next-level value lies nearer the curve at the current level or one above,
    // to settle which index the data follows. At level 100 of 400, a value nearer curve(101) gives
    // t = 1, so the target below is curve(400); otherwise it is curve(399). A tie gives 0.
    const int t = std::fabs(HuntExperienceCurve(l) - n) > std::fabs(HuntExperienceCurve(l + 1) - n) ? 1 : 0;
    const double base = HuntExperienceCurve(l + t);
    if (base <= 0) return;
    // n / base fits the curve to the real data: if the next-level value is twice the curve's, the
    // final total is doubled too.
    const double total = HuntExperienceCurve(L + t - 1) * (n / base);
    if (total > c) max = FormatHuntDuration((total - c) / r);
    return;
  }
  if (m.level >= kMaxMasterLevel) {
    max = "00:00:00";
    return;
  }
  const double p = static_cast<double>(m.levelStart);
  double span = 0;
  // The size of the current master level serves as the size of every later one. Without a usable
  // level start, the experience still missing is used instead.
  if (n > p)
    span = n - p;
  else if (n > c)
    span = n - c;
  // Full levels after the current one plus the rest of this one: at master level 398 that is 1 x
  // span plus the rest, at 399 only the rest.
  if (span > 0) max = FormatHuntDuration(((kMaxMasterLevel - 1 - m.level) * span + std::max(n - c, 0.0)) / r);
}

std::string CInstantHuntingLog::RowValue(int row) {
  // Both calls run for every row, so a row is current even when asked for outside Render; the
  // bucket step must come first because it sets the elapsed time the rates use.
  AdvanceBuckets();
  UpdateRates();
  const assets::CharacterAttribute* attr = assets::CharacterAttr;
  const int account = attr != nullptr ? attr->account_level : 0;
  const double e = rates_[kHuntExperience] * 60;
  switch (row) {
    case kRowTime: return FormatHuntTime(static_cast<uint64_t>(elapsedSeconds_));
    case kRowDamage: return FormatGroupedCount(Rounded(rates_[kHuntDamage] * 60));
    case kRowZen: return FormatGroupedCount(Rounded(rates_[kHuntZen] * 60));
    case kRowLastZen: return FormatGroupedCount(lastZen_);
    case kRowLevelUps: return std::to_string(levelUps_);
    // The measured rate is taken to include the bonus when the account level is 1 or more, so it
    // is divided out here; at level 0 the next row adds it. A measured 1150 on such an account
    // shows 1000 and 1150.
    case kRowExpNoVip: return FormatGroupedCount(Rounded(account >= 1 ? e / kVipFactor : e));
    case kRowExpVip: return FormatGroupedCount(Rounded(account == 0 ? e * kVipFactor : e));
    // Integer division drops the fraction; with no kills the whole total is shown, which also
    // avoids dividing by zero.
    case kRowExpPerMonster: return FormatGroupedCount(kills_ == 0 ? totalExperience_ : totalExperience_ / kills_);
    case kRowLastExp: return FormatGroupedCount(lastExperience_);
    case kRowNextLevel:
    case kRowMaxLevel: {
      std::string next, max;
      DurationRows(next, max);
      return row == kRowNextLevel ? next : max;
    }
    default: return "";
  }
}

// ---- Placement and drawing ----

void CInstantHuntingLog::UpdateLayout() {
  // The key gathers what the measured size depends on: renderer, fonts, scales and translated
  // labels. Measuring is repeated only when one of them differs.
  HuntLogLayoutKey key;
  key.renderer = &KitText();
  key.normalFont = client::UiFontNormal;
  key.boldFont = client::UiFontBold;
  // The floor keeps the divisions in MeasureLayout away from zero.
  key.scaleX = std::max(0.1f, KitScaleX());
  key.scaleY = std::max(0.1f, KitScaleY());
  key.fontGeneration = client::FontGeneration;
  for (int row = 0; row < kHuntRows; ++row) key.labels[static_cast<size_t>(row)] = text::TranslateText(kRowLabels[row]);
  key.labels[kHuntRows] = text::TranslateText(kHeader);
  if (layoutMeasured_ && key == layoutKey_) return;
  MeasureLayout(key);
  // Moved only after MeasureLayout has read the key's labels.
  layoutKey_ = std::move(key);
  layoutMeasured_ = true;
}

void CInstantHuntingLog::MeasureLayout(const HuntLogLayoutKey& key) {
  ++layoutMeasures_;
  IKitTextRenderer& text = KitText();
  const float sx = key.scaleX, sy = key.scaleY;
  text.SetFont(kKitFontNormal);
  int labelW = 0, textH = 0;
  for (int row = 0; row < kHuntRows; ++row) {
    const KitTextExtent e = text.GetTextExtentPoint(key.labels[static_cast<size_t>(row)].c_str());
    labelW = std::max(labelW, e.cx);
    textH = std::max(textH, e.cy);
  }
  const KitTextExtent value = text.GetTextExtentPoint(kWidestValue);
  textH = std::max(textH, value.cy);
  text.SetFont(kKitFontBold);
  const KitTextExtent header = text.GetTextExtentPoint(key.labels[kHuntRows].c_str());
  text.SetFont(kKitFontNormal);
  // Pixels become UI units rounded up: a text height of 14 at scale 1.25 gives 16 / 1.25 = 12.8,
  // so 13 units.
  rowHeight_ = std::max(1.0f, std::ceil((textH + 2) / sy));
  // Of the 28 units, 20 are the 10-unit margins Render leaves on both sides, and 8 separate the
  // label from the value.
  width_ = std::max({std::ceil((labelW + value.cx) / sx) + 28, 118.0f, std::ceil(header.cx / sx) + 28});
  // Ten row steps plus the last row's text height. The 43 covers the 38 units above the first row,
  // the two one-unit gaps Render adds, and 3 below.
  expandedHeight_ = std::ceil(textH / sy) + 10 * rowHeight_ + 43;
  ClientLogWrite("[HUD] hunting log measured %d x %d\r\n", static_cast<int>(width_), static_cast<int>(expandedHeight_));
}

// Leaves 6 units to the right edge, which is exactly how far the header plate reaches past the
// panel.
float CInstantHuntingLog::GetPanelX() const { return std::max(6.0f, client::GetScreenWidth() - width_ - 6); }

float CInstantHuntingLog::GetPanelY() const {
  const float H = client::GetScreenHeight();
  // In look 6 this is the height of the frame art plus its 4-unit margin, as in ComputeHudMetrics.
  // At scale 0.5 on a 600-unit screen it is 94, so the panel's bottom lies at 500.
  const float m = GetHudLook() == 6 ? 180 * CurrentHudMetrics().scale + 4 : 72.0f;
  const float bottom = std::floor(H - m - 6);
  // The bottom edge is the fixed one, so a change of height moves the top; a panel too tall for
  // the space starts at 0.
  return std::max(0.0f, std::min(H - CurrentHeight(), bottom - CurrentHeight()));
}

bool CInstantHuntingLog::IsMouseOver() {
  return Running() && CheckMouseIn(GetPanelX(), GetPanelY(), width_, CurrentHeight());
}

bool CInstantHuntingLog::UpdateMouseEvent() {
  const bool overHeader = IsMouseOver() && CheckMouseIn(GetPanelX(), GetPanelY(), width_, CollapsedHeight());
  // Updated before the early return, so the click state also learns that the mouse has left the
  // header.
  const bool clicked = headerArm_.Update(overHeader);
  if (!IsMouseOver()) return false;
  if (clicked) {
    collapsed_ = !collapsed_;
    audio::PlaySoundEffect(25);
  }
  return true;
}

// Gives left, top, right and bottom as of the last Render, and leaves the argument untouched when
// it returns false.
bool CInstantHuntingLog::ShownArea(std::array<float, 4>& area) const {
  if (!wasRunning_ || !Running()) return false;
  area = drawnArea_;
  return true;
}

void CInstantHuntingLog::Render() {
  const bool shownBefore = wasRunning_;
  wasRunning_ = Running();
  if (!wasRunning_) return;
  AdvanceBuckets();
  // Needed before GetPanelX and GetPanelY, which use the measured size.
  UpdateLayout();
  const float x = GetPanelX(), y = GetPanelY();
  // Drawn before the header, which then covers the join at the top of the body.
  if (!collapsed_) DrawPanelFrame(x, y + 20, width_, expandedHeight_ - 20);
  // The header plate reaches 6 units past the panel on each side; without
  // it the header gets a frame of its own.
  const int32_t plate = plate_->Texture();
  const float plateReach = plate >= 0 ? 6.0f : 0.0f;
  drawnArea_ = {x - plateReach, y, x + width_ + plateReach, y + CurrentHeight()};
  // Logged only on the frame where the panel appears, not on each one.
  if (!shownBefore)
    ClientLogWrite("[HUD] hunting log shown at %d,%d size %d x %d\r\n", static_cast<int>(drawnArea_[0]),
                   static_cast<int>(drawnArea_[1]), static_cast<int>(drawnArea_[2] - drawnArea_[0]),
                   static_cast<int>(drawnArea_[3] - drawnArea_[1]));
  if (plate >= 0) {
    KitDraw().EnableAlphaTestWhite();
    RenderImageScaled(plate, x - 6, y, width_ + 12, CollapsedHeight(), 0, 0, kHuntLogPlateWidth, kHuntLogPlateHeight);
  } else {
    DrawPanelFrame(x, y + 12, width_, CollapsedHeight() - 12);
  }
  IKitTextRenderer& text = KitText();
  // The renderer is shared, so its two colours are put back at the end; the font is left at
  // normal.
  const uint32_t savedText = text.GetTextColor(), savedBg = text.GetBgColor();
  text.SetBgColor(0);
  text.SetFont(kKitFontBold);
  text.SetTextColor(Packed(240, 200, 80, 255));
  text.RenderText(static_cast<int>(x), static_cast<int>(y + 16), kHeader, static_cast<int>(width_), 0, 3);
  text.SetFont(kKitFontNormal);
  if (!collapsed_) {
    float rowY = y + 38;
    for (int row = 0; row < kHuntRows; ++row) {
      // One extra unit sets these two rows apart as the start of a group; the expanded height
      // allows for both gaps.
      if (row == kRowDamage || row == kRowLevelUps) rowY += 1;
      const std::string value = RowValue(row);
      text.SetTextColor(Packed(205, 205, 205, 255));
      text.RenderText(static_cast<int>(x + 10), static_cast<int>(rowY), kRowLabels[row], static_cast<int>(width_ - 20),
                      0, 1);
      text.SetTextColor(Packed(225, 225, 225, 255));
      // Uses the same box as the label, but aligned right, so the values line up at the right
      // margin.
      text.RenderText(static_cast<int>(x + 10), static_cast<int>(rowY), value.c_str(), static_cast<int>(width_ - 20), 0,
                      4);
      rowY += rowHeight_;
    }
  }
  text.SetTextColor(savedText);
  text.SetBgColor(savedBg);
  KitDraw().EnableAlphaTestWhite();
}

}  // namespace qx::ui::hud
