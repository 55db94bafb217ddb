/*
 * Draws and hit-tests the guild manager's classic face, turning canvas units into UI units with
 * the origin and scale of one shared GuildCanvas. The origin must therefore be current and
 * LoadGuildArt must have run before the picture routines are used. Text, pictures and rectangles
 * go to the kit at once, and buttons test the mouse while they draw. Item models instead wait in a
 * queue until RenderGuildItemModels draws them over the finished 2D face.
 */
#include "ui/guild/GuildManagerCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/InputState.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BitmapLoading.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::guild {

namespace {

// The order must match the kGuildArt constants, which index the loaded pictures.
constexpr const char* kGuildArtFiles[4] = {"Interface\\GuildCV\\frame.tga", "Interface\\GuildCV\\manager.tga",
                                           "Interface\\GuildCV\\window.tga", "Interface\\GuildCV\\ranking.tga"};

// With originX 100, canvas x 262 becomes 100 + 262 x 560/819, about 279.1 UI units.
float GuildToScreenX(float x) { return GetGuildCanvas().originX + x * kGuildCanvasScale; }
float GuildToScreenY(float y) { return GetGuildCanvas().originY + y * kGuildCanvasScale; }

// Red sits in the lowest byte and alpha in the highest: (255, 128, 0, 255) gives 0xFF0080FF. The
// widening casts come before the shifts because a large alpha shifted by 24 would not fit a signed
// int.
uint32_t GuildRgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 | r;
}

void GuildUntexturedRect(float x, float y, float w, float h) { KitDraw().ColorRect(x, y, w, h, 0.0f, 0, true); }

// Null until one is set, so whoever gets it must test it before calling.
GuildEmblemDrawer g_guildEmblemDrawer = nullptr;

}  // namespace

GuildCanvas& GetGuildCanvas() {
  static GuildCanvas canvas;
  return canvas;
}

void LoadGuildArt() {
  GuildCanvas& canvas = GetGuildCanvas();
  if (canvas.artLoaded) return;
  // Set before loading and whatever the result, so a missing picture costs one attempt and not one
  // per draw.
  canvas.artLoaded = true;
  for (int i = 0; i < 4; ++i)
    canvas.art[static_cast<size_t>(i)] =
        assets::LoadBitmapAutoIndex(kGuildArtFiles[i], kKitFilterLinear, kKitWrapClampToEdge, false);
}

// Also true before LoadGuildArt has run, because the slots start as BITMAP_UNKNOWN; ask only after
// loading.
bool GuildArtMissing() {
  for (int32_t texture : GetGuildCanvas().art)
    if (texture == assets::BITMAP_UNKNOWN) return true;
  return false;
}

void RenderGuildText(float x, float y, const std::string& text, uint8_t r, uint8_t g, uint8_t b, int font, float w,
                     int alignment, float h) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(font);
  renderer.SetBgColor(0);
  renderer.SetTextColor(GuildRgba(r, g, b, 255));
  // The box is the canvas box to the nearest unit, as the images are drawn.
  renderer.RenderText(static_cast<int>(GuildToScreenX(x)), static_cast<int>(GuildToScreenY(y)), text.c_str(),
                      static_cast<int>(w * kGuildCanvasScale + 0.5f), static_cast<int>(h * kGuildCanvasScale + 0.5f),
                      alignment);
}

// Only the point is scaled. The size is already in UI units and is just truncated, so multiplying
// it by the canvas scale here would shrink the box twice.
void RenderGuildTextSu(float x, float y, const std::string& text, uint8_t r, uint8_t g, uint8_t b, int font,
                       float wSu, int alignment, float hSu) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(font);
  renderer.SetBgColor(0);
  renderer.SetTextColor(GuildRgba(r, g, b, 255));
  renderer.RenderText(static_cast<int>(GuildToScreenX(x)), static_cast<int>(GuildToScreenY(y)), text.c_str(),
                      static_cast<int>(wSu), static_cast<int>(hSu), alignment);
}

float GuildLineStep(float canvasStep, int font) {
  // Dividing by the scale turns the font's height into canvas units. For a canvas step of 20, a
  // 15-unit line needs about 21.9 and wins, while a 12-unit line needs about 17.5 and the step
  // stays 20.
  return std::max(canvasStep, KitLineHeightUnits(font) / kGuildCanvasScale);
}

