// The drawing side of the character selection window: the logo, the card of
// the selected character, the roster panel, the buttons and the notice line.
// Shapes are untextured quads of the compatibility layer in window pixels;
// texts go through the glyph-atlas renderer as UTF-8.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/ClientClock.h"
#include "app/UiFonts.h"
#include "assets/BitmapIdsFeatureWindows.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "graphics/CompatFront.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "platform/ClientLogWrite.h"
#include "scenes/CharacterScene.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharacterRoster.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "text/GlobalRenderText.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "text/UIRenderText.h"
#include "ui/kit/ImageHelpers.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"

namespace qx::scenes {

namespace charsel_drawing {

namespace gfx = client::graphics;

constexpr int kUtf8CodePage = 65001;
constexpr const char* kLogoFile = "Engine\\HUD\\loading\\QxVarnel-logo.tga";
constexpr const char* kPortraitFile = "Interface\\mdchar_ui.tga";
constexpr int kLinearFilter = 9729;
constexpr int kClampToEdge = 33071;
constexpr int kPortraitAttempts = 3;
constexpr int kAlignLeft = 1;
constexpr int kAlignEndAtX = 4;
constexpr int kAlignCentreOnX = 8;

// attempted is kept apart from texture so that a failed load, which leaves texture at -1, is not
// mistaken for one that was never tried.
struct LogoState {
  bool attempted = false;
  int32_t texture = -1;
  int width = 0;
  int height = 0;
};
LogoState g_logo;
// Counts failed portrait loads; at kPortraitAttempts EnsurePortraitAtlas stops going to the disk
// and the portraits are left out.
int g_portraitFailures = 0;

Rgba WithAlpha(Rgba c, float a) {
  c.a = a;
  return c;
}
Rgba Colour(float r, float g, float b, float a) { return {r, g, b, a}; }

void Vertex(float x, float y, const Rgba& c) {
  gfx::CompatColor4f(c.r, c.g, c.b, c.a);
  gfx::CompatVertex2f(x, y);
}

// Holds the layer to put back between BeginFlatDrawing and EndFlatDrawing. There is one slot, so
// the pairs must not nest: a second begin would overwrite the saved layer with the direct one.
gfx::IGLCompatibility* g_layerBeforeFlat = nullptr;

// Shapes are immediate-mode quads on the direct layer (the window manager's
// batch is for the kit's textured sprites), between a save and a restore of
// the state they change.
void BeginFlatDrawing() {
  // Sprites queued so far must reach the screen before the direct quads, or they would be drawn
  // later and cover them.
  gfx::CompatFlush();
  g_layerBeforeFlat = &gfx::GetGLCompatibility();
  gfx::SetGLCompatibility(nullptr);
  // The glyph atlas's program may still be bound from the texts before.
  gfx::ResetShaderBindings();
  // The blend toggle switches texturing on with it: texturing off after it.
  gfx::CompatAlphaBlend();
  gfx::DisableTexture(false);
  gfx::CompatSetTexture2D(false);
  gfx::CompatSetDepthTest(false);
  gfx::CompatSetDepthWrite(false);
  gfx::CompatSetCull(false);
}

void EndFlatDrawing() {
  // The flush comes before texturing and the old layer return, so pending shapes are still drawn
  // with the flat state. White is set again because the last vertex colour would tint the sprites
  // that follow.
  gfx::CompatFlush();
  gfx::CompatSetTexture2D(true);
  gfx::CompatColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  gfx::SetGLCompatibility(g_layerBeforeFlat);
  g_layerBeforeFlat = nullptr;
}

// Corners clockwise from the top left.
void Quad(float x, float y, float w, float h, const Rgba& tl, const Rgba& tr, const Rgba& br, const Rgba& bl) {
  gfx::CompatBegin(gfx::kCompatQuads);
  Vertex(x, y, tl);
  Vertex(x + w, y, tr);
  Vertex(x + w, y + h, br);
  Vertex(x, y + h, bl);
  gfx::CompatEnd();
}

void FillRect(float x, float y, float w, float h, const Rgba& c) { Quad(x, y, w, h, c, c, c, c); }
void DrawHorizontalGradientRect(float x, float y, float w, float h, const Rgba& left, const Rgba& right) {
  Quad(x, y, w, h, left, right, right, left);
}
void DrawVerticalGradientRect(float x, float y, float w, float h, const Rgba& top, const Rgba& bottom) {
  Quad(x, y, w, h, top, top, bottom, bottom);
}

void DrawRectOutline(float x, float y, float w, float h, const Rgba& c, float thickness) {
  FillRect(x, y, w, thickness, c);
  FillRect(x, y + h - thickness, w, thickness, c);
  // The side strips leave out the corners that the top and bottom strips already fill; overlapping
  // translucent quads would blend twice and show brighter corners. With h 100 and thickness 1 the
  // sides are 98 high.
  FillRect(x, y + thickness, thickness, h - 2 * thickness, c);
  FillRect(x + w - thickness, y + thickness, thickness, h - 2 * thickness, c);
}

// Layers a dark gradient, a gold outline, a faint inner outline 3 pixels in, and bright corner
// brackets. a multiplies each alpha for fading, while f changes just the bracket length: f = 1
// gives arms of 16 pixels, f = 0.5 gives 10.
void DrawFramedPanel(float x, float y, float w, float h, float a, float f) {
  DrawVerticalGradientRect(x, y, w, h, Colour(0.035f, 0.04f, 0.055f, 0.84f * a),
                           Colour(0.015f, 0.018f, 0.025f, 0.76f * a));
  DrawRectOutline(x, y, w, h, Colour(0.86f, 0.7f, 0.42f, 0.36f * a), 1.0f);
  DrawRectOutline(x + 3, y + 3, w - 6, h - 6, Colour(1.0f, 1.0f, 1.0f, 0.045f * a), 1.0f);
  const Rgba corner = Colour(1.0f, 0.86f, 0.55f, 0.85f * a);
  const float len = 12.0f * f + 4.0f;
  // The brackets sit one pixel outside the panel, so the drawn shape is 2 pixels wider and higher
  // than w and h.
  const float l = x - 1, r = x + w + 1, t = y - 1, b = y + h + 1;
  FillRect(l, t, len, 2, corner);
  FillRect(l, t, 2, len, corner);
  FillRect(r - len, t, len, 2, corner);
  FillRect(r - 2, t, 2, len, corner);
  FillRect(l, b - 2, len, 2, corner);
  FillRect(l, b - len, 2, len, corner);
  FillRect(r - len, b - 2, len, 2, corner);
  FillRect(r - 2, b - len, 2, len, corner);
}

// A soft diamond: the centre colour fading to alpha 0 at the four tips.
void DrawSoftDiamond(float cx, float cy, float hw, float hh, const Rgba& centre) {
  const Rgba tip = WithAlpha(centre, 0.0f);
  const float tips[4][2] = {{cx, cy - hh}, {cx + hw, cy}, {cx, cy + hh}, {cx - hw, cy}};
  gfx::CompatBegin(gfx::kCompatTriangles);
  for (int i = 0; i < 4; ++i) {
    const float* a = tips[i];
    // The modulo joins the last tip back to the first, closing the fan: the fourth triangle runs
    // from the left tip to the top one.
    const float* b = tips[(i + 1) % 4];
    Vertex(cx, cy, centre);
    Vertex(a[0], a[1], tip);
    Vertex(b[0], b[1], tip);
  }
  gfx::CompatEnd();
}

// Points right, centred on cx: the shape is 1.6 halfHeight wide and 2 halfHeight high.
void DrawRightTriangle(float cx, float cy, float halfHeight, const Rgba& c) {
  gfx::CompatBegin(gfx::kCompatTriangles);
  Vertex(cx - halfHeight * 0.8f, cy - halfHeight, c);
  Vertex(cx + halfHeight * 0.8f, cy, c);
  Vertex(cx - halfHeight * 0.8f, cy + halfHeight, c);
  gfx::CompatEnd();
}

// Turns text in the language's code page into UTF-8. Null gives an empty string; without a
// language service, or when the widening yields nothing, the bytes come back unchanged, which is
// still right for plain ASCII.
std::string ConvertToUtf8(const char* text) {
  if (text == nullptr) return {};
  std::string utf8 = text;
  if (const text::CLanguageService* language = text::CLanguageService::Global(); language != nullptr) {
    std::u16string wide;
    if (language->ToWide(wide, utf8) > 0) text::CLanguageService::ToMultiByte(utf8, wide, kUtf8CodePage);
  }
  return utf8;
}

// Packs with red in the lowest byte and alpha in the highest: 255, 222, 150 at alpha 1 becomes
// 0xFF96DEFF. Alpha is rounded and clamped, so 0.5 gives 128, while the colour parts are merely
// masked to 8 bits and should already lie in 0 to 255.
uint32_t PackTextColour(int r, int g, int b, float alpha) {
  const int a = std::clamp(static_cast<int>(alpha * 255.0f + 0.5f), 0, 255);
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b & 255) << 16 | static_cast<uint32_t>(g & 255) << 8 |
         static_cast<uint32_t>(r & 255);
}

// One text vertically centred on line.
void DrawText(float x, float line, const std::string& utf8, float size, uint32_t colour, int align) {
  if (utf8.empty()) return;
  // The size is rounded to a font scale before the atlas is looked up, so the gradual scaling of
  // the card animation does not ask for a separate atlas at each tiny step. Without an atlas the
  // text is skipped.
  text::GlobalRenderText* atlas = text::GlobalRenderText::GetForScale(RoundFontScale(size));
  if (atlas == nullptr) return;
  text::CUIRenderText::GetInstance().SetTextColor(colour);
  const int top = atlas->AlignTextTop(line);
  atlas->RenderText(static_cast<int>(x), top, utf8.c_str(), 0, 0, align, nullptr, false);
}

// Called for each portrait drawn; once the texture is registered this is a lookup. A failed load
// is counted and may be tried again at the next call, up to the limit.
bool EnsurePortraitAtlas() {
  if (assets::CGlobalBitmap::GetInstance().FindTexture(assets::BITMAP_CVCHAR_UI) != nullptr) return true;
  if (g_portraitFailures >= kPortraitAttempts) return false;
  if (assets::LoadBitmap(kPortraitFile, assets::BITMAP_CVCHAR_UI, kLinearFilter, kClampToEdge, false)) return true;
  ++g_portraitFailures;
  return false;
}

}  // namespace charsel_drawing

