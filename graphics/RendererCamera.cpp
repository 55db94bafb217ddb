/*
 * Keeps the renderer camera, the fog values and the camera matrix as process-wide state, and turns
 * the registered reader's distances into the zoom ratio that sets the fog switch.
 */
#include "graphics/RendererCamera.h"

#include <algorithm>

#include "app/SceneId.h"
#include "graphics/GLStateCache.h"

namespace qx::client::graphics {

float FogColor[4] = {0.0f, 0.0f, 0.0f, 1.0f};
float FogDensity = 0.0004f;
Matrix34 CameraMatrix = {};
float CameraPosition[3] = {};

CameraRecord& GetRendererCamera() {
  static CameraRecord camera;
  return camera;
}

namespace {
CameraDistanceReader g_cameraDistanceReader = nullptr;
}  // namespace

void SetCameraDistanceReader(CameraDistanceReader reader) { g_cameraDistanceReader = reader; }

float GetCameraZoomRatio() {
  if (client::CurrentSceneId != client::kSceneMainGame) return 1.0f;
  if (g_cameraDistanceReader == nullptr) return 1.0f;
  const CameraDistances distances = g_cameraDistanceReader();
  if (!distances.active) return 1.0f;
  // Both distances are raised to at least 1, so a zero cannot divide. Default 1000 over current
  // 500 gives 2; the 2.4 limit is not applied here.
  return std::max(distances.defaultDistance, 1.0f) / std::max(distances.currentDistance, 1.0f);
}

float GetMaxCameraZoomRatio() { return 2.4f; }

void UpdateFogFromCameraZoom() {
  if (client::CurrentSceneId != client::kSceneMainGame) return;
  GetGLStateCache().fogSwitch = GetCameraZoomRatio() > 1.0f;
}

}  // namespace qx::client::graphics
