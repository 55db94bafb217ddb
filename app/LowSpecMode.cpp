#include "app/LowSpecMode.h"

namespace qx::client {

// The mode is never switched on until the graphics device reports its hardware.
int LowSpecFpsLimit() { return 0; }

}  // namespace qx::client
