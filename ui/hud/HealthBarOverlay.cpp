/*
 * Keeps one eased bar state per character key and turns it into pixels: framed rectangles for
 * monsters, layered skin pictures for players. SetBar, ApplyDamage and UpdateHeroBar only store
 * numbers and, on a loss, hold the trailing value up. The fill itself moves in DrawClassicBar and
 * DrawBar, which measure the time since that bar's last draw and pass it to AnimateHealthBar. The
 * skin loader fills the element table first and then the layer lists, which hold copies of the
 * elements. DrawLayers and PlayerBarArea read those lists on each player draw, so a player bar
 * shows nothing until a skin with a sized picture is loaded.
 */
#include "ui/hud/HealthBarOverlay.h"

#include <jsoncpp/json/json.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/DataFileHelpers.h"
#include "assets/BitmapEntry.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "platform/ClientLogWrite.h"
#include "ui/BoxUnion.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::hud {

namespace {

// What the pointer's bar over a monster reads and the name line over it,
// logged once each time either changes (the roads read them against the
// life the server holds and the sample's monster names).
void LogPointedLabel(uint16_t key, const std::string& label, const std::string& name) {
  // One remembered set serves all monsters. The caller runs on each draw of a highlighted bar, so
  // without this comparison the log would gain a line per frame. Moving the pointer between two
  // monsters logs each switch.
  static uint16_t loggedKey = 0;
  static std::string logged, loggedName;
  if (key == loggedKey && label == logged && name == loggedName) return;
  loggedKey = key;
  logged = label;
  loggedName = name;
  ClientLogWrite("[HEALTHBAR] the pointer's bar over monster %u reads \"%s\" under \"%s\"\r\n",
                 static_cast<unsigned>(key), label.c_str(), name.c_str());
}

constexpr const char* kSkinFile = "Data\\Engine\\healthbar.json";

// "%lld.%lld%s" of the value rounded to tenths, or "%lld%s" without a tenth.
std::string FormatBarNumberOneDecimal(double value, const char* suffix) {
  // Rounding happens once, on whole tenths, so the integer and decimal parts cannot disagree. 1.26
  // gives 13 tenths and prints "1.3", while 1.96 gives 20 tenths and prints "2" with no decimal.
  const long long tenths = static_cast<long long>(std::floor(value * 10.0 + 0.5));
  char out[64];
  if (tenths % 10 == 0)
    std::snprintf(out, sizeof out, "%lld%s", tenths / 10, suffix);
  else
    std::snprintf(out, sizeof out, "%lld.%lld%s", tenths / 10, tenths % 10, suffix);
  return out;
}

float BarClamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// The fill target of a state: life over maximum when the maximum is known,
// else the percentage.
float MonsterTarget(const HealthBarState& s) {
  // The division is done in double because an integer quotient would be 0 for every life below the
  // maximum. The clamp covers a current life above the maximum.
  if (s.maximum != 0) return BarClamp01(static_cast<float>(static_cast<double>(s.current) / s.maximum));
  return BarClamp01(s.lifePercent * 0.01f);
}

void BarRect(float x, float y, float w, float h, float r, float g, float b, float a) {
  // Callers pass computed sizes such as the inside of a frame without checking them; an empty or
  // negative rectangle is dropped here.
  if (w <= 0 || h <= 0) return;
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 2, false);
}

// Text at a window pixel point (the text renderer places in UI units).
void BarTextAt(float x, float y, const char* text, uint32_t color, int boxW, int boxH, int alignment) {
  IKitTextRenderer& renderer = KitText();
  // A scale of zero or less counts as 1 so the divisions below stay defined. With a scale of 1.5,
  // window pixel 300 becomes UI unit 200. The box size is converted the same way, to keep the text
  // aligned within the same pixels.
  const float sx = KitScaleX() > 0 ? KitScaleX() : 1.0f, sy = KitScaleY() > 0 ? KitScaleY() : 1.0f;
  renderer.SetTextColor(color);
  renderer.RenderText(static_cast<int>(std::lround(x / sx)), static_cast<int>(std::lround(y / sy)), text,
                      static_cast<int>(std::lround(boxW / sx)), static_cast<int>(std::lround(boxH / sy)), alignment);
}

