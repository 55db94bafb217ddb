// The look-6 HUD of the main frame: orbs, bars, base art, slots, buttons,
// skill bar, numbers, tooltips, experience bar and status labels, in that
// order so that later pieces draw on top.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/Preferences.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "graphics/NamedTimings.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/UIWindowPlacement.h"
#include "ui/hud/ExperiencePanel.h"
#include "ui/hud/FrameRateBox.h"
#include "ui/hud/HudFont.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/hud/MainMenuDocument.h"
#include "ui/hud/QuestTracker.h"
#include "ui/hud/SkillList.h"
#include "ui/hud/TopBar.h"
#include "ui/hud/LetterNotification.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::hud {

namespace {

// The drawing below uses these numbers as keys and expects the pictures to be loaded already.
constexpr int32_t kBase = 31291, kBarEmpty = 31292, kButtons = 31293, kSecondPage = 31294;
constexpr int32_t kManaOrb = 31296, kPoisonOrb = 31297, kLifeOrb = 31298, kAgBar = 31299, kSdBar = 31300;
constexpr int32_t kExpFill = 31301, kExpMasterFill = 31302, kHelperSettings = 31305, kSmallIcons = 31306;
constexpr int32_t kExpBack = 35496, kExpSeparator = 35497, kExpCap = 35498, kLetters = 35494;
// The orb centres are in the coordinates of the 1224 by 180 base art; ArtX and ArtY turn them into
// screen positions.
constexpr float kLifeX = 204.5f, kManaX = 1020.5f, kOrbY = 90.5f;
constexpr int kLowLifeSound = 34;

// Every run of digits of the text with "." between groups of three.
std::string CommifyDigits(const std::string& text) {
  // Text between the digits is copied unchanged and each run is grouped on its own, so "1234567 /
  // 900" becomes "1.234.567 / 900".
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      out += text[i++];
      continue;
    }
    size_t j = i;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    const std::string digits = text.substr(i, j - i);
    for (size_t k = 0; k < digits.size(); ++k) {
      // A dot goes before a digit when the count of digits left is a multiple of three. For
      // "1234567" that is at k 1 (6 left) and k 4 (3 left); k > 0 keeps "123" from starting with a
      // dot.
      if (k > 0 && (digits.size() - k) % 3 == 0) out += '.';
      out += digits[k];
    }
    i = j;
  }
  return out;
}


float Fraction(uint32_t current, uint32_t maximum) {
  // A maximum of 0 counts as empty, which also avoids dividing by zero.
  if (maximum == 0) return 0.0f;
  // A current value above its maximum counts as full, so the result stays within 0 to 1.
  if (current >= maximum) return 1.0f;
  return static_cast<float>(current) / static_cast<float>(maximum);
}

// An orb is 158 art units across, so its left edge is the centre minus 79 times the scale.
// Drawing, numbers and tooltips share these two helpers, which keeps them on the same spot.
float OrbLeft(const HudMetrics& m, float centreX) { return m.ArtX(centreX) - 158.0f * m.scale / 2.0f; }
float OrbTop(const HudMetrics& m) { return m.ArtY(kOrbY) - 158.0f * m.scale / 2.0f; }

}  // namespace

void CNewUIMainFrameWindow::PlayLowLifeWarning() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  // A maximum of 0 gives no ratio to test, and at life 0 the warning stays silent.
  if (a == nullptr || a->life_max == 0 || a->life == 0) return;
  // With a maximum of 1000 the sound plays from 199 down; 200 is exactly the limit and stays
  // silent.
  if (static_cast<float>(std::min(a->life, a->life_max)) / static_cast<float>(a->life_max) >= 0.2f) return;
  const uint32_t now = client::GetClientTickCount();
  const HudNeighbourHooks& hooks = GetHudNeighbourHooks();
  // The hook, when set, tells whether the sound still runs; otherwise it is taken to last
  // kAssumedSoundMs from its last start. The unsigned difference stays right when the tick count
  // wraps. As RenderHud calls this on each pass, the check is what keeps the warning from starting
  // again over itself.
  const bool playing = hooks.soundPlaying ? hooks.soundPlaying(kLowLifeSound)
                                          : lowLifePlayed_ && now - lowLifeTick_ < kAssumedSoundMs;
  if (playing) return;
  audio::PlaySoundEffect(kLowLifeSound);
  lowLifePlayed_ = true;
  lowLifeTick_ = now;
}

