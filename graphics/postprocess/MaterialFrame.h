// The per-frame material state of the main scene: whether the scene shaders
// get lights and materials this frame, the camera the draws are compared
// with, the selected dynamic lights and the sun, and the diagnostics line of
// the lights every five seconds.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/postprocess/DynamicLightSelection.h"

namespace qx::client::graphics {

struct MaterialFrameInputs {
  // The main game scene draws a world (its number 0 or more).
  bool worldDrawable = false;
  int world = -1;
  // The hero's character exists with a live object.
  bool heroLive = false;
  float (*terrainHeight)(float x, float y) = nullptr;
};

struct MaterialFrameState {
  bool active = false;
  uint32_t frameCounter = 0;
  int materialQuality = 0;
  std::array<float, 16> projection{};
  std::array<float, 16> view{};
  std::array<float, 3> camera{};
  std::array<float, 3> sunDirection{};
  std::array<float, 3> sunColour{};
  std::array<float, 3> sky{};
  std::array<float, 3> ground{};
  // A GL error while sending the category arrays: no shade by category for
  // the rest of the run.
  bool pbrLatched = false;
  float time = 0.0f;
  SelectedLights lights;
  double selectMs = 0.0;
  uint32_t litBindings = 0;
  uint32_t lastDiagnosticsMs = 0;
  int world = -1;
  bool heroLive = false;
};

MaterialFrameState& GetMaterialFrameState();

// Dynamic lights are wanted this frame: the injected code was not refused,
// the world is drawable and DynamicLights is above 0.
bool DynamicLightsWanted(bool worldDrawable);
// Once per frame before the world draws: levels, camera, light selection.
void BeginMaterialFrame(const MaterialFrameInputs& inputs);
// Materials are active and both matrices equal, bit for bit, those the
// frame's setup captured.
bool DrawsUnderFrameCamera(const float* projection, const float* view);
// After the world: the diagnostics line every five seconds; clears active.
void EndMaterialFrame();

}  // namespace qx::client::graphics
