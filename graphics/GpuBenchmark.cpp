#include "graphics/GpuBenchmark.h"

namespace qx::client::graphics {

// No benchmark runs yet, so a frame has nothing to record.
void BenchFrameHook() {}

}  // namespace qx::client::graphics
