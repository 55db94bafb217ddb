// The renderer camera the 3D pass draws through, the fog values of that
// pass, the camera matrix and position the classic drawing code reads, and
// the camera zoom ratio that stretches the far plane and the fog.
#pragma once

#include <cstdint>

#include "app/Matrix34.h"

namespace qx::client::graphics {

// The renderer camera state, as the camera code hands it to SetCameraState.
struct CameraRecord {
  uint8_t topView = 0;  // camera mode; when set the camera matrix has no pitch
  float nearPlane = 20.0f;
  float farPlane = 2000.0f;
  float fieldOfView = 55.0f;  // vertical, degrees
  float position[3] = {};
  float angles[3] = {};  // degrees: x pitch, z yaw
  float extra = 0.0f;
};

// The one renderer camera.
CameraRecord& GetRendererCamera();

// Fog of the 3D pass.
extern float FogColor[4];
extern float FogDensity;
// World to camera, row-major 3x4.
extern Matrix34 CameraMatrix;
// The camera's world position, derived from CameraMatrix.
extern float CameraPosition[3];

// What the game's camera controller tells the renderer: whether it drives
// the main-scene camera, and its default and current distances from the hero.
struct CameraDistances {
  bool active = false;
  float defaultDistance = 1000.0f;
  float currentDistance = 1000.0f;
};
// The controller's reader; while none is registered (null) the controller
// reads as inactive.
using CameraDistanceReader = CameraDistances (*)();
void SetCameraDistanceReader(CameraDistanceReader reader);

// Default over current camera distance in the main scene while the camera
// controller is active; 1 otherwise.
float GetCameraZoomRatio();
// The clamp of the zoom ratio: 2.4.
float GetMaxCameraZoomRatio();
// In the main scene, fog is wanted while the zoom ratio is above 1; other
// scenes keep the fog switch as it is. Once per frame.
void UpdateFogFromCameraZoom();

}  // namespace qx::client::graphics
