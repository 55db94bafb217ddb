#include "game/CameraController.h"

#include <gtest/gtest.h>

#include "app/SceneId.h"
#include "graphics/RendererCamera.h"

namespace qx::game {
namespace camera_controller_test {

// The renderer's main-scene zoom follows the controller through the reader
// the boot registers: default over current distance while it drives the
// camera, and its default distance while it does not.
TEST(CameraControllerTest, TheRendererZoomsByTheControllersDistances) {
  const struct {
    const char* name;
    bool active;
    float distance;
    float currentRead;
    float zoomRatio;
  } cases[] = {
      {"an inactive controller reads at its default distance", false, 400.0f, 1000.0f, 1.0f},
      {"closer than the default zooms in", true, 500.0f, 500.0f, 2.0f},
      {"farther than the default zooms out", true, 2000.0f, 2000.0f, 0.5f},
  };
  client::graphics::SetCameraDistanceReader(ReadCameraDistances);
  client::CurrentSceneId = client::kSceneMainGame;
  CameraController& controller = GetCameraController();
  for (const auto& c : cases) {
    controller.SetActive(c.active);
    controller.SetCurrentDistance(c.distance);
    const client::graphics::CameraDistances read = ReadCameraDistances();
    EXPECT_EQ(read.active, c.active) << c.name;
    EXPECT_EQ(read.defaultDistance, 1000.0f) << c.name;
    EXPECT_EQ(read.currentDistance, c.currentRead) << c.name;
    EXPECT_FLOAT_EQ(client::graphics::GetCameraZoomRatio(), c.zoomRatio) << c.name;
  }
  controller.SetActive(false);
  controller.SetCurrentDistance(1000.0f);
  client::CurrentSceneId = client::kSceneNone;
  client::graphics::SetCameraDistanceReader(nullptr);
}

}  // namespace camera_controller_test
}  // namespace qx::game
