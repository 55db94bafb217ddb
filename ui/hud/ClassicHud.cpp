// The classic looks 0 to 5 of the main frame: a 640-unit bar centred at the
// bottom with its gauges, orbs, numbers, experience bar and (looks 0-4) the
// information strip at the top right; offsets are virtual-screen units that
// do not follow the HUD scale.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "assets/CharacterAttribute.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/hud/HudFont.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/hud/SkillList.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::hud {

namespace {

// A gauge's hovered value box lies above everything the frame draws after
// the HUD (the notice board, the HTML panels): it is drawn at the end of the
// frame, in the face the HUD had selected.
void RenderHoverTip(int x, int y, const std::string& tip) {
  // The selected face is read now because other drawing can change it before the queued call runs.
  // The closure holds its own copy of the text, as the caller's string is gone by then.
  const void* face = KitText().GetFontHandle();
  QueueDrawOverHtml([x, y, tip, face] {
    if (face != nullptr) KitText().SetFontHandle(face);
    RenderBoxedText(x, y, tip.c_str());
  });
}

// What a number shows depends on the look. kBar3 is the bar's right part in looks 0 to 2 but the
// cover over the orbs in looks 3 to 5; kBar2 is the bar's middle in looks 0 to 2, the bank marker
// in looks 3 and 4 and the bottom strip in look 5.
constexpr int32_t kBar1 = 31291, kBar2 = 31292, kBar3 = 31293, kSide = 31294, kClassicSecondPage = 31295;
// Looks 1 and 2 load the helper buttons' cells into the second-page picture's number.
constexpr int32_t kHelperButtons = kClassicSecondPage;
constexpr int32_t kMana = 31296, kPoison = 31297, kLife = 31298, kAg = 31299, kSd = 31300;
constexpr int32_t kInfoStrip = 31802;

// The fraction of the gauge that is empty; 0 when the maximum is 0.
float Empty(uint32_t current, uint32_t maximum) {
  // A gauge without a maximum counts as full, which also avoids a division by zero.
  if (maximum == 0) return 0.0f;
  // Without the clamp a value above its maximum would wrap in the unsigned subtraction. Example:
  // 30 of 120 gives 90 / 120 = 0.75 empty.
  current = std::min(current, maximum);
  return static_cast<float>(maximum - current) / static_cast<float>(maximum);
}

int32_t LifeTexture() {
  // Buff 55 swaps the life picture for the poison one; without a hero the normal picture is used.
  return world::Hero != nullptr && world::Hero->Object.Buffs.HasBuff(55) ? kPoison : kLife;
}

bool WideWindow() { return client::WindowPixelWidth > 800; }

bool SideWindowOpen() {
  // A side window shows only through its effect: the game view then ends somewhere other than at
  // the screen's right edge.
  return HotKeyNeighbours().GameViewRight() != static_cast<int>(client::GetScreenWidth());
}

std::string Pair(int textId, uint32_t value, uint32_t maximum) {
  return text::FormatTextArgs(text::GetGlobalText(textId), {value, maximum});
}

// An animated orb sheet: the lower (1 - empty) part of the frame drawn at (x, top).
void RenderSheetFill(int32_t texture, float x, float y, float w, float h, float empty, int columns, int frames,
                     float cell, float seconds) {
  // An empty orb draws nothing, so no zero-height picture is sent.
  if (empty >= 1.0f) return;
  const int frame = AnimationFrameIndex(client::GetClientTickCount(), seconds, frames);
  // Frames run left to right, then down. With 8 columns and cells of 128, frame 10 is column 2 of
  // row 1, so its source starts at (256, 128).
  const float su = static_cast<float>(frame % columns) * cell, sv = static_cast<float>(frame / columns) * cell;
  // Screen and source lose the same share from the top, so the level sinks without squashing the
  // picture. For a 60-unit orb with a 128 cell and 0.25 empty, it starts 15 units lower and is 45
  // high, from 96 source rows starting 32 down.
  RenderImageScaled(texture, x, y + empty * h, w, (1.0f - empty) * h, su, sv + empty * cell, cell,
                    (1.0f - empty) * cell);
}

// Changes the shared text renderer and restores nothing; later text keeps this face and these
// colours until someone sets others.
void WhiteText(client::UiFont* font) {
  IKitTextRenderer& text = KitText();
  text.SetFontHandle(font);
  text.SetBgColor(0);
  text.SetTextColor(0xFFFFFFFFu);
}

}  // namespace

