// The passes of the post-processed frame as the client runs them: those of
// the frame itself, with the sun shadows whose casters the model renderer
// collects.
#pragma once

#include "graphics/postprocess/PostProcessPassServices.h"

namespace qx::client::graphics {

class ScenePostProcessPasses final : public ClientPostProcessPasses {
 public:
  void RunSunShadowPass() override;
  bool ObjectShadowsReady() override;
  void RunObjectShadows() override;
  void ReleasePassResources() override;
};

// Registers them in the frame's slot (the boot).
void RegisterScenePostProcessPasses();

}  // namespace qx::client::graphics