// The text in colour with a one-pixel black outline (alpha 235).
void DrawOutlinedBarText(float x, float y, const char* text, uint32_t color, int boxW, int boxH) {
  // The four sides and the lower right diagonal. The coloured text must come last, or the black
  // copies would cover it.
  static const int kAround[5][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}};
  for (const auto& d : kAround) BarTextAt(x + d[0], y + d[1], text, 0xEB000000u, boxW, boxH, 3);
  BarTextAt(x, y, text, color, boxW, boxH, 3);
}

// ---- healthbar.json ----

bool ReadSkinSource(const Json::Value& v, float out[4]) {
  // Entries past the fourth are ignored. On failure the output may be partly written, so callers
  // use it only after a true result.
  if (!v.isArray() || v.size() < 4) return false;
  for (Json::ArrayIndex i = 0; i < 4; ++i) {
    if (!v[i].isNumeric()) return false;
    out[i] = v[i].asFloat();
  }
  return true;
}

bool ReadSkinLayout(const Json::Value& v, int out[4]) {
  if (!v.isArray() || v.size() < 4) return false;
  for (Json::ArrayIndex i = 0; i < 4; ++i) {
    if (!v[i].isNumeric()) return false;
    const double d = v[i].asDouble();
    // The range is checked before the cast because converting a double that does not fit an int is
    // undefined. Writing the test as a negated "inside" also turns down NaN. Fractions are cut
    // toward zero.
    if (!(d >= -1e6 && d <= 1e6)) return false;
    out[i] = static_cast<int>(d);
  }
  return true;
}

// Maps the source word of a layer to the value that crops it. A missing, non-string or unknown
// word gives kStatic, which DrawLayers paints at full width.
HealthBarSource SkinSourceOf(const Json::Value& v) {
  if (!v.isString()) return HealthBarSource::kStatic;
  static const struct {
    const char* name;
    HealthBarSource source;
  } kSources[] = {{"@life", HealthBarSource::kLife},           {"@shield", HealthBarSource::kShield},
                  {"@before-life", HealthBarSource::kBeforeLife}, {"@before-shield", HealthBarSource::kBeforeShield},
                  {"@death-life", HealthBarSource::kDeathLife},   {"@death-shield", HealthBarSource::kDeathShield}};
  const std::string s = v.asString();
  for (const auto& entry : kSources)
    if (s == entry.name) return entry.source;
  return HealthBarSource::kStatic;
}

// The skin key of a category name; 0 when the name is not one.
int SkinKeyOf(const std::string& name) {
  if (name == "Hero") return kSkinHero;
  if (name == "Party") return kSkinParty;
  const std::string prefix = "Monster_";
  // At least one and at most nine digits may follow the prefix, so the sum below cannot overflow
  // an int. "Monster_274" gives 274; "Monster_" and a ten-digit number give 0.
  if (name.compare(0, prefix.size(), prefix) != 0 || name.size() == prefix.size() || name.size() > prefix.size() + 9)
    return 0;
  int n = 0;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = n * 10 + (name[i] - '0');
  }
  // "Monster_0" also ends up as 0, which the skin loader takes as no category.
  return n;
}

HealthBarTexture LoadSkinTexture(const std::string& path) {
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  HealthBarTexture out;
  out.index = assets::LoadBitmapAutoIndex(path, kKitFilterLinear, kKitWrapClampToEdge, false);
  // When no entry is found the size stays 0 x 0; DrawLayers then divides by 1 instead of by the
  // missing size.
  if (const assets::BitmapEntry* entry = bitmaps.FindTexture(out.index)) {
    out.width = static_cast<int>(entry->Width);
    out.height = static_cast<int>(entry->Height);
  }
  return out;
}

}  // namespace

// Each step closes the share dt / tau of the remaining gap, and snaps once that share is at least
// the gap itself. With dt 0.016 and tau 0.16 the share is 0.1: a fill of 1.0 heading for 0.5 goes
// to 0.95, and it lands exactly once it is within 0.1. For values in 0..1 a share of 1 or more
// always snaps, so a long pause between draws cannot overshoot. A dt of 0 leaves the fill where it
// is.
void AnimateHealthBar(float& shown, float& trailing, float target, float tau, float dt) {
  const float k = dt / tau;
  if (k >= std::fabs(target - shown))
    shown = target;
  else
    shown += (target - shown) * k;
  if (trailing > shown) {
    // The trail chases the fill just moved above, not the target, so it stays behind it. A gap
    // over kTrailFastGap closes with the shorter time constant, and the last stretch is slower. In
    // the example above the gap is 0.05 and the share 0.04, so the trail goes from 1.0 to 0.998.
    const float tau2 = trailing - shown > kTrailFastGap ? kTrailFastSeconds : kTrailSlowSeconds;
    const float k2 = dt / tau2;
    if (k2 >= std::fabs(shown - trailing))
      trailing = shown;
    else
      trailing += (shown - trailing) * k2;
  } else {
    // Healing leaves no trail: once the fill reaches or passes the trail, both are equal.
    trailing = shown;
  }
}