// Draws a gauge that sinks from the top, its number and, under the pointer, its tip. The two
// unnamed sizes are not used: the source is taken at the same size as the screen area. With h = 48
// and 0.25 empty, the picture starts at y + 12 and shows 36 rows from source row 12.
void CNewUIMainFrameWindow::RenderVerticalGauge(int32_t texture, float x, float y, float w, float h, float, float,
                                                float empty, float numberDx, float numberDy, uint32_t value,
                                                uint32_t maximum, int textId) {
  const float filled = (1.0f - empty) * h;
  if (filled > 0) RenderImageScaled(texture, x, y + empty * h, w, filled, 0, empty * h, w, filled);
  IKitDrawLayer& draw = KitDraw();
  // Looks 1 and 2 tint the number only. The colour is shared drawing state, so it goes back to
  // white straight after, or later pictures would be tinted too.
  if (look_ == 1 || look_ == 2) draw.SetColor(1.0f, 0.95f, 0.75f, 1.0f);
  RenderNumber(x + numberDx, y + numberDy, static_cast<int>(value), 0.9f);
  if (look_ == 1 || look_ == 2) draw.SetColor(1, 1, 1, 1);
  if (CheckMouseIn(x, y, w, h))
    RenderHoverTip(static_cast<int>(x), static_cast<int>(y - 16), Pair(textId, value, maximum));
}

