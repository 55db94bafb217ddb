/*
 * Keeps a queue of experience labels and draws it once per frame. AddExpFloat stamps a label with
 * the client clock, and RenderExpFloats drops the expired ones, slides the rest towards their
 * places and takes size and opacity from ExpFloatLookAt. Drawing goes through SdfText or the
 * classic text facade, whose colours and font are put back afterwards. Queue, fonts, anchor reader
 * and last drawing time are globals of this unit.
 */
#include "text/ExpFloat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/UiFonts.h"
#include "text/SdfText.h"
#include "text/UIRenderText.h"

namespace qx::text {
namespace {

constexpr uint32_t kPopMs = 220;
constexpr uint32_t kFadeInMs = 120;
constexpr uint32_t kFadeOutStartMs = 2100;

// Oldest at the front, newest at the back; expiry, the cap and the stacking order rely on it.
std::deque<ExpFloatEntry> ExpFloatList;
// 0 means no frame has been drawn yet, so the first one moves nothing.
uint32_t g_lastDraw = 0;
bool g_fontsMade = false;
ExpFloatAnchorReader g_anchorReader = nullptr;

// Indexed by font height, which ExpFloatFontHeight keeps within 1 to 63.
std::array<std::unique_ptr<client::UiFont>, 64>& FontCache() {
  static std::array<std::unique_ptr<client::UiFont>, 64> fonts;
  return fonts;
}

// The vertical UI scale's shrink of the label size: scale / 1.6 below 1.6.
float SmallScreenFactor() {
  const float scale = client::UiScaleY;
  return scale > 0.0f && scale < 1.6f ? scale / 1.6f : 1.0f;
}

}  // namespace

void SetExpFloatAnchorReader(ExpFloatAnchorReader reader) { g_anchorReader = reader; }

bool IsExpFloatEnabled() { return clientconfig::ReadConfigIntCached("HUD", "ExpFloat", 1) != 0; }

std::string FormatExpAmount(int64_t amount) {
  const bool negative = amount < 0;
  // Negated as unsigned, because the lowest int64_t has no positive counterpart.
  uint64_t value = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
  std::string digits = std::to_string(value);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A dot goes in wherever a multiple of three digits remains: 1234567 has 7 digits, so dots
    // precede positions 1 and 4, giving 1.234.567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back('.');
    out.push_back(digits[i]);
  }
  return negative ? "-" + out : out;
}

void AddExpFloat(int64_t amount, bool master) {
  if (amount <= 0) return;
  ExpFloatList.push_back({"+" + FormatExpAmount(amount) + (master ? " Master EXP" : " EXP"), client::GetClientTickCount(),
                       0.0f, master});
  while (ExpFloatList.size() > kMaxExpFloats) ExpFloatList.pop_front();
}

int ExpFloatFontHeight(float scale) {
  // Scale 0.75 gives 15; at a vertical UI scale of 1.2 that becomes 15 * 1.2 / 1.6 = 11.25,
  // rounded to 11.
  int h = static_cast<int>(scale * 20.0f + 0.5f);
  const float ui = client::UiScaleY;
  if (ui > 0.0f && ui < 1.6f) h = std::max(7, static_cast<int>(static_cast<float>(h) * ui / 1.6f + 0.5f));
  return std::clamp(h, 1, 63);
}

const client::UiFont* GetExpFloatFont(float scale) {
  const int h = ExpFloatFontHeight(scale);
  auto& slot = FontCache()[static_cast<size_t>(h)];
  if (!slot) slot.reset(client::CreateUiFont("PT Root UI Bold", h, 900));
  return slot.get();
}

ExpFloatLook ExpFloatLookAt(uint32_t age) {
  float scale = 1.0f;
  float alpha = 1.0f;
  if (age < kPopMs) {
    // t runs from -1 to 0, and the cubic overshoots before it settles: scale is 0.35 at age 0,
    // about 1.06 at 110 ms and 1 at 220 ms.
    const float t = static_cast<float>(age) / static_cast<float>(kPopMs) - 1.0f;
    scale = 0.35f + 0.65f * (1.0f + 2.70158f * t * t * t + 1.70158f * t * t);
    alpha = age < kFadeInMs ? static_cast<float>(age) / static_cast<float>(kFadeInMs) : 1.0f;
  } else if (age > kFadeOutStartMs) {
    // The last 500 ms fade in a straight line, so age 2350 gives 0.5. The signed subtraction goes
    // below zero past the lifetime and is clamped.
    alpha = static_cast<float>(static_cast<int64_t>(kExpFloatLifeMs) - age) / 500.0f;
  }
  return {scale, std::clamp(alpha, 0.0f, 1.0f)};
}

