// The latency probe of the HUD's frame-rate box: head 0xF3, the probe's
// sub-code and the counter byte, sent plain; the server echoes the counter.
#pragma once

#include <cstdint>

namespace qx::network {

void SendLatencyProbe(uint8_t counter);

}  // namespace qx::network