void CNewUIMainFrameWindow::RenderInformationStrip() {
  // The strip sits in the top right corner and gives way to a side window.
  if (SideWindowOpen()) return;
  const float w = client::GetScreenWidth();
  char fps[32], rtt[32], clock[48];
  uint64_t ticks = 0;
  double displayedFps = 0, factor = 0;
  client::GetTimingSnapshot(ticks, displayedFps, factor);
  std::snprintf(fps, sizeof fps, "FPS: %.0f", displayedFps);
  std::snprintf(rtt, sizeof rtt, "RTT: %d ms", client::runtime::GetClockService().RoundTripMs());
  // The offset is added in seconds to this machine's clock, and localtime_r then shows the result
  // in this machine's time zone.
  const std::time_t now = std::time(nullptr) + static_cast<std::time_t>(GetHudNeighbourHooks().serverTimeOffset());
  std::tm local{};
  localtime_r(&now, &local);
  std::snprintf(clock, sizeof clock, "Hora do Servidor: %02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  IKitTextRenderer& text = KitText();
  text.SetFont(2);
  text.SetBgColor(0);
  text.SetTextColor(HudColor(255, 189, 25, 255));
  // The three texts side by side, 4 units from the strip's ends and 6 apart;
  // the strip widens to the left when they need more than its 140 units.
  const float scale = KitScaleX() > 0 ? KitScaleX() : 1.0f;
  const char* texts[3] = {fps, rtt, clock};
  // 8 is the two 4-unit ends and 12 the two gaps of 6 between three texts.
  float widths[3], needed = 8 + 12;
  // Text is measured in pixels and divided by the scale to get virtual units. Each width is stored
  // in the same step, because the drawing loop below needs it again.
  for (int i = 0; i < 3; ++i) needed += widths[i] = static_cast<float>(text.GetTextExtentPoint(texts[i]).cx) / scale;
  const float stripW = std::max(140.0f, needed);
  // The right end stays at the screen's edge and the left end moves: a strip of 170 units on a
  // 640-unit screen starts at 470.
  const float left = static_cast<float>(static_cast<int>(w - stripW));
  RenderImageScaled(kInfoStrip, left, 0, stripW, 12, 0, 0, 130, 126);
  float x = left + 4;
  for (int i = 0; i < 3; ++i) {
    // The cast drops the fraction of the measured width, so one unit is added to leave room for
    // the last character.
    text.RenderText(static_cast<int>(x), 0, texts[i], static_cast<int>(widths[i]) + 1, 12, 1);
    x += widths[i] + 6;
  }
  text.SetTextColor(0xFFFFFFFFu);
}

void CNewUIMainFrameWindow::RenderFrame() {
  // Look 5 has its own art and order in RenderClassicHud.
  if (look_ > 4) return;
  RenderInformationStrip();
  KitDraw().EnableAlphaTestWhite();
  const float fx = frameX_, h = client::GetScreenHeight();
  IKitDrawLayer& draw = KitDraw();
  CNewUISkillList* list = GetSkillList();
  const bool secondPage = list != nullptr && list->IsSecondBank();
  IHotKeyNeighbours& n = HotKeyNeighbours();
  if (look_ == 0) {
    const float y = h - 51;
    // The side pieces lie outside the 640-unit bar and are drawn only when the window is wider
    // than 800 pixels.
    if (WideWindow()) {
      RenderImageScaled(kSide, fx - 70.28f, y, 70.28f, 51, 0, 0, 113, 82);
      // A source that starts at the right edge with a negative width mirrors the picture, so one
      // side piece serves both ends.
      RenderImageScaled(kSide, fx + 640, y, 70.28f, 51, 113, 0, -113, 82);
    }
    RenderImageScaled(kBar1, fx, y, 256, 51, 0, 0, 256, 51);
    RenderImageScaled(kBar2, fx + 256, y, 128, 51, 0, 0, 128, 51);
    RenderImageScaled(kBar3, fx + 384, y, 256, 51, 0, 0, 256, 51);
    if (secondPage) RenderImageScaled(kClassicSecondPage, fx + 222, y, 160, 40, 0, 0, 160, 40);
    return;
  }
  if (look_ == 1 || look_ == 2) {
    const float y = h - 48;
    // Bitmap takes its source as fractions of the texture, whereas RenderImageScaled takes picture
    // units: here 0.75 stands for the upper 48 rows of a 64-row picture.
    draw.Bitmap(kBar1, fx, y, 256, 48, 0, 0, 1, 0.75f, true, true, 0);
    draw.Bitmap(kBar2, fx + 256, y, 128, 48, 0, 0, 1, 0.75f, true, true, 0);
    draw.Bitmap(kBar3, fx + 384, y, 256, 48, 0, 0, 1, 0.75f, true, true, 0);
    // While one of these two windows is visible the side art is cut down: the wide art loses its
    // top and the narrow art is left out.
    const bool shopOrTree = n.IsVisible(65) || n.IsVisible(57);
    const bool wideArt = WideWindow() && client::GetClientCustomData().FeatureByte(15) != 0;
    if (wideArt) {
      if (shopOrTree) {
        // Source row 13 onward leaves 51 of 64 rows. Starting at y - 3, they end at y + 48 just as
        // the full piece does from y - 16, so the art keeps its foot on the bar's lower edge.
        RenderImageScaled(kSide, fx - 52, y - 3, 128, 51, 0, 13, 128, 51);
        RenderImageScaled(kSide, fx + 564, y - 3, 128, 51, 128, 13, -128, 51);
      } else {
        RenderImageScaled(kSide, fx - 52, y - 16, 128, 64, 0, 0, 128, 64);
        if (!SideWindowOpen())
          RenderImageScaled(kSide, fx + 564, y - 16, 128, 64, 128, 0, -128, 64);
        else
          RenderImageScaled(kSide, fx + 564, y, 128, 48, 128, 16, -128, 48);
      }
    } else if (!shopOrTree) {
      // The narrow art stays within the bar's 640 units and stands on top of it. The right piece
      // is the left one mirrored and is left out beside an open side window.
      draw.Bitmap(kSide, fx, y - 45, 108, 45, 0, 0, 0.84375f, 0.703125f, true, true, 0);
      if (!SideWindowOpen()) draw.Bitmap(kSide, fx + 532, y - 45, 108, 45, 0.84375f, 0, -0.84375f, 0.703125f, true, true, 0);
    }
    RenderClassicHelperButtons();
    int gx = 0, gy = 0;
    n.HeroGridPosition(gx, gy);
    // Grey applies to the two grid coordinates; white is restored before the function returns.
    draw.SetColor(0.6f, 0.6f, 0.6f, 1.0f);
    RenderNumber(fx + 24, h - 18, gx, 0.9f);
    RenderNumber(fx + 48, h - 18, gy, 0.9f);
    draw.SetColor(1, 1, 1, 1);
    return;
  }
  // Looks 3 and 4.
  const float y = h - 72;
  // The orbs come before the bar picture, which is drawn over them; the other order would put them
  // on top of the frame.
  RenderRoundOrbs();
  RenderImageScaled(kBar1, fx, y, 640, 72, 0, 22, 934, 106);
  // Both banks use the same 12 by 22 cell. The second bank draws it mirrored, from source column
  // 83 back to 71, and one unit further left.
  if (secondPage)
    RenderImageScaled(kBar2, fx + 444, y + 42, 6, 12, 83, 19, -12, 22);
  else
    RenderImageScaled(kBar2, fx + 445, y + 42, 6, 12, 71, 19, 12, 22);
}

void CNewUIMainFrameWindow::RenderClassicHelperButtons() {
  if (!client::GetClientCustomData().Flag25()) return;
  const float x = frameX_ + 447, h = client::GetScreenHeight();
  const bool held = IsKeyPress(kKeyLeftButton) || IsKeyRepeat(kKeyLeftButton);
  // Darkens a button while the left mouse button is held over it. This is just the look of a
  // press; no action is started here.
  const auto tint = [&](float y) { return held && CheckMouseIn(x, y, 18, 11) ? 0xFF646464u : 0xFFFFFFFFu; };
  IKitDrawLayer& draw = KitDraw();
  // The first cell shows the start or stop face by the helper's state.
  const float startU = HotKeyNeighbours().HelperRunning() ? 0.2667f : 0.0083f;
  draw.BitmapColor(kHelperButtons, x, h - 28, 18, 12, startU, 0.03125f, 0.2667f, 0.34375f, tint(h - 28));
  // The second button is the cell 0.375 further down the same picture; its face does not depend on
  // the helper's state.
  draw.BitmapColor(kHelperButtons, x, h - 15, 18, 12, 0.0083f, 0.40625f, 0.2667f, 0.34375f, tint(h - 15));
}

void CNewUIMainFrameWindow::RenderRoundOrbs() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  const float fx = frameX_, y = client::GetScreenHeight() - 72;
  // Without character data both orbs count as empty: their covers are still drawn, with no fill
  // behind them.
  const float lifeEmpty = a != nullptr ? Empty(a->life, a->life_max) : 1.0f;
  const float manaEmpty = a != nullptr ? Empty(a->mana, a->mana_max) : 1.0f;
  if (look_ == 3) {
    // The sheet's layout belongs to the look's art: look 3 has 64 frames in 8 columns of 128, look
    // 4 has 36 frames in 6 columns of 152. Columns, frame count and cell size have to change
    // together.
    RenderSheetFill(LifeTexture(), fx + 108, y, 60, 60, lifeEmpty, 8, 64, 128, 2.44f);
    RenderSheetFill(kMana, fx + 465, y, 60, 60, manaEmpty, 8, 64, 128, 2.44f);
    // The cover goes over the fill, so it must be drawn second. Look 3 uses the same cover on both
    // orbs; look 4 mirrors it for mana.
    RenderImageScaled(kBar3, fx + 108, y, 68, 68, 0, 0, 96, 96);
    RenderImageScaled(kBar3, fx + 465, y, 68, 68, 0, 0, 96, 96);
  } else {
    RenderSheetFill(LifeTexture(), fx + 108, y, 60, 60, lifeEmpty, 6, 36, 152, 1.44f);
    RenderSheetFill(kMana, fx + 465, y, 60, 60, manaEmpty, 6, 36, 152, 1.44f);
    RenderImageScaled(kBar3, fx + 108, y, 60, 60, 2, 2, 158, 158);
    RenderImageScaled(kBar3, fx + 465, y, 60, 60, 160, 2, -158, 158);
  }
}