std::string FormatHealthBarLabel(uint64_t c, int lifePercent) {
  // The limits sit where rounding to tenths would reach 1000 of the smaller unit. 999949 reads
  // "999.9k", while 999950 would round to "1000k" and so goes to the next unit as "1kk". The
  // largest unit must be tested first.
  if (c >= 999950000ull) return FormatBarNumberOneDecimal(static_cast<double>(c) / 1e9, "kkk");
  if (c >= 999950ull) return FormatBarNumberOneDecimal(static_cast<double>(c) / 1e6, "kk");
  if (c >= 1000ull) return FormatBarNumberOneDecimal(static_cast<double>(c) / 1e3, "k");
  char out[32];
  // A current life of 0 stands for "not known" here, so the percentage is shown instead.
  if (c >= 1)
    std::snprintf(out, sizeof out, "%" PRIu64, c);
  else
    std::snprintf(out, sizeof out, "%u%%", static_cast<unsigned>(lifePercent));
  return out;
}

HealthBarOverlay& HealthBarOverlay::GetInstance() {
  static HealthBarOverlay instance;
  return instance;
}

// ---- Bar states ----

void HealthBarOverlay::SetBar(uint16_t key, uint16_t level, int lifePercent, int shieldPercent, uint32_t current,
                              uint32_t maximum) {
  // Creates the record when the key is new. Its animated flag is then false, so the first draw
  // starts at the target and does not drain down from the default full bar.
  HealthBarState& s = bars_[key];
  float target = maximum != 0 ? static_cast<float>(static_cast<double>(current) / maximum) : lifePercent * 0.01f;
  target = BarClamp01(target);
  // On a loss the trail is held at least at the fill now on screen, so the lost part stays
  // visible. The fill is not touched here; the next draw eases it.
  if (s.shown > target) s.trailing = std::max(s.trailing, s.shown);
  s.current = current;
  s.level = level;
  s.maximum = maximum;
  s.lifePercent = lifePercent;
  s.shieldPercent = shieldPercent;
}

// Takes a hit off the stored life ahead of the next SetBar. It needs a record with a known maximum
// and some life left; otherwise there is nothing to subtract from and the call does nothing.
void HealthBarOverlay::ApplyDamage(uint16_t key, int64_t damage) {
  auto it = bars_.find(key);
  if (it == bars_.end() || damage <= 0) return;
  HealthBarState& s = it->second;
  if (s.maximum == 0 || s.current == 0) return;
  s.trailing = std::max(s.trailing, s.shown);
  // A hit never empties the bar: 50 life less 80 damage leaves 1. Zero life can only come in
  // through SetBar. Comparing in 64 bits keeps a large damage from wrapping.
  s.current = static_cast<uint64_t>(s.current) > static_cast<uint64_t>(damage)
                  ? static_cast<uint32_t>(s.current - static_cast<uint64_t>(damage))
                  : 1u;
  // The percentage must follow the life, because DrawBar eases toward lifePercent while the
  // monster bar uses current over maximum. The product is taken in 64 bits since life times 100
  // can exceed 32. 1 life of 1000 gives 0, raised to 1.
  const uint64_t percent = static_cast<uint64_t>(s.current) * 100u / s.maximum;
  s.lifePercent = static_cast<int>(std::min<uint64_t>(100, std::max<uint64_t>(1, percent)));
}

void HealthBarOverlay::UpdateHeroBar(uint16_t heroKey, uint16_t level, uint32_t life, uint32_t lifeMax,
                                     uint32_t shield, uint32_t shieldMax) {
  // Without a maximum there is no percentage to derive, and the division below would be by zero.
  // The existing bar stays as it was.
  if (lifeMax == 0) return;
  const int lifePercent = static_cast<int>(std::min<uint64_t>(100, static_cast<uint64_t>(life) * 100u / lifeMax));
  const int shieldPercent =
      shieldMax == 0 ? 0 : static_cast<int>(std::min<uint64_t>(100, static_cast<uint64_t>(shield) * 100u / shieldMax));
  auto it = bars_.find(heroKey);
  // Nothing is written while the numbers are the same. Shield is compared by percentage, the only
  // form in which the record keeps it.
  if (it != bars_.end() && it->second.current == life && it->second.maximum == lifeMax &&
      it->second.shieldPercent == shieldPercent && it->second.level == level)
    return;
  SetBar(heroKey, level, lifePercent, shieldPercent, life, lifeMax);
}

