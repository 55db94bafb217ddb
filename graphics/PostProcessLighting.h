// What the post-processing keeps for the terrain and the objects: its
// configuration switch and the scene lights collected during a frame (at most
// 512, the rest counted).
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
  float range = 0.0f;
  int kind = 0;
};

// Keeps the light for this frame; false for a negative channel, a channel
// sum of 0.003 or less, a range of 0 or less, or when 512 lights are kept
// already (then the overflow is counted).
bool AddSceneLight(float x, float y, const float colour[3], float range, int kind);
size_t SceneLightCount();
const SceneLight& SceneLightAt(size_t index);
size_t SceneLightOverflow();
// Forgets the lights of the last frame.
void BeginSceneLightFrame();

}  // namespace qx::client::graphics
