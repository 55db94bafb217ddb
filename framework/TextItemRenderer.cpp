/*
 * Paints one list row: at most one state fill, then the text over it, both scaled by the row's
 * opacity. Pressed wins over selected, and selected over hovered.
 */
#include "framework/TextItemRenderer.h"

#include <algorithm>

#include "framework/FrameworkFill.h"
#include "framework/FrameworkText.h"

namespace qx::framework {

void SFTextItemRenderer::Draw(const SFItemDrawContext& context) {
  uint32_t fill = 0;
  if (context.pressed) {
    fill = pressed_color;
  } else if (context.selected) {
    fill = selected_color;
  } else if (context.hovered) {
    fill = hover_color;
  }
  // The top byte is alpha. No state, or a fully transparent colour, draws no rectangle.
  if ((fill >> 24) != 0) {
    FillUiRect(static_cast<float>(context.x), static_cast<float>(context.y), static_cast<float>(context.w),
               static_cast<float>(context.h), fill, context.opacity);
  }
  // Opaque white in the record means "use the renderer's colour".
  const uint32_t color = context.item.text_color == 0xFFFFFFFFu ? text_color : context.item.text_color;
  SelectUiFont(nullptr);
  SetUiTextColors(color, context.opacity, 0, 1.0f);
  DrawUiText(context.x + text_inset, context.y + 2, context.item.text, std::max(context.w - 2 * text_inset, 0),
             context.h, 1);
}

}  // namespace qx::framework
