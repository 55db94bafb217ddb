/*
 * Brackets the world drawing of two scenes in the post-process frame, with one flag per scene
 * telling whether its frame opened, so a closing call without an open frame does nothing. The main
 * scene goes from begin through materials, atmosphere and the end of effects to the frame's end.
 * The character scene puts its own look over the shared settings, and the next main-scene begin
 * takes it back.
 */
#include "scenes/MainScenePostProcess.h"

#include "app/ClientWindowContext.h"
#include "graphics/GraphicsPresenter.h"
#include "graphics/WorldReadServices.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessPassServices.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"

namespace qx::scenes {

namespace {

namespace gfx = client::graphics;

constexpr float kWaterFogSurfaceHeight = 350.0f;

bool g_mainPostProcessActive = false;
bool CharacterPostProcessApplied = false;
bool g_characterLookApplied = false;

}  // namespace

bool BeginMainScenePostProcess(int frameDiagnosticStage) {
  // Runs before the gate, so BeginScene opens with the restored settings, and only on the first
  // main frame after a character look.
  if (g_characterLookApplied) {
    gfx::ResetPostProcessSettingsSource();
    g_characterLookApplied = false;
  }
  // A refusing gate short-circuits BeginScene; the flag then stays false and the later open-frame
  // steps skip themselves.
  g_mainPostProcessActive = gfx::PostProcessSceneGate(frameDiagnosticStage, gfx::IsModernRenderActive()) &&
                            gfx::BeginScene();
  return g_mainPostProcessActive;
}

void BeginMainSceneMaterials(int world, bool worldDrawable, bool heroLive, float (*terrainHeight)(float, float),
                             float heroX, float heroY) {
  gfx::MaterialFrameInputs inputs;
  inputs.world = world;
  inputs.worldDrawable = worldDrawable;
  inputs.heroLive = heroLive;
  inputs.terrainHeight = terrainHeight;
  inputs.hero = {heroX, heroY};
  gfx::BeginMaterialFrame(inputs);
}

void EndMainSceneMaterials() { gfx::EndMaterialFrame(); }

void RunMainSceneAtmosphere() {
  if (!g_mainPostProcessActive) return;
  gfx::IPostProcessPassServices& passes = gfx::PostProcessPassServices();
  passes.RunSunShadowPass();
  passes.RunAtmosphere();
  passes.BeginEffects();
}

void EndMainSceneEffects() {
  gfx::IPostProcessPassServices& passes = gfx::PostProcessPassServices();
  // Also reached when RunMainSceneAtmosphere returned early, so EndEffects can come without a
  // BeginEffects.
  passes.EndEffects();
  passes.RunAmbientParticles();
  if (g_mainPostProcessActive && gfx::WorldReadServices().InRuzoruWorld()) passes.RunWaterFog(kWaterFogSurfaceHeight);
}

void EndMainScenePostProcess() {
  if (!g_mainPostProcessActive) return;
  g_mainPostProcessActive = false;
  gfx::EndScene();
}

bool BeginCharacterScenePostProcess() {
  // Cleared first, so each early return below leaves EndCharacterScenePostProcess with nothing to
  // close.
  CharacterPostProcessApplied = false;
  if (!gfx::IsModernRenderActive()) return false;
  // Later frames skip this block, the PostProcessEnable check included, until the main scene
  // resets the look.
  if (!g_characterLookApplied) {
    gfx::PostProcessSettings look = gfx::GetPostProcessSettings();
    // A player who switched post-processing off keeps the classic picture
    // here too.
    if (!look.PostProcessEnable) return false;
    look.PostProcessEnable = true;
    look.BloomEnable = false;
    look.ToneMappingEnable = false;
    look.SceneLinearizeEnable = false;
    look.SSAOEnable = false;
    look.SharpenEnable = false;
    look.ColorGradeEnable = false;
    look.DOFEnable = false;
    look.WaterFogEnable = false;
    look.ShadowEnable = true;
    look.OutlineEnable = true;
    look.FXAAEnable = true;
    look.PostProcessDebugMode = 0;
    look.ContactShadowIntensity = 0.0f;
    look.VignetteIntensity = 0.0f;
    gfx::ApplyPostProcessSettings(look, 1);
    g_characterLookApplied = true;
  }
  CharacterPostProcessApplied = gfx::BeginSceneOverWindow(static_cast<int>(client::WindowPixelWidth),
                                                           static_cast<int>(client::WindowPixelHeight));
  return CharacterPostProcessApplied;
}

void EndCharacterScenePostProcess() {
  if (!CharacterPostProcessApplied) return;
  CharacterPostProcessApplied = false;
  // The shadow pass needs the scene still open, so it precedes EndScene.
  gfx::PostProcessPassServices().RunSunShadowPass();
  gfx::EndScene();
}

// Speaks of the settings, not of an open frame: it stays true even when BeginSceneOverWindow
// returned false.
bool CharacterScenePostProcessOverride() { return g_characterLookApplied; }

}  // namespace qx::scenes