// Looks 0 to 2 draw fill and number here. Looks 3 and 4 add just the numbers and tips, since
// RenderFrame has already drawn their orbs through RenderRoundOrbs.
void CNewUIMainFrameWindow::RenderLifeMana() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return;
  PlayLowLifeWarning();
  const float fx = frameX_, h = client::GetScreenHeight();
  // Clamped once here, so fill, number and tip agree and none shows more than the maximum.
  const uint32_t life = std::min(a->life, a->life_max), mana = std::min(a->mana, a->mana_max);
  switch (look_) {
    case 0:
      RenderVerticalGauge(LifeTexture(), fx + 158, h - 48, 45, 39, 64, 64, Empty(life, a->life_max), 25, 15, life,
                          a->life_max, 358);
      RenderVerticalGauge(kMana, fx + 437, h - 48, 45, 39, 64, 64, Empty(mana, a->mana_max), 25, 15, mana, a->mana_max,
                          359);
      break;
    case 1:
    case 2:
      RenderVerticalGauge(LifeTexture(), fx + 97, h - 48, 53, 48, 64, 64, Empty(life, a->life_max), 25, 30, life,
                          a->life_max, 358);
      RenderVerticalGauge(kMana, fx + 489, h - 48, 53, 48, 64, 64, Empty(mana, a->mana_max), 25, 30, mana, a->mana_max,
                          359);
      break;
    // Reached by looks 3 and 4, as look 5 does not call this method. The text boxes and hover
    // areas repeat the orb positions of RenderRoundOrbs and must move with them.
    default: {
      const float y = h - 72;
      WhiteText(GetHudFont(19, false, "Arial Unicode MS", 0, false));
      char buffer[48];
      std::snprintf(buffer, sizeof buffer, "%d / %d", static_cast<int>(life), static_cast<int>(a->life_max));
      KitText().RenderText(static_cast<int>(fx + 108), static_cast<int>(y + 25), buffer, 60, 0, 3);
      std::snprintf(buffer, sizeof buffer, "%d / %d", static_cast<int>(mana), static_cast<int>(a->mana_max));
      KitText().RenderText(static_cast<int>(fx + 465), static_cast<int>(y + 25), buffer, 60, 0, 3);
      if (CheckMouseIn(fx + 108, y, 60, 60))
        RenderHoverTip(static_cast<int>(fx + 108), static_cast<int>(y - 16), Pair(358, life, a->life_max));
      else if (CheckMouseIn(fx + 465, y, 60, 60))
        RenderHoverTip(static_cast<int>(fx + 465), static_cast<int>(y - 16), Pair(359, mana, a->mana_max));
      break;
    }
  }
}