void CNewUIMainFrameWindow::EaseOrbs() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  const float lifeTarget = a != nullptr ? Fraction(a->life, a->life_max) : 0.0f;
  const float manaTarget = a != nullptr ? Fraction(a->mana, a->mana_max) : 0.0f;
  const uint32_t now = client::GetClientTickCount();
  const char* name = world::Hero != nullptr ? world::Hero->Name : "";
  // The orbs jump straight to their targets on the first call, after a change of hero and after a
  // gap of more than 1000 ms. Easing from the old values would show a loss or gain that did not
  // happen.
  if (!easeReady_ || std::strncmp(name, easeHeroName_, 15) != 0 || now - lastEaseTick_ > 1000) {
    shownLife_ = lifeTarget;
    shownMana_ = manaTarget;
    // Storing 15 characters and a terminator matches the 15 compared above, so longer names are
    // told apart by their first 15 alone.
    std::strncpy(easeHeroName_, name, 15);
    easeHeroName_[15] = 0;
    easeReady_ = true;
  } else {
    // The share of the gap that closes depends on the time passed and not on the frame rate: 16 ms
    // closes about 15%, 100 ms about 63%, and two steps of 50 ms as much as one of 100.
    const float k = 1.0f - std::exp(-static_cast<float>(now - lastEaseTick_) / 100.0f);
    auto step = [k](float& shown, float target) {
      shown += (target - shown) * k;
      // The approach gets ever slower near the target, so a gap below 0.0005 is closed at once.
      if (std::fabs(target - shown) < 0.0005f) shown = target;
    };
    step(shownLife_, lifeTarget);
    step(shownMana_, manaTarget);
  }
  // Set after both branches, since the next call measures its elapsed time from here.
  lastEaseTick_ = now;
}

void CNewUIMainFrameWindow::RenderHudOrb(int32_t texture, float centreX, float fill) {
  const HudMetrics& m = CurrentHudMetrics();
  const float d = 158.0f * m.scale;
  const float left = OrbLeft(m, centreX), top = OrbTop(m);
  fill = std::clamp(fill, 0.0f, 1.0f);
  if (fill < 1.0f)
    RenderImageColored(texture, left, top, d, d * (1.0f - fill), HudColor(62, 60, 70, 153), 0, 0, 152,
                       (1.0f - fill) * 152.0f);
  if (fill > 0.0f) {
    const uint32_t ms = client::GetClientTickCount();
    // The animation runs 60 frames a second and loops each second. The product is taken in 64 bits
    // because ms * 60 outgrows 32 bits after about 20 hours of ticks.
    const int frame = static_cast<int>((static_cast<uint64_t>(ms) * 60 / 1000) % 60);
    // Frames lie six to a row in cells of 152: at 500 ms frame 30 is column 0 of row 5, so su is 0
    // and sv is 760.
    const float su = static_cast<float>(frame % 6) * 152.0f, sv = static_cast<float>(frame / 6) * 152.0f;
    RenderImageScaled(texture, left, top + d * (1.0f - fill), d, d * fill, su, sv + (1.0f - fill) * 152.0f, 152,
                      fill * 152.0f);
  }
}

void CNewUIMainFrameWindow::RenderHudBar(int32_t texture, float leftArt, float widthArt, float fill, bool fromRight) {
  const HudMetrics& m = CurrentHudMetrics();
  const float s = m.scale;
  const float x = m.ArtX(leftArt), y = m.ArtY(73.0f), w = widthArt * s, h = 9.0f * s;
  fill = std::clamp(fill, 0.0f, 1.0f);
  // The empty bar goes first at full width, so the part the fill leaves uncovered shows as empty.
  RenderImageScaled(kBarEmpty, x, y, w, h, 0, 0, 346, 11);
  if (fill <= 0.0f) return;
  // A bar filled from the right keeps its right end fixed. Screen and source are cut by the same
  // fraction, so the picture is not squeezed: fill 0.25 takes 86.5 source units starting at 259.5.
  if (fromRight)
    RenderImageScaled(texture, x + w * (1.0f - fill), y, w * fill, h, (1.0f - fill) * 346.0f, 0, fill * 346.0f, 11);
  else
    RenderImageScaled(texture, x, y, w * fill, h, 0, 0, fill * 346.0f, 11);
}

