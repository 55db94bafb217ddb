// The per-frame cameras that follow the hero: MoveMainCamera of the main
// scene and its twin MoveSceneCamera of the login and character renders,
// which adds their field-of-view rules, the camera tour and fixed cameras.
// Both read and publish through the scene camera services.
#pragma once

namespace qx::scenes {

void MoveMainCamera();
void MoveSceneCamera();

// The share of a remaining difference covered in one frame: 1 - (1 - x)^f.
double EaseFactor(double x, double tickFactor);

}  // namespace qx::scenes
