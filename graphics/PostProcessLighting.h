// What the post-processing keeps for the terrain and the objects: its
// configuration switch and the capture of the lights added to the main
// terrain light map during a frame (at most 512, the rest counted).
#pragma once

#include <array>
#include <cstddef>

namespace qx::client::graphics {

struct PostProcessConfig {
  // The post-processing path is on (terrain vertices then take the ground's
  // own normals).
  bool enabled = false;
  // 0..3; read as 0 while the path is off.
  int environmentQuality = 0;
};

PostProcessConfig& GetPostProcessConfig();
// The configured quality, 0 while post-processing is off.
int GetEnvironmentQuality();

inline constexpr size_t kMaxSceneLights = 512;

struct SceneLight {
  float x = 0.0f;
  float y = 0.0f;
  std::array<float, 3> colour{};
  // In terrain cells of 100 units.
  float range = 0.0f;
  // 0 from the plain light adder, 1 from the saturating one.
  int kind = 0;
  // The cluster the last selection put it in, -1 before.
  int cluster = -1;
  bool selected = false;
};

// Forgets the lights of the last frame and opens the capture when open is
// set (the scene draws a world with dynamic lights wanted); a closed capture
// refuses every light.
void BeginLightCapture(bool open);
bool IsLightCaptureOpen();
// Closes the capture (the selection has read it).
void CloseLightCapture();
// Keeps the light for this frame; false while the capture is closed, for a
// negative or non-number channel, a channel sum of 0.003 or less, a range of
// 0 or less, or when 512 lights are kept already (then the overflow is
// counted).
bool CaptureLight(float x, float y, const float colour[3], float range, int kind);
size_t SceneLightCount();
const SceneLight& SceneLightAt(size_t index);
SceneLight& MutableSceneLightAt(size_t index);
size_t SceneLightOverflow();

}  // namespace qx::client::graphics
