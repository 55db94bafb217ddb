// With [Debug] FrameLog=1 in config.ini, the state the interface starts
// drawing in once the world's screen layers (the marsh's smoke, the desert's
// haze, a module's tint) are drawn: the blend mode and the current colour,
// a line each time they change, "[FRAME] interface starts in blend mode N,
// colour R G B A". A layer that leaves its own blend mode or tint behind
// shows there before it shows on a window.
#pragma once

namespace qx::scenes {

void LogInterfaceStartState();

}  // namespace qx::scenes