void ForgetCharSelLogo() {
  using namespace charsel_drawing;
  // The texture is released before the state is cleared, since its index is lost afterwards.
  // Clearing attempted is what lets RenderLogo load again.
  if (g_logo.texture >= 0) assets::DeleteBitmap(g_logo.texture);
  g_logo = LogoState{};
}

// The class portrait's atlas cell over a window-pixel rectangle.
void DrawClassPortrait(float x, float y, float w, float h, int classCode, float alpha) {
  using namespace charsel_drawing;
  if (!EnsurePortraitAtlas()) return;
  // The low four bits choose the cell, and values above 6 fall back to cell 0. The atlas has four
  // cells per row: code 0x15 gives 5, so column 1 and row 1, starting at 184, 136. The part drawn
  // is 180 by 132, leaving a 4 pixel margin to the next cell.
  int base = classCode & 0x0F;
  if (base > 6) base = 0;
  const float su = static_cast<float>((base % 4) * 184);
  const float sv = static_cast<float>((base / 4) * 136);
  ui::RenderImageScaledAlphaPixels(assets::BITMAP_CVCHAR_UI, x, y, w, h, su, sv, 180.0f, 132.0f, alpha);
}

void CCharSelMainWin::RenderLogo() {
  using namespace charsel_drawing;
  if (!g_logo.attempted) {
    // Set before the load, so a missing file costs one attempt and one log line rather than one in
    // each frame.
    g_logo.attempted = true;
    g_logo.texture = assets::LoadBitmapAutoIndex(kLogoFile, kLinearFilter, kClampToEdge, false);
    // A load may hand back the placeholder index instead of a negative one; both count as failure.
    // Together with the size test below this keeps the division by the logo's height away from
    // zero.
    const assets::BitmapEntry* entry = g_logo.texture < 0 || g_logo.texture == assets::BITMAP_UNKNOWN
                                           ? nullptr
                                           : assets::CGlobalBitmap::GetInstance().FindTexture(g_logo.texture);
    g_logo.width = entry != nullptr ? entry->ImageWidth : 0;
    g_logo.height = entry != nullptr ? entry->ImageHeight : 0;
    if (entry == nullptr || g_logo.width <= 0 || g_logo.height <= 0) {
      ::ClientLogWrite("[CHARSELREMAKE] logo nao carregada\r\n");
      g_logo.texture = -1;
    }
  }
  if (g_logo.texture < 0) return;
  const float s = metrics_.s;
  // The height follows the window, 12 percent when compact and 15 percent otherwise, and the width
  // keeps the picture's proportions. A window 1080 high gives a logo about 162 high; a 400 by 200
  // picture is then about 324 wide.
  const int h = static_cast<int>((metrics_.compact ? 0.12f : 0.15f) * static_cast<float>(metrics_.height));
  const int w =
      static_cast<int>(static_cast<float>(h) * static_cast<float>(g_logo.width) / static_cast<float>(g_logo.height));
  gfx::CompatColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  ui::RenderImageScaledAlphaPixels(g_logo.texture, static_cast<float>(static_cast<int>(14.0f * s + 4.0f)),
                                   static_cast<float>(static_cast<int>(10.0f * s + 2.0f)), static_cast<float>(w),
                                   static_cast<float>(h), 0.0f, 0.0f, static_cast<float>(g_logo.width),
                                   static_cast<float>(g_logo.height), 1.0f);
}