void CNewUIMainFrameWindow::RenderHudButtons() {
  const HudMetrics& m = CurrentHudMetrics();
  const float s = m.scale;
  IKitDrawLayer& draw = KitDraw();
  // A window drawn over the frame at the pointer owns the pointer there, as
  // it owns the click: the buttons under it take no hover and show no tooltip.
  const bool covered = UIWindowDrawnOverPoint(client::PointerX, client::PointerY, this) != nullptr;
  const auto pointerIn = [covered](float x, float y, float w, float h) { return !covered && CheckMouseIn(x, y, w, h); };
  // Gives 0 when idle, 1 under the pointer and 2 while the button is held; callers use it as the
  // column in the button's picture.
  auto state = [&](float x, float y, float w, float h) {
    if (!pointerIn(x, y, w, h)) return 0;
    return IsKeyRepeat(1) || IsKeyPress(1) ? 2 : 1;
  };
  const HudNeighbourHooks& hooks = GetHudNeighbourHooks();
  // One flag governs the helper button and its settings button together, and the tooltips below
  // test it again so that a button not drawn gets none.
  if (client::GetClientCustomData().Flag25()) {
    const float x = m.ArtX(54), y = m.ArtY(124);
    const int st = state(x, y, 172 * s, 56 * s);
    int row = 1;
    // Row 1 is the stopped look. While the helper runs, rows 2 to 4 follow each other every 400
    // ms: tick 900 gives 900 / 400 = 2, so row 4.
    if (hooks.helperRunning()) row = 2 + static_cast<int>((client::GetClientTickCount() / 400) % 3);
    RenderImageScaled(kButtons, x, y, 172 * s, 56 * s, static_cast<float>(st) * 172, static_cast<float>(row) * 56, 172,
                      56);
    const float sx = m.ArtX(14), sy = m.ArtY(138);
    RenderImageScaled(kHelperSettings, sx, sy, 35 * s, 35 * s,
                      static_cast<float>(state(sx, sy, 35 * s, 35 * s)) * 35, 0, 35, 35);
  }
  // The cash shop button takes row 0 of the same picture and does not depend on the flag.
  const float cx = m.ArtX(998), cy = m.ArtY(124);
  RenderImageScaled(kButtons, cx, cy, 172 * s, 56 * s, static_cast<float>(state(cx, cy, 172 * s, 56 * s)) * 172, 0, 172,
                    56);
  struct Icon {
    int cell;
    const char* label;
  };
  // The order matters: icons are placed from left to right in it, and the tooltip code knows the
  // character icon by its index 1. A cell is a column 72 wide in the small icons' picture, and -1
  // selects the letters picture instead.
  static constexpr Icon kIcons[] = {{7, "Ranking (F8)"}, {0, "Personagem (C)"}, {6, "Eventos (H)"},
                                    {-1, "Cartas e ofertas (F)"}};
  const float iconY = m.top + 73 * s - 34;
  const char* tooltip = nullptr;
  float tooltipX = 0;
  int tooltipIcon = -1;
  for (int i = 0; i < 4; ++i) {
    // Icons keep a size of 23 and a step of 24 at each scale. Counting back from art position 966,
    // the first starts 96 to the left and the last 24.
    float x = m.left + 966 * s - static_cast<float>(4 - i) * 24, y = iconY, w = 23, h = 23;
    const bool over = pointerIn(x, y, w, h);
    // The icon grows after the hover test, so its larger edge does not count as part of it.
    if (over) x -= 1, y -= 1, w += 2, h += 2;
    const float alpha = over ? 1.0f : 0.85f;
    // The letter's source is 64 by 45, so its height is cut by the same ratio to keep its shape.
    if (kIcons[i].cell < 0)
      RenderImageScaledAlpha(kLetters, x, y + 3, w, h * 45 / 64, 0, 60, 64, 45, alpha);
    else
      RenderImageScaledAlpha(kSmallIcons, x, y, w, h, static_cast<float>(kIcons[i].cell) * 72, 0, 72, 72, alpha);
    if (over && tooltip == nullptr) tooltip = kIcons[i].label, tooltipX = x - 20, tooltipIcon = i;
  }
  draw.EnableAlphaTestWhite();
  // The first match wins: an icon, the helper-settings button, the helper button, the cash shop.
  const int tooltipY = static_cast<int>(iconY) - 16;
  const bool helper = client::GetClientCustomData().Flag25();
  if (tooltip != nullptr) {
    const assets::CharacterAttribute* a = assets::CharacterAttr;
    // Unspent level-up points replace the plain label of the character icon; the box starts 40
    // further left to make room for the longer text.
    if (tooltipIcon == 1 && a != nullptr && a->level_up_point > 0) {
      const std::string text = text::FormatTextArgs("Personagem (C) - %u ponto(s) para distribuir",
                                                    {static_cast<unsigned>(a->level_up_point)});
      RenderTooltipBox(static_cast<int>(tooltipX) - 40, tooltipY, text.c_str());
    } else {
      RenderTooltipBox(static_cast<int>(tooltipX), tooltipY, tooltip);
    }
  } else if (helper && pointerIn(m.ArtX(14), m.ArtY(138), 35 * s, 35 * s)) {
    // These tests repeat the rectangles the buttons were drawn with, so a button that moves needs
    // both changed.
    RenderTooltipBox(static_cast<int>(m.ArtX(14)), static_cast<int>(m.ArtY(138)) - 16, "Configurar QX Helper (Z)");
  } else if (helper && pointerIn(m.ArtX(54), m.ArtY(124), 172 * s, 56 * s)) {
    RenderTooltipBox(static_cast<int>(m.ArtX(54)), static_cast<int>(m.ArtY(124)) - 16,
                     hooks.helperRunning() ? "Parar o QX Helper" : "Ligar o QX Helper");
  } else if (pointerIn(cx, cy, 172 * s, 56 * s)) {
    RenderTooltipBox(static_cast<int>(cx), static_cast<int>(cy) - 16, "Cash Shop (X)");
  }
}

