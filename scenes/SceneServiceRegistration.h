// Registers the scenes' own services with the floors below: the login flow
// with its world entry, the main scene, and the frame, camera, light-burst
// and overlay services of the scene steps. The boot's wiring calls it once.
#pragma once

namespace qx::scenes {

void RegisterSceneServices();

}  // namespace qx::scenes
