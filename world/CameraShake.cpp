/*
 * Keeps one value that the setter overwrites and damping shrinks; at tick factor 1, 10 degrees
 * become 2.
 */
#include "world/CameraShake.h"

#include "app/FrameClock.h"

namespace qx::world {

namespace {

float g_cameraShake = 0.0f;

}  // namespace

void SetCameraShake(float degrees) { g_cameraShake = degrees; }

float GetCameraShake() { return g_cameraShake; }

void DampCameraShake() { g_cameraShake *= static_cast<float>(client::PowTickFactor(0.2)); }

}  // namespace qx::world
