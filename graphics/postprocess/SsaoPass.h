// Screen-space ambient occlusion: creases and contact areas darkened from the
// scene depth alone, computed at half size with a 16-sample hemisphere kernel
// turned by a 4x4 noise texture, blurred across and down and multiplied into
// the scene.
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

// The occlusion's textures: its factors, as the occlusion drew them and as
// they are after its blur down, and the target of the size between that the
// blur across goes to.
struct SsaoFactors {
  uint32_t occlusion = 0;
  uint32_t across = 0;
};
// The occlusion alone, for a pass at its size that takes the blur into draws
// of its own with SsaoBlurAlong (across from occlusion, then down from what
// that gave); both 0 when a program, the projection or a target is missing.
SsaoFactors RunUnblurredSsaoOcclusion(int width, int height, const PostProcessSettings& settings);
// The blur across and down, by draws of their own, of the factors the last
// RunUnblurredSsaoOcclusion gave; the blurred factors (factors.occlusion), 0
// without factors.
uint32_t BlurSsaoOcclusion(const SsaoFactors& factors);
// GLSL: float SsaoBlurAlong(sampler2D occlusion, vec2 uv, ivec2 direction),
// the occlusion's five-tap blur at uv of a target of its size, along the
// texel step direction. The factor is a texel's red unless the shader
// defines QX_OCCLUSION_OF(texel) first.
extern const char* const kSsaoBlurFunction;
// Multiplies the scene target by an occlusion texture (bound at the end).
void MultiplySceneByOcclusion(uint32_t occlusion, int width, int height);
// Deletes the targets, the noise and the programs and forgets a failure.
void ShutdownSsaoPass();

}  // namespace qx::client::graphics