void CNewUIMainFrameWindow::RenderGaugeSD() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return;
  const float fx = frameX_, h = client::GetScreenHeight();
  const uint32_t sd = std::min(a->shield, a->shield_max);
  const float empty = Empty(sd, a->shield_max);
  // Looks 0 and 2 have an upright gauge, looks 3 and 4 a flat one. Look 1 has no branch and draws
  // nothing here; look 5 uses RenderLook5Gauges.
  if (look_ == 0) {
    RenderVerticalGauge(kSd, fx + 204, h - 49, 16, 39, 16, 64, empty, 10, 30, sd, a->shield_max, 2037);
  } else if (look_ == 2) {
    RenderVerticalGauge(kSd, fx + 73, h - 42, 15, 36, 16, 64, empty, 10, 28, sd, a->shield_max, 2037);
  } else if (look_ == 3 || look_ == 4) {
    const float x = fx + 178, y = h - 72 + 19;
    // Keeps its left end and shortens from the right: at 0.25 empty it is 51 of 68 units wide and
    // takes 91.5 of the 122 source units.
    if (empty < 1.0f) RenderImageScaled(kSd, x, y, (1.0f - empty) * 68, 9, 0, 0, (1.0f - empty) * 122, 16);
    WhiteText(GetHudFont(17, false, "Arial Unicode MS", 0, false));
    KitText().RenderText(static_cast<int>(x), static_cast<int>(y), std::to_string(sd).c_str(), 68, 9, 3);
    if (CheckMouseIn(x, y, 68, 9))
      RenderHoverTip(static_cast<int>(x), static_cast<int>(y - 16), Pair(2037, sd, a->shield_max));
  }
}

