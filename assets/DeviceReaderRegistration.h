// The readers the graphics device declares for what it needs of the asset
// tables above it; the boot registers them once at start-up.
#pragma once

namespace qx::assets {

// Registers the icon dump's model reader (the model manager).
void RegisterDeviceReaders();

}  // namespace qx::assets