void CCharSelMainWin::RenderControls() {
  using namespace charsel_drawing;
  const uint32_t tick = client::GetClientTickCount();
  // The tick count is wrapped at one hour before it becomes a float, so the value stays below 3600
  // seconds and keeps its fine steps however long the system has been running. A test clock of 0
  // or more replaces it.
  const float now = clockForTest_ >= 0.0f ? clockForTest_ : static_cast<float>(tick % 3600000u) / 1000.0f;
  if (!IsCharSelectHtmlEnabled()) {
    // Placing the controls in each frame follows a resized window, and must come first: the logo,
    // card, rows and hit tests below all read the refreshed metrics.
    ArrangeControls();
    // Advanced once per frame, before drawing, because the card's shapes and its texts both read
    // the result and must agree.
    UpdateCardAnimation(card_, SelectedCharacterSlot, now);
    RenderLogo();
    CWin* make = GetLoginFlowWindows().Window(LoginFlowWindow::kCharMake);
    // Under the creation window the card, the roster and their texts are left out; the logo and
    // the buttons stay.
    if (make != nullptr && make->IsShown()) {
      RenderButtons();
    } else {
      // Sends out the logo still waiting in the batch, so it keeps its place beneath the shapes
      // drawn next.
      gfx::CompatFlush();
      RenderSelectedCard();
      RenderRosterPanel();
      RenderButtons();
      gfx::CompatFlush();
      // Texts are drawn on the direct layer after the second flush, which puts them above the
      // batched portraits and buttons. The batch layer is kept and set again for the windows that
      // follow.
      gfx::IGLCompatibility* batch = &gfx::GetGLCompatibility();
      gfx::SetGLCompatibility(nullptr);
      RenderTexts();
      gfx::SetGLCompatibility(batch);
    }
    gfx::CompatEnableAlphaTest(true);
    gfx::CompatColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  }
  // Stands outside the HTML test, so the notice line is still drawn when the panel replaces the
  // rest of the window.
  RenderNotice();
}

