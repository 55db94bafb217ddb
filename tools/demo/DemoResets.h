// The two character resets the demo server offers after the world entry,
// for the script windows that show them: the reset, within reach of the
// sample hero (level 150, the jewels of his inventory), and the master
// reset, far beyond it.
#pragma once

#include <vector>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

// The reset's requirements (0x4E/0x39), then the master reset's (0x4E/0x3A).
std::vector<test::Bytes> DemoResetInfoFrames();

}  // namespace qx::demo
