/*
 * Builds and draws the login scene's 3D background. Set-up puts look 1's props and characters into
 * the world, or fills the overlay texture slots for the other looks. RenderLoginBackground then
 * draws one frame, through the stage path for look 1 and the world path otherwise. Both paths draw
 * the 3D view first and return with a 2D pass open, which the caller must end. Overlay slots are
 * looked up before drawing, so a picture that did not load is left out. The logo's fade is kept
 * between frames and rises just while the camera tour is active.
 */
#include "scenes/LoginSceneWorld.h"

#include <algorithm>
#include <cmath>

#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/ModelColor.h"
#include "graphics/QuadPrimitives.h"
#include "graphics/RenderPasses.h"
#include "scenes/SceneCamera.h"
#include "scenes/SceneCameraServices.h"
#include "scenes/SceneWorldView.h"
#include "world/effects/Weather.h"
#include "world/LoginSceneArt.h"
#include "world/ObjectBlocks.h"
#include "world/character/CharacterCreation.h"

namespace qx::scenes {

// Model, position and angles of each prop. Models 60 and 271 stand in pairs on the same spot, so
// moving one means moving the other. The count must match kLoginStagePropCount: with fewer entries
// the rest would be zero-filled, and BuildLoginStage would create model 0 at the origin for each.
const LoginStageProp kLoginStageProps[kLoginStagePropCount] = {
    {270, {0.0f, -520.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},     {60, {-700.0f, 700.0f, 0.0f}, {0.0f, 0.0f, 180.0f}},
    {271, {-700.0f, 700.0f, 0.0f}, {0.0f, 0.0f, 180.0f}}, {60, {400.0f, 400.0f, 0.0f}, {0.0f, 0.0f, 180.0f}},
    {271, {400.0f, 400.0f, 0.0f}, {0.0f, 0.0f, 180.0f}},  {60, {-200.0f, -400.0f, 0.0f}, {0.0f, 0.0f, 180.0f}},
    {271, {-200.0f, -400.0f, 0.0f}, {0.0f, 0.0f, 180.0f}}, {273, {-110.0f, 1600.0f, 50.0f}, {0.0f, 0.0f, 0.0f}},
    {272, {0.0f, -600.0f, 500.0f}, {0.0f, 0.0f, 0.0f}},
};

// Slot, class and position. The third coordinate is not passed at creation; BuildLoginStage writes
// it afterwards.
const LoginStageCharacter kLoginStageCharacters[kLoginStageCharacterCount] = {
    {1, 1, {-200.0f, -750.0f, 250.0f}},
    {2, 0, {-240.0f, -770.0f, 250.0f}},
    {3, 2, {400.0f, 50.0f, 250.0f}},
};

namespace {

constexpr int kLoginSmokeBackTexture = 32045;
constexpr int kLoginSmokeFrontTexture = 32046;
constexpr int kLoginLogoTexture = 31018;
constexpr int kLoginLogoGlowTexture = 31019;
constexpr int kLoginSkyLeft = 31011;
constexpr int kLoginSkyRight = 31012;
// Stops 1/2048 short of the texture's right edge.
constexpr float kLoginSkyU = 0.9995117f;
constexpr float kLoginLogoFadeCap = 10.0f;
constexpr float kLoginWorldFar = 7000.0f;
constexpr float kLoginTourFarFactor = 330.0f;
// Where the camera of a login world looks while no tour places it: the
// middle of the 256 x 256 cell map.
constexpr float kLoginWorldLookX = 12800.0f;
constexpr float kLoginWorldLookY = 12800.0f;

// Lives as long as the program, so a second visit to the scene without ResetLoginLogoFade would
// start with the logo already bright.
float g_loginLogoFade = 0.0f;

bool LoginTextureLoaded(int texture) { return assets::CGlobalBitmap::GetInstance().FindTexture(texture) != nullptr; }

// The halves meet at x 320 and fill y 25 to 350. They are drawn together or not at all: with
// either slot empty the function returns before opening a 2D pass, and the depth clear is skipped
// too.
void DrawLoginSkyHalves() {
  if (!LoginTextureLoaded(kLoginSkyLeft) || !LoginTextureLoaded(kLoginSkyRight)) return;
  namespace gfx = client::graphics;
  gfx::BeginOrtho2D();
  gfx::EnableAlphaTestWhite();
  gfx::RenderBitmapStretched(kLoginSkyLeft, 0, 25, 320, 325, 0, 0, kLoginSkyU, 1.0f);
  gfx::RenderBitmapStretched(kLoginSkyRight, 320, 25, 320, 325, 0, 0, kLoginSkyU, 1.0f);
  gfx::EndOrtho2D();
  // The world is drawn over the sky, wherever its ground reaches.
  gfx::ClearGraphics(gfx::kClearDepth);
}

// Draws inside the 2D pass its caller has opened, back layer first. The order matters, since the
// front layer is blended over the back one and the bars then cover the smoke that reaches beyond
// the 3D view.
void DrawLoginSmoke(double t) {
  namespace gfx = client::graphics;
  const LoginSmokeLayers s = ComputeLoginSmokeLayers(t);
  if (LoginTextureLoaded(kLoginSmokeBackTexture)) {
    gfx::EnableBlendScreen();
    gfx::ModelColor4f(0.7f, 0.7f, 0.7f, 0.7f);
    gfx::RenderBitmapStretched(kLoginSmokeBackTexture, 0, 0, 640, 480, s.backU, s.backV, s.backWidth, s.backHeight);
  }
  if (LoginTextureLoaded(kLoginSmokeFrontTexture)) {
    gfx::ModelColor4f(s.frontColour[0], s.frontColour[1], s.frontColour[2], s.frontColour[3]);
    // In window pixels: the layers cover the window as the view does.
    const float sx = static_cast<float>(client::WindowPixelWidth) / 640.0f;
    const float sy = static_cast<float>(client::WindowPixelHeight) / 480.0f;
    gfx::RenderBitmapRotate(kLoginSmokeFrontTexture, 320 * sx, 240 * sy, 1150 * sx, 1150 * sy, s.frontAngle, s.frontUv,
                            s.frontUv, s.frontSize, s.frontSize, false);
  }
  // The bars at y 0 to 25 and 455 to 480 frame the 430-high view, and the third rectangle covers
  // the view itself at 0.2. Changing the viewport in RenderLoginWorld means changing these numbers
  // with it.
  gfx::EnableAlphaTest(false);
  gfx::RenderColorRectStretched(0, 0, 640, 25, 1.0f, 1);
  gfx::RenderColorRectStretched(0, 455, 640, 25, 1.0f, 1);
  gfx::RenderColorRectStretched(0, 25, 640, 430, 0.2f, 1);
}

void DrawLoginLogo() {
  namespace gfx = client::graphics;
  // Drawing is what advances the fade, so a second call in the same frame would make the logo
  // brighten twice as fast.
  const float fade = RaiseLoginLogoFade(client::GetTickFactor());
  constexpr float kWidth = 204.8f;
  constexpr float kHeight = 102.4f;
  constexpr float kX = (640.0f - kWidth) / 2.0f;
  if (LoginTextureLoaded(kLoginLogoGlowTexture)) {
    gfx::EnableBlendAdditive();
    // The glow lags the logo: it is below zero until the fade passes 0.3, about 15 frames at a
    // tick factor of 1.
    const float glow = fade - 0.3f;
    gfx::ModelColor4f(glow, glow, glow, glow);
    gfx::RenderBitmapStretched(kLoginLogoGlowTexture, kX, 25, kWidth, kHeight, 0, 0, 1, 1);
  }
  if (LoginTextureLoaded(kLoginLogoTexture)) {
    gfx::EnableAlphaTest(false);
    gfx::ModelColor4f(fade, fade, fade, fade);
    gfx::RenderBitmapStretched(kLoginLogoTexture, kX, 25, kWidth, kHeight, 0, 0, 1, 1);
  }
  // The model colour outlasts this function, so it goes back to white; otherwise later draws would
  // be tinted by the fade.
  gfx::ModelColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

// Passes false for the world's terrain, as the stage has no map, and draws the characters before
// the objects, the reverse of RenderLoginWorld.
void RenderLoginStage() {
  namespace gfx = client::graphics;
  SceneViewCamera camera;  // the stage stands around the origin
  camera.farDistance = kLoginWorldFar;
  BeginSceneView(StageViewportForWindow(static_cast<int>(client::WindowPixelWidth),
                                        static_cast<int>(client::WindowPixelHeight)),
                 camera, world::TerrainCameraScene::kLogin);
  DrawSceneCharacters();
  RenderSceneGroundAndObjects(false);
  DrawSceneEffects(false);
  EndSceneView();
  gfx::BeginOrtho2D();
}

void RenderLoginWorld(int look, bool worldLoaded) {
  namespace gfx = client::graphics;
  const CameraTourState& tour = GetSceneCameraServices().Tour();
  if (look == 2 || look == 3) DrawLoginSkyHalves();
  // 25 units stay free above and below the view (25 + 430 + 25 = 480). Look 4 takes the default
  // viewport instead.
  SceneViewport viewport{0, 25, 640, 430};
  if (look == 4) viewport = SceneViewport{};
  SceneViewCamera camera;
  // During the tour the far distance follows its zoom: a zoom of 10 gives 3300.
  camera.farDistance = tour.active ? tour.zoom * kLoginTourFarFactor : kLoginWorldFar;
  // The scene camera step places the view where the tour is, else where
  // the world's preset stands it, and the ground is laid out around that
  // point; a world without either keeps the drifting camera over its middle.
  const DebugCameraState& preset = GetSceneCameraServices().DebugCamera();
  // The tour wins over the preset, and look 0 ignores the preset even when it is active.
  const bool byPreset = !tour.active && look != 0 && preset.active;
  if (tour.active) std::copy(tour.lookPoint, tour.lookPoint + 3, camera.lookPoint);
  else if (byPreset) GroundLookPoint(preset.position[0], preset.position[1], camera.lookPoint);
  else GroundLookPoint(kLoginWorldLookX, kLoginWorldLookY, camera.lookPoint);
  // With neither tour nor preset this is skipped, and the camera keeps its own placement while
  // just the ground's look point is set.
  if (tour.active || byPreset) PlaceSceneWorldCamera(byPreset ? preset.position : camera.lookPoint, camera);
  BeginSceneView(viewport, camera, world::TerrainCameraScene::kLogin);
  RenderSceneGroundAndObjects(worldLoaded);
  DrawSceneCharacters();
  DrawSceneCompanions();
  RenderSceneObjectsAfter();
  DrawSceneEffects(false);
  world::effects::DrawLeaves();
  EndSceneView();
  gfx::BeginOrtho2D();
  // This return must stay below BeginOrtho2D, so that the 2D pass is open whether or not the tour
  // runs.
  if (!tour.active) return;
  if (look == 3) DrawLoginSmoke(client::WorldTimeMs);
  DrawLoginLogo();
}

}  // namespace

// Expects an empty world: it adds props and characters without removing earlier ones, so a second
// call would double the props.
void BuildLoginStage() {
  const float scale = 1.0f;
  for (const LoginStageProp& prop : kLoginStageProps) world::CreateObject(prop.model, prop.position, prop.angle, scale);
  for (const LoginStageCharacter& entry : kLoginStageCharacters) {
    world::CHARACTER* c = world::CreateSelectCharacter(entry.slot, entry.characterClass, 0, entry.position[0],
                                                       entry.position[1], kLoginStageCharacterAngle);
    // A character that could not be created is skipped and the others still appear.
    if (c == nullptr) continue;
    c->Object.Position[2] = entry.position[2];
    c->Object.Scale = kLoginStageCharacterScale;
    c->Object.Angle[0] = c->Object.Angle[1] = 0.0f;
    c->Object.Angle[2] = kLoginStageCharacterAngle;
  }
  // Drift, position and angles restart together, so that each entry begins from the same view.
  GetSceneCameraDrift().Reset();
  SceneCamera& camera = GetSceneCamera();
  for (int i = 0; i < 3; ++i) camera.position[i] = camera.angles[i] = 0.0f;
}

void LoadLoginWorldOverlays(int look) {
  // These are OpenGL's values for GL_LINEAR and GL_CLAMP_TO_EDGE.
  constexpr int kLinear = 9729;
  constexpr int kClamp = 33071;
  struct Overlay {
    const char* file;
    int index;
  };
  static constexpr Overlay kLogo[] = {{"Interface\\login_logo.tga", kLoginLogoTexture},
                                      {"Interface\\login_logo_glow.jpg", kLoginLogoGlowTexture}};
  static constexpr Overlay kSmoke[] = {{"Effect\\Map_Smoke1.jpg", kLoginSmokeBackTexture},
                                       {"Effect\\Map_Smoke2.tga", kLoginSmokeFrontTexture}};
  const auto load = [](const Overlay& overlay) {
    world::LoadSceneTexture({overlay.file, overlay.index, kLinear, kClamp, false, false, false});
  };
  // The stage path draws neither logo nor smoke, so look 1 loads nothing.
  if (look == 1) return;
  for (const Overlay& overlay : kLogo) load(overlay);
  if (look == 3)
    for (const Overlay& overlay : kSmoke) load(overlay);
}

// Works from the time alone, so equal times give equal layers. Each layer zooms about a fixed
// texture centre, because the size shrinks by twice what the offset grows. For the back layer l
// runs from 0 to 0.00022: backU goes from 0 to 0.176 while backWidth goes from 0.78125 to 0.42925,
// and the centre stays at 0.390625. One swing takes about 12.6 seconds.
LoginSmokeLayers ComputeLoginSmokeLayers(double t) {
  LoginSmokeLayers s{};
  const double l = (std::sin(t * 0.0005) + 1.0) * 0.00011;
  s.backU = static_cast<float>(l * 800.0);
  s.backV = static_cast<float>(l * 600.0);
  s.backWidth = static_cast<float>(0.78125 - 2.0 * l * 800.0);
  s.backHeight = static_cast<float>(0.5859375 - 2.0 * l * 600.0);
  // The wave runs from 0 to 2 in a swing of about 4.2 seconds. The front layer is therefore
  // brightest (o = 1) at its full size and down to half (o = 0.5) when frontSize is smallest,
  // about 0.57.
  const double wave = std::sin(t * 0.0015) + 1.0;
  const double o = 1.0 - wave * 0.25;
  const double k = wave * 0.00021;
  s.frontAngle = static_cast<float>(t * 0.00018);
  s.frontUv = static_cast<float>(k * 512.0);
  s.frontSize = static_cast<float>(1.0 - 2.0 * k * 512.0);
  s.frontColour[0] = static_cast<float>(0.3 * o);
  s.frontColour[1] = static_cast<float>(0.3 * o);
  s.frontColour[2] = static_cast<float>(0.7 * o);
  s.frontColour[3] = static_cast<float>(o);
  return s;
}

float LoginLogoFade() { return g_loginLogoFade; }
void ResetLoginLogoFade() { g_loginLogoFade = 0.0f; }
// At a factor of 1 the fade reaches 1 after about 50 frames and the cap after about 500. A factor
// of 2 adds 0.04 at once, so the pace in real time holds at lower frame rates.
float RaiseLoginLogoFade(double frameTimeFactor) {
  g_loginLogoFade = std::min(g_loginLogoFade + static_cast<float>(0.02 * frameTimeFactor), kLoginLogoFadeCap);
  return g_loginLogoFade;
}

void RenderLoginBackground(int look, bool worldLoaded) {
  namespace gfx = client::graphics;
  static constexpr float kBlack[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  gfx::SetGraphicsClearColor(kBlack);
  // White keeps a colour left from earlier drawing from tinting the scene.
  gfx::ModelColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  if (look == 1) RenderLoginStage();
  else RenderLoginWorld(look, worldLoaded);
}

}  // namespace qx::scenes
