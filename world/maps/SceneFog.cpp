/*
 * Switches OpenGL's fixed-function fog on ahead of the world's drawing and off again behind it,
 * with a range that grows as the camera zooms out. Begin and End belong in a pair around one world
 * pass and make the same world and position test.
 */
#include "world/maps/SceneFog.h"

#include <algorithm>

#include "graphics/GL.h"
#include "graphics/RendererCamera.h"

namespace qx::world {

namespace {

constexpr int kFogWorld = 30;
constexpr float kCourtFog[4] = {0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void EnableSceneFog(const float colour[4]) {
  namespace gfx = client::graphics;
  // The upper bound is raised to at least 1 because clamp needs its low bound not to exceed its
  // high one. A ratio of 1.5 and a far plane of 2000 give 3000, so the fog runs from 2400 to 3240.
  const float ratio = std::clamp(gfx::GetCameraZoomRatio(), 1.0f, std::max(1.0f, gfx::GetMaxCameraZoomRatio()));
  const float distance = ratio * gfx::GetRendererCamera().farPlane;
  glEnable(GL_FOG);
  glFogfv(GL_FOG_COLOR, colour);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, 0.8f * distance);
  glFogf(GL_FOG_END, 1.08f * distance);
}

void DisableSceneFog() { glDisable(GL_FOG); }

bool InSiegeFogArea(float x, float y) { return x >= 16100.0f && x <= 19000.0f && y >= 18900.0f && y <= 21700.0f; }

void BeginSiegeSceneFog(int world, float heroX, float heroY) {
  if (world != kFogWorld) return;
  if (InSiegeFogArea(heroX, heroY))
    EnableSceneFog(kCourtFog);
  else
    DisableSceneFog();
}

void EndSiegeSceneFog(int world, float heroX, float heroY) {
  if (world == kFogWorld && InSiegeFogArea(heroX, heroY)) DisableSceneFog();
}

}  // namespace qx::world
