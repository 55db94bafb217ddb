/*
 * Prepares the camera, lights, levels and sky values that the scene draws read during one frame,
 * then closes the frame and logs counts. Everything lives in one global state: BeginMaterialFrame
 * resets and refills it, DrawsUnderFrameCamera compares a draw's matrices with the stored ones,
 * and EndMaterialFrame flushes the draws and clears active. Begin must therefore run before the
 * draws and End after them. A frame without a usable camera, or with every effect off, stays
 * inactive, and the level getters then return 0.
 */
#include "graphics/postprocess/MaterialFrame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "app/ClientClock.h"
#include "graphics/GL.h"
#include "graphics/PostProcessLighting.h"
#include "graphics/ProjectionState.h"
#include "graphics/postprocess/EnvironmentProfiles.h"
#include "graphics/postprocess/MaterialBinding.h"
#include "graphics/postprocess/MaterialClassification.h"
#include "graphics/postprocess/MaterialMaps.h"
#include "graphics/postprocess/MaterialRules.h"
#include "graphics/postprocess/PostMatrix.h"
#include "graphics/postprocess/PostProcessLog.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/ShaderInjection.h"

namespace qx::client::graphics {

namespace {

constexpr uint32_t kMaterialDiagnosticsMs = 5000;

// BeginMaterialFrame resets this field by field instead of assigning a new state, because
// pbrLatched, the binding counts and lastDiagnosticsMs must outlive a frame.
MaterialFrameState g_materialFrame;

// Copies 16 floats, so the pointer must refer to a whole 4x4 matrix.
Matrix4 ToMatrix(const float* m) {
  Matrix4 out{};
  std::copy(m, m + 16, out.begin());
  return out;
}

}  // namespace

MaterialFrameState& GetMaterialFrameState() { return g_materialFrame; }

bool DynamicLightsWanted(bool worldDrawable) {
  return !IsShaderInjectionRejected() && worldDrawable && GetEffectivePostProcessSettings().DynamicLights > 0;
}

void BeginMaterialFrame(const MaterialFrameInputs& inputs) {
  MaterialFrameState& f = g_materialFrame;
  ++f.frameCounter;
  // Cleared first, since the early returns below must leave the frame inactive with no level from
  // the last one.
  f.active = false;
  f.lights.count = 0;
  f.materialQuality = 0;
  f.environmentLevel = 0;
  f.characterLevel = 0;
  f.surfacePath = false;
  RotateMeshHints();
  // The old flag moves to terrainSeenLast before it is cleared; in the other order the last
  // frame's answer would be lost.
  f.terrainSeenLast = f.terrainSeen;
  f.terrainSeen = false;
  f.world = inputs.world;
  f.heroLive = inputs.heroLive;
  const PostProcessSettings s = GetEffectivePostProcessSettings();
  const bool lightsWanted = DynamicLightsWanted(inputs.worldDrawable && inputs.world >= 0);

  const ProjectionState& projection = GetProjectionState();
  const Matrix4 proj = ToMatrix(projection.projection);
  const Matrix4 view = ToMatrix(projection.view);
  Matrix4 inverse{};
  // A perspective matrix has 0 in its last element and an orthographic one has 1, so the test on
  // proj[15] turns away 2D projections. The view is inverted last, only when the cheaper tests
  // pass.
  const bool cameraValid = inputs.world >= 0 && inputs.worldDrawable && inputs.heroLive &&
                           std::fabs(proj[15]) <= 0.0001f && InvertMatrix4(view, inverse);

  // The selection also runs without a valid camera, but then with maxCount 0.
  if (IsLightCaptureOpen()) {
    DynamicLightQuery query;
    if (cameraValid) query.viewProjection = MultiplyMatrix4(proj, view);
    // The translation of the inverted view matrix, elements 12 to 14, is the camera's position in
    // the world.
    query.camera = {inverse[12], inverse[13], inverse[14]};
    query.maxCount = cameraValid && lightsWanted ? std::min(s.DynamicLights, kMaxSelectedLights) : 0;
    // Lights are kept out to at least 3000 units, even when the shadow distance is shorter: 1500
    // gives 3000, while 5000 stays 5000.
    query.cullDistance = std::max(s.ShadowDistance, 3000.0f);
    query.intensity = s.LightIntensity;
    query.range = s.LightRange;
    query.height = inputs.terrainHeight;
    const auto start = std::chrono::steady_clock::now();
    SelectDynamicLights(query, f.lights);
    f.selectMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  if (IsShaderInjectionRejected()) f.lights.count = 0;
  // Once pbrLatched is set, the quality stays 0 whatever the setting says.
  f.materialQuality = IsShaderInjectionRejected() || f.pbrLatched ? 0 : std::clamp(s.MaterialQuality, 0, 3);
  const bool rejected = IsShaderInjectionRejected();
  const int environmentLevel = rejected ? 0 : std::clamp(s.EnvironmentQuality, 0, 3);
  int characterLevel = rejected ? 0 : std::clamp(s.CharacterQuality, 0, 3);
  if (!cameraValid) return;
  // With every effect off there is nothing to feed the draws, so the frame stays inactive.
  if (!s.CinematicOstrelEnable && !lightsWanted && f.materialQuality == 0 && environmentLevel == 0 &&
      characterLevel == 0) {
    return;
  }
  f.surfacePath = s.CinematicOstrelEnable;
  f.projection = proj;
  f.view = view;
  f.camera = {inverse[12], inverse[13], inverse[14]};
  const SunProfile sun = GetSunProfile(inputs.world);
  f.sunDirection = sun.direction;
  f.sunColour = sun.color;
  // Needed by materials, environment and characters alike. Each step below calls it only when no
  // earlier step has, so it runs at most once a frame.
  const auto deriveSkyTone = [&]() {
    const SkyTone tone = ComputeSkyTone(sun.skyToneKind, &sun.color);
    f.sky = tone.sky;
    f.ground = tone.ground;
  };
  if (f.materialQuality > 0) {
    LoadMaterialsTable();
    deriveSkyTone();
  }
  // The remainder keeps the float small enough for fine steps: tick 1234567 gives 234.567. The
  // time jumps back to 0 after every 1000 seconds.
  f.time = static_cast<float>(GetClientTickCount() % 1000000u) * 0.001f;
  const EnvironmentProfile& profile = GetEnvironmentProfile(GetEnvironmentGroup(inputs.world));
  if (environmentLevel > 0) {
    const EnvironmentSettings env = GetEnvironmentSettings(environmentLevel, s.CinematicOstrelEnable);
    if (f.materialQuality == 0) deriveSkyTone();
    const bool snow = env.snowOn && profile.snow > 0.0f;
    // Snow sets bits 1 and 2 together and water adds 4, so a snowy group with reflecting water
    // gives 7 and water alone gives 4.
    f.environmentFlags = (snow ? 1 + 2 : 0) + (profile.waterReflection > 0.0f ? 4 : 0);
    f.environmentParams = {profile.aoStrength, env.snowOn ? profile.snow : 0.0f,
                           env.snowOn ? profile.snowSparkle : 0.0f, profile.waterReflection};
    f.environmentLevel = environmentLevel;
  }
  if (characterLevel > 0) {
    // The cinematic look lifts the high level by its extras.
    if (s.CinematicOstrelEnable && characterLevel == 3) characterLevel = 4;
    if (environmentLevel == 0 && f.materialQuality == 0) deriveSkyTone();
    // Characters need the category table from level 2 up, even when MaterialQuality is 0. A
    // repeated load returns at once.
    if (characterLevel >= 2) LoadMaterialsTable();
    GLint sampleBuffers = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    // The third value tests the setting and not characterLevel, which may already have been lifted
    // to 4.
    f.characterFrame = {inputs.hero[0], inputs.hero[1], s.CharacterQuality == 3 && sampleBuffers > 0 ? 1.0f : 0.0f,
                        f.time};
    const Rgb& t = profile.gradeColor;
    // Dividing the grade colour by its brightness leaves only the tint, and half of that tint is
    // applied. A channel at 1.2 times the brightness gives 1.1, and a black colour gives 1 in all
    // three channels.
    const float luma = 0.2126f * t[0] + 0.7152f * t[1] + 0.0722f * t[2];
    for (int i = 0; i < 3; ++i) {
      f.characterAmbient[i] = ((luma > 0.000001f ? t[i] / luma : 1.0f) - 1.0f) * 0.5f + 1.0f;
    }
    f.characterLevel = characterLevel;
  }
  // The hand-made surfaces' maps follow the cinematic setting.
  if (s.CinematicOstrelEnable) LoadMaterialMaps();
  // Set last, so active implies that the camera, sun and levels above belong to this frame.
  f.active = true;
}

// The comparison is by bytes, so a matrix worked out again with other rounding, or with -0.0 in
// place of 0.0, does not match. Null pointers and an inactive frame give false.
bool DrawsUnderFrameCamera(const float* projection, const float* view) {
  const MaterialFrameState& f = g_materialFrame;
  return f.active && projection != nullptr && view != nullptr &&
         std::memcmp(projection, f.projection.data(), sizeof(float) * 16) == 0 &&
         std::memcmp(view, f.view.data(), sizeof(float) * 16) == 0;
}

void EndMaterialFrame() {
  MaterialFrameState& f = g_materialFrame;
  // The flush comes before active is cleared at the end. The two calls after it run for inactive
  // frames too, so their clean-up is not skipped.
  if (f.active) FlushMaterialDraws();
  EndMaterialDraws();
  RestoreMaterialMapsBinding();
  const uint32_t now = GetClientTickCount();
  // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 100 it gives
  // 356 ms.
  if (now - f.lastDiagnosticsMs > kMaterialDiagnosticsMs) {
    MaterialBindingCounts& c = f.counts;
    WritePostProcessLog("[Ostrel318] map=%d enabled=%d materialReady=%d texturedBindings=%u terrainBindings=%u",
                        f.world, f.active && f.surfacePath ? 1 : 0, MaterialMapsReady() ? 1 : 0, c.textured,
                        c.terrainSurface);
    // These counts return to 0 only with their line, so the numbers cover the time since that line
    // was last written.
    if (c.pbr != 0 || c.terrainPbr != 0) {
      WritePostProcessLog("[Vizevovu324] map=%d materialQuality=%d pbrBindings=%u terrainPbr=%u categories=%u hints=%u",
                          f.world, f.materialQuality, c.pbr, c.terrainPbr,
                          static_cast<unsigned>(TextureCategoryCacheSize()), static_cast<unsigned>(MeshHintCount()));
      c.pbr = 0;
      c.terrainPbr = 0;
    }
    uint32_t draws = 0;
    // The total is summed from the parts, so it cannot disagree with the five numbers printed
    // beside it.
    for (uint32_t n : c.parts) draws += n;
    if (f.characterLevel > 0 || SparkleTotal() != 0) {
      WritePostProcessLog(
          "[Vizevovu326] map=%d character=%d draws=%u skin=%u armor=%u weapon=%u shield=%u wing=%u sparkles=%u "
          "msaa=%d hints=%u",
          f.world, f.characterLevel, draws, c.parts[0], c.parts[1], c.parts[2], c.parts[3], c.parts[4],
          SparkleTotal(), f.characterFrame[2] > 0.5f ? 1 : 0, static_cast<unsigned>(ArmourNameCacheSize()));
      c.parts = {};
      ResetSparkleTotal();
    }
    if (f.environmentLevel > 0) {
      const int group = GetEnvironmentGroup(f.world);
      const char* name = GetEnvironmentGroupName(group);
      WritePostProcessLog("[Duvadiru325] map=%d group=%s environment=%d flags=%d ao=%.2f snow=%.2f water=%.2f",
                          f.world, name != nullptr ? name : "?", f.environmentLevel, f.environmentFlags,
                          f.environmentParams[0], f.environmentParams[1], f.environmentParams[3]);
    }
    const DynamicLightStats& stats = LastDynamicLightStats();
    if (stats.captured > 0 || f.lights.count > 0) {
      WritePostProcessLog(
          "[Vizevovu323] map=%d lights captured=%d groups=%d used=%d culled=%d overflow=%d litBindings=%u "
          "selectMs=%.3f",
          f.world, stats.captured, stats.clusters, stats.used, stats.culled, static_cast<int>(SceneLightOverflow()),
          f.litBindings, f.selectMs);
    }
    // Reset even when the lights line was not written, so the next interval starts from 0.
    f.litBindings = 0;
    c.textured = 0;
    c.terrainSurface = 0;
    f.lastDiagnosticsMs = now;
  }
  f.active = false;
}

int GetEnvironmentLevel() { return g_materialFrame.active ? g_materialFrame.environmentLevel : 0; }

int GetCharacterLevel() { return g_materialFrame.active ? g_materialFrame.characterLevel : 0; }

}  // namespace qx::client::graphics
