// Depth of field: what lies in front of and behind the focal plane blurred by
// its circle of confusion; the focus is the set distance, the hero, or the
// median depth at the screen centre.
#pragma once

#include <cstdint>

#include "graphics/postprocess/PostProcessSettings.h"

namespace qx::client::graphics {

// The texture of the blurred result, or sceneTexture unchanged when the pass
// cannot run (a program or a target is missing).
uint32_t RunDofPass(int width, int height, uint32_t sceneTexture, const PostProcessSettings& settings);
// The focus uniforms shared by the confusion and composite programs.
void SetDofUniforms(uint32_t program, const PostProcessSettings& settings);
// Deletes the targets and programs and forgets a failed build.
void ShutdownDofPass();

}  // namespace qx::client::graphics
