// The client's passes of the post-processed frame and the order the
// screen-space passes run in over the scene target.
#include <cstdint>

#include "graphics/postprocess/AmbientParticles.h"
#include "graphics/postprocess/AtmospherePass.h"
#include "graphics/postprocess/BloomPass.h"
#include "graphics/postprocess/DofPass.h"
#include "graphics/postprocess/EffectPass.h"
#include "graphics/postprocess/OutlinePass.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostPassTimes.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessPassServices.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/SsaoPass.h"
#include "graphics/postprocess/WaterFogPass.h"

namespace qx::client::graphics {

namespace {

// One screen-space pass: whether it runs this frame, and the pass over the
// scene, which returns the texture the next pass and the composite read.
struct ScreenSpacePass {
  PostPass timed;
  bool (*wanted)(const PostProcessSettings& settings, const PostProcessFrameState& frame);
  uint32_t (*run)(uint32_t input, int width, int height, const PostProcessSettings& settings);
};

// The occlusion the outline's draws are to blur and multiply into the
// scene, between the two passes of a frame.
SsaoFactors g_occlusionForOutline;
bool g_separateOcclusionDraw = false;

// At no intensity (or below) every factor is 1: the pass would change nothing.
bool SsaoWanted(const PostProcessSettings& s, const PostProcessFrameState& f) {
  return s.SSAOEnable && s.SSAOIntensity > 0.0f && f.sceneDepthTexture != 0;
}
bool OutlineWanted(const PostProcessSettings& s, const PostProcessFrameState&) { return s.OutlineEnable; }

uint32_t RunSsaoOverScene(uint32_t input, int width, int height, const PostProcessSettings& s) {
  // The occlusion is multiplied into the scene target itself: blurred by the
  // outline's blurs and multiplied by its draw where one follows this frame
  // (two draws at half size and one over the whole render size saved), else
  // by draws of its own.
  if (!g_separateOcclusionDraw && OutlineWanted(s, GetPostProcessFrameState()) && IsOutlinePending()) {
    g_occlusionForOutline = RunUnblurredSsaoOcclusion(width, height, s);
  } else {
    RunSsaoPass(width, height, s);
  }
  return input;
}

uint32_t RunOutlineOverScene(uint32_t input, int width, int height, const PostProcessSettings& s) {
  // The halo and the focus glow are blended into the scene target.
  const SsaoFactors occlusion = g_occlusionForOutline;
  g_occlusionForOutline = SsaoFactors{};
  if (!RunOutlinePass(width, height, s, GetPostProcessFrameState().sceneFramebuffer, 0, 0, occlusion.occlusion,
                      occlusion.across) &&
      occlusion.occlusion != 0) {
    const uint32_t blurred = BlurSsaoOcclusion(occlusion);
    if (blurred != 0) MultiplySceneByOcclusion(blurred, width, height);
  }
  return input;
}

bool DofWanted(const PostProcessSettings& s, const PostProcessFrameState& f) {
  return s.DOFEnable && f.sceneDepthTexture != 0;
}
uint32_t RunDofOverScene(uint32_t input, int width, int height, const PostProcessSettings& s) {
  return RunDofPass(width, height, input, s);
}

// In the order they run: the occlusion darkens the scene, the outline is laid
// over it, then the depth of field blurs it all.
constexpr ScreenSpacePass kScreenSpacePasses[] = {
    {PostPass::kSsao, SsaoWanted, RunSsaoOverScene},
    {PostPass::kOutline, OutlineWanted, RunOutlineOverScene},
    {PostPass::kDof, DofWanted, RunDofOverScene},
};

}  // namespace

void ClientPostProcessPasses::RunAtmosphere() {
  MarkPostPass(PostPass::kScene);
  RunAtmospherePass();
  MarkPostPass(PostPass::kAtmosphere);
}

void ClientPostProcessPasses::BeginEffects() { BeginEffectPass(); }

void ClientPostProcessPasses::EndEffects() { EndEffectPass(); }

void ClientPostProcessPasses::RunAmbientParticles() { RenderAmbientParticles(); }

void ClientPostProcessPasses::RunWaterFog(float surfaceHeight) {
  MarkPostPass(PostPass::kScene);
  RunTerrainWaterFogPass(surfaceHeight);
  MarkPostPass(PostPass::kWaterFog);
}

uint32_t ClientPostProcessPasses::RunScreenSpacePasses(uint32_t sceneColor, int width, int height) {
  const PostProcessSettings s = GetEffectivePostProcessSettings();
  const PostProcessFrameState& f = GetPostProcessFrameState();
  uint32_t texture = sceneColor;
  for (const ScreenSpacePass& pass : kScreenSpacePasses) {
    if (!pass.wanted(s, f)) continue;
    texture = pass.run(texture, width, height, s);
    MarkPostPass(pass.timed);
  }
  compositeInput_ = texture;
  return texture;
}

uint32_t ClientPostProcessPasses::RunBloom(int width, int height) {
  const uint32_t input = compositeInput_ != 0 ? compositeInput_ : GetPostProcessFrameState().sceneColorTexture;
  compositeInput_ = 0;
  return RunBloomPass(width, height, input) ? BloomTexture() : 0;
}

void ClientPostProcessPasses::ReleasePassResources() { ShutdownClientPostProcessPasses(); }

void UseSeparateOcclusionDrawForTest(bool separate) { g_separateOcclusionDraw = separate; }

void ShutdownClientPostProcessPasses() {
  ShutdownSsaoPass();
  ShutdownDofPass();
  ShutdownBloomPass();
  ShutdownWaterFogPass();
  ShutdownAmbientParticles();
  ShutdownAtmospherePass();
  ShutdownOutlinePass();
  ReleaseEffectPass();
  DeleteSceneDepthCopy();
}

}  // namespace qx::client::graphics
