/*
 * Draws a value as a bar of varying width; Create must come first, since it stores the inner
 * offset and full width that SetPosition and SetValue use.
 */
#include "scenes/winkit/GaugeBar.h"

#include <algorithm>

namespace qx::scenes {

void CGaugeBar::Create(int barWidth, int barHeight, int barTexture, const GaugeRect* inner, int backWidth,
                       int backHeight, int backTexture, int flag, float scaleX, float scaleY) {
  bar_.Create(barWidth, barHeight, barTexture, 0, nullptr, 0, 0, true, flag == 0 ? kSpriteAnchorRight : 0, scaleX,
              scaleY);
  // A repeated Create without a background must not keep the old one.
  background_.reset();
  if (backTexture >= 0) {
    background_ = std::make_unique<CSprite>();
    background_->Create(backWidth, backHeight, backTexture, 0, nullptr, 0, 0, false, 0, scaleX, scaleY);
  }
  if (inner != nullptr) {
    inner_ = *inner;
    fullWidth_ = inner->right - inner->left;
  } else {
    inner_ = {};
    fullWidth_ = barWidth;
  }
}

void CGaugeBar::Render() const {
  if (background_) background_->Render();
  bar_.Render();
}

void CGaugeBar::SetPosition(int x, int y) {
  if (background_) background_->SetPosition(x, y);
  bar_.SetPosition(x + inner_.left, y + inner_.top);
}

void CGaugeBar::SetValue(int value, int maximum) {
  if (maximum == 0) maximum = 1;
  // The product is taken in 64 bits so that large values do not overflow. With full width 200, 30
  // of 120 gives 50, and 150 of 120 is capped at 200.
  const long long width = static_cast<long long>(std::min(value, maximum)) * fullWidth_ / maximum;
  bar_.SetSize(static_cast<int>(width), 0, 1);
}

void CGaugeBar::Show(bool show) {
  bar_.Show(show);
  if (background_) background_->Show(show);
}

}  // namespace qx::scenes