bool HealthBarOverlay::RemoveBar(uint16_t key) { return bars_.erase(key) != 0; }

// Drops the bar records only; the loaded skin stays, as ResetSkins in turn leaves the records
// alone.
void HealthBarOverlay::Clear() { bars_.clear(); }

// Returns a copy, so the caller can neither change the record nor be left with a dangling
// reference after RemoveBar.
std::optional<HealthBarState> HealthBarOverlay::FindBar(uint16_t key) const {
  auto it = bars_.find(key);
  if (it == bars_.end()) return std::nullopt;
  return it->second;
}

float HealthBarOverlay::DrawSeconds(HealthBarState& state) {
  const double now = client::GetMonotonicMs();
  const double last = state.lastDrawMs;
  // The stamp is renewed even when 0 is returned, so the next draw measures from here. A negative
  // stamp means never drawn, and a clock that went back counts as no time passed. Call this once
  // per draw, as a second call would see almost no time.
  state.lastDrawMs = now;
  if (last < 0 || now < last) return 0.0f;
  return static_cast<float>((now - last) / 1000.0);
}

// ---- Drawing ----

int HealthBarOverlay::BarLevel(uint16_t key) const {
  const auto it = bars_.find(key);
  return it != bars_.end() ? it->second.level : 0;
}