void CNewUIMainFrameWindow::RenderGaugeAG() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return;
  const float fx = frameX_, h = client::GetScreenHeight();
  const uint32_t ag = std::min(a->skill_mana, a->skill_mana_max);
  const float empty = Empty(ag, a->skill_mana_max);
  // Unlike the shield gauge, this one is drawn in look 1 as well, at the same place as in look 2.
  if (look_ == 0) {
    RenderVerticalGauge(kAg, fx + 420, h - 49, 16, 39, 16, 64, empty, 10, 30, ag, a->skill_mana_max, 214);
  } else if (look_ == 1 || look_ == 2) {
    RenderVerticalGauge(kAg, fx + 551, h - 42, 15, 36, 16, 64, empty, 10, 28, ag, a->skill_mana_max, 214);
  } else if (look_ == 3 || look_ == 4) {
    const float x = fx + 396, y = h - 72 + 19;
    // The mirror case of the shield gauge: the right end stays and the left end moves in. At 0.25
    // empty it starts 17 units further right and its source starts at 30.5, so the picture does
    // not slide.
    if (empty < 1.0f)
      RenderImageScaled(kAg, x + empty * 68, y, (1.0f - empty) * 68, 9, empty * 122, 0, (1.0f - empty) * 122, 16);
    WhiteText(GetHudFont(17, false, "Arial Unicode MS", 0, false));
    KitText().RenderText(static_cast<int>(x), static_cast<int>(y), std::to_string(ag).c_str(), 68, 9, 3);
    if (CheckMouseIn(x, y, 68, 9))
      RenderHoverTip(static_cast<int>(x), static_cast<int>(y - 16), Pair(214, ag, a->skill_mana_max));
  }
}

void CNewUIMainFrameWindow::RenderLook5Orbs() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  const float fx = frameX_, h = client::GetScreenHeight();
  // Missing character data gives empty orbs under their covers, as in RenderRoundOrbs. The sheet
  // layout is the one of look 4.
  const float lifeEmpty = a != nullptr ? Empty(a->life, a->life_max) : 1.0f;
  const float manaEmpty = a != nullptr ? Empty(a->mana, a->mana_max) : 1.0f;
  RenderSheetFill(LifeTexture(), fx + 131, h - 80, 68, 65, lifeEmpty, 6, 36, 152, 1.44f);
  RenderSheetFill(kMana, fx + 442, h - 80, 68, 65, manaEmpty, 6, 36, 152, 1.44f);
  RenderImageScaled(kBar3, fx + 131, h - 80, 68, 65, 2, 2, 158, 158);
  RenderImageScaled(kBar3, fx + 442, h - 80, 68, 65, 160, 2, -158, 158);
}

void CNewUIMainFrameWindow::RenderLook5Numbers() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return;
  // Look 5 never reaches RenderLifeMana, so the low life warning has to be called here as well.
  PlayLowLifeWarning();
  const float fx = frameX_, h = client::GetScreenHeight();
  const uint32_t life = std::min(a->life, a->life_max), mana = std::min(a->mana, a->mana_max);
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(0.8f, 0.8f, 0.8f, 1.0f);
  RenderNumber(fx + 165, h - 15, static_cast<int>(life), 0.85f);
  RenderNumber(fx + 480, h - 15, static_cast<int>(mana), 0.85f);
  // White must be back before the next drawing, or the grey of the numbers would carry over to it.
  draw.SetColor(1, 1, 1, 1);
  if (CheckMouseIn(fx + 131, h - 80, 68, 65))
    RenderHoverTip(static_cast<int>(fx + 131), static_cast<int>(h - 98), Pair(358, life, a->life_max));
  else if (CheckMouseIn(fx + 442, h - 80, 68, 65))
    RenderHoverTip(static_cast<int>(fx + 442), static_cast<int>(h - 98), Pair(359, mana, a->mana_max));
}

