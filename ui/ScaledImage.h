// Classic control kit drawing of a texel rectangle of a texture into a
// window-pixel rectangle.
#pragma once

#include <cstdint>

namespace qx::ui {

// Draws the source rectangle (texels of the texture) of the texture into the
// pixel rectangle with the alpha (above 0: per-vertex colour, then white).
void RenderImageScaledAlphaPixels(int32_t texture, float x, float y, float width, float height, float sourceU,
                                  float sourceV, float sourceWidth, float sourceHeight, float alpha);

}  // namespace qx::ui