void CCharSelMainWin::RenderNotice() {
  using namespace charsel_drawing;
  if (!notice_) return;
  text::CUIRenderText& renderer = text::CUIRenderText::GetInstance();
  renderer.SetFont(client::UiFontFixed);
  renderer.SetTextColorRGBA(0, 0, 0, 255);
  renderer.SetBgColorRGBA(255, 255, 0, 128);
  renderer.RenderText(0, 330, text::GetGlobalText(436), 640, 0, 3);
  renderer.RenderText(0, 348, text::GetGlobalText(437), 640, 0, 3);
  // Font and colours belong to the shared renderer; without this reset the yellow band would carry
  // over to the next text drawn through it.
  renderer.SetBgColor(0);
}

// Draws the card's shapes, strip and portrait; RenderTexts lays the words over them later. Both
// compute the same layout from the same metrics, animation value and parts, so a change to the
// geometry here usually has a counterpart there.
void CCharSelMainWin::RenderSelectedCard() {
  using namespace charsel_drawing;
  const world::CHARACTER* c = GetRosterCharacter(SelectedCharacterSlot);
  if (c == nullptr || !c->IsLive()) return;
  const float s = metrics_.s;
  const float A = card_.A;
  const float k = card_.k;
  const EquipmentPartList parts = GetEquipmentParts(*c);
  const SelectedCardLayout l = LayoutSelectedCard(metrics_, card_.e, &parts);
  const float px = l.x + l.width / 2.0f;
  const float py = (l.top + l.bottom) / 2.0f;
  // X and Y scale a point about the card's centre, and rect scales the size with it, so the card
  // grows in place. With px 300 and k 0.9 an x of 200 lands on 210.
  const auto X = [&](float x) { return px + (x - px) * k; };
  const auto Y = [&](float y) { return py + (y - py) * k; };
  const auto rect = [&](float x, float y, float w, float h, auto&& draw) { draw(X(x), Y(y), w * k, h * k); };
  const Rgba accent = GetClassAccentColor(c->Class);

  BeginFlatDrawing();
  // The frame extends beyond the layout's content box: at s = 1 by 30 pixels on each side, 22
  // above and 18 below, making it 60 wider and 40 higher than the content.
  const float frameX = l.x - (22.0f * s + 8.0f);
  const float frameY = l.top - (16.0f * s + 6.0f);
  const float frameW = l.width + 2.0f * (22.0f * s + 8.0f);
  const float frameH = l.bottom - l.top + (16.0f * s + 6.0f) + (14.0f * s + 4.0f);
  rect(frameX, frameY, frameW, frameH,
       [&](float x, float y, float w, float h) { DrawFramedPanel(x, y, w, h, A, k * s); });
  // Tints the head of the card with the class colour, from just inside the frame down to the strip
  // line, where it has faded out.
  rect(frameX + 1, frameY + 1, frameW - 2, l.stripLine - frameY - 1, [&](float x, float y, float w, float h) {
    DrawVerticalGradientRect(x, y, w, h, Colour(0.6f * accent.r, 0.6f * accent.g, 0.6f * accent.b, 0.2f * A),
                             WithAlpha(accent, 0.0f));
  });
  // Four cells share the width with three gaps of 6 s between them. For a width of 418 at s = 1
  // each cell is 100 wide, they start at 0, 106, 212 and 318, and the last ends exactly at 418.
  const float cellW = (l.width - 18.0f * s) / 4.0f;
  for (int i = 0; i < 4; ++i) {
    const float cx = l.x + static_cast<float>(i) * (cellW + 6.0f * s);
    rect(cx, l.statsTop, cellW, l.statsHeight, [&](float x, float y, float w, float h) {
      DrawVerticalGradientRect(x, y, w, h, Colour(1, 1, 1, 0.045f * A), Colour(1, 1, 1, 0.015f * A));
      DrawRectOutline(x, y, w, h, Colour(0.86f, 0.7f, 0.42f, 0.2f * A), 1.0f);
      FillRect(x + 1, y, w - 2, k + 0.5f, Colour(1.0f, 0.86f, 0.55f, 0.55f * A));
    });
  }
  const float barH = 4.0f * s + 2.0f;
  // The bar is full at level 400 and stays full above it; level 300 fills three quarters.
  const float fraction = std::min(1.0f, static_cast<float>(GetRosterExtras(SelectedCharacterSlot).level) / 400.0f);
  rect(l.x, l.levelBarLine - barH / 2.0f, l.width, barH, [&](float x, float y, float w, float h) {
    FillRect(x, y, w, h, Colour(0, 0, 0, 0.6f * A));
    DrawHorizontalGradientRect(x, y, w * fraction, h, Colour(0.8f, 0.55f, 0.2f, 0.9f * A),
                               Colour(1.0f, 0.88f, 0.55f, 0.95f * A));
    DrawRectOutline(x - 1, y - 1, w + 2, h + 2, Colour(0.86f, 0.7f, 0.42f, 0.25f * A), 1.0f);
  });
  const Rgba rule = Colour(0.86f, 0.7f, 0.42f, 0.55f * A);
  // Half the space kept free around the centre for the section title. The two rules end there and
  // fade towards the card's edges.
  const float gap = 64.0f * s + 4.0f;
  const float centre = l.x + l.width / 2.0f;
  DrawHorizontalGradientRect(X(l.x), Y(l.equipmentTitleLine), (centre - gap - l.x) * k, 1.0f, WithAlpha(rule, 0.0f),
                             rule);
  DrawHorizontalGradientRect(X(centre + gap), Y(l.equipmentTitleLine), (l.x + l.width - centre - gap) * k, 1.0f, rule,
                             WithAlpha(rule, 0.0f));

  // Counts item rows without the headers, so the shading of every second row carries on evenly
  // from one group to the next.
  int itemEntries = 0;
  for (const CardEntry& entry : l.entries) {
    if (entry.header) {
      DrawSoftDiamond(X(l.x + 4.0f * s), Y(entry.line), (3.0f * s + 1.0f) * k, (4.0f * s + 1.0f) * k,
                      Colour(1.0f, 0.8f, 0.45f, 0.9f * A));
      const float from = l.x + 90.0f * s + 10.0f;
      DrawHorizontalGradientRect(X(from), Y(entry.line), (l.x + l.width - from) * k, 1.0f,
                                 Colour(0.86f, 0.7f, 0.42f, 0.4f * A), Colour(0.86f, 0.7f, 0.42f, 0.0f));
      continue;
    }
    ++itemEntries;
    const EquipmentPart& part = parts[static_cast<size_t>(entry.index)];
    const ItemEntryState state = ItemStateOf(part);
    const float bandH = l.rowHeight - 2.0f * s;
    if (itemEntries % 2 == 0) {
      rect(l.x - 4.0f, entry.line - bandH / 2.0f, l.width + 8.0f, bandH,
           [&](float x, float y, float w, float h) { FillRect(x, y, w, h, Colour(1, 1, 1, 0.03f * A)); });
    }
    // The glow starts at the left edge and fades out at 60 percent of the width, lying over the
    // row's stripe and under its marker.
    if (state == ItemEntryState::kAncient || state == ItemEntryState::kExcellent) {
      const Rgba glow =
          state == ItemEntryState::kAncient ? Colour(0.35f, 0.8f, 1.0f, 0.1f * A) : Colour(0.4f, 1.0f, 0.55f, 0.1f * A);
      rect(l.x - 4.0f, entry.line - bandH / 2.0f, 0.6f * l.width, bandH, [&](float x, float y, float w, float h) {
        DrawHorizontalGradientRect(x, y, w, h, glow, WithAlpha(glow, 0.0f));
      });
    }
    Rgba marker;
    switch (state) {
      case ItemEntryState::kEmpty:
        marker = Colour(0.35f, 0.35f, 0.35f, 0.4f * A);
        break;
      case ItemEntryState::kAncient:
        marker = Colour(0.35f, 0.8f, 1.0f, 0.95f * A);
        break;
      case ItemEntryState::kExcellent:
        marker = Colour(0.4f, 1.0f, 0.55f, 0.95f * A);
        break;
      case ItemEntryState::kPlain:
        marker = Colour(0.8f, 0.8f, 0.8f, 0.65f * A);
        break;
    }
    DrawSoftDiamond(X(l.x + 4.0f * s), Y(entry.line), (2.0f * s + 1.0f) * k, (3.0f * s + 1.0f) * k, marker);
    // The item index is read just when the part has an item; an empty part gets tier 0 and no
    // diamonds. At most five are drawn, from the right edge leftwards, while the colour still
    // comes from the uncapped tier.
    const int tier = part.HasItem() ? CardItemTier(part.ItemIndex()) : 0;
    for (int j = 0; j < std::min(tier, 5); ++j) {
      DrawSoftDiamond(X(l.x + l.width - 6.0f - 8.0f * s * static_cast<float>(j)), Y(entry.line), (2.5f * s + 1.0f) * k,
                      (3.5f * s + 1.0f) * k, WithAlpha(GetTierColor(tier), 0.95f * A));
    }
  }
  // The rule belongs to the summary line, which RenderTexts also leaves out when compact.
  if (!metrics_.compact) {
    const float y = Y(l.summaryLine - 12.0f * s);
    const float half = l.width / 2.0f;
    DrawHorizontalGradientRect(X(l.x), y, half * k, 1.0f, WithAlpha(rule, 0.0f), rule);
    DrawHorizontalGradientRect(X(l.x + half), y, half * k, 1.0f, rule, WithAlpha(rule, 0.0f));
  }
  EndFlatDrawing();

  const float stripH = 12.0f * s + 4.0f;
  // The strip and the portrait are textured, so they have to wait until EndFlatDrawing has
  // switched texturing on again; drawn here they lie over the frame.
  ui::RenderImageScaledAlphaPixels(kCharSelStripImage, X(l.x - 10.0f), Y(l.stripLine - stripH / 2.0f),
                                   (l.width + 20.0f) * k, stripH * k, 640.0f, 920.0f, 212.0f, 30.0f, A);
  DrawClassPortrait(X(l.x - 6.0f * s), Y(l.top), l.portraitWidth * k, l.c * k, c->Class, A);
}

