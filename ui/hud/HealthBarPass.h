// The per-frame pass that puts a life bar over each live, visible player and
// monster of the character pool, the one under the cursor last.
#pragma once

namespace qx::ui::hud {

// Draws inside the 2D pass; highlighted is the pool index of the character
// under the cursor (-1 none).
void RenderHealthBars(int highlighted);

}  // namespace qx::ui::hud
