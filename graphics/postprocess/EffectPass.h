// The effect pass around the world's blended effects: BeginEffects publishes
// the frame's effect state (soft fade against a copy of the scene depth,
// distances, quality) that the injected effect code of matching draws reads,
// and keeps the scene colour before the effects; EndEffects turns the warm
// light the effects added into a heat shimmer of the picture. A GL error in
// either bracket switches the path off for the run.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/postprocess/MaterialUniforms.h"
#include "graphics/postprocess/PostProcessFrame.h"

namespace qx::client::graphics {

struct EffectPassState {
  bool open = false;
  bool active = false;
  int quality = 0;
  std::array<float, 16> projectionMatrix{};
  std::array<float, 4> fxProj{};
  std::array<float, 4> fxParams{};
  uint32_t stamp = 0;
  uint32_t draws = 0;
  uint32_t softDraws = 0;
  int depthUnitSaved = 0;
  bool heatCapture = false;
  float heatStrengthPx = 0.0f;
  uint32_t heatFrames = 0;
  bool disabled = false;
  ColorTarget preEffectsTarget;
  ColorTarget postEffectsTarget;
  uint32_t heatProgram = 0;
  bool heatFailed = false;
  uint32_t lastStatusMs = 0;
};

EffectPassState& GetEffectPassState();

void BeginEffectPass();
void EndEffectPass();

// The effect uniforms of one draw: only blended draws under the published
// projection (bit for bit) get a mode; soft adds the depth fade.
void CacheFxUniforms(uint32_t program);
void CacheFxUniforms(uint32_t program, const UniformLocationLookup& lookup);
void SetFxUniforms(uint32_t program, const float* projection, int blendMode, bool soft);
void SetFxUniforms(uint32_t program, const float* projection, int blendMode, bool soft, IMaterialUniformSink& sink);

// The main game scene with a world and a live hero.
bool IsMainWorldScene();

// Deletes the pass's GL objects and clears its latch (shutdown, tests); the
// programs' cached effect uniforms stay.
void ReleaseEffectPass();
// The next BeginEffects meets a GL error, as a failing driver would.
void RaiseEffectPassGlErrorForTest();

}  // namespace qx::client::graphics
