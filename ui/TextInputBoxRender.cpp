// The mirror path of the text input box's picture: the edit control paints
// into the mirror, each strip or tile becomes texels of the box colours in
// the shared strip texture, which is uploaded and drawn right away.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapIdsLoading.h"
#include "ui/TextInputEditControl.h"
#include "app/UiFonts.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/QuadPrimitives.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputBoxStrips.h"
#include "platform/TextEditModel.h"
#include "text/AtlasTextScope.h"
#include "text/GlobalRenderText.h"
#include "text/LanguageService.h"
#include "text/NumberAnimation.h"
#include "text/TextFontSettings.h"
#include "text/UIRenderText.h"
#include "text/UIRenderTextOriginal.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "world/TerrainGrid.h"

namespace qx::ui {

namespace {

constexpr int32_t ScrollBarPartsTexture = 31221;
constexpr int kMainGameScene = 5;
constexpr uint32_t kPlaceholderColour = 0xDC969696u;  // (150, 150, 150, 220)
constexpr uint32_t kAtlasCaretColour = 0xFFC8C8C8u;
constexpr int kTextBufferChars = 256;

// Raised while a box draws, so the number animation leaves its texts alone.
class InputBoxDrawScope {
 public:
  // A count rather than a flag lets scopes nest. The destructor lowers it on each of Render's
  // early returns too.
  InputBoxDrawScope() { ++text::InputBoxDrawDepth; }
  ~InputBoxDrawScope() { --text::InputBoxDrawDepth; }
  InputBoxDrawScope(const InputBoxDrawScope&) = delete;
  InputBoxDrawScope& operator=(const InputBoxDrawScope&) = delete;
};

// The strip texture's record with room for 256 × 32 RGBA texels; null while
// the texture is not loaded.
assets::BitmapEntry* InputStripTexture() {
  assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(assets::BITMAP_FONT);
  // A texture smaller than one strip counts as missing, because a full 256 × 32 tile would not fit
  // in its pixels.
  if (entry == nullptr || entry->Width < kInputStripWidth || entry->Height < kInputStripHeight) return nullptr;
  const std::size_t texels = static_cast<std::size_t>(entry->Width) * static_cast<std::size_t>(entry->Height);
  // The buffer is reallocated only when its layout or size does not fit. Render keeps a pointer
  // into it while DrawStrip calls this function again for each tile, so those later calls must
  // find it fitting and leave it where it is.
  if (entry->Components != 4 || entry->RetainedPixels.size() < texels * 4) {
    entry->RetainedPixels.assign(texels * 4, 0);
    entry->Components = 4;
  }
  return entry;
}

// Drops the fraction: 101 units at a scale of 1.25 give 126 pixels, not 126.25. Render compares
// the result with the stored pixel size.
int Truncated(int units, float scale) { return static_cast<int>(static_cast<float>(units) * scale); }

}  // namespace

void CUITextInputBox::DrawStrip(int x, int y, int width, int height) {
  assets::BitmapEntry* strip = InputStripTexture();
  if (strip == nullptr) return;
  const auto TW = static_cast<float>(strip->Width);
  const auto TH = static_cast<float>(strip->Height);
  const int windowWidth = static_cast<int>(qx::client::WindowPixelWidth);
  const int windowHeight = static_cast<int>(qx::client::WindowPixelHeight);
  float us = 0.0f;
  float vs = 0.0f;
  int visibleWidth = std::min(width, windowWidth - x);
  int visibleHeight = std::min(height, windowHeight - y);
  // A strip starting left of the window loses its hidden columns and begins that far into the
  // texture. With x = -10 and width 256, 246 pixels are drawn from u = 10.01 / 256; the 0.01 keeps
  // the coordinate just inside the texel. The top edge works the same way.
  if (x < 0) {
    visibleWidth = x + width;
    us = (0.01f - static_cast<float>(x)) / TW;
    x = 0;
  }
  if (y < 0) {
    visibleHeight = y + height;
    vs = (0.01f - static_cast<float>(y)) / TH;
    y = 0;
  }
  // Leaves before the upload when no pixel of the strip would show.
  if (visibleWidth < 1 || visibleHeight < 1) return;
  namespace g = qx::client::graphics;
  // Draws batched before this strip read the texture as it is now.
  g::CompatFlush();
  if (strip->GlTexture != 0) {
    gl::BindTexture(GL_TEXTURE_2D, strip->GlTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, strip->Width, strip->Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    strip->RetainedPixels.data());
    // The bind above went straight to GL, so the state cache still holds an older binding. The
    // marker makes the next cached bind take effect instead of being skipped as a repeat.
    g::GetGLStateCache().lastBoundTexture = g::kTextureRebindMarker;
  }
  KitDraw().Bitmap(assets::BITMAP_FONT, static_cast<float>(x), static_cast<float>(y), static_cast<float>(visibleWidth),
                   static_cast<float>(visibleHeight), us, vs, (static_cast<float>(visibleWidth) + 0.01f) / TW,
                   (static_cast<float>(visibleHeight) + 0.01f) / TH, false, false, 0.0f);
  // The next tile overwrites the same texture, so this quad has to reach GL first; left in the
  // batch it would show the later tile's pixels.
  g::CompatFlush();
}

void CUITextInputBox::Render() {
  const InputBoxDrawScope depth;
  initialised_ = 1;
  if (!IsCreated() || !control_->IsVisible()) return;
  const float scaleX = qx::client::UiScaleX;
  const float scaleY = qx::client::UiScaleY;
  // The mirror is sized in window pixels, so a changed UI scale makes it stale although the box
  // kept its size in units. The size is held in locals because the members are zeroed before
  // SetSize stores it again.
  if (Truncated(width_, scaleX) != pixelWidth_ || Truncated(height_, scaleY) != pixelHeight_) {
    const int width = width_;
    const int height = height_;
    width_ = height_ = 0;
    SetSize(width, height);
  }
  if (mirrorContext_ == nullptr || mirrorBits_ == nullptr) return;
  caretWidth_ = 2.0f;
  const int xp = Truncated(x_, scaleX);
  int yp = Truncated(y_, scaleY);
  const int wp = pixelWidth_;
  const int hp = pixelHeight_;
  // Called for the height it keeps in lineHeight_, which the visible line count below divides by.
  LineHeight();
  if ((optionFlags_ & kTextBoxFramed) != 0) {
    KitDraw().EnableAlphaTest(true);
    KitDraw().SetColor(0.0f, 0.0f, 0.0f, 1.0f);
    KitDraw().ColorRect(static_cast<float>(x_ - 1), static_cast<float>(y_ - 1), static_cast<float>(width_),
                        static_cast<float>(height_), 0.0f, 0, true);
    KitDraw().EnableAlphaTestWhite();
  }
  // The control has to paint before the tiles are coloured, since ColouriseStrip reads what the
  // mirror holds at that moment.
  PaintMirror();
  assets::BitmapEntry* strip = InputStripTexture();
  // Without the strip texture the tiles are skipped further down, but the atlas path can still
  // draw a single-line box.
  auto* texels = strip != nullptr ? reinterpret_cast<uint32_t*>(strip->RetainedPixels.data()) : nullptr;
  std::vector<InputMirrorTile> tiles;
  if (IsMultiLine()) {
    // Counts whole lines only: 100 pixels at 14 a line give 7. A height of 0 leaves the old count
    // and avoids the division.
    if (lineHeight_ > 0.0f) visibleLines_ = static_cast<int>(static_cast<float>(hp) / lineHeight_);
    tiles = PlanInputTiles(wp, hp);
  } else {
    DrawPlaceholder();
    int textWidth = 0;
    int textHeight = 0;
    MirrorTextSize(textWidth, textHeight);
    text::CUIRenderText::GetInstance().SetFont(qx::client::UiFontNormal);
    // A line in a box less than 2.5 lines high sits in its middle.
    if (world::CurrentTerrainScene() == kMainGameScene && hp > textHeight &&
        static_cast<float>(textHeight) * 2.5f > static_cast<float>(hp)) {
      yp = static_cast<int>(static_cast<float>(yp) + static_cast<float>(hp - textHeight) * 0.5f);
    }
    // The atlas gets the first try. When it draws the line, tiles stays empty and nothing of the
    // mirror is shown; when it returns false it has drawn nothing, so the strips can take over
    // without doubling the text.
    if (!DrawWithGlobalText(xp, yp, wp, textHeight)) tiles = PlanInputStrips(textWidth, textHeight);
  }
  // The strips and the scroll bar are textured: a box drawn over a filled
  // rectangle (a frame behind it turns texturing off) must not come out as
  // a blank white quad.
  if (!tiles.empty() || IsMultiLine()) {
    KitDraw().EnableAlphaTest(true);
    qx::client::graphics::CompatSetTexture2D(true);
  }
  // The colouring step writes its rows 256 texels apart, so a texture of any other width would
  // come out sheared.
  if (texels != nullptr && strip->Width == kInputStripWidth) {
    // Every tile uses the same top-left corner of one buffer, so each is coloured, uploaded and
    // drawn before the next one is begun.
    for (const InputMirrorTile& tile : tiles) {
      ColouriseStrip(tile.offset, tile.width, tile.height, texels);
      DrawStrip(xp + tile.x, yp + tile.y, tile.width, tile.height);
    }
  }
  if (IsMultiLine() && scrollBarFlag_ == 1) DrawScrollBar();
  // Counting logic ticks instead of frames keeps the blink speed independent of the frame rate. A
  // box that returned early above does not count.
  if (qx::client::runtime::GetClockService().IsLogicTick()) ++blinkCounter_;
}

void CUITextInputBox::DrawPlaceholder() {
  if (placeholder_.empty() || HaveFocus()) return;
  char narrow[kTextBufferChars] = {};
  char16_t wide[kTextBufferChars] = {};
  GetText(narrow, 255);
  GetTextW(wide, 255);
  // The hint shows only when both the narrow and the wide reading are empty, so text that appears
  // in just one of them still hides it.
  if (narrow[0] != '\0' || wide[0] != u'\0') return;
  text::CUIRenderText& renderer = text::CUIRenderText::GetInstance();
  renderer.SetBgColor(0);
  renderer.SetTextColor(kPlaceholderColour);
  const qx::client::UiFont* saved = renderer.GetFont();
  renderer.SetFont(qx::client::UiFontNormal);
  renderer.RenderText(x_, y_ - 1, placeholder_.c_str(), width_, height_, 1);
  renderer.SetFont(saved);
}

void CUITextInputBox::FillSpan(const PixelSpan& span, int left, int right, uint32_t colour) {
  // Cuts the rectangle to the span, so callers may pass edges shifted by the scroll. For a span at
  // 100 that is 50 wide, 90 to 120 becomes 100 to 120. An empty result or a colour with alpha 0
  // draws nothing.
  left = std::max(left, span.x);
  right = std::min(right, span.x + span.width);
  if (left >= right || (colour >> 24) == 0) return;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  // The colour is 0xAABBGGRR, so red is the lowest byte and alpha the highest.
  SetKitColorBytes(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                   static_cast<int>((colour >> 16) & 0xFF), static_cast<int>(colour >> 24));
  draw.ColorRect(static_cast<float>(left), static_cast<float>(span.y), static_cast<float>(right - left),
                 static_cast<float>(span.height), 0.0f, 0, false);
  draw.EnableAlphaTestWhite();
}

int CUITextInputBox::MeasurePrefix(text::GlobalRenderText& atlas, std::u16string_view shown, std::size_t n) {
  if (n == 0 || shown.empty()) return 0;
  text::TextSize size;
  atlas.GetTextExtentW(shown.substr(0, std::min(n, shown.size())), &size);
  return size.cx;
}

// All the checks that can fail come before the first drawing call, and the font is put back on
// each exit after it was changed. Render relies on this when it falls back to the mirror.
bool CUITextInputBox::DrawWithGlobalText(int x, int y, int width, int height) {
  text::CUIRenderText& renderer = text::CUIRenderText::GetInstance();
  if (!text::IsUIGlobalFontEnabled() || renderer.Backend() == nullptr || mirrorContext_ == nullptr || width <= 0 ||
      !IsCreated()) {
    return false;
  }
  char16_t buffer[kTextBufferChars] = {};
  GetTextW(buffer, 255);
  std::u16string shown(buffer);
  // One star for each character keeps the length, so the edit model's caret and selection indexes
  // still fit the masked text.
  if (passwordFlag_ == 1) shown.assign(shown.size(), u'*');
  const auto* font = static_cast<const qx::client::UiFont*>(font_);
  if (font == nullptr) return false;
  const qx::client::UiFont* savedFont = renderer.GetFont();
  // The font is selected before the atlas is asked for, because the renderer hands out the atlas
  // of its current font.
  renderer.SetFont(font);
  text::GlobalRenderText* atlas = renderer.GetGlobalTextRenderer();
  if (atlas == nullptr || (!shown.empty() && !atlas->CanRenderAll(shown))) {
    renderer.SetFont(savedFont);
    return false;
  }

  // The edit model knows which end of the selection holds the caret.
  const qx::client::platform::TextEditModel* model = control_->EditModel();
  const std::size_t length = shown.size();
  // The buffer holds at most 254 characters, so positions from a longer text are cut to the shown
  // length. Without a model the caret sits at the end and nothing is selected.
  const std::size_t start = model != nullptr ? std::min(model->SelectionStart(), length) : length;
  const std::size_t end = model != nullptr ? std::min(model->SelectionEnd(), length) : length;
  const std::size_t caret = model != nullptr ? std::min(model->Caret(), length) : end;
  const auto prefixWidth = [&](std::size_t n) { return MeasurePrefix(*atlas, shown, n); };
  const int caretWidth = std::max(1, static_cast<int>(caretWidth_ + 0.5f));
  const int total = prefixWidth(length);
  const int caretPixel = prefixWidth(caret);
  horizontalScroll_ = ScrollInputToCaret(horizontalScroll_, caretPixel, total, width, caretWidth);
  // The text origin after scrolling, which may lie left of the box. FillSpan and the clip scope
  // cut off what sticks out.
  const int ox = x - horizontalScroll_;
  const PixelSpan span{x, y, width, height};
  // Painted from back to front: background, selection, text, caret. The background runs one caret
  // width past the text so that a caret at the end still has it behind.
  FillSpan(span, ox, ox + total + caretWidth, backColor_);
  if (start != end) FillSpan(span, ox + prefixWidth(start), ox + prefixWidth(end), selectBackColor_);
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);