const std::deque<ExpFloatEntry>& GetExpFloats() { return ExpFloatList; }

void ResetExpFloats() {
  ExpFloatList.clear();
  g_lastDraw = 0;
}

void RenderExpFloats() {
  float anchorX = 0.0f;
  float anchorY = 0.0f;
  const bool hero = g_anchorReader != nullptr && g_anchorReader(anchorX, anchorY);
  // Makes the classic fonts on the first frame with a hero, ahead of the first label. These three
  // scales are the ones the quarter rounding below can yield.
  if (hero && !g_fontsMade && IsExpFloatEnabled()) {
    g_fontsMade = true;
    for (float scale : {0.5f, 0.75f, 1.0f}) GetExpFloatFont(scale);
  }
  if (ExpFloatList.empty()) return;
  // Labels do not wait for a hero to return; they are dropped.
  if (!hero) {
    ExpFloatList.clear();
    return;
  }
  const uint32_t now = client::GetClientTickCount();
  float dt = g_lastDraw == 0 ? 0.0f : static_cast<float>(now - g_lastDraw) / 1000.0f;
  g_lastDraw = now;
  // The drawing time stands still while no label is shown, so the cap stops a long gap from making
  // the labels jump.
  dt = std::min(dt, 0.1f);
  while (!ExpFloatList.empty() && now - ExpFloatList.front().created > kExpFloatLifeMs) ExpFloatList.pop_front();
  if (ExpFloatList.empty()) return;

  anchorX += 45.0f * client::UiScaleX;
  const float line = 20.0f * SmallScreenFactor() + 5.0f;
  CUIRenderText& facade = CUIRenderText::GetInstance();
  const uint32_t savedColour = facade.GetTextColor();
  const uint32_t savedBackground = facade.GetBgColor();
  const client::UiFont* savedFont = facade.GetFont();
  facade.SetBgColor(0);
  const bool sdf = clientconfig::ReadConfigIntCached("HUD", "DamageSdf", 0) != 0 && SdfText::Initialize();
  // Exponential easing depends on elapsed time, not on the frame count: at 60 frames a second a
  // label covers about 21% of its remaining way per frame.
  const float k = 1.0f - std::exp(-14.0f * dt);
  const size_t count = ExpFloatList.size();
  for (size_t i = 0; i < count; ++i) {
    ExpFloatEntry& entry = ExpFloatList[i];
    // The newest label aims at 0 and older ones stack above it: with three labels and a line of 25
    // the targets are -50, -25 and 0.
    const float target = -line * static_cast<float>(count - 1 - i);
    entry.offset += (target - entry.offset) * k;
    if (std::fabs(target - entry.offset) < 0.25f) entry.offset = target;
    const ExpFloatLook look = ExpFloatLookAt(now - entry.created);
    const uint8_t green = entry.master ? 90 : 225;
    const uint8_t blue = entry.master ? 230 : 40;
    if (sdf) {
      float size = 20.0f * look.scale;
      if (client::UiScaleY > 0.0f && client::UiScaleY < 1.6f) size *= client::UiScaleY / 1.6f;
      const float colour[4] = {1.0f, green / 255.0f, blue / 255.0f, look.alpha};
      SdfText::DrawText(entry.text.c_str(), anchorX, anchorY + entry.offset,
                        SdfText::SizeForLineHeight(std::max(size, 4.0f)), 0.0f, colour, std::max(0.07f * size, 1.0f),
                        0.75f * look.alpha);
    } else {
      // The pop scale is rounded to quarters and held within 0.5 to 1, so the animation needs
      // three font sizes instead of one per frame.
      const float f = std::clamp(std::round(look.scale * 4.0f) / 4.0f, 0.5f, 1.0f);
      facade.SetTextColorRGBA(255, green, blue, static_cast<uint8_t>(static_cast<int>(255.0f * look.alpha)));
      facade.SetFont(GetExpFloatFont(f));
      const float sx = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
      const float sy = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
      // The position is divided by the UI scale for the facade, and half the scaled line is taken
      // off so the label grows around its middle.
      facade.RenderText(static_cast<int>(anchorX / sx), static_cast<int>((anchorY + entry.offset - f * line / 2.0f) / sy),
                        entry.text.c_str(), 0, 0, 1, nullptr);
    }
  }
  if (sdf) SdfText::Flush();
  facade.SetTextColor(savedColour);
  facade.SetBgColor(savedBackground);
  facade.SetFont(savedFont);
}

}  // namespace qx::text