// One line whenever the numbers the orbs show change, so a person (or a
// test) can set them beside the server's.
void CNewUIMainFrameWindow::LogOrbNumbers(uint32_t life, uint32_t mana) {
  if (orbLifeLogged_ == life && orbManaLogged_ == mana) return;
  orbLifeLogged_ = life;
  orbManaLogged_ = mana;
  ClientLogWrite("[HUD] orbs show life %u and mana %u\r\n", life, mana);
}

void CNewUIMainFrameWindow::RenderHudNumbers() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return;
  const HudMetrics& m = CurrentHudMetrics();
  const float s = m.scale;
  IKitTextRenderer& text = KitText();
  // Both colours are put back at the end. The font is not, so what draws text next must choose its
  // own.
  const uint32_t savedColor = text.GetTextColor(), savedBg = text.GetBgColor();
  text.SetBgColor(0);
  client::UiFont* fontA = GetHudFont(19, true, "Tahoma", 700, true);
  GetHudFont(16, true, "Arial Unicode MS", 0, false);
  client::UiFont* fontC = GetHudFont(16, true, "PT Root UI Bold", 900, false);
  GetHudFont(14, false, "Arial Unicode MS", 0, false);
  const float d = 158.0f * s;
  text.SetFontHandle(fontA);
  text.SetTextColor(HudColor(255, 242, 191, 255));
  const int numberY = static_cast<int>(m.ArtY(kOrbY) - 6);
  // The number is the real value, capped at its maximum, and not the eased one: it changes at once
  // while the orb's fill follows.
  text.RenderText(static_cast<int>(OrbLeft(m, kLifeX)), numberY, FormatGroupedNumber(std::min(a->life, a->life_max)).c_str(),
                  static_cast<int>(d), 0, 3);
  text.RenderText(static_cast<int>(OrbLeft(m, kManaX)), numberY, FormatGroupedNumber(std::min(a->mana, a->mana_max)).c_str(),
                  static_cast<int>(d), 0, 3);
  LogOrbNumbers(std::min(a->life, a->life_max), std::min(a->mana, a->mana_max));
  text.SetFontHandle(fontC);
  text.SetTextColor(HudColor(255, 246, 228, 255));
  const int barY = static_cast<int>(m.ArtY(73));
  // Adding 0.5 rounds to the nearest whole height: at scale 0.75 the 6.75 becomes 7, not 6.
  const int barH = static_cast<int>(9 * s + 0.5f);
  text.RenderText(static_cast<int>(m.ArtX(287)), barY, FormatGroupedNumber(std::min(a->shield, a->shield_max)).c_str(),
                  static_cast<int>(292 * s), barH, 1);
  text.RenderText(static_cast<int>(m.ArtX(638)), barY, FormatGroupedNumber(std::min(a->skill_mana, a->skill_mana_max)).c_str(),
                  static_cast<int>(304 * s), barH, 4);
  text.SetTextColor(savedColor);
  text.SetBgColor(savedBg);
}

