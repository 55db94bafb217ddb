/*
 * Runs the map-name banner as a small state machine: 0 hidden, 1 fading in, 2 holding, 3 fading
 * out. Show starts it and loads a new world's image. Render then has to run once a frame, because
 * it steps the state, asks BandAt for the strip and draws text or image inside it, clear of
 * windows. The image's opacity follows alpha_, while the text follows MapNameTextCurvesAt from
 * startTick_. Other interface parts reach the registered banner through the free functions.
 */
#include "ui/UIMapName.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/IniFile.h"
#include "assets/BitmapLoading.h"
#include "graphics/VirtualScreen.h"
#include "platform/ClientLogWrite.h"
#include "text/LanguageService.h"
#include "text/SdfText.h"
#include "ui/ClearOfWindowsDrawing.h"
#include "ui/MapNameImages.h"
#include "ui/WorldOverlayPlaces.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/hud/QuestTracker.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "world/maps/MapManager.h"

namespace qx::ui {

namespace {

constexpr char kMapNameConfigPath[] = ".\\Data\\Custom\\config.ini";
constexpr int kMapNameFilterNearest = 0x2600;
// Added per Render call, not per millisecond: from 0.2 the fade in takes about 54 frames, the fade
// out from 1 about 67.
constexpr float kMapNameAlphaStep = 0.015f;
constexpr uint32_t kMapNameHoldMs = 5000;
constexpr uint32_t kMapNameTextWindowMs = 5200;
constexpr uint32_t kMapNameAppearMs = 700;
constexpr uint32_t kMapNameRiseFromMs = 4300;
constexpr float kMapNameRiseMs = 900.0f;
constexpr size_t kMapNameMaxChars = 127;
constexpr char kBattleZoneLine[] = "ZONA DE BATALHA GENS";
// The text banner's name stands at a fifth of the window's height.
constexpr float kMapNameTextCentre = 0.2f;

class SdfMapNameGlyphs final : public IMapNameGlyphs {
 public:
  bool Ready() override { return text::SdfText::Initialize(); }
  float Measure(const char* text, float size, float spacing) override {
    return text::SdfText::MeasureText(text, size, spacing);
  }
  void Draw(const char* text, float x, float y, float size, float spacing, const float colour[4], float glowWidth,
            float glowAlpha) override {
    text::SdfText::DrawText(text, x, y, size, spacing, colour, glowWidth, glowAlpha);
  }
  void Flush() override { text::SdfText::Flush(); }
};

SdfMapNameGlyphs g_sdfMapNameGlyphs;
IMapNameGlyphs* g_mapNameGlyphs = &g_sdfMapNameGlyphs;
CUIMapName* g_pUIMapName = nullptr;

int ReadMapTitleSetting() { return clientconfig::ReadIniInt(kMapNameConfigPath, "HUD", "MapTitle", 1); }

std::string MapNameLanguageCode() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  return service != nullptr ? service->LanguageCode() : "Por";
}

// Packs red in the lowest byte and alpha in the highest: a fade of 0.5 gives alpha 127, so
// 0x7FAFE6FF. Without the clamp an out-of-range fade would wrap the alpha.
uint32_t MapNameTextColour(float fade) {
  const int alpha = static_cast<int>(std::clamp(fade, 0.0f, 1.0f) * 255.0f);
  return 255u | (230u << 8) | (175u << 16) | (static_cast<uint32_t>(alpha) << 24);
}

}  // namespace

