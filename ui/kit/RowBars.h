// The bars and the framed box of the newer windows, drawn from two atlases:
// a list row, the selected and the hovered row and a tab, each from a left
// cap, a stretched middle and a right cap, and a nine-slice frame with
// 6-unit borders. Sizes are UI units when scale is set, window pixels
// otherwise; a width below the two caps gives a negative middle, passed on.
#pragma once

#include <cstdint>

namespace qx::ui {

inline constexpr int32_t kActionControlTexture = 31930;  // "Interface\HUD\newui_action_control.tga"
inline constexpr int32_t kFrameBoxTexture = 31927;

void RenderRowBar(float x, float y, float w, float h, bool scale);
void RenderRowSelected(float x, float y, float w, float h, bool scale);
void RenderRowHover(float x, float y, float w, float h, bool scale);
void RenderRowTab(float x, float y, float w, float h, bool scale);
// In the current drawing colour (a tint and its alpha).
void RenderFrameBox(float x, float y, float w, float h, bool scale);

}  // namespace qx::ui
