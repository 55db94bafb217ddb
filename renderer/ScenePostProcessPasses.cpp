/*
 * Adds the sun-shadow work to the frame's pass services by forwarding each override to the shadow
 * pass functions, and installs one instance of itself in the slot the frame calls through.
 */
#include "renderer/ScenePostProcessPasses.h"

#include "graphics/postprocess/PostPassTimes.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "renderer/SunShadowPass.h"

namespace qx::client::graphics {

void ScenePostProcessPasses::RunSunShadowPass() {
  if (!IsPostProcessSceneActive() || !GetPostProcessFrameState().shadowCaptureActive) return;
  MarkPostPass(PostPass::kScene);
  RunObjectShadowPass();
  MarkPostPass(PostPass::kSunShadows);
}

bool ScenePostProcessPasses::ObjectShadowsReady() { return BeginSunShadowCapture(); }

void ScenePostProcessPasses::RunObjectShadows() { RunObjectShadowPass(); }

void ScenePostProcessPasses::ReleasePassResources() {
  ClientPostProcessPasses::ReleasePassResources();
  ShutdownSunShadowPass();
}

void RegisterScenePostProcessPasses() {
  // Static, so the address handed to the slot stays valid after this function returns.
  static ScenePostProcessPasses passes;
  SetPostProcessPassServices(&passes);
}

}  // namespace qx::client::graphics
