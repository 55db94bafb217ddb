/*
 * Leaves all four viewport values exactly as the caller passed them.
 */
#include "graphics/PostProcessViewport.h"

namespace qx::client::graphics {

void ScaleViewportToRenderTarget(int& x, int& y, int& width, int& height) {}

}  // namespace qx::client::graphics
