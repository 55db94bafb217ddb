// The low-spec mode's limits, answered with the normal values while it is off.
#pragma once

namespace qx::client {

// The frame-rate cap of low-spec mode; 0 while the mode is off.
int LowSpecFpsLimit();

}  // namespace qx::client