// Works in two passes over the slots: first the flat shapes of all rows, then the portraits.
// Mixing them would mean leaving and entering flat drawing for each row.
void CCharSelMainWin::RenderRosterPanel() {
  using namespace charsel_drawing;
  const float s = metrics_.s;
  const float pad = 10.0f * s + 4.0f;
  const float hb = 28.0f * s + 6.0f;
  const FloatRect row0 = GetRosterRowRect(0);
  const FloatRect row4 = GetRosterRowRect(4);
  const int hovered = HitTestRoster();
  BeginFlatDrawing();
  // The heading band sits above the list with a gap of 6 s. At s = 1, pad is 14 and hb is 34, so
  // the band runs from 54 to 20 pixels above the first row and the list panel starts 14 above it.
  DrawFramedPanel(row0.x - pad, row0.y - pad - 6.0f * s - hb, row0.w + 2.0f * pad, hb, 1.0f, 0.7f * s);
  DrawFramedPanel(row0.x - pad, row0.y - pad, row0.w + 2.0f * pad, row4.y + row4.h + pad - (row0.y - pad), 1.0f, s);
  for (int n = 0; n < kShownRosterSlots; ++n) {
    const FloatRect r = GetRosterRowRect(n);
    const bool hover = n == hovered;
    // An empty row gets a dark fill and outline and skips the rest, since there is no character
    // record to take a class colour from.
    if (!IsRosterSlotOccupied(n)) {
      FillRect(r.x, r.y, r.w, r.h, Colour(0.03f, 0.035f, 0.045f, hover ? 0.7f : 0.5f));
      DrawRectOutline(r.x, r.y, r.w, r.h, hover ? Colour(0.95f, 0.85f, 0.65f, 0.5f) : Colour(1, 1, 1, 0.07f), 1.0f);
      continue;
    }
    const bool selected = n == SelectedCharacterSlot;
    // Hovering brightens the rows that are not selected; the selected one keeps its look, as it
    // already has the gold wash, bar, arrow and outline.
    const float alpha = hover && !selected ? 0.92f : 0.82f;
    DrawVerticalGradientRect(r.x, r.y, r.w, r.h, Colour(0.08f, 0.085f, 0.1f, alpha),
                             Colour(0.04f, 0.045f, 0.055f, alpha));
    if (selected) {
      DrawHorizontalGradientRect(r.x, r.y, r.w * 0.75f, r.h, Colour(1.0f, 0.8f, 0.42f, 0.22f),
                                 Colour(1.0f, 0.8f, 0.42f, 0.0f));
      FillRect(r.x, r.y, 3.0f * s + 1.0f, r.h, Colour(1.0f, 0.84f, 0.5f, 0.95f));
      DrawRightTriangle(r.x + r.w - 10.0f * s - 4.0f, r.y + r.h / 2.0f, 5.0f * s + 1.0f,
                        Colour(1.0f, 0.86f, 0.55f, 0.95f));
      DrawRectOutline(r.x, r.y, r.w, r.h, Colour(1.0f, 0.85f, 0.5f, 0.95f), 1.0f);
    } else {
      FillRect(r.x, r.y, 2.0f, r.h, WithAlpha(GetClassAccentColor(GetRosterCharacter(n)->Class), 0.55f));
      DrawRectOutline(r.x, r.y, r.w, r.h, hover ? Colour(0.95f, 0.85f, 0.65f, 0.55f) : Colour(1, 1, 1, 0.1f), 1.0f);
    }
  }
  EndFlatDrawing();
  for (int n = 0; n < kShownRosterSlots; ++n) {
    if (!IsRosterSlotOccupied(n)) continue;
    const FloatRect r = GetRosterRowRect(n);
    const float ph = r.h - 8.0f * s - 2.0f;
    // The factor is 180 / 132, the shape of a portrait cell in the atlas, so the picture is not
    // stretched. RenderTexts uses the same number to find where the name column begins.
    const float pw = ph * 1.3636364f;
    const bool bright = n == SelectedCharacterSlot || n == hovered;
    DrawClassPortrait(r.x + 6.0f * s + 2.0f, r.y + (r.h - ph) / 2.0f, pw, ph, GetRosterCharacter(n)->Class,
                      bright ? 1.0f : 0.8f);
  }
  // Sizes the ornament above the enter button, centred on it. At s = 1 the factor is 0.65, about
  // 150 by 25 pixels, with four fifths of the height above the button's top; the buttons are drawn
  // afterwards and cover the remainder.
  const float l = 0.5f * s + 0.15f;
  if (l > 0.0f) {
    const CButton& enter = buttons_[kCharSelEnter];
    const float w = 230.0f * l;
    const float h = 39.0f * l;
    ui::RenderImageScaledAlphaPixels(kCharSelStripImage, enter.Left() + enter.Width() / 2.0f - w / 2.0f,
                                     enter.Top() - 0.8f * h, w, h, 300.0f, 1.0f, 230.0f, 39.0f, 1.0f);
  }
  // The static flag limits the log line to the first time the panel is drawn in the process.
  if (static bool logged = false; !logged) logged = (::ClientLogWrite("> Character roster shown.\r\n"), true);
}

