/*
 * Paints a framed box behind its children and works out the rectangle left for content. Render
 * applies the bindings, draws the body and then hands over to SFContainer::Render, so the children
 * land on top of background, header, border and title. Update adds no mouse handling of its own
 * and passes on the children's answer.
 */
#include "framework/Panel.h"

#include <algorithm>

#include "app/UiFonts.h"
#include "framework/FrameworkFill.h"
#include "framework/FrameworkText.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::framework {

namespace {

// The panel's fills skip a colour whose alpha comes to nothing.
void FillIfShown(float x, float y, float w, float h, uint32_t color, float opacity) {
  // The colour's top byte is its alpha: 0x80 at opacity 0.5 gives about 0.25. The negated test
  // below also drops a NaN.
  const float alpha = static_cast<float>(color >> 24) / 255.0f * opacity;
  if (!(alpha > 0.0f)) return;
  FillUiRect(x, y, w, h, color, opacity);
}

}  // namespace

void SFPanel::SetPadding(int left, int top, int right, int bottom) {
  padding_left = std::max(left, 0);
  padding_top = std::max(top, 0);
  padding_right = std::max(right, 0);
  padding_bottom = std::max(bottom, 0);
}

void SFPanel::SetBackgroundTexture(int32_t texture, float u, float v, float width, float height) {
  background_texture = texture;
  background_source[0] = u;
  background_source[1] = v;
  background_source[2] = width;
  background_source[3] = height;
}

void SFPanel::SetHeaderTexture(int32_t texture, float u, float v, float width, float height) {
  header_texture = texture;
  header_source[0] = u;
  header_source[1] = v;
  header_source[2] = width;
  header_source[3] = height;
}

// A 200 by 100 panel with paddings of 6 and a shown header of 22 leaves 188 by 66, starting 6
// right and 28 down. A size that would go negative becomes 0.
void SFPanel::GetContentRect(int& x, int& y, int& w, int& h) const {
  GetAbsolutePosition(x, y);
  const int header = header_visible ? header_height : 0;
  x += padding_left;
  y += padding_top + header;
  w = std::max(width_ - padding_right - padding_left, 0);
  h = std::max(height_ - padding_bottom - padding_top - header, 0);
}

void SFPanel::Render() {
  // Bindings run before the visibility test, so a hidden panel still has them applied.
  ApplyBindings();
  if (!visible_) return;
  RenderBody();
  SFContainer::Render();
}

void SFPanel::RenderBody() {
  int ix = 0;
  int iy = 0;
  GetAbsolutePosition(ix, iy);
  const float a = GetEffectiveOpacity();
  if (!(a > 0.0f) || width_ <= 0 || height_ <= 0) return;
  const float x = static_cast<float>(ix);
  const float y = static_cast<float>(iy);
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  ui::IKitDrawLayer& draw = ui::KitDraw();

  // 30000 is the initial value of both textures and means none is set; only then do the flat
  // colours count.
  if (background_texture != 30000) {
    DrawUiTexture(background_texture, background_source, x, y, w, h, a);
  } else if (show_background) {
    FillIfShown(x, y, w, h, background_color, a);
  }
  if (header_visible && header_height > 0) {
    const float hh = static_cast<float>(header_height);
    if (header_texture == 30000) {
      FillIfShown(x, y, w, hh, header_color, a);
    } else {
      DrawUiTexture(header_texture, header_source, x, y, w, hh, a);
    }
  }
  if (show_border) OutlineUiRect(x, y, w, h, border_color, a);
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);

  if (header_visible && !title_.empty()) {
    SelectUiFont(client::UiFontBold);
    // The title's alpha comes from the panel's opacity alone: 0.5 becomes 127.
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(static_cast<int>(std::min(a, 1.0f) * 255.0f), 0, 255));
    SetUiTextColors((title_color & 0x00FFFFFFu) | alpha << 24, 1.0f, 0, 1.0f);
    DrawUiText(ix + 8, iy + 5, title_, width_ - 16, 0, 1);
  }
}

bool SFPanel::Update() {
  if (!visible_ || !enabled_) return false;
  return SFContainer::Update();
}

}  // namespace qx::framework
