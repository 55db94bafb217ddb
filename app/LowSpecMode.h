// The low-spec mode's limits, answered with the normal values while it is off.
#pragma once

#include <string_view>

namespace qx::client {

// Decides once, after the GL context exists, whether low-spec mode is on, from
// the renderer and version texts, the dedicated video memory in MiB and
// whether the renderer is the generic software one.
void DecideLowSpecMode(std::string_view renderer, std::string_view version, unsigned videoMemoryMiB,
                       bool softwareRenderer);

// The frame-rate cap of low-spec mode; 0 while the mode is off.
int LowSpecFpsLimit();

}  // namespace qx::client
