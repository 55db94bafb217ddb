/*
 * Draws one string in its box: bindings are applied first, then a hidden, empty or fully
 * transparent label stops before any font or colour is set. The provider variant refreshes its
 * text and enabled flag, then runs the same drawing.
 */
#include "framework/ControlLabel.h"

#include "framework/FrameworkText.h"

namespace qx::framework {

SFControlLabel::SFControlLabel() {
  SFStyledControl::SetTextColor(0xFFFFFFFFu);
  style_.backgroundColor = 0;
  style_.showBackground = false;
}

void SFControlLabel::SetBackgroundColor(uint32_t color) {
  SFStyledControl::SetBackgroundColor(color);
  style_.showBackground = color > 0x00FFFFFFu;
}

void SFControlLabel::Render() {
  ApplyBindings();
  if (!visible_ || text_.empty()) return;
  const float opacity = GetEffectiveOpacity();
  // Written as a negation so that a NaN opacity also skips the drawing.
  if (!(opacity > 0.0f)) return;
  const uint32_t textColor = enabled_ ? GetTextColor() : disabledTextColor_;
  const uint32_t backgroundColor = enabled_ ? GetBackgroundColor() : disabledBackgroundColor;
  int x = 0;
  int y = 0;
  GetAbsolutePosition(x, y);
  SelectUiFont(font_);
  SetUiTextColors(textColor, opacity, backgroundColor, opacity);
  DrawUiText(x, y, text_, width_, height_, alignment_);
}

void SFControlText::Render() {
  if (textProvider) SetText(textProvider());
  if (enabledProvider) SetEnabled(enabledProvider());
  SFControlLabel::Render();
}

}  // namespace qx::framework