void CNewUIMainFrameWindow::RenderHudTooltips() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return;
  const HudMetrics& m = CurrentHudMetrics();
  const float s = m.scale, d = 158.0f * s;
  // The current value is capped so that it does not read above its maximum, and the grouping runs
  // on the finished text so that it reaches both numbers. 1500 of 1200 reads as 1.200 of 1.200.
  auto pair = [](int textId, uint32_t current, uint32_t maximum) {
    return CommifyDigits(text::FormatTextArgs(text::GetGlobalText(textId),
                                              {std::min(current, maximum), maximum}));
  };
  const float top = OrbTop(m);
  // The values lie above the notice board and the HTML panels drawn after
  // the HUD. The orbs are round: the corners of their squares belong to the icons drawn there.
  const auto overOrb = [&](float left) {
    // Compares squared distances, which needs no square root. With d 158 the limit is 6241; a
    // corner of the square lies 79 away on both axes, which makes 12482 and falls outside.
    const float dx = client::PointerX - (left + d / 2), dy = client::PointerY - (top + d / 2);
    return dx * dx + dy * dy <= d * d / 4;
  };
  if (overOrb(OrbLeft(m, kLifeX))) {
    RenderTooltipBox(static_cast<int>(OrbLeft(m, kLifeX)), static_cast<int>(top - 16),
                     pair(358, a->life, a->life_max).c_str(), TooltipLayer::kOverAll);
  } else if (overOrb(OrbLeft(m, kManaX))) {
    RenderTooltipBox(static_cast<int>(OrbLeft(m, kManaX)), static_cast<int>(top - 16),
                     pair(359, a->mana, a->mana_max).c_str(), TooltipLayer::kOverAll);
  } else if (CheckMouseIn(m.ArtX(274), m.ArtY(73) - 4, 305 * s, 10)) {
    // The hit area above starts 4 over the bar and is 10 tall at each scale, so a thin bar can
    // still be pointed at.
    RenderTooltipBox(static_cast<int>(m.ArtX(274)), static_cast<int>(m.ArtY(73) - 22),
                     pair(2037, a->shield, a->shield_max).c_str(), TooltipLayer::kOverAll);
  } else if (CheckMouseIn(m.ArtX(638), m.ArtY(73) - 4, 308 * s, 10)) {
    RenderTooltipBox(static_cast<int>(m.ArtX(638)), static_cast<int>(m.ArtY(73) - 22),
                     pair(214, a->skill_mana, a->skill_mana_max).c_str(), TooltipLayer::kOverAll);
  }
}