  if (!shown.empty()) {
    std::string utf8;
    text::CLanguageService::ToMultiByte(utf8, shown, 65001);
    const uint32_t savedColour = renderer.GetTextColor();
    renderer.SetTextColor(textColor_);
    {
      // The clip lasts only for this block; the caret drawn afterwards is cut by FillSpan instead.
      text::AtlasTextScope scope;
      scope.ClipToLine(x, x + width, y, height);
      const bool shadow = text::IsUIGlobalShadowEnabled() && !text::IsGlobalTextSuppressed();
      atlas->RenderText(ox, atlas->AlignTextTop(static_cast<float>(y) + static_cast<float>(height) * 0.5f),
                        utf8.c_str(), 0, 0, 1, nullptr, shadow);
    }
    renderer.SetTextColor(savedColour);
  }
  // The caret shows for counts 0 to 11 and is hidden for 12 to 23, and only while the box has the
  // focus.
  if (HaveFocus() && InputCaretShown(true, blinkCounter_))
    FillSpan(span, ox + caretPixel, ox + caretPixel + caretWidth, kAtlasCaretColour);
  KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  renderer.SetFont(savedFont);
  return true;
}

void CUITextInputBox::DrawScrollBar() {
  // Must come first: the track and thumb below are drawn from the fields it refreshes.
  UpdateScrollBarGeometry();
  IKitDrawLayer& draw = KitDraw();
  const float barX = static_cast<float>(x_ + width_ - 13);
  const float upY = static_cast<float>(y_ - 4);
  const float downY = static_cast<float>(y_ + height_ - 9);
  const bool press = qx::client::LeftButtonDown != 0;
  const float mx = qx::client::PointerX;
  const float my = qx::client::PointerY;
  const auto inside = [&](float top) { return barX <= mx && mx < barX + 13.0f && top <= my && my < top + 13.0f; };
  // A pressed arrow has its own look without its own picture: the negative sizes read the other
  // arrow's area turned by half a turn. Here v runs from 0.90625 back to 0.5, the area of the down
  // arrow.
  if (press && inside(upY))
    draw.Bitmap(ScrollBarPartsTexture, barX, upY, 13, 13, 0.8125f, 0.90625f, -0.8125f, -0.40625f, true, true, 0);
  else
    draw.Bitmap(ScrollBarPartsTexture, barX, upY, 13, 13, 0.0f, 0.09375f, 0.8125f, 0.40625f, true, true, 0);
  if (press && inside(downY))
    draw.Bitmap(ScrollBarPartsTexture, barX, downY, 13, 13, 0.8125f, 0.5f, -0.8125f, -0.40625f, true, true, 0);
  else
    draw.Bitmap(ScrollBarPartsTexture, barX, downY, 13, 13, 0.0f, 0.5f, 0.8125f, 0.40625f, true, true, 0);

  const float track = trackBottom_ - trackTop_;
  draw.EnableAlphaTest(true);
  SetPresetColor(2, 1.0f);
  draw.ColorRect(barX, trackTop_, 1, track, 0, 0, true);
  draw.ColorRect(static_cast<float>(x_ + width_ - 1), trackTop_, 1, track, 0, 0, true);
  draw.EnableAlphaTestWhite();
  draw.DisableAlphaBlend();

  const float thumbX = static_cast<float>(x_ + width_ - 12);
  // The body is one thin slice of the texture stretched to the thumb's height. The two calls after
  // it add one-unit caps, the lower one just beneath the body.
  draw.Bitmap(ScrollBarPartsTexture, thumbX, thumbTop_, 12, thumbHeight_, 0, 0.03125f, 0.6875f, 0.03125f, true,
              true, 0);
  draw.Bitmap(ScrollBarPartsTexture, thumbX, thumbTop_, 11, 1, 0, 0, 0.6875f, 0.03125f, true, true, 0);
  draw.Bitmap(ScrollBarPartsTexture, thumbX, thumbTop_ + thumbHeight_, 11, 1, 0, 0.0625f, 0.6875f, 0.03125f, true,
              true, 0);
}

}  // namespace qx::ui
