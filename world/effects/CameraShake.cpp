/*
 * Holds one file-local float, zero until first set; setting replaces, never adds.
 */
#include "world/effects/CameraShake.h"

namespace qx::world::effects {

namespace {
float g_cameraShake = 0.0f;
}  // namespace

void SetCameraShake(float shake) { g_cameraShake = shake; }
float CameraShake() { return g_cameraShake; }

}  // namespace qx::world::effects