// Comes in on a cubic ease: at 350 ms left is 0.5, so appear and fade are 1 - 0.125 = 0.875. Both
// hold at 1 up to 4300 ms. At 4750 ms u is 0.5, which gives fade 0.5 and rise 5, while appear
// stays 1 so the letters do not spread again. Fade reaches 0 exactly at 5200 ms.
MapNameTextCurves MapNameTextCurvesAt(uint32_t elapsedMs) {
  MapNameTextCurves curves;
  if (elapsedMs > kMapNameTextWindowMs) return curves;
  curves.visible = true;
  if (elapsedMs < kMapNameAppearMs) {
    const float left = 1.0f - static_cast<float>(elapsedMs) / static_cast<float>(kMapNameAppearMs);
    curves.appear = curves.fade = 1.0f - left * left * left;
  } else if (elapsedMs <= kMapNameRiseFromMs) {
    curves.appear = curves.fade = 1.0f;
  } else {
    const float u = static_cast<float>(elapsedMs - kMapNameRiseFromMs) / kMapNameRiseMs;
    curves.fade = 1.0f - u;
    curves.appear = 1.0f;
    curves.rise = 10.0f * u;
  }
  return curves;
}

std::string MapNameBannerText(const std::string& name) {
  std::string text = name.substr(0, std::min(name.size(), kMapNameMaxChars));
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

void SetMapNameGlyphs(IMapNameGlyphs* glyphs) { g_mapNameGlyphs = glyphs != nullptr ? glyphs : &g_sdfMapNameGlyphs; }

CUIMapName::CUIMapName() : images_(BuildMapNameImageTable(MapNameLanguageCode())) {}

// Setting shownWorld_ to -1 makes the next Show load the image again even in the same world.
// startTick_ and drawStyle_ are kept.
void CUIMapName::Reset() {
  state_ = 0;
  shownWorld_ = -1;
  lastTick_ = client::GetClientTickCount();
  holdTime_ = 0;
  alpha_ = 1.0f;
  battleZone_ = 0;
}

void CUIMapName::Show() {
  state_ = 1;
  alpha_ = 0.2f;
  holdTime_ = 0;
  const uint32_t now = client::GetClientTickCount();
  startTick_ = now != 0 ? now : 1;
  const int world = world::GetMapManager().WorldActive;
  // Showing the same world again just restarts the animation: its texture and battle-zone flag
  // stay from the last load.
  if (world == shownWorld_) return;
  // Dropped before the lookup, so a world without an image does not keep the previous world's.
  assets::DeleteBitmap(kMapNameImageTexture);
  const auto found = images_.find(world);
  if (found != images_.end() && !found->second.empty()) {
    assets::LoadBitmap(found->second, kMapNameImageTexture, kMapNameFilterNearest, kKitWrapClampToEdge, true);
  } else if (ReadMapTitleSetting() == 0) {
    state_ = 0;
  }
  shownWorld_ = world;
  battleZone_ = overhead::GensBattleZone() ? 1 : 0;
  ClientLogWrite("[UI] map name banner for world %d\r\n", world);
}

void CUIMapName::Render() {
  const uint32_t now = client::GetClientTickCount();
  switch (state_) {
    case 1:
      alpha_ += kMapNameAlphaStep;
      if (alpha_ >= 1.0f) {
        alpha_ = 1.0f;
        state_ = 2;
      }
      break;
    case 2:
      // Adds the time since the previous Render, so lastTick_ must be refreshed on each call or
      // the same time would count twice.
      holdTime_ += now - lastTick_;
      if (holdTime_ > kMapNameHoldMs) {
        state_ = 3;
        holdTime_ = 0;
      }
      break;
    case 3:
      alpha_ -= kMapNameAlphaStep;
      if (alpha_ <= 0.0f) {
        alpha_ = 0.0f;
        state_ = 0;
        lastTick_ = now;
        return;
      }
      break;
    default:
      break;
  }
  lastTick_ = now;
  if (state_ == 0) return;

  // The band stays as it is drawn: a window shown over it stays whole, the
  // banner shows beside it; so does what the hero says in his box over his
  // head and his name plate, drawn before it (he may speak in the first
  // seconds in a world), and the quest tracker.
  text::LayoutRect band;
  // For the text banner this also ends the run once its 5200 ms are over, whatever state the alpha
  // steps have reached.
  if (!BandAt(now, band)) {
    state_ = 0;
    return;
  }
  const float sy = KitScaleY() > 0.0f ? KitScaleY() : 1.0f;
  std::vector<KeptClearArea> keptClear;
  float wordsLeft = 0, wordsTop = 0, wordsRight = 0, wordsBottom = 0;
  if (HeroWordsArea(wordsLeft, wordsTop, wordsRight, wordsBottom)) {
    const float sx = KitScaleX() > 0.0f ? KitScaleX() : 1.0f;
    // Pixels become UI units, left and top rounded down, right and bottom up, so the kept area
    // covers all of his words: at a scale of 1.5, 100 to 200 becomes 66 to 134.
    const int x0 = static_cast<int>(std::floor(wordsLeft / sx)), y0 = static_cast<int>(std::floor(wordsTop / sy));
    const int x1 = static_cast<int>(std::ceil(wordsRight / sx)), y1 = static_cast<int>(std::ceil(wordsBottom / sy));
    keptClear.push_back({"the hero's words", {x0, y0, x1 - x0, y1 - y0}});
  }
  // The quest tracker is the HUD's, drawn after the banner over its see-through
  // back: the band stops at its edge as at a window's, from where it drew last.
  text::LayoutRect tracker;
  if (hud::QuestTrackerShownArea(tracker)) keptClear.push_back({"the quest tracker", tracker});
  if (DrawsText()) {
    // Taken once, outside the lambda, which may run several times in a frame, so that each run
    // draws the same moment.
    const MapNameTextCurves curves = MapNameTextCurvesAt(now - startTick_);
    const std::string name = world::GetMapManager().GetWorldName();
    DrawClearOfWindows("map name banner", band, [&] { RenderTextBanner(name, curves); }, keptClear);
  } else {
    DrawClearOfWindows("map name banner", band, [&] { RenderImageBanner(); }, keptClear);
  }
}

bool CUIMapName::BandAt(uint32_t now, text::LayoutRect& band) {
  if (state_ == 0) return false;
  const float sy = KitScaleY() > 0.0f ? KitScaleY() : 1.0f;
  const int bandWidth = static_cast<int>(std::ceil(client::graphics::UiScreenWidth()));
  if (DrawsText()) {
    const MapNameTextCurves curves = MapNameTextCurvesAt(now - startTick_);
    if (startTick_ == 0 || !curves.visible) return false;
    const float height = static_cast<float>(client::WindowPixelHeight);
    // From over the letters' glow at their highest to the band's lowest ornament.
    const float top = (kMapNameTextCentre * height - height / 768.0f * (curves.rise + 26.0f)) / sy;
    const int bandTop = static_cast<int>(std::floor(top));
    // In a 768-pixel window at scale 1 with no rise, the top is 153.6 - 26 = 127.6 and the bottom
    // 179.6, giving a strip from 127 to 181. The bottom ignores the rise, so the strip grows
    // upwards while the banner lifts.
    const int bandBottom = static_cast<int>(std::ceil(TextBannerBottom())) + 1;
    band = {0, bandTop, bandWidth, bandBottom - bandTop};
    return true;
  }
  // The image keeps its pixel size while its anchor at 220 is in UI units, hence the division: at
  // a scale of 2 the strip is 206 to 265. The 28 pixels above the image are kept even outside a
  // battle zone.
  const int bandTop = static_cast<int>(std::floor(220.0f - 28.0f / sy));
  const int bandBottom = static_cast<int>(std::ceil(220.0f + 90.0f / sy));
  band = {0, bandTop, bandWidth, bandBottom - bandTop};
  return true;
}

bool CUIMapName::ShownBand(text::LayoutRect& band) { return BandAt(client::GetClientTickCount(), band); }

// The setting is read from the ini file once and cached, as Render asks twice a frame. World 1
// shows text whatever the setting, but a world without a name falls back to the image.
bool CUIMapName::DrawsText() {
  if (drawStyle_ < 0) drawStyle_ = ReadMapTitleSetting();
  const world::CMapManager& maps = world::GetMapManager();
  return !maps.GetWorldName().empty() && (drawStyle_ != 0 || maps.WorldActive == 1);
}

float CUIMapName::TextBannerBottom() const {
  const float height = static_cast<float>(client::WindowPixelHeight);
  const float s = height / 768.0f;
  // The band ends 22 (scaled) under the name's middle, the ornaments of its underline 4 pixels lower;
  // the battle-zone line stands 14 under the underline, 13 high.
  float bottom = kMapNameTextCentre * height + 22.0f * s + 4.0f;
  // The 7 below the line's y covers the lower half of its letters: in a 768-pixel window the
  // bottom moves from 179.6 to 196.6.
  if (battleZone_ != 0) bottom = std::max(bottom, kMapNameTextCentre * height + 22.0f * s + 14.0f * s + 7.0f * s);
  const float sy = KitScaleY() > 0.0f ? KitScaleY() : 1.0f;
  return bottom / sy;
}

// Asks DrawsText and not whether the banner is showing, so what is laid out below keeps its place
// after the banner has gone.
float MapNameTitleBottom() {
  CUIMapName* banner = GetUIMapName();
  return banner != nullptr && banner->DrawsText() ? banner->TextBannerBottom() : 0.0f;
}

void CUIMapName::RenderImageBanner() const {
  IKitDrawLayer& draw = KitDraw();
  const float sx = KitScaleX(), sy = KitScaleY();
  const float x0 = (static_cast<float>(WindowNeighbours().GameViewRight()) * sx - 166.0f) / 2.0f;
  draw.EnableAlphaTest(true);
  draw.SetColor(1.0f, 1.0f, 1.0f, alpha_);
  if (battleZone_ != 0) {
    draw.Bitmap(kMapNameBattleZoneTexture, x0, 220.0f * sy - 28.0f, 166.0f, 28.0f, 0.0f, 0.0f, 0.6484375f, 0.875f,
                false, false, 0.0f);
  }
  draw.Bitmap(kMapNameImageTexture, x0, 220.0f * sy, 166.0f, 90.0f, 0.0f, 0.0f, 0.6484375f, 0.703125f, false, false,
              0.0f);
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  draw.DisableAlphaBlend();
}

void CUIMapName::RenderTextBanner(const std::string& name, const MapNameTextCurves& curves) const {
  const std::string text = MapNameBannerText(name);
  const float width = static_cast<float>(client::WindowPixelWidth);
  const float height = static_cast<float>(client::WindowPixelHeight);
  const float s = height / 768.0f;
  const float cx = width / 2.0f;
  const float y = kMapNameTextCentre * height - s * curves.rise;
  const float size = 34.0f * s;
  // The spacing starts at 18 and closes to 4 as appear reaches 1, so the text has to be measured
  // again each frame.
  const float spacing = ((1.0f - curves.appear) * 14.0f + 4.0f) * s;

  IKitDrawLayer& draw = KitDraw();
  draw.Flush();
  draw.EnableAlphaTest(true);
  IMapNameGlyphs& glyphs = *g_mapNameGlyphs;
  const bool sdf = glyphs.Ready();
  float textWidth = 0.0f;
  if (sdf) {
    textWidth = glyphs.Measure(text.c_str(), size, spacing);
  } else {
    KitText().SetFont(kKitFontBig);
    textWidth = static_cast<float>(KitText().GetTextExtentPoint(text.c_str()).cx);
  }
  const float halfSpan = 18.0f * s + textWidth / 2.0f;
  const float side = 90.0f * s * curves.appear;

  draw.SetColor(0.0f, 0.0f, 0.0f, 0.18f * curves.fade);
  draw.ColorRect(cx - halfSpan - side, y - 22.0f * s, 2.0f * (side + halfSpan), 44.0f * s, 0.0f, 0, false);
  DrawBannerLine(cx - halfSpan, y, side, -1, 0.9f * curves.fade);
  DrawBannerLine(cx + halfSpan, y, side, +1, 0.9f * curves.fade);
  const float underlineY = y + 22.0f * s;
  const float halfLine = 0.35f * textWidth * curves.appear;
  DrawBannerLine(cx, underlineY, halfLine, -1, 0.55f * curves.fade);
  DrawBannerLine(cx, underlineY, halfLine, +1, 0.55f * curves.fade);
  draw.EnableAlphaTestWhite();

  if (sdf) {
    const float colour[4] = {1.0f, 0.9f, 0.68f, curves.fade};
    draw.SetColor(colour[0], colour[1], colour[2], colour[3]);
    const float glow = s < 1.0f ? 1.6f : 1.6f * s;
    glyphs.Draw(text.c_str(), cx - textWidth / 2.0f, y, size, spacing, colour, glow, 0.85f * curves.fade);
    if (battleZone_ != 0) {
      const float lineSize = 13.0f * s, lineSpacing = 2.0f * s;
      const float lineWidth = glyphs.Measure(kBattleZoneLine, lineSize, lineSpacing);
      const float lineColour[4] = {1.0f, 0.42f, 0.36f, curves.fade};
      glyphs.Draw(kBattleZoneLine, cx - lineWidth / 2.0f, underlineY + 14.0f * s, lineSize, lineSpacing, lineColour,
                  0.7f * glow, 0.8f * curves.fade);
    }
    glyphs.Flush();
  } else {
    // RenderTextWithColors takes UI units, unlike the glyphs' window pixels, so the position is
    // divided by the scales. This path draws no battle-zone line.
    const float sx = KitScaleX() > 0.0f ? KitScaleX() : 1.0f;
    const float sy = KitScaleY() > 0.0f ? KitScaleY() : 1.0f;
    RenderTextWithColors(text.c_str(), static_cast<int>(cx / sx), static_cast<int>((y - 8.0f * s) / sy), 0, 0,
                         MapNameTextColour(curves.fade), 0, 8);
  }
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

void DrawBannerLine(float x, float y, float length, int direction, float alpha) {
  IKitDrawLayer& draw = KitDraw();
  const float step = length / 12.0f;
  for (int i = 0; i < 12; ++i) {
    // Strip i gets (12 - i) / 12 of the alpha, so the last one has a twelfth. With a length of 90
    // and direction -1, strip 0 starts at x - 7.5 and strip 11 at x - 90.
    const float start = direction > 0 ? x + static_cast<float>(i) * step : x - static_cast<float>(i + 1) * step;
    draw.SetColor(0.95f, 0.78f, 0.42f, (1.0f - static_cast<float>(i) / 12.0f) * alpha);
    draw.ColorRect(start, y, step + 0.5f, 1.0f, 0.0f, 0, false);
  }
  // Three bars, 2 by 7, 4 by 5 and 6 by 3, share one centre 3 pixels along the line and together
  // form a small diamond.
  const float ox = x + 3.0f * static_cast<float>(direction);
  draw.SetColor(1.0f, 0.86f, 0.55f, alpha);
  draw.ColorRect(ox - 1.0f, y - 3.0f, 2.0f, 7.0f, 0.0f, 0, false);
  draw.ColorRect(ox - 2.0f, y - 2.0f, 4.0f, 5.0f, 0.0f, 0, false);
  draw.ColorRect(ox - 3.0f, y - 1.0f, 6.0f, 3.0f, 0.0f, 0, false);
}

bool ShownMapNameBand(text::LayoutRect& band) {
  CUIMapName* banner = GetUIMapName();
  return banner != nullptr && banner->ShownBand(band);
}

CUIMapName* GetUIMapName() { return g_pUIMapName; }
// Keeps a bare pointer: whoever destroys the banner must register null first, since the free
// functions above call through it.
void SetUIMapName(CUIMapName* banner) { g_pUIMapName = banner; }

}  // namespace qx::ui