void CNewUIMainFrameWindow::RenderExperienceBar() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return;
  const HudMetrics& m = CurrentHudMetrics();
  const float s = m.scale;
  const HudNeighbourHooks& hooks = GetHudNeighbourHooks();
  const bool master = a->IsMasterLevel();
  uint64_t current = a->experience, start = a->base_experience, next = a->next_experience;
  // For a master-level hero all three values come from the hook. They must share one source, or
  // the fraction below would mix two scales.
  if (master) {
    const MasterExperience me = hooks.masterExperience();
    current = me.current, start = me.levelStart, next = me.next;
  }
  float e = 0.0f;
  // The values are unsigned, so a current below start would wrap to a huge number; the comparisons
  // leave the bar empty instead. With start 1000, next 3000 and current 1500, e is 0.25.
  if (current >= start && next > start) e = std::min(1.0f, static_cast<float>(current - start) / static_cast<float>(next - start));
  // The bar sits on the bottom edge of the screen and is 5 tall at each scale; its width alone
  // follows the scale.
  const float bw = 1422 * s, bx = m.left - 99 * s, by = m.screenHeight - 5;
  IKitDrawLayer& draw = KitDraw();
  draw.Flush();
  // The negative source width reads the cap from 120 back to 0, which mirrors it for the left end.
  // The right end uses it unmirrored.
  RenderImageScaled(kExpCap, bx - 17 * s, by - 42 * s + 1, 120 * s, 42 * s, 120, 0, -120, 40);
  RenderImageScaled(kExpCap, bx + bw + 17 * s - 120 * s, by - 42 * s + 1, 120 * s, 42 * s, 0, 0, 120, 40);
  RenderImageScaled(kExpBack, bx, by, bw, 5, 0, 0, 1448, 10);
  // Of the 1448 units of the back picture the fill may take 1408, with 20 left free at each end.
  const float inner = bw * 1408.0f / 1448.0f, innerX = bx + bw * 20.0f / 1448.0f;
  // The source is cut to e * 1408 along with the width, so the fill is uncovered and not
  // stretched.
  if (e > 0.0f) RenderImageScaled(master ? kExpMasterFill : kExpFill, innerX, by + 0.5f, e * inner, 4, 0, 0, e * 1408, 8);
  // Nine marks split the bar into tenths. Taking off half of their 24 by 16 size centres each one
  // on its place.
  for (int i = 1; i <= 9; ++i)
    RenderImageScaled(kExpSeparator, innerX + static_cast<float>(i) * inner / 10.0f - 12 * s, by + 2.5f - 8 * s, 24 * s,
                      16 * s, 0, 0, 24, 16);
  IKitTextRenderer& text = KitText();
  client::UiFont* fontB = GetHudFont(16, true, "Arial Unicode MS", 0, false);
  text.SetFontHandle(fontB);
  text.SetBgColor(0);
  text.SetTextColor(HudColor(255, 246, 228, 255));
  // Measuring one fixed sample gives both labels the same height on the screen, whatever digits
  // they show.
  const KitTextExtent extent = text.GetTextExtentPoint("EXP 100%");
  // The measured height is divided by this scale to bring it into the units of the layout; falling
  // back to 1 avoids dividing by zero.
  const float scaleY = KitScaleY() > 0 ? KitScaleY() : 1.0f;
  const int y = static_cast<int>(m.screenHeight - 1 - static_cast<float>(extent.cy) / scaleY);
  const int d = static_cast<int>(158 * s);
  char label[32];
  // The cast cuts the fraction off, so 0.999 shows as 99% and 100% appears only when the bar is
  // full.
  std::snprintf(label, sizeof label, "%d%%", static_cast<int>(e * 100));
  text.RenderText(static_cast<int>(OrbLeft(m, kManaX)), y, label, d, 0, 3);
  const int rate = hooks.experienceRate();
  // A negative rate from the hook is shown as 100%.
  std::snprintf(label, sizeof label, "EXP %d%%", rate < 0 ? 100 : rate);
  text.RenderText(static_cast<int>(OrbLeft(m, kLifeX)), y, label, d, 0, 3);
  text.SetTextColor(0xFFFFFFFFu);
  if (CheckMouseIn(bx, by, bw, 5)) {
    const int level = master ? hooks.masterExperience().level : a->level;
    RenderExperiencePanel(master, level, current, start, next);
  }
}

void CNewUIMainFrameWindow::RenderStatusLabels() {
  // Two slots match the two conditions below; a third label needs a larger array.
  const char* labels[2];
  int count = 0;
  if (autoHp_) labels[count++] = client::SelectLanguageText("Auto HP: Ligado", "Auto HP: ON", "Auto HP: Activado");
  if (GetHudNeighbourHooks().pvpModeActive())
    labels[count++] = client::SelectLanguageText("Modo PvP: Ativo", "PVP Mode: Active", "Modo PvP: Activo");
  if (count == 0) return;
  const HudMetrics& m = CurrentHudMetrics();
  IKitTextRenderer& text = KitText();
  text.SetFontHandle(GetHudFont(16, true, "Arial Unicode MS", 0, false));
  text.SetBgColor(0);
  text.SetTextColor(HudColor(20, 207, 126, 255));
  // Taking off 100 centres the 200-wide text area on art position 612, the middle of the 1224-wide
  // base.
  const int x = static_cast<int>(m.left + 612 * m.scale - 100);
  // Lines are 13 apart and the last one keeps its place: one label is not shifted, and with two
  // the first starts 13 higher.
  int y = static_cast<int>(m.top + 10 * m.scale - 16) - 13 * count + 13;
  for (int i = 0; i < count; ++i, y += 13) text.RenderText(x, y, labels[i], 200, 0, 3);
  text.SetTextColor(0xFFFFFFFFu);
}