HealthBarOverlay::DrawnBox HealthBarOverlay::DrawClassicBar(uint16_t key, int monsterType, const char* name, int level,
                                                            bool highlighted, float x, float y) {
  // These defaults serve a character without a record: a full bar, labelled "100%" when
  // highlighted, with the caller's level.
  float s = 1.0f, b = 1.0f;
  uint64_t current = 0;
  int percent = 100;
  auto it = bars_.find(key);
  if (it != bars_.end()) {
    HealthBarState& state = it->second;
    const float target = MonsterTarget(state);
    const float dt = DrawSeconds(state);
    if (!state.animated) {
      state.shown = state.trailing = target;
      state.animated = true;
    }
    AnimateHealthBar(state.shown, state.trailing, target, kMonsterEaseSeconds, dt);
    s = state.shown;
    b = state.trailing;
    // The bar disappears only after both the fill and the trail have run out, so a kill is still
    // seen draining. This return comes before any text state is changed.
    if (b <= 0 && s <= 0) return {};
    current = state.current;
    percent = state.lifePercent;
    if (state.level > 0) level = state.level;
  }

  const int windowHeight = client::WindowPixelHeight > 0 ? static_cast<int>(client::WindowPixelHeight) : 900;
  // Sizes grow with the window height, from 0.9 at 810 pixels or less to 1.25 at 1125 or more. At
  // 1080 the factor is 1.2, and a plain bar is 113 by 8 pixels.
  const float sigma = std::min(1.25f, std::max(0.9f, windowHeight / 900.0f));
  IKitTextRenderer& text = KitText();
  const uint32_t savedText = text.GetTextColor(), savedBg = text.GetBgColor();
  std::string label;
  int W = 0, H = 0;
  if (highlighted) {
    label = FormatHealthBarLabel(current, percent);
    // The font must be set before measuring, since the bar's height depends on the label's extent;
    // the name line is measured in it too.
    text.SetFont(kKitFontBold);
    const KitTextExtent extent = text.GetTextExtentPoint(label.c_str());
    W = static_cast<int>(std::lround(106 * sigma));
    H = std::max(extent.cy + 4, static_cast<int>(std::lround(16 * sigma)));
  } else {
    W = static_cast<int>(std::lround(94 * sigma));
    H = static_cast<int>(std::lround(7 * sigma));
  }
  // Whole pixels keep the one-pixel lines sharp. L and T are the corner of the coloured frame; the
  // black outline lies one pixel outside, and the drawn box includes it.
  const float L = std::round(x - W / 2.0f), T = std::round(y + 2);
  DrawnBox drawn{static_cast<int>(L) - 1, static_cast<int>(T) - 1, W + 2, H + 2};

  BarRect(L - 1, T - 1, W + 2, 1, 0, 0, 0, 0.92f);
  BarRect(L - 1, T + H, W + 2, 1, 0, 0, 0, 0.92f);
  BarRect(L - 1, T, 1, H, 0, 0, 0, 0.92f);
  BarRect(L + W, T, 1, H, 0, 0, 0, 0.92f);
  const bool green = monsterType == kGreenBarMonsterType;
  const float fr = green ? 0.22f : 0.88f, fg = green ? 0.85f : 0.16f, fb = green ? 0.28f : 0.16f;
  BarRect(L, T, W, 1, fr, fg, fb, 1);
  BarRect(L, T + H - 1, W, 1, fr, fg, fb, 1);
  BarRect(L, T, 1, H, fr, fg, fb, 1);
  BarRect(L + W - 1, T, 1, H, fr, fg, fb, 1);
  BarRect(L + 1, T + 1, W - 2, H - 2, 0.11f, 0.03f, 0.03f, 0.88f);
  // Both widths are rounded to whole pixels inside the frame. With W 113, a fill of 0.5 gives 56
  // pixels and a trail of 0.75 gives 83, so the trail strip is the 27 pixels right of the fill.
  const int F = static_cast<int>(std::floor((W - 2) * s + 0.5f));
  const int B = static_cast<int>(std::floor((W - 2) * b + 0.5f));
  if (B > F) BarRect(L + 1 + F, T + 1, B - F, H - 2, 0.95f, 0.62f, 0.35f, 0.85f);
  if (F > 0) {
    // The lighter band over the top of the fill takes 45 percent of the inner height, at least one
    // pixel: an inner height of 6 gives 2.
    const int band = std::max(static_cast<int>(std::floor((H - 2) * 0.45f)), 1);
    if (green) {
      BarRect(L + 1, T + 1, F, H - 2, 0.12f, 0.66f, 0.2f, 0.98f);
      BarRect(L + 1, T + 1, F, band, 0.22f, 0.84f, 0.3f, 0.98f);
    } else {
      BarRect(L + 1, T + 1, F, H - 2, 0.72f, 0.08f, 0.09f, 0.98f);
      BarRect(L + 1, T + 1, F, band, 0.9f, 0.18f, 0.16f, 0.98f);
      BarRect(L + 1, T + 1, F, 1, 1.0f, 0.36f, 0.32f, 0.85f);
      if (H - 2 >= 3) BarRect(L + 1, T + H - 2, F, 1, 0.44f, 0.03f, 0.04f, 0.98f);
    }
  }

  if (highlighted) {
    DrawOutlinedBarText(L, T, label.c_str(), 0xFFFFFFFFu, W, H);
    // The buffer starts zeroed and strncpy leaves its last byte alone, so a long name is cut but
    // still terminated. A null name becomes an empty one.
    char cut[64] = {};
    std::strncpy(cut, name != nullptr ? name : "", sizeof cut - 1);
    // A level already in the name is cut off so that it does not appear twice: "Wolf (Lv 5)" at
    // level 5 becomes "Wolf  Lv.5".
    if (char* at = std::strstr(cut, " (Lv ")) *at = '\0';
    char line[96];
    if (level > 0)
      std::snprintf(line, sizeof line, "%s  Lv.%d", cut, level);
    else
      std::snprintf(line, sizeof line, "%s", cut);
    LogPointedLabel(key, label, line);
    const KitTextExtent extent = text.GetTextExtentPoint(line);
    const int boxW = extent.cx + 8;
    const float nameLeft = std::round(x - boxW / 2.0f), nameTop = std::round(T - extent.cy - 2);
    DrawOutlinedBarText(nameLeft, nameTop, line, 0xFF3E4CFFu, boxW, extent.cy);
    text.SetFont(kKitFontNormal);
    // The returned box grows to hold the name line, which can be wider than the bar and sits above
    // it. The old bottom edge is kept, so the height is computed from the box before it is
    // replaced.
    const int left = std::min(drawn.left, static_cast<int>(nameLeft));
    const int right = std::max(drawn.left + drawn.width, static_cast<int>(nameLeft) + boxW);
    const int top = std::min(drawn.top, static_cast<int>(nameTop));
    drawn = {left, top, right - left, drawn.top + drawn.height - top};
  }
  text.SetTextColor(savedText);
  text.SetBgColor(savedBg);
  // The plain rectangles leave texturing off; the next picture needs it back.
  KitDraw().EnableAlphaTestWhite();
  return drawn;
}