// Writes the card's texts and then those of the roster, over shapes already drawn this frame. The
// card part is skipped under the same test as in RenderSelectedCard, while the roster part does
// not depend on a selection.
void CCharSelMainWin::RenderTexts() {
  using namespace charsel_drawing;
  const float s = metrics_.s;
  const float t = metrics_.t;
  ICharacterSceneServices& services = GetCharacterSceneServices();
  if (const world::CHARACTER* c = GetRosterCharacter(SelectedCharacterSlot); c != nullptr && c->IsLive()) {
    const RosterExtras& extras = GetRosterExtras(SelectedCharacterSlot);
    const float A = card_.A;
    const float k = card_.k;
    const EquipmentPartList parts = GetEquipmentParts(*c);
    const SelectedCardLayout l = LayoutSelectedCard(metrics_, card_.e, &parts);
    const float px = l.x + l.width / 2.0f;
    const float py = (l.top + l.bottom) / 2.0f;
    const auto X = [&](float x) { return px + (x - px) * k; };
    const auto Y = [&](float y) { return py + (y - py) * k; };
    // Places a text by the card's transform, scaling its size by k and fading it with A, so the
    // words move with the shapes beneath them.
    const auto text = [&](float x, float line, const std::string& utf8, float size, int r, int g, int b, int align) {
      DrawText(X(x), Y(line), utf8, size * k, PackTextColour(r, g, b, A), align);
    };
    const Rgba accent = GetClassAccentColor(c->Class);
    const int ar = static_cast<int>(accent.r * 255.0f), ag = static_cast<int>(accent.g * 255.0f),
              ab = static_cast<int>(accent.b * 255.0f);
    const float column = l.x + l.portraitWidth + 4.0f * s;
    const bool blocked = (extras.controlByte & kControlBlocked) != 0;
    const std::string name = ConvertToUtf8(c->Name);
    const float nameSize = (metrics_.compact ? 1.2f : 1.5f) * t;
    // The blocked bit wins over the flagged one: a character with both gets the blocked name
    // colour, and the word at the right of the class line.
    if (blocked) {
      text(column, l.nameLine, name, nameSize, 120, 255, 255, kAlignLeft);
    } else if ((extras.controlByte & kControlFlagged) != 0) {
      text(column, l.nameLine, name, nameSize, 255, 110, 110, kAlignLeft);
    } else {
      text(column, l.nameLine, name, nameSize, 240, 236, 224, kAlignLeft);
    }
    text(column, l.classLine, services.ClassName(c->Class), 0.72f * t, ar, ag, ab, kAlignLeft);
    if (blocked) text(l.x + l.width, l.classLine, "Bloqueado", 0.72f * t, 255, 110, 140, kAlignEndAtX);

    const float cellW = (l.width - 18.0f * s) / 4.0f;
    static constexpr const char* kLabels[4] = {"Nível", "Resets", "Master", "Guilda"};
    const std::string guild =
        CutGuildText(ConvertToUtf8(text::GetGlobalText(GuildStatusTextNumber(c->GuildStatus)).c_str()));
    const std::string values[4] = {std::to_string(extras.level), std::to_string(extras.resetCount),
                                   std::to_string(extras.masterLevel), guild};
    for (int i = 0; i < 4; ++i) {
      const float cx = l.x + static_cast<float>(i) * (cellW + 6.0f * s) + cellW / 2.0f;
      text(cx, l.statsTop + 0.3f * l.statsHeight, kLabels[i], 0.62f * t, 165, 150, 120, kAlignCentreOnX);
      // A longer guild text is set smaller to stay inside its cell. The length is in UTF-8 bytes,
      // so an accented letter counts as two or more.
      const float valueSize = i == 3 && guild.size() > 7 ? 0.72f * t : 0.88f * t;
      if (i == 0) {
        text(cx, l.statsTop + 0.68f * l.statsHeight, values[i], valueSize, 255, 222, 150, kAlignCentreOnX);
      } else {
        text(cx, l.statsTop + 0.68f * l.statsHeight, values[i], valueSize, 240, 236, 224, kAlignCentreOnX);
      }
    }
    text(l.x + l.width / 2.0f, l.equipmentTitleLine, "EQUIPAMENTO", 0.62f * t, 230, 195, 125, kAlignCentreOnX);
    const float nameX = l.x + (metrics_.compact ? 64.0f : 92.0f * s + 10.0f);
    // Estimates how many characters of an item name fit, at about 6 t pixels each, after keeping
    // 90 s free at the right for the level and the tier diamonds. A width of 400 with s and t at
    // 1, not compact, leaves 208 pixels and so 34 characters.
    const int budget = static_cast<int>((l.width - (nameX - l.x) - 90.0f * s) / (6.0f * t));
    for (const CardEntry& entry : l.entries) {
      if (entry.header) {
        text(l.x + 14.0f * s + 2.0f, entry.line, kEquipmentGroups[static_cast<size_t>(entry.index)].header, 0.62f * t,
             225, 185, 110, kAlignLeft);
        continue;
      }
      const EquipmentPart& part = parts[static_cast<size_t>(entry.index)];
      text(l.x + 14.0f * s + 2.0f, entry.line, part.label, 0.72f * t, 150, 145, 132, kAlignLeft);
      switch (ItemStateOf(part)) {
        case ItemEntryState::kEmpty:
          text(nameX, entry.line, "—", 0.72f * t, 95, 92, 85, kAlignLeft);
          // Continues the loop over the entries, not the switch: an empty part shows its dash and
          // has no item attributes to look up.
          continue;
        case ItemEntryState::kAncient:
        case ItemEntryState::kExcellent:
        case ItemEntryState::kPlain:
          break;
      }
      const std::string itemName = LimitItemName(
          ConvertToUtf8(world::CGMItemMng::GetInstance().GetItemAttribute(part.ItemIndex()).Name), budget);
      const ItemEntryState state = ItemStateOf(part);
      if (state == ItemEntryState::kAncient) {
        text(nameX, entry.line, itemName, 0.72f * t, 110, 210, 255, kAlignLeft);
      } else if (state == ItemEntryState::kExcellent) {
        text(nameX, entry.line, itemName, 0.72f * t, 120, 255, 150, kAlignLeft);
      } else {
        text(nameX, entry.line, itemName, 0.72f * t, 220, 218, 210, kAlignLeft);
      }
      // Level 0 shows nothing. The text ends left of the tier diamonds: at s = 1 it stops 52
      // pixels from the edge, while the fifth diamond is centred 38 from it.
      if (part.level > 0) {
        text(l.x + l.width - 46.0f * s - 6.0f, entry.line, "+" + std::to_string(part.level), 0.72f * t, 255, 205, 90,
             kAlignEndAtX);
      }
    }
    if (!metrics_.compact) {
      const EquipmentSummary summary = SummarizeEquipment(parts);
      char line[128];
      std::snprintf(line, sizeof(line), "Excelentes %d   •   Ancient %d   •   Refino médio +%d", summary.excellent,
                    summary.ancient, summary.averageLevel);
      text(l.x + l.width / 2.0f, l.summaryLine, line, 0.72f * t, 200, 185, 150, kAlignCentreOnX);
    }
  }

  const FloatRect row0 = GetRosterRowRect(0);
  // pad and hb repeat the formulas of RenderRosterPanel and must change with them. At s = 1 the
  // heading is centred 37 pixels above the first row, the middle of the band between 54 and 20.
  const float pad = 10.0f * s + 4.0f;
  const float hb = 28.0f * s + 6.0f;
  int occupied = 0;
  for (int n = 0; n < kShownRosterSlots; ++n) occupied += IsRosterSlotOccupied(n) ? 1 : 0;
  char header[64];
  std::snprintf(header, sizeof(header), "PERSONAGENS   %d / %d", occupied, kShownRosterSlots);
  DrawText(row0.x + row0.w / 2.0f, row0.y - pad - 6.0f * s - hb / 2.0f, header, 0.88f * t,
           PackTextColour(235, 205, 140, 1.0f), kAlignCentreOnX);
  const int hovered = HitTestRoster();
  for (int n = 0; n < kShownRosterSlots; ++n) {
    const FloatRect r = GetRosterRowRect(n);
    const bool hover = n == hovered;
    if (!IsRosterSlotOccupied(n)) {
      // Lights up under the condition that lets a click on the row open the creation window, so
      // the hint does not invite when the create button is disabled.
      const bool lit = hover && buttons_[kCharSelCreate].enabled != 0;
      DrawText(r.x + r.w / 2.0f, r.y + r.h / 2.0f, "+  Criar personagem", 0.72f * t,
               lit ? PackTextColour(240, 230, 200, 1.0f) : PackTextColour(140, 135, 120, 1.0f), kAlignCentreOnX);
      continue;
    }
    const world::CHARACTER* c = GetRosterCharacter(n);
    const RosterExtras& extras = GetRosterExtras(n);
    const float ph = r.h - 8.0f * s - 2.0f;
    // Adds the portrait's left margin, its width and a gap of 8 s, so the name starts just right
    // of the picture drawn by RenderRosterPanel.
    const float column = r.x + 6.0f * s + 2.0f + ph * 1.3636364f + 8.0f * s;
    const bool bright = n == SelectedCharacterSlot || hover;
    DrawText(column, r.y + 0.36f * r.h, ConvertToUtf8(c->Name), 0.88f * t,
             bright ? PackTextColour(255, 245, 225, 1.0f) : PackTextColour(215, 210, 200, 1.0f), kAlignLeft);
    const Rgba accent = GetClassAccentColor(c->Class);
    DrawText(column, r.y + 0.68f * r.h, services.ClassName(c->Class), 0.64f * t,
             PackTextColour(static_cast<int>(180 * accent.r + 40), static_cast<int>(180 * accent.g + 40),
                            static_cast<int>(180 * accent.b + 40), 1.0f),
             kAlignLeft);
    const float right = r.x + r.w - 22.0f * s - 8.0f;
    DrawText(right, r.y + 0.36f * r.h, "Nv " + std::to_string(extras.level), 0.64f * t,
             PackTextColour(235, 205, 135, 1.0f), kAlignEndAtX);
    // A character without resets has no second line at the right, where the card shows the 0.
    if (extras.resetCount > 0) {
      DrawText(right, r.y + 0.68f * r.h, "Reset " + std::to_string(extras.resetCount), 0.64f * t,
               PackTextColour(170, 165, 150, 1.0f), kAlignEndAtX);
    }
  }
}

}  // namespace qx::scenes
