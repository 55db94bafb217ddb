// Stretches a framed image over a rectangle while its corners keep their
// size: the nine patches of a source rectangle cut by four insets.
#pragma once

#include <cstdint>

namespace qx::framework {

// x, y, width, height in UI units; the source (u, v, sw, sh) and the insets
// (left, top, right, bottom) in texels; alpha above 0 draws at that alpha,
// otherwise in the current colour.
void DrawNineSlice(int32_t texture, float x, float y, float width, float height, const float source[4],
                   const float insets[4], float alpha);

}  // namespace qx::framework
