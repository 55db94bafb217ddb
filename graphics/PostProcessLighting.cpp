/*
 * Collects the lights of one frame in a fixed array behind an open flag, next to the
 * post-processing switch. BeginLightCapture empties the count and decides whether CaptureLight may
 * append; closing only stops new lights, so the kept ones stay readable until the next begin.
 */
#include "graphics/PostProcessLighting.h"

#include <cmath>

namespace qx::client::graphics {

namespace {

PostProcessConfig g_config;
std::array<SceneLight, kMaxSceneLights> g_lights;
size_t g_count = 0;
size_t g_overflow = 0;
bool g_open = false;

}  // namespace

PostProcessConfig& GetPostProcessConfig() { return g_config; }

int GetEnvironmentQuality() { return g_config.enabled ? g_config.environmentQuality : 0; }

bool CaptureLight(float x, float y, const float colour[3], float range, int kind) {
  if (!g_open) return false;
  if (!(colour[0] >= 0.0f) || !(colour[1] >= 0.0f) || !(colour[2] >= 0.0f)) return false;
  if (colour[0] < 0.0f || colour[1] < 0.0f || colour[2] < 0.0f) return false;
  // NaN fails every comparison, so the tests are written to refuse it.
  if (!(colour[0] + colour[1] + colour[2] > 0.003f) || !(range > 0.0f)) return false;
  if (g_count >= kMaxSceneLights) {
    ++g_overflow;
    return false;
  }
  g_lights[g_count++] = SceneLight{x, y, {colour[0], colour[1], colour[2]}, range, kind, -1, false};
  return true;
}

size_t SceneLightCount() { return g_count; }

// An index at or past the count falls back to slot 0, which still holds a default or leftover
// light when nothing is kept, so loop only up to SceneLightCount.
const SceneLight& SceneLightAt(size_t index) { return g_lights[index < g_count ? index : 0]; }

SceneLight& MutableSceneLightAt(size_t index) { return g_lights[index < g_count ? index : 0]; }

size_t SceneLightOverflow() { return g_overflow; }

void BeginLightCapture(bool open) {
  g_open = open;
  g_count = 0;
  g_overflow = 0;
}

bool IsLightCaptureOpen() { return g_open; }

void CloseLightCapture() { g_open = false; }

}  // namespace qx::client::graphics
