/*
 * Sets up and draws the 3D view of a scene and finds the character under a pixel. BeginSceneView
 * sets the renderer camera first and then derives the ground's view volume from it; the drawing
 * calls follow, and EndSceneView closes the pass. A scene that wants a fixed camera has
 * PlaceSceneWorldCamera fill its view beforehand. Picking projects through the camera matrix in
 * force, so it has to run while that still belongs to the view being picked in.
 */
#include "scenes/SceneWorldView.h"

#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/MatrixQuad.h"
#include "graphics/RenderPasses.h"
#include "graphics/RendererCamera.h"
#include "graphics/WorldScreenProjection.h"
#include "scenes/MainCamera.h"
#include "scenes/SceneCamera.h"
#include "scenes/SceneCameraServices.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainClassicRender.h"
#include "world/TerrainHeight.h"
#include "world/fx/DamagePoints.h"
#include "world/fx/ParticleDrawing.h"
#include "world/fx/SpritePool.h"

#include <cmath>
#include "world/object/ObjectPasses.h"
#include "world/object/PartDrawState.h"
#include "world/creatures/BoidPool.h"
#include "world/creatures/FollowerManager.h"

namespace qx::scenes {

namespace {

SceneCharacterDrawer g_sceneCharacterDrawer = nullptr;

// A window height of 0 would divide by zero, so 4:3 stands in for it.
float SceneViewAspect() {
  return client::WindowPixelHeight > 0
             ? static_cast<float>(client::WindowPixelWidth) / static_cast<float>(client::WindowPixelHeight)
             : 4.0f / 3.0f;
}

}  // namespace

void SetSceneCharacterDrawer(SceneCharacterDrawer drawer) { g_sceneCharacterDrawer = drawer; }
SceneCharacterDrawer GetSceneCharacterDrawer() { return g_sceneCharacterDrawer; }

void DrawSceneCharacters() {
  if (g_sceneCharacterDrawer == nullptr) return;
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    world::CHARACTER* c = world::GetCharacter(i);
    // Pool slots can be empty or hold a character that is not live; both are passed over.
    if (c != nullptr && c->IsLive()) g_sceneCharacterDrawer(*c);
  }
}

void MoveSceneCompanions() {
  world::GetGoboidManager()->MoveFollowers();
  world::MoveBoids();
}

void DrawSceneCompanions() {
  world::GetGoboidManager()->RenderFollowers();
  world::RenderBoids(0);
}

void SetSceneGroundCamera(const world::TerrainCameraContext& context, const float* origin) {
  // The camera is read back from the renderer, so the 3D pass must already have been set;
  // otherwise the ground would be built for the previous camera.
  const client::graphics::CameraRecord& camera = client::graphics::GetRendererCamera();
  world::TerrainCameraState state;
  state.nearPlane = camera.nearPlane;
  state.farDistance = camera.farPlane;
  state.fieldOfView = camera.fieldOfView;
  for (int i = 0; i < 3; ++i) {
    state.position[static_cast<size_t>(i)] = camera.position[i];
    state.angles[static_cast<size_t>(i)] = camera.angles[i];
  }
  world::SetTerrainCamera(state, context, SceneViewAspect(), origin, false);
}

void BeginSceneView(const SceneViewport& viewport, const SceneViewCamera& view, world::TerrainCameraScene scene) {
  namespace gfx = client::graphics;
  const SceneCamera& camera = GetSceneCamera();
  // Starts from a copy of the current record, so the fields not assigned below, such as the near
  // plane, keep the renderer's values.
  gfx::CameraRecord record = gfx::GetRendererCamera();
  record.topView = 0;
  record.farPlane = view.farDistance;
  // A fixed view that leaves its field of view at 0 takes the scene camera's.
  record.fieldOfView = view.fixed && view.fieldOfView > 0.0f ? view.fieldOfView : camera.fieldOfView;
  for (int i = 0; i < 3; ++i) {
    // The scene camera's position is an offset: a look point of (100, 200, 50) and an offset of
    // (0, -300, 150) put the camera at (100, -100, 200). A fixed position is already in world
    // units and is used as it is.
    record.position[i] = view.fixed ? view.position[i] : view.lookPoint[i] + camera.position[i];
    record.angles[i] = view.fixed ? view.angles[i] : camera.angles[i];
  }
  // The scene views stretch their 640 x 480 units over the window.
  gfx::SetCameraState(record, viewport.x, viewport.y, viewport.width, viewport.height, false);

  world::TerrainCameraContext context;
  context.scene = scene;
  context.world = world::GetMapManager().WorldActive;
  context.heroPosition[0] = view.lookPoint[0];
  context.heroPosition[1] = view.lookPoint[1];
  if (scene == world::TerrainCameraScene::kLogin) {
    // The login style of the ground polygon reaches as far as the view.
    context.styledScene = true;
    context.styleFar = view.farDistance;
    context.styleRatio = 1.0f;
  }
  SetSceneGroundCamera(context, view.lookPoint);
}

