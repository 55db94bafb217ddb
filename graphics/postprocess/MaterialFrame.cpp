#include "graphics/postprocess/MaterialFrame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "app/ClientClock.h"
#include "graphics/PostProcessLighting.h"
#include "graphics/ProjectionState.h"
#include "graphics/postprocess/EnvironmentProfiles.h"
#include "graphics/postprocess/MaterialMaps.h"
#include "graphics/postprocess/MaterialRules.h"
#include "graphics/postprocess/PostMatrix.h"
#include "graphics/postprocess/PostProcessLog.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/ShaderInjection.h"

namespace qx::client::graphics {

namespace {

constexpr uint32_t kMaterialDiagnosticsMs = 5000;

MaterialFrameState g_materialFrame;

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
  f.active = false;
  f.lights.count = 0;
  f.materialQuality = 0;
  f.world = inputs.world;
  f.heroLive = inputs.heroLive;
  const PostProcessSettings s = GetEffectivePostProcessSettings();
  const bool lightsWanted = DynamicLightsWanted(inputs.worldDrawable && inputs.world >= 0);

  const ProjectionState& projection = GetProjectionState();
  const Matrix4 proj = ToMatrix(projection.projection);
  const Matrix4 view = ToMatrix(projection.view);
  Matrix4 inverse{};
  const bool cameraValid = inputs.world >= 0 && inputs.worldDrawable && inputs.heroLive &&
                           std::fabs(proj[15]) <= 0.0001f && InvertMatrix4(view, inverse);

  if (IsLightCaptureOpen()) {
    DynamicLightQuery query;
    if (cameraValid) query.viewProjection = MultiplyMatrix4(proj, view);
    query.camera = {inverse[12], inverse[13], inverse[14]};
    query.maxCount = cameraValid && lightsWanted ? std::min(s.DynamicLights, kMaxSelectedLights) : 0;
    query.cullDistance = std::max(s.ShadowDistance, 3000.0f);
    query.intensity = s.LightIntensity;
    query.range = s.LightRange;
    query.height = inputs.terrainHeight;
    const auto start = std::chrono::steady_clock::now();
    SelectDynamicLights(query, f.lights);
    f.selectMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  if (IsShaderInjectionRejected()) f.lights.count = 0;
  f.materialQuality = IsShaderInjectionRejected() || f.pbrLatched ? 0 : std::clamp(s.MaterialQuality, 0, 3);
  if (!cameraValid) return;
  if (!s.CinematicOstrelEnable && !lightsWanted && f.materialQuality == 0) return;
  f.projection = proj;
  f.view = view;
  f.camera = {inverse[12], inverse[13], inverse[14]};
  const SunProfile sun = GetSunProfile(inputs.world);
  f.sunDirection = sun.direction;
  f.sunColour = sun.color;
  if (f.materialQuality > 0) {
    LoadMaterialsTable();
    const SkyTone tone = ComputeSkyTone(sun.skyToneKind, &sun.color);
    f.sky = tone.sky;
    f.ground = tone.ground;
  }
  f.time = static_cast<float>(GetClientTickCount() % 1000000u) * 0.001f;
  // The hand-made surfaces' maps follow the cinematic setting.
  if (s.CinematicOstrelEnable) LoadMaterialMaps();
  f.active = true;
}

bool DrawsUnderFrameCamera(const float* projection, const float* view) {
  const MaterialFrameState& f = g_materialFrame;
  return f.active && projection != nullptr && view != nullptr &&
         std::memcmp(projection, f.projection.data(), sizeof(float) * 16) == 0 &&
         std::memcmp(view, f.view.data(), sizeof(float) * 16) == 0;
}

void EndMaterialFrame() {
  MaterialFrameState& f = g_materialFrame;
  RestoreMaterialMapsBinding();
  const uint32_t now = GetClientTickCount();
  if (now - f.lastDiagnosticsMs > kMaterialDiagnosticsMs) {
    const DynamicLightStats& stats = LastDynamicLightStats();
    if (stats.captured > 0 || f.lights.count > 0) {
      WritePostProcessLog(
          "[Vizevovu323] map=%d lights captured=%d groups=%d used=%d culled=%d overflow=%d litBindings=%u "
          "selectMs=%.3f",
          f.world, stats.captured, stats.clusters, stats.used, stats.culled, static_cast<int>(SceneLightOverflow()),
          f.litBindings, f.selectMs);
    }
    f.litBindings = 0;
    f.lastDiagnosticsMs = now;
  }
  f.active = false;
}

}  // namespace qx::client::graphics
