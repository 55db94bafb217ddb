// Maps window-pixel viewports onto the post-process render target.
#pragma once

namespace qx::client::graphics {

// Rescales a window-pixel viewport to target pixels when post-processing
// renders at another size; until post-processing exists the window is the
// target and the viewport stays as it is.
void ScaleViewportToRenderTarget(int& x, int& y, int& width, int& height);

}  // namespace qx::client::graphics
