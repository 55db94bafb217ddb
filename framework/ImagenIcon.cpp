#include "framework/ImagenIcon.h"

#include "assets/GlobalBitmap.h"
#include "assets/BitmapLoading.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework {

namespace {

const assets::BitmapEntry* IconTextureEntry(int32_t texture) {
  if (texture == -1) return nullptr;
  return assets::CGlobalBitmap::GetInstance().FindTexture(texture);
}

void DrawIconImage(bool scalable, int32_t texture, float x, float y, float w, float h, float u, float v, float sw,
               float sh, float alpha) {
  if (scalable) {
    ui::RenderImageScaledAlpha(texture, x, y, w, h, u, v, sw, sh, alpha);
  } else {
    ui::RenderImageScaledAlphaPixels(texture, x, y, w, h, u, v, sw, sh, alpha);
  }
}

}  // namespace

SFImagenIcon::SFImagenIcon(int32_t texture) { SetTexture(texture); }

SFImagenIcon::SFImagenIcon(const std::string& path) { LoadTexture(path); }

void SFImagenIcon::LoadTexture(const std::string& path, int filter, int wrap) {
  SetTexture(assets::LoadBitmapAutoIndex(path, filter, wrap));
}

void SFImagenIcon::SetTexture(int32_t texture) {
  texture_ = texture;
  if (texture != -1) SetSource(0.0f, 0.0f, GetTextureWidth(), GetTextureHeight());
}

float SFImagenIcon::GetTextureWidth() const {
  const assets::BitmapEntry* entry = IconTextureEntry(texture_);
  return entry != nullptr ? entry->Width : 0.0f;
}

float SFImagenIcon::GetTextureHeight() const {
  const assets::BitmapEntry* entry = IconTextureEntry(texture_);
  return entry != nullptr ? entry->Height : 0.0f;
}

void SFImagenIcon::SetSource(float u, float v, float width, float height) {
  source_[0] = u;
  source_[1] = v;
  source_[2] = width;
  source_[3] = height;
}

void SFImagenIcon::GetSource(float& u, float& v, float& width, float& height) const {
  u = source_[0];
  v = source_[1];
  width = source_[2];
  height = source_[3];
}

void SFImagenIcon::Set(float offsetX, float offsetY, float u, float v, float width, float height) {
  SetOffset(offsetX, offsetY);
  SetSource(u, v, width, height);
}

void SFImagenIcon::DrawAt(float x, float y, float scaleX, float scaleY, float alpha) const {
  if (texture_ == -1) return;
  DrawIconImage(scalable_, texture_, offsetX_ + x, offsetY_ + y, static_cast<float>(width_) * scaleX,
            static_cast<float>(height_) * scaleY, source_[0], source_[1], source_[2] * scaleX, source_[3] * scaleY,
            alpha);
}

void SFImagenIcon::Render() {
  if (!visible_) return;
  const float opacity = GetEffectiveOpacity();
  if (!(opacity > 0.0f)) return;
  ui::KitDraw().SetColor(1.0f, 1.0f, 1.0f, opacity);
  if (texture_ != -1) {
    int x = 0;
    int y = 0;
    GetAbsolutePosition(x, y);
    DrawIconImage(scalable_, texture_, static_cast<float>(x) + offsetX_, static_cast<float>(y) + offsetY_,
              static_cast<float>(width_), static_cast<float>(height_), source_[0], source_[1], source_[2],
              source_[3], opacity);
  }
  ui::KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace qx::framework
