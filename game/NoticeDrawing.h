// Draws the notice board once a frame over the world, after the windows.
#pragma once

namespace qx::game {

void RenderNotices();

}  // namespace qx::game