// The two flat gauges drain away from the bar's middle: AG, on the right, keeps its right end, and
// the shield, on the left, keeps its left end. An empty gauge draws no fill but still shows its
// number and its tip.
void CNewUIMainFrameWindow::RenderLook5Gauges() {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return;
  const float fx = frameX_, h = client::GetScreenHeight();
  const uint32_t ag = std::min(a->skill_mana, a->skill_mana_max), sd = std::min(a->shield, a->shield_max);
  const float agEmpty = Empty(ag, a->skill_mana_max), sdEmpty = Empty(sd, a->shield_max);
  if (agEmpty < 1.0f)
    RenderImageScaled(kAg, fx + 351 + agEmpty * 84, h - 46, (1.0f - agEmpty) * 84, 8, agEmpty * 169, 0,
                      (1.0f - agEmpty) * 169, 17);
  RenderNumber(fx + 393, h - 46, static_cast<int>(ag), 0.85f);
  if (CheckMouseIn(fx + 351, h - 46, 84, 8))
    RenderHoverTip(static_cast<int>(fx + 351), static_cast<int>(h - 66), Pair(214, ag, a->skill_mana_max));
  if (sdEmpty < 1.0f)
    RenderImageScaled(kSd, fx + 205, h - 46, (1.0f - sdEmpty) * 84, 8, 0, 0, (1.0f - sdEmpty) * 169, 17);
  RenderNumber(fx + 247, h - 46, static_cast<int>(sd), 0.85f);
  if (CheckMouseIn(fx + 205, h - 46, 84, 8))
    RenderHoverTip(static_cast<int>(fx + 205), static_cast<int>(h - 66), Pair(2037, sd, a->shield_max));
}

// Draws the level's progress, its percent and the hover tip, and returns the percent; without
// character data it draws nothing and returns 0.
int CNewUIMainFrameWindow::RenderClassicExperienceBar(float x, float y, float width, float height) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  if (a == nullptr) return 0;
  uint64_t current = a->experience, start = a->base_experience, next = a->next_experience;
  if (a->IsMasterLevel()) {
    const MasterExperience me = GetHudNeighbourHooks().masterExperience();
    // All three values are replaced together, because the fraction holds only when they come from
    // the same experience scale.
    current = me.current, start = me.levelStart, next = me.next;
  }
  double e = 0;
  // The checks prevent an unsigned wrap and a division by zero; if either fails the bar stays
  // empty. With start 1000, next 3000 and current 1500 the result is 0.25, which fills 49.5 of a
  // 198-unit bar and reads as 25.
  if (current >= start && next > start) e = static_cast<double>(current - start) / static_cast<double>(next - start);
  IKitDrawLayer& draw = KitDraw();
  // The cap keeps the fill within the bar; the percent below is taken from the uncapped fraction.
  const float filled = static_cast<float>(std::min(e, 1.0)) * width;
  if (filled > 0) {
    draw.SetColor(0.62f, 0.24f, 0.85f, 1.0f);
    draw.ColorRect(x, y, filled, height, 0.0f, 2, true);
    // While the gain flash is on, a translucent white layer covers the filled part and leaves the
    // rest of the bar as it is.
    if (gainFlash_) {
      draw.SetColor(1, 1, 1, 0.4f);
      draw.ColorRect(x, y, filled, height, 0.0f, 2, true);
    }
    // Colour and alpha test are set again after the plain rectangles, so the numbers and text that
    // follow are not drawn in the bar's state.
    draw.SetColor(1, 1, 1, 1);
    draw.EnableAlphaTestWhite();
  }
  const int percent = static_cast<int>(e * 100);
  const float fx = frameX_, h = client::GetScreenHeight();
  if (look_ == 1 || look_ == 2) {
    draw.SetColor(0.91f, 0.81f, 0.6f, 1.0f);
    RenderNumber(fx + 425, h - 46, percent, 1.0f);
    draw.SetColor(1, 1, 1, 1);
  } else {
    WhiteText(GetHudFont(19, false, "Arial Unicode MS", 0, false));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d%%", percent);
    KitText().RenderText(static_cast<int>(fx + 600), static_cast<int>(h - 13), buffer, 0, 0, 1);
    const int rate = GetHudNeighbourHooks().experienceRate();
    // A negative rate stands for none given and is shown as 100%.
    std::snprintf(buffer, sizeof buffer, "%d%%", rate < 0 ? 100 : rate);
    KitText().RenderText(static_cast<int>(fx + 36), static_cast<int>(h - 11), buffer, 0, 0, 1);
  }
  if (CheckMouseIn(x, y, width, height)) {
    // The tip shows the raw current and next values, not the share gained since the level began,
    // so its ratio differs from the percent on the bar.
    const std::string tip = text::FormatTextArgs(text::GetGlobalText(1748), {static_cast<int64_t>(current),
                                                                             static_cast<int64_t>(next)});
    RenderHoverTip(static_cast<int>(x + width / 2 - 40), static_cast<int>(y - 58), tip);
  }
  return percent;
}