void PlaceSceneWorldCamera(const float cameraLook[3], SceneViewCamera& view) {
  SetSceneCameraLookPoint(cameraLook);
  MoveSceneCamera();
  // The look point is lent for this one step; clearing it keeps later camera steps from still
  // using it.
  SetSceneCameraLookPoint(nullptr);
  // The result is taken from the renderer's record, so the step above has to run first. Copying it
  // into view lets BeginSceneView set the same camera again without another step.
  const client::graphics::CameraRecord& placed = client::graphics::GetRendererCamera();
  view.fixed = true;
  view.fieldOfView = placed.fieldOfView;
  for (int i = 0; i < 3; ++i) {
    view.position[i] = placed.position[i];
    view.angles[i] = placed.angles[i];
  }
}

void EndSceneView() {
  // What the compatibility layer still holds belongs to this view's matrices.
  client::graphics::CompatFlush();
  client::graphics::EndPerspective3D();
}

void RenderSceneGroundAndObjects(bool drawGround) {
  if (drawGround) world::RenderTerrain(false);
  // Runs even when the ground is skipped, and before the objects are drawn.
  world::UpdateSceneShimmer(client::WorldTimeMs);
  world::RenderObjects();
}

void RenderSceneObjectsAfter() { world::RenderObjectsAfter(); }

void DrawSceneEffects(bool points) {
  namespace gfx = client::graphics;
  gfx::PushIdentityModelview();
  world::fx::MarkSpritesVisible();
  world::fx::DrawSprites(0);
  world::fx::DrawParticles(0);
  if (points) world::fx::DrawPoints(0);
  // Puts back the model-view saved above, so later drawing in this view is placed by the camera
  // again.
  gfx::PopModelview();
}

SceneViewport StageViewportForWindow(int windowWidth, int windowHeight) {
  SceneViewport viewport;
  const double aspect = windowHeight > 0 ? static_cast<double>(windowWidth) / windowHeight : 4.0 / 3.0;
  // For a 1920 x 1080 window the aspect is 1.778, which gives 426.67, cut to 426; y is then (480 -
  // 426) / 2 = 27. A wider window gets a taller stage.
  viewport.height = static_cast<int>(320.0 * aspect / (4.0 / 3.0));
  viewport.y = static_cast<int>((480 - viewport.height) / 2.0);
  return viewport;
}

int PickSceneCharacterAt(int x, int y, int slots) {
  // A standing character of scale 1 is about this tall and a third as wide.
  constexpr float kPickHeight = 180.0f;
  constexpr float kPickWidthShare = 0.35f;
  int picked = -1;
  float nearest = 0.0f;
  // slots may be larger than the pool; the second test keeps the index inside it.
  for (int slot = 0; slot < slots && slot < world::kMaxCharacters; ++slot) {
    const world::CHARACTER* c = world::GetCharacter(slot);
    if (c == nullptr || !c->IsLive()) continue;
    const float* feet = c->Object.Position;
    const float scale = c->Object.Scale > 0.0f ? c->Object.Scale : 1.0f;
    const float head[3] = {feet[0], feet[1], feet[2] + kPickHeight * scale};
    // Only points in front of the camera have a screen position.
    float inCamera[3] = {};
    client::TransformPoint(feet, client::graphics::CameraMatrix, inCamera);
    // Written as a negated comparison so that a depth that is not a number is rejected too. The
    // head is tested as well as the feet, since one can be behind the camera while the other is in
    // front.
    if (!(inCamera[2] < 0.0f)) continue;
    client::TransformPoint(head, client::graphics::CameraMatrix, inCamera);
    if (!(inCamera[2] < 0.0f)) continue;
    float fx = 0, fy = 0, hx = 0, hy = 0;
    client::graphics::WorldToScreenPixelF(feet, fx, fy);
    client::graphics::WorldToScreenPixelF(head, hx, hy);
    if (!std::isfinite(fx) || !std::isfinite(fy) || !std::isfinite(hx) || !std::isfinite(hy)) continue;
    // The smaller and larger value are taken because either end can be higher on the screen,
    // depending on the camera's tilt.
    const float top = std::fmin(fy, hy);
    const float bottom = std::fmax(fy, hy);
    // The width follows the projected height: feet at y 400 and head at y 200 give 200 pixels, so
    // the box reaches 70 pixels to each side of the centre.
    const float halfWidth = (bottom - top) * kPickWidthShare;
    const float centre = (fx + hx) * 0.5f;
    if (static_cast<float>(y) < top || static_cast<float>(y) > bottom) continue;
    if (std::fabs(static_cast<float>(x) - centre) > halfWidth) continue;
    // The squared distance from the camera to the feet is enough for comparing, so no root is
    // taken.
    float distance = 0.0f;
    for (int i = 0; i < 3; ++i) {
      const float d = feet[i] - client::graphics::GetRendererCamera().position[i];
      distance += d * d;
    }
    // The strict comparison keeps the lower slot when two characters are equally near.
    if (picked < 0 || distance < nearest) {
      picked = slot;
      nearest = distance;
    }
  }
  return picked;
}

void GroundLookPoint(float x, float y, float out[3]) {
  out[0] = x;
  out[1] = y;
  out[2] = world::GetTerrainHeight(x, y);
}

}  // namespace qx::scenes
