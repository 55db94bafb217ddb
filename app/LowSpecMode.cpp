#include "app/LowSpecMode.h"

namespace qx::client {

// The mode stays off until its rules and settings are in place.
void DecideLowSpecMode(std::string_view, std::string_view, unsigned, bool) {}

// The mode is never switched on until the graphics device reports its hardware.
int LowSpecFpsLimit() { return 0; }

}  // namespace qx::client