void HealthBarOverlay::DrawLayers(const std::vector<HealthBarLayer>& layers, int skinKey, float x, float y,
                                  float value, float trailing) {
  for (const HealthBarLayer& layer : layers) {
    const HealthBarImage* image = &layer.image;
    // A category without its own picture in this layer falls back to the layer's plain image.
    if (skinKey != kSkinNone) {
      auto skin = layer.skins.find(skinKey);
      if (skin != layer.skins.end()) image = &skin->second;
    }
    float f = 1.0f;
    // The life and shield sources both read the value argument; the caller decides which one it
    // passes with each list. Other sources keep the full width.
    switch (layer.source) {
      case HealthBarSource::kLife:
      case HealthBarSource::kShield: f = BarClamp01(value); break;
      case HealthBarSource::kBeforeLife:
      case HealthBarSource::kBeforeShield: f = trailing; break;
      default: break;
    }
    if (image->width <= 0 || image->height <= 0 || f <= 0) continue;
    const float tw = image->textureW > 0 ? image->textureW : 1.0f, th = image->textureH > 0 ? image->textureH : 1.0f;
    // The fraction shortens the drawn width and the source width together, so the picture is cut
    // off at the right and not squeezed. At 0.4, a 100-pixel picture with 50 source texels draws
    // 40 pixels from 20 texels. Source coordinates are divided by the texture size because the
    // call takes them as fractions.
    KitDraw().Bitmap(image->texture, x + image->offsetX, y + image->offsetY, image->width * f,
                     static_cast<float>(image->height), image->srcX / tw, image->srcY / th, image->srcW * f / tw,
                     image->srcH / th, false, false, 0.0f);
  }
}

HealthBarOverlay::DrawnBox HealthBarOverlay::DrawBar(uint16_t key, int objectKind, int skinKey, float x, float y) {
  if (objectKind != kHealthBarPlayer) return {};
  auto it = bars_.find(key);
  if (it == bars_.end()) return {};
  HealthBarState& state = it->second;
  // The player bar follows the percentage, not current over maximum, so whoever changes the life
  // must update both.
  const float target = BarClamp01(state.lifePercent * 0.01f);
  const float dt = DrawSeconds(state);
  if (!state.animated) {
    state.shown = state.trailing = target;
    state.animated = true;
  }
  AnimateHealthBar(state.shown, state.trailing, target, kPlayerEaseSeconds, dt);
  if (state.trailing <= 0 && state.shown <= 0) return {};
  KitDraw().EnableAlphaTestWhite();
  DrawLayers(playerLife_, skinKey, x, y, state.shown, state.trailing);
  // Shield is not eased: it jumps to the stored percentage, and its before-shield layers get a
  // trail of 1, which draws them full.
  DrawLayers(playerShield_, skinKey, x, y, state.shieldPercent * 0.01f, 1.0f);
  float left = 0, top = 0, right = 0, bottom = 0;
  if (!PlayerBarArea(skinKey, x, y, left, top, right, bottom)) return {};
  // Rounded outward so that partly covered pixels count: edges 10.4 and 60.2 give left 10 and
  // width 51.
  const int l = static_cast<int>(std::floor(left)), t = static_cast<int>(std::floor(top));
  return {l, t, static_cast<int>(std::ceil(right)) - l, static_cast<int>(std::ceil(bottom)) - t};
}

// Joins the full rectangles of the pictures DrawLayers would choose for this skin key, ignoring
// the fill, so the area does not shrink as life drops. The choice of picture must stay the same in
// both methods.
bool HealthBarOverlay::PlayerBarArea(int skinKey, float x, float y, float& left, float& top, float& right,
                                     float& bottom) const {
  BoxUnion area;
  for (const std::vector<HealthBarLayer>* layers : {&playerLife_, &playerShield_}) {
    for (const HealthBarLayer& layer : *layers) {
      const HealthBarImage* image = &layer.image;
      if (skinKey != kSkinNone) {
        auto skin = layer.skins.find(skinKey);
        if (skin != layer.skins.end()) image = &skin->second;
      }
      if (image->width <= 0 || image->height <= 0) continue;
      const float l = x + static_cast<float>(image->offsetX), t = y + static_cast<float>(image->offsetY);
      area.Add(l, t, l + static_cast<float>(image->width), t + static_cast<float>(image->height));
    }
  }
  if (!area.any) return false;
  left = area.left, top = area.top, right = area.right, bottom = area.bottom;
  return true;
}

