// The perspective pass in which item models are drawn inside 2D windows: it
// interrupts the 2D pass, draws into its own cleared depth buffer with a
// 1-degree field of view, and resumes the 2D pass when it ends.
#pragma once

namespace qx::client::graphics {

// Ends the 2D pass and opens the item pass over a width x height viewport.
void BeginUIItem3DPass(int width, int height);
// Closes the item pass and begins the 2D pass again.
void EndUIItem3DPass();
// The alpha-test threshold (greater than it passes).
void SetAlphaTestThreshold(float threshold);

}  // namespace qx::client::graphics