void RenderGuildImage(int32_t texture, float x, float y, float w, float h, float su, float sv, float uw, float vh,
                      float alpha) {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1.0f, 1.0f, 1.0f, alpha);
  RenderImageScaled(texture, GuildToScreenX(x), GuildToScreenY(y), w * kGuildCanvasScale, h * kGuildCanvasScale, su,
                    sv, uw, vh);
  // Back to opaque white, so a faded picture does not tint or fade what is drawn next.
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

void RenderGuildFilledRect(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
  GuildUntexturedRect(GuildToScreenX(x), GuildToScreenY(y), w * kGuildCanvasScale, h * kGuildCanvasScale);
  draw.EnableAlphaTestWhite();
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

void RenderGuildOutline(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
  // The four strips are one UI unit thick whatever the scale, and lie inside the rectangle: the
  // right one starts at X + W - 1.
  const float X = GuildToScreenX(x), Y = GuildToScreenY(y), W = w * kGuildCanvasScale, H = h * kGuildCanvasScale;
  GuildUntexturedRect(X, Y, W, 1);
  GuildUntexturedRect(X, Y + H - 1, W, 1);
  GuildUntexturedRect(X, Y, 1, H);
  GuildUntexturedRect(X + W - 1, Y, 1, H);
  draw.EnableAlphaTestWhite();
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

bool GuildCanvasHit(float x, float y, float w, float h) {
  // Position and size are truncated separately, so the far edge can fall short of the scaled one.
  // With origin 0, x 10 and w 190 give 6 + 129 = 135, while canvas x 200 lies at about 136.8.
  return CheckMouseIn(std::trunc(GuildToScreenX(x)), std::trunc(GuildToScreenY(y)), std::trunc(w * kGuildCanvasScale),
                      std::trunc(h * kGuildCanvasScale));
}

bool GuildCanvasHitSu(float x, float y, float wSu, float hSu) {
  return CheckMouseIn(std::trunc(GuildToScreenX(x)), std::trunc(GuildToScreenY(y)), std::trunc(wSu), std::trunc(hSu));
}

// Looks only at whether the button is down now, so a press begun elsewhere and dragged here also
// shows the pressed row.
float GuildManagerButtonRow(bool over) { return over ? (client::LeftButtonDown != 0 ? 337.0f : 297.0f) : 257.0f; }

void QueueGuildItemModel(float x, float y, float size, int itemType, float cellX, float cellY, float cellW,
                         float cellH) {
  QueuedItemIcon icon;
  // Converted while queueing, so the later pass uses the origin this page was drawn with.
  icon.x = GuildToScreenX(x);
  icon.y = GuildToScreenY(y);
  icon.size = size * kGuildCanvasScale;
  icon.itemType = itemType;
  icon.itemLevel = 0;
  icon.clipX = GuildToScreenX(cellX);
  icon.clipY = GuildToScreenY(cellY);
  icon.clipWidth = cellW * kGuildCanvasScale;
  icon.clipHeight = cellH * kGuildCanvasScale;
  GetGuildCanvas().itemModels.Queue(icon);
}

void RenderGuildItemModels() { GetGuildCanvas().itemModels.Render(); }

bool RenderGuildStdButton(float x, float y, float w, float h, const std::string& caption, bool enabled, uint8_t r,
                          uint8_t g, uint8_t b, bool lit) {
  // A disabled button never counts as hovered, so it cannot return true. The result means hovered,
  // not clicked; the caller has to test for the click.
  const bool hovered = enabled && GuildCanvasHit(x, y, w, h);
  // Hover goes before lit: a lit button shows row 337, changes to 297 under the mouse and returns
  // to 337 while pressed.
  float v = 257;
  if (!enabled)
    v = 377;
  else if (hovered)
    v = client::LeftButtonDown != 0 ? 337 : 297;
  else if (lit)
    v = 337;
  RenderGuildImage(GetGuildCanvas().art[kGuildArtManager], x, y, w, h, 1, v, 154, 38, 1.0f);
  if (enabled)
    RenderGuildText(x, y, caption, r, g, b, kKitFontNormal, w, kGuildAlignCentre, h);
  else
    RenderGuildText(x, y, caption, 150, 150, 150, kKitFontNormal, w, kGuildAlignCentre, h);
  return hovered;
}

void RenderGuildScrollBar(float x, float top, float height, int offset, int maximum) {
  const int32_t manager = GetGuildCanvas().art[kGuildArtManager];
  RenderGuildImage(manager, x, top, 18, 17, 265, 381, 26, 26, 1.0f);
  RenderGuildImage(manager, x, top + height - 17, 18, 17, 292, 381, 26, 26, 1.0f);
  // The thumb starts 19 below the top, is 50 high and stops 19 above the bottom, which leaves
  // height - 88 to travel. With height 388 and offset 5 of 10 it moves 150 and is drawn at top +
  // 169. A maximum of 0 keeps it at the top and avoids a division by zero; offset is not clamped,
  // so it must lie within 0 to maximum.
  const float t = maximum > 0 ? (height - 88.0f) * static_cast<float>(offset) / static_cast<float>(maximum) : 0.0f;
  RenderGuildImage(manager, x, top + 19 + t, 18, 50, 320, 381, 26, 62, 1.0f);
}

void RenderGuildSectionHeader(float y, float bodyHeight, const std::string& title) {
  const int32_t manager = GetGuildCanvas().art[kGuildArtManager];
  RenderGuildImage(manager, 262, y, 515, 23, 2, 2, 414, 36, 1.0f);
  RenderGuildText(285, y, title, 235, 235, 235, kKitFontBold, 300, kGuildAlignLeft, 23);
  // The body begins 28 below y, so a section takes bodyHeight + 28 canvas units in all.
  RenderGuildImage(manager, 262, y + 28, 515, bodyHeight, 0, 40, 622, 216, 1.0f);
}

void RenderGuildActionButton(float x, float y, float w, float h, const std::string& caption, bool enabled, bool lit,
                             uint8_t r, uint8_t g, uint8_t b) {
  // Lit and hovered share one look, and there is no pressed row as in RenderGuildStdButton.
  const bool bright = enabled && (GuildCanvasHit(x, y, w, h) || lit);
  RenderGuildImage(GetGuildCanvas().art[kGuildArtWindow], x, y, w, h, 312, bright ? 598 : 634, 138, 35, 1.0f);
  if (enabled)
    RenderGuildText(x, y, caption, r, g, b, kKitFontNormal, w, kGuildAlignCentre, h);
  else
    RenderGuildText(x, y, caption, 160, 160, 160, kKitFontNormal, w, kGuildAlignCentre, h);
}

void RenderGuildSideTab(float x, float y, const std::string& caption, bool lit) {
  // The tab's 190 x 37 canvas units scale to about 129.9 x 25.3, truncated to 129 x 25; change
  // these with the drawn size below.
  const bool hovered = CheckMouseIn(std::trunc(GuildToScreenX(x)), std::trunc(GuildToScreenY(y)), 129, 25);
  // Here lit goes before hover, so the open tab does not change under the mouse.
  const float v = lit ? 598 : hovered ? 561 : 634;
  RenderGuildImage(GetGuildCanvas().art[kGuildArtWindow], x, y, 190, 37, 0, v, 172, 36, 1.0f);
  RenderGuildText(x, y, caption, 235, 235, 235, kKitFontNormal, 190, kGuildAlignCentre, 37);
}

std::string FormatGuildNumber(uint64_t value, size_t size, char separator) {
  const std::string digits = std::to_string(value);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where the digits left are a multiple of three: 1234567 gets one before
    // the 2 and one before the 5. The test i > 0 keeps 123456 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  // Size counts a closing zero as a C buffer would: 1234567 with size 6 and a comma becomes
  // "1,234". Size 0 means no cut.
  if (size > 0 && out.size() > size - 1) out.resize(size - 1);
  return out;
}

// The longest 64-bit value has 20 digits and 6 separators, so 40 never cuts it.
std::string FormatGuildNumberString(uint64_t value) { return FormatGuildNumber(value, 40, '.'); }

std::string GuildScrollThumbPercent(float top, float height, int offset, int maximum) {
  // The same formula as in RenderGuildScrollBar; change both together or the thumbs of the two
  // faces drift apart. Top 100, height 388 and offset 5 of 10 put the thumb at 269, which is
  // "39.676%" of 678.
  const float t = maximum > 0 ? (height - 88.0f) * static_cast<float>(offset) / static_cast<float>(maximum) : 0.0f;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f%%", (top + 19.0f + t) * 100.0f / kGuildCanvasHeight);
  return text;
}

void SetGuildEmblemDrawer(GuildEmblemDrawer drawer) { g_guildEmblemDrawer = drawer; }
GuildEmblemDrawer GetGuildEmblemDrawer() { return g_guildEmblemDrawer; }

}  // namespace qx::ui::guild
