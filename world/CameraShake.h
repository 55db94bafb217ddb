// The camera shake: a pitch offset in degrees that the main-scene camera
// adds to its view each frame. Effects and map events set it (the last
// writer of a frame wins); the main scene damps it every frame, so a value
// set once dies away within a few frames.
#pragma once

namespace qx::world {

void SetCameraShake(float degrees);
float GetCameraShake();
// Once per main-scene frame: the shake times 0.2 raised to the tick factor.
void DampCameraShake();

}  // namespace qx::world
