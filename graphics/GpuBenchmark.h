// The GPU benchmark's hooks into the frame.
#pragma once

namespace qx::client::graphics {

// The benchmark's step for the frame being presented.
void BenchFrameHook();

}  // namespace qx::client::graphics
