#include "graphics/RendererCamera.h"

#include <algorithm>

#include "app/SceneId.h"
#include "game/CameraController.h"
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

float GetCameraZoomRatio() {
  if (client::CurrentSceneId != client::kSceneMainGame) return 1.0f;
  const game::CameraController& controller = game::GetCameraController();
  if (!controller.IsActive()) return 1.0f;
  return std::max(controller.GetDefaults().distance, 1.0f) / std::max(controller.CurrentDistance(), 1.0f);
}

float GetMaxCameraZoomRatio() { return 2.4f; }

void UpdateFogFromCameraZoom() {
  if (client::CurrentSceneId != client::kSceneMainGame) return;
  GetGLStateCache().fogSwitch = GetCameraZoomRatio() > 1.0f;
}

}  // namespace qx::client::graphics
