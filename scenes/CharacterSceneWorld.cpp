/*
 * Places, lights and draws the 3D setting behind the character selection, either a small stage
 * around the origin or a loaded world. RenderCharacterSetting drives a frame: it sets the roster's
 * light, chooses the camera and viewport, opens the view, draws ground, figures and effects, and
 * returns the slot under the pointer. The pointer test runs after the figures are drawn and before
 * the view closes. Figures put on the front spot by PlaceRosterOnFrontSpot are later recognised by
 * their position alone, which is how the turning step finds them.
 */
#include "scenes/CharacterSceneWorld.h"

#include <cmath>

#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelIdsAssets.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/ModelColor.h"
#include "graphics/QuadPrimitives.h"
#include "graphics/RenderPasses.h"
#include "scenes/SceneCamera.h"
#include "scenes/SceneCameraServices.h"
#include "scenes/SceneWorldView.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharacterRoster.h"
#include "world/BlurPool.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/ObjectBlocks.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"
#include "world/TerrainDecals.h"
#include "world/TerrainHeight.h"
#include "world/Input.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectHelpers.h"

namespace qx::scenes {

namespace {

constexpr float kCharacterStageScale = 1.1f;
constexpr int kCharacterSkyLeft = 31011;
constexpr int kCharacterSkyRight = 31012;
constexpr float kCharacterWorldFar = 2400.0f;
constexpr float kCharacterMapMiddle = 12800.0f;
constexpr float kFrontSpotTolerance = 1.0f;
constexpr int kCharacterPickSlots = kRosterSlots;
constexpr int kSelectionLightRange = 3;

bool CharacterTextureLoaded(int texture) {
  return assets::CGlobalBitmap::GetInstance().FindTexture(texture) != nullptr;
}

bool StandsOnFrontSpot(const world::CHARACTER& c) {
  return std::fabs(c.Object.Position[0] - kFrontSpot[0]) < kFrontSpotTolerance &&
         std::fabs(c.Object.Position[1] - kFrontSpot[1]) < kFrontSpotTolerance;
}

// Writes each existing record anew, so the 0.15 left on the selected figure by the particle step
// is gone by the next frame. A selectedSlot of -1 darkens the whole roster.
void SetRosterLight(int selectedSlot) {
  for (int slot = 0; slot < kRosterSlots; ++slot) {
    world::CHARACTER* c = GetRosterCharacter(slot);
    if (c == nullptr) continue;
    const float light = c->IsLive() && slot == selectedSlot ? 1.0f : 0.0f;
    for (float& channel : c->Object.Light) channel = light;
  }
}

// The sky halves of looks 2 and 3, scaled to the window below the top band.
void DrawCharacterSkyHalves() {
  // Both halves or neither: one missing picture would leave half the sky empty.
  if (!CharacterTextureLoaded(kCharacterSkyLeft) || !CharacterTextureLoaded(kCharacterSkyRight)) return;
  namespace gfx = client::graphics;
  gfx::BeginOrtho2D();
  gfx::EnableAlphaTestWhite();
  gfx::RenderBitmapStretched(kCharacterSkyLeft, 0, 25, 320, 455, 0, 0, 1, 1);
  gfx::RenderBitmapStretched(kCharacterSkyRight, 320, 25, 320, 455, 0, 0, 1, 1);
  gfx::EndOrtho2D();
  // The sky is only a backdrop. Clearing the depth keeps it from hiding the world drawn
  // afterwards.
  gfx::ClearGraphics(gfx::kClearDepth);
}

// Two additive rings turning both ways under the selected character.
void DrawSelectionRings(const world::CHARACTER& c, int look) {
  if (!CharacterTextureLoaded(assets::BITMAP_GM_AURORA)) return;
  namespace gfx = client::graphics;
  const double t = client::WorldTimeMs;
  // Swings between 0.2 and 0.8, so the rings pulse without going fully dark. One pulse takes about
  // 4.2 seconds (2 pi / 0.0015 ms).
  const float shade = static_cast<float>(std::sin(t * 0.0015) * 0.3 + 0.5);
  const float colour[3] = {shade, shade, shade};
  const float outer = look == 3 ? 1.5f : 1.8f;
  const float inner = look == 3 ? 1.0f : 1.2f;
  // Grows by 10 for each second of world time. The inner ring gets the negative value and so turns
  // against the outer one.
  const float turn = static_cast<float>(t * 0.01);
  gfx::EnableBlendAdditive();
  world::RenderTerrainBitmap(assets::BITMAP_GM_AURORA, c.Object.Position[0], c.Object.Position[1], outer, outer, colour,
                             turn, 1.0f, 5.0f, true);
  world::RenderTerrainBitmap(assets::BITMAP_GM_AURORA, c.Object.Position[0], c.Object.Position[1], inner, inner, colour,
                             -turn, 1.0f, 5.0f, true);
  // Blending is ended here so that later drawing is not added onto the picture as well.
  gfx::DisableAlphaBlend();
}

// The stage's band of light turning around the selected character. It rises
// round the character as a column, so it belongs to the stage alone: in a
// world look it would wash the chosen character out, and the ground rings
// mark the choice there.
void DrawTurningRings(const world::CHARACTER& c) {
  if (!CharacterTextureLoaded(assets::BITMAP_MAGIC + 2)) return;
  world::effects::RenderSelectionRings(c.Object.Position, client::WorldTimeMs);
  client::graphics::DisableAlphaBlend();
}

// Returns -1 without a test when picking is off, the same answer as for a pointer over no figure.
int PickUnderPointer(bool pick) {
  if (!pick) return -1;
  const world::CInput& input = world::CInput::GetInstance();
  return PickSceneCharacterAt(input.x, input.y, kCharacterPickSlots);
}

}  // namespace

// Starts the camera drift and puts the stage object at the origin without any turn. The stage view
// keeps the camera's default look point, so moving the object would take it out of the middle.
void CreateCharacterStage() {
  static constexpr float kStageDrift[6] = {200.0f, -800.0f, 300.0f, -80.0f, 0.0f, -10.0f};
  GetSceneCameraDrift().StartAt(kStageDrift, 5, 0);
  const float origin[3] = {0.0f, 0.0f, 0.0f};
  world::CreateObject(assets::MODEL_CARD, origin, origin, kCharacterStageScale);
}

// Shifts the view left by 16 percent of the window height, turned into units of a 640-wide screen
// and rounded. At 1920 by 1080: 172.8 * 640 / 1920 = 57.6, so the result is -58. Without the panel
// there is no shift, and a zero width is caught before the division.
int CharacterSceneViewportX(bool htmlPanel, int windowWidth, int windowHeight) {
  if (!htmlPanel || windowWidth <= 0) return 0;
  return -static_cast<int>(std::trunc(windowHeight * 0.16 * 640.0 / windowWidth + 0.5));
}

// With a shift of -58 the view starts at -116 and is 756 wide, so its middle is at 262, which is
// 320 - 58. Without the panel it is the plain 640-wide view.
SceneViewport CharacterWorldViewport(bool htmlPanel, int windowWidth, int windowHeight) {
  // Shifted alone, a 640-wide view would leave the shift black at the right;
  // widened as much again on the left, its middle keeps the shifted place.
  const int shift = CharacterSceneViewportX(htmlPanel, windowWidth, windowHeight);
  return SceneViewport{2 * shift, 25, 640 - 2 * shift, 430};
}

// Looks at the selected character, else at the first occupied slot, else at the middle of the map,
// so the camera has a target even with an empty roster. The loop ends as soon as one is found.
void CharacterSceneLookPoint(int selectedSlot, float out[3]) {
  const world::CHARACTER* chosen = IsRosterSlotOccupied(selectedSlot) ? GetRosterCharacter(selectedSlot) : nullptr;
  for (int slot = 0; chosen == nullptr && slot < kRosterSlots; ++slot)
    if (IsRosterSlotOccupied(slot)) chosen = GetRosterCharacter(slot);
  if (chosen != nullptr) GroundLookPoint(chosen->Object.Position[0], chosen->Object.Position[1], out);
  else GroundLookPoint(kCharacterMapMiddle, kCharacterMapMiddle, out);
}

void TurnFrontSpotCharacters(int selectedSlot, int highlightedSlot, double tickFactor) {
  for (int slot = 0; slot < kRosterSlots; ++slot) {
    world::CHARACTER* c = GetRosterCharacter(slot);
    if (c == nullptr || !c->IsLive() || !StandsOnFrontSpot(*c)) continue;
    float& angle = c->Object.Angle[2];
    if (slot == selectedSlot && slot == highlightedSlot) angle = std::fmod(angle + 3.0f * static_cast<float>(tickFactor), 360.0f);
    else angle = 90.0f;
  }
}

// The given slot goes to the front and the other live figures share the one aside spot; -1 sends
// them all aside. The height is read from the terrain, so the world has to be loaded before this.
void PlaceRosterOnFrontSpot(int slot) {
  for (int i = 0; i < kRosterSlots; ++i) {
    world::CHARACTER* c = GetRosterCharacter(i);
    if (c == nullptr || !c->IsLive()) continue;
    const float* spot = i == slot ? kFrontSpot : kAsideSpot;
    c->Object.Angle[2] = 90.0f;
    c->Object.Position[0] = spot[0];
    c->Object.Position[1] = spot[1];
    c->Object.Position[2] = world::GetTerrainHeight(spot[0], spot[1]);
  }
}

int RenderCharacterSetting(int look, int selectedSlot, bool worldLoaded, bool pick) {
  namespace gfx = client::graphics;
  gfx::ModelColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // Stays null for an empty or missing selection, and the light, rings and particles below are
  // then left out.
  world::CHARACTER* selected = IsRosterSlotOccupied(selectedSlot) ? GetRosterCharacter(selectedSlot) : nullptr;
  // The stage lights the selected character; a world leaves the roster dark.
  SetRosterLight(look == 1 ? selectedSlot : -1);
  if (look == 1) {
    // The stage stands around the origin.
    const SceneViewCamera camera;
    BeginSceneView(SceneViewport{}, camera, world::TerrainCameraScene::kCharacter);
    RenderSceneGroundAndObjects(false);
    DrawSceneCharacters();
    const int picked = PickUnderPointer(pick);
    world::GetBlurPool().DrawBlurs();
    if (selected != nullptr && selected->IsLive()) DrawTurningRings(*selected);
    DrawSceneEffects(false);
    EndSceneView();
    return picked;
  }
  // Has to come before the view is opened: the sky uses its own 2D projection and clears the
  // depth.
  if (look == 2 || look == 3) DrawCharacterSkyHalves();
  SceneViewCamera camera;
  camera.farDistance = kCharacterWorldFar;
  CharacterSceneLookPoint(selectedSlot, camera.lookPoint);
  // The scene camera step places the default world's fixed camera, and the
  // other worlds' where their preset stands it; a world without a preset
  // keeps the drifting camera round the chosen character.
  static constexpr float kDefaultWorldLook[3] = {9758.0f, 18913.0f, 675.0f};
  const DebugCameraState& preset = GetSceneCameraServices().DebugCamera();
  // Look 0 takes its fixed place even when a preset is active. This runs after the look point is
  // set, because the camera handed over already carries it.
  if (look == 0 || preset.active) PlaceSceneWorldCamera(look == 0 ? kDefaultWorldLook : preset.position, camera);
  const SceneViewport viewport =
      CharacterWorldViewport(IsCharSelectHtmlEnabled(), static_cast<int>(client::WindowPixelWidth),
                             static_cast<int>(client::WindowPixelHeight));
  BeginSceneView(viewport, camera, world::TerrainCameraScene::kCharacter);
  // Done before the figures are drawn, so the new angle shows in this frame. The highlighted slot
  // still comes from the frame before.
  if (look == 4) TurnFrontSpotCharacters(selectedSlot, HighlightedCharacterSlot, client::GetTickFactor());
  if (selected != nullptr && worldLoaded) {
    static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
    // Goes into the frame light before the ground is drawn, or the ground would not show it.
    // MoveWorld copies the lit light back, which removes it again.
    world::AddTerrainLight(selected->Object.Position[0], selected->Object.Position[1], kWhite, kSelectionLightRange,
                           world::Terrain().TerrainFrameLight);
  }
  RenderSceneGroundAndObjects(worldLoaded);
  DrawSceneCharacters();
  DrawSceneCompanions();
  const int picked = PickUnderPointer(pick);
  RenderSceneObjectsAfter();
  if (selected != nullptr && worldLoaded) {
    DrawSelectionRings(*selected, look);
    // The figure is already drawn, so this dim value does not change its look in this frame. It is
    // passed on as the light of the two particle kinds below.
    for (float& channel : selected->Object.Light) channel = 0.15f;
    static constexpr float kNoTurn[3] = {0.0f, 0.0f, 0.0f};
    for (int kind : {4, 5})
      world::GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_EFFECT, selected->Object.Position, kNoTurn,
                                                   selected->Object.Light, kind, 1.0f);
  }
  // The roster's weapon trails, as the main scene draws them.
  world::GetBlurPool().DrawBlurs();
  DrawSceneEffects(true);
  EndSceneView();
  return picked;
}

}  // namespace qx::scenes