void CNewUIMainFrameWindow::RenderClassicHud() {
  const float fx = frameX_, h = client::GetScreenHeight();
  // Shared by both paths below so that each can place it in its own order: first the frame's
  // overlay callback through the 3D render manager, if there is one, then the skill bar. Either
  // part is skipped when its object is missing.
  const auto overlays = [this] {
    if (renderMng_ != nullptr)
      renderMng_->RenderUI2DEffect(kMainFrame3DDepth, [](INewUI3DRenderObj* o, int, int) {
        // The callback receives the base type, so the cast both recovers the frame and ignores any
        // other object.
        if (auto* frame = dynamic_cast<CNewUIMainFrameWindow*>(o)) frame->RenderOverlayCallback();
      }, this, 0, 0);
    if (CNewUISkillList* list = GetSkillList()) list->RenderSkillBar();
  };
  if (look_ == 5) {
    // The orbs go first so the bar art lies over them; numbers, overlays and the flat gauges then
    // follow on top of that art.
    RenderLook5Orbs();
    RenderImageScaled(kBar1, fx + 95, h - 86, 450, 80, 0, 4, 988, 176);
    RenderImageScaled(kBar2, fx, h - 9, 640, 9, 0, 0, 1024, 24);
    // One corner picture serves both sides: the left one is read backwards from column 120.
    RenderImageScaled(kClassicSecondPage, fx + 2, h - 27, 60, 20, 120, 0, -120, 39);
    RenderImageScaled(kClassicSecondPage, fx + 578, h - 27, 60, 20, 0, 0, 120, 39);
    RenderLook5Numbers();
    overlays();
    RenderLook5Gauges();
    RenderCollectionButtons();
    return;
  }
  // The frame must come first, as it covers the whole bar. Skill bar, gauges, menu buttons and
  // experience bar are then laid over it; moving RenderFrame later would hide them.
  RenderFrame();
  overlays();
  RenderLifeMana();
  RenderGaugeSD();
  RenderGaugeAG();
  RenderMenuButtons();
  // Place and length of the experience bar follow the look's art; the last branch is look 0, since
  // look 5 has returned above.
  if (look_ == 1 || look_ == 2)
    RenderClassicExperienceBar(fx + 221, h - 41, 198, 4);
  else if (look_ == 3 || look_ == 4)
    RenderClassicExperienceBar(fx + 61, h - 6, 516, 4);
  else
    RenderClassicExperienceBar(fx + 2, h - 7, 629, 5);
}

}  // namespace qx::ui::hud
