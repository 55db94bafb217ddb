// The mirror path of the text input box's picture: the edit control paints
// into the mirror, each strip or tile becomes texels of the box colours in
// the shared strip texture, which is uploaded and drawn right away.
#include <algorithm>
#include <cstring>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "ui/TextInputEditControl.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/QuadPrimitives.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputBoxStrips.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

namespace {

constexpr int32_t kStripTexture = 30002;

// The strip texture's record with room for 256 × 32 RGBA texels; null while
// the texture is not loaded.
assets::BitmapEntry* StripTexture() {
  assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(kStripTexture);
  if (entry == nullptr || entry->Width < kInputStripWidth || entry->Height < kInputStripHeight) return nullptr;
  const std::size_t texels = static_cast<std::size_t>(entry->Width) * static_cast<std::size_t>(entry->Height);
  if (entry->Components != 4 || entry->RetainedPixels.size() < texels * 4) {
    entry->RetainedPixels.assign(texels * 4, 0);
    entry->Components = 4;
  }
  return entry;
}

int Truncated(int units, float scale) { return static_cast<int>(static_cast<float>(units) * scale); }

}  // namespace

void CUITextInputBox::DrawStrip(int x, int y, int width, int height) {
  assets::BitmapEntry* strip = StripTexture();
  if (strip == nullptr) return;
  const auto TW = static_cast<float>(strip->Width);
  const auto TH = static_cast<float>(strip->Height);
  const int windowWidth = static_cast<int>(qx::client::WindowPixelWidth);
  const int windowHeight = static_cast<int>(qx::client::WindowPixelHeight);
  float us = 0.0f;
  float vs = 0.0f;
  int visibleWidth = std::min(width, windowWidth - x);
  int visibleHeight = std::min(height, windowHeight - y);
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
  if (visibleWidth < 1 || visibleHeight < 1) return;
  namespace g = qx::client::graphics;
  // Draws batched before this strip read the texture as it is now.
  g::CompatFlush();
  if (strip->GlTexture != 0) {
    gl::BindTexture(GL_TEXTURE_2D, strip->GlTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, strip->Width, strip->Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    strip->RetainedPixels.data());
    g::GetGLStateCache().lastBoundTexture = g::kTextureRebindMarker;
  }
  KitDraw().Bitmap(kStripTexture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(visibleWidth),
                   static_cast<float>(visibleHeight), us, vs, (static_cast<float>(visibleWidth) + 0.01f) / TW,
                   (static_cast<float>(visibleHeight) + 0.01f) / TH, false, false, 0.0f);
  g::CompatFlush();
}

void CUITextInputBox::Render() {
  initialised_ = 1;
  if (!IsCreated() || !control_->IsVisible()) return;
  const float scaleX = qx::client::UiScaleX;
  const float scaleY = qx::client::UiScaleY;
  if (Truncated(width_, scaleX) != pixelWidth_ || Truncated(height_, scaleY) != pixelHeight_) {
    const int width = width_;
    const int height = height_;
    width_ = height_ = 0;
    SetSize(width, height);
  }
  if (mirrorContext_ == nullptr || mirrorBits_ == nullptr) return;
  caretWidth_ = 2.0f;
  const int xp = Truncated(x_, scaleX);
  const int yp = Truncated(y_, scaleY);
  const int hp = pixelHeight_;
  if ((optionFlags_ & kTextBoxFramed) != 0) {
    KitDraw().EnableAlphaTest(true);
    KitDraw().SetColor(0.0f, 0.0f, 0.0f, 1.0f);
    KitDraw().ColorRect(static_cast<float>(x_ - 1), static_cast<float>(y_ - 1), static_cast<float>(width_),
                        static_cast<float>(height_), 0.0f, 0, true);
    KitDraw().EnableAlphaTestWhite();
  }
  PaintMirror();
  assets::BitmapEntry* strip = StripTexture();
  auto* texels = strip != nullptr ? reinterpret_cast<uint32_t*>(strip->RetainedPixels.data()) : nullptr;
  std::vector<InputMirrorTile> tiles;
  if (IsMultiLine()) {
    if (LineHeight() > 0.0f) visibleLines_ = static_cast<int>(static_cast<float>(hp) / lineHeight_);
    tiles = PlanInputTiles(pixelWidth_, hp);
  } else {
    int textWidth = 0;
    int textHeight = 0;
    MirrorTextSize(textWidth, textHeight);
    tiles = PlanInputStrips(textWidth, textHeight);
  }
  if (texels != nullptr && strip->Width == kInputStripWidth) {
    for (const InputMirrorTile& tile : tiles) {
      ColouriseStrip(tile.offset, tile.width, tile.height, texels);
      DrawStrip(xp + tile.x, yp + tile.y, tile.width, tile.height);
    }
  }
  if (qx::client::runtime::GetClockService().IsLogicTick()) ++blinkCounter_;
}

}  // namespace qx::ui
