// Screen-space ambient occlusion: creases and contact areas darkened from the
// scene depth alone, computed at half size with a 16-sample hemisphere kernel
// turned by a 4x4 noise texture, blurred across and down (in one draw) and
// multiplied into the scene.
#pragma once

#include <array>

#include "graphics/postprocess/PostProcessSettings.h"

namespace qx::client::graphics {

struct SsaoKernel {
  std::array<std::array<float, 3>, 16> samples{};
  std::array<std::array<float, 3>, 16> noise{};
};

// The kernel and noise of the fixed xorshift seed; the same on every run.
SsaoKernel BuildSsaoKernel();
// The half size of the occlusion targets, rounded up.
int SsaoTargetSize(int renderSize);
// Occlusion, blur and the multiply into the scene target (bound at the end);
// does nothing when a program, the projection or a target is missing.
void RunSsaoPass(int width, int height, const PostProcessSettings& settings);
// The occlusion and its blur alone: the half-size texture of the factors the
// scene is to be multiplied by (read through a linear filter at the render
// size), for a pass that lays itself over the scene to apply in its own draw;
// 0 when a program, the projection or a target is missing.
uint32_t RunSsaoOcclusion(int width, int height, const PostProcessSettings& settings);

// The occlusion's textures: its factors as the occlusion drew them, and the
// texture its blur goes to (a target of the same size).
struct SsaoFactors {
  uint32_t occlusion = 0;
  uint32_t blurred = 0;
};
// The occlusion alone, for a pass at its size that takes the blur into a draw
// of its own (writing the blurred texture through a second output with
// SsaoBlurAt); both 0 when a program, the projection or a target is missing.
SsaoFactors RunUnblurredSsaoOcclusion(int width, int height, const PostProcessSettings& settings);
// The blur by a draw of its own; the blurred texture, 0 without factors.
uint32_t BlurSsaoOcclusion(const SsaoFactors& factors);
// GLSL: float SsaoBlurAt(sampler2D occlusion, vec2 uv), the blurred factor at
// uv of a target of the occlusion's size (with its constants, kSsao...).
extern const char* const kSsaoBlurFunction;
// Multiplies the scene target by an occlusion texture (bound at the end).
void MultiplySceneByOcclusion(uint32_t occlusion, int width, int height);
// Deletes the targets, the noise and the programs and forgets a failure.
void ShutdownSsaoPass();

}  // namespace qx::client::graphics