// ---- Skins ----

void HealthBarOverlay::LoadSkins() {
  std::string text;
  if (!client::ReadDataFileText(kSkinFile, text)) return;
  LoadSkinsFromText(text);
}

void HealthBarOverlay::ResetSkins() {
  elements_.clear();
  playerLife_.clear();
  playerShield_.clear();
  monsterLife_.clear();
}

// Bad text or a root that is not an object returns before anything is changed. After that, a
// faulty entry is skipped on its own and the rest still loads.
void HealthBarOverlay::LoadSkinsFromText(const std::string& text) {
  Json::Value root;
  Json::CharReaderBuilder builder;
  std::string errors;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  // JsonCpp returns false on a syntax error but throws when the nesting exceeds its stack limit,
  // so both ways out are handled.
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) return;
  } catch (const std::exception&) {
    return;
  }
  if (!root.isObject()) return;

  const Json::Value& elements = root["elements"];
  if (elements.isObject()) {
    for (const std::string& name : elements.getMemberNames()) {
      const Json::Value& e = elements[name];
      // The first definition of a name stays, and its texture is not loaded again when the text is
      // read a second time.
      if (!e.isObject() || elements_.count(name) != 0) continue;
      const Json::Value& texture = e["texture"];
      float src[4];
      if (!texture.isString() || !ReadSkinSource(e["src"], src)) continue;
      const HealthBarTexture loaded = LoadSkinTexture(texture.asString());
      HealthBarImage image;
      image.texture = loaded.index;
      image.textureW = static_cast<float>(loaded.width);
      image.textureH = static_cast<float>(loaded.height);
      image.srcX = src[0];
      image.srcY = src[1];
      image.srcW = src[2];
      image.srcH = src[3];
      elements_[name] = image;
    }
  }

  // Runs after the elements are read, because layers refer to them by name and a layer with an
  // unknown element is dropped. Layers are appended in list order, which is also the paint order,
  // so later ones cover earlier ones.
  auto readLayers = [this](const Json::Value& list, std::vector<HealthBarLayer>& out) {
    if (!list.isArray()) return;
    for (const Json::Value& l : list) {
      if (!l.isObject() || !l["element"].isString()) continue;
      auto element = elements_.find(l["element"].asString());
      if (element == elements_.end()) continue;
      HealthBarLayer layer;
      layer.image = element->second;
      int layout[4];
      // Without a valid layout the size stays 0 x 0, and both the drawing and the area computation
      // pass over the layer.
      if (ReadSkinLayout(l["layout"], layout)) {
        layer.image.offsetX = layout[0];
        layer.image.offsetY = layout[1];
        layer.image.width = layout[2];
        layer.image.height = layout[3];
      }
      layer.source = SkinSourceOf(l["source"]);
      const Json::Value& skins = l["skins"];
      if (skins.isObject()) {
        for (const std::string& category : skins.getMemberNames()) {
          const int key = SkinKeyOf(category);
          // Two spellings can give one key, as "Monster_7" and "Monster_07" do; the first one read
          // is kept.
          if (key == 0 || layer.skins.count(key) != 0 || !skins[category].isString()) continue;
          auto skin = elements_.find(skins[category].asString());
          if (skin == elements_.end()) continue;
          // A skin starts as a copy of the layer's image to keep its placement and size, then
          // takes only the texture and source rectangle of the other element.
          HealthBarImage image = layer.image;
          image.texture = skin->second.texture;
          image.textureW = skin->second.textureW;
          image.textureH = skin->second.textureH;
          image.srcX = skin->second.srcX;
          image.srcY = skin->second.srcY;
          image.srcW = skin->second.srcW;
          image.srcH = skin->second.srcH;
          layer.skins[key] = image;
        }
      }
      out.push_back(layer);
    }
  };
  const Json::Value& player = root["player"];
  if (player.isObject()) {
    readLayers(player["life"], playerLife_);
    readLayers(player["shield"], playerShield_);
  }
  const Json::Value& monster = root["monster"];
  if (monster.isObject()) readLayers(monster["life"], monsterLife_);
}

}  // namespace qx::ui::hud
