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
  // The hero's world position (x, y), for the characters' distance fade.
  std::array<float, 2> hero{};
};

// Bindings counted between two diagnostics lines.
struct MaterialBindingCounts {
  uint32_t textured = 0;
  uint32_t terrainSurface = 0;
  uint32_t pbr = 0;
  uint32_t terrainPbr = 0;
  // Character draws by part: skin, armour, weapon, shield, wing.
  std::array<uint32_t, 5> parts{};
};

struct MaterialFrameState {
  bool active = false;
  uint32_t frameCounter = 0;
  int materialQuality = 0;
  // The hand-made surface path (CinematicOstrelEnable).
  bool surfacePath = false;
  int environmentLevel = 0;
  int characterLevel = 0;
  // Environment flags (1 snow, 2 sparkle, 4 water) and ao, snow, sparkle,
  // water reflection.
  int environmentFlags = 0;
  std::array<float, 4> environmentParams{};
  // Hero x, hero y, multisampling with alpha-to-coverage, time in seconds.
  std::array<float, 4> characterFrame{};
  std::array<float, 3> characterAmbient{1.0f, 1.0f, 1.0f};
  // The terrain was drawn under the frame's camera (this and the last frame).
  bool terrainSeen = false;
  bool terrainSeenLast = false;
  MaterialBindingCounts counts;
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
// After the world: the diagnostics lines every five seconds; clears active.
void EndMaterialFrame();
// The levels while materials are active, else 0.
int GetEnvironmentLevel();
int GetCharacterLevel();

}  // namespace qx::client::graphics