void CNewUIMainFrameWindow::RenderHud() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  const HudMetrics& m = CurrentHudMetrics();
  IKitDrawLayer& draw = KitDraw();
  // Each Mark follows the group of pieces it names, so a piece added to this method counts toward
  // the next Mark after it.
  client::graphics::StageTimer steps;
  PlayLowLifeWarning();
  // Must run before the orbs are drawn, since it sets the shownLife_ and shownMana_ they take as
  // their fill.
  EaseOrbs();
  const bool poisoned = world::Hero != nullptr && world::Hero->Object.Buffs.HasBuff(55);
  // Poison changes the picture of the life orb alone; the fill is worked out the same way.
  RenderHudOrb(poisoned ? kPoisonOrb : kLifeOrb, kLifeX, shownLife_);
  RenderHudOrb(kManaOrb, kManaX, shownMana_);
  // The two bars take the real fraction without easing, and show empty while there is no character
  // data.
  RenderHudBar(kSdBar, 274, 305, a != nullptr ? Fraction(a->shield, a->shield_max) : 0.0f, false);
  RenderHudBar(kAgBar, 638, 308, a != nullptr ? Fraction(a->skill_mana, a->skill_mana_max) : 0.0f, true);
  draw.Flush();
  // The orbs' and bars' tooltips are asked for before the frame, its icons and
  // buttons drawn over them: the later tooltip, of what lies on top, shows.
  RenderHudTooltips();
  steps.Mark("hud_orbs");
  // The base art goes over the orbs and bars, which the flush above has already sent out, so its
  // edges lie on top of them.
  RenderImageScaled(kBase, m.left, m.top, m.width, m.height, 0, 0, 1224, 180);
  draw.Flush();
  itemHotKey_.RenderSlotBackgrounds(6, autoHp_);
  CNewUISkillList* list = GetSkillList();
  if (list != nullptr && list->IsSecondBank())
    RenderImageScaled(kSecondPage, m.ArtX(291), m.ArtY(160), 324 * m.scale, 19 * m.scale, 0, 0, 324, 19);
  steps.Mark("hud_base");
  RenderHudButtons();
  steps.Mark("hud_side");
  // The callback gets a general 3D render object, so the cast lets only a main frame window draw
  // its overlay.
  if (renderMng_ != nullptr) renderMng_->RenderUI2DEffect(kMainFrame3DDepth, [](INewUI3DRenderObj* o, int, int) {
    if (auto* frame = dynamic_cast<CNewUIMainFrameWindow*>(o)) frame->RenderOverlayCallback();
  }, this, 0, 0);
  steps.Mark("hud_itemcount");
  if (list != nullptr) list->RenderSkillBar();
  steps.Mark("hud_skills");
  RenderHudNumbers();
  RenderExperienceBar();
  RenderStatusLabels();
  if (IsFrameRateBoxOn()) RenderFrameRateBox(m);
  RenderStatisticsLines(m);
  steps.Mark("hud_numbers_exp");
  RenderQuestTrackerFrame();
  steps.Mark("hud_questtrack");
  RenderLetterNotification();
  steps.Mark("hud_mail");
  RenderTopBar(mainMenuOpen_);
  NoteTopBarPanel(this);
  steps.Mark("hud_top");
  // The menu's HTML document is shown before the HTML pass; the drawn panel
  // lies over every window (RenderRaisedPart).
  if (mainMenuOpen_)
    UpdateMainMenuDocument();
  else
    HideMainMenuDocument();
  steps.Mark("hud_menu");
  draw.EnableAlphaTestWhite();
}

}  // namespace qx::ui::hud
