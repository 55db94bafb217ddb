// The success or failure banner of the boss world: it fades in over the
// world, holds five seconds and goes.
#pragma once


namespace qx::world::Reravor3rdMap {


// Once a frame from the interface drawing: the banner in world 39 while a
// result is shown.
void RenderInterface();
// One frame of the banner: the fade, the hold on the result's timer slot
// and the drawing; an unknown result is cleared and draws nothing.
void RenderResultBanner();

}  // namespace qx::world::Reravor3rdMap
