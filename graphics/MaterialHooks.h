// Where the lighting and material code of post-processing plugs into the
// immediate-mode shader: shader injection, material uniforms and the test for
// material textures. Until that code exists every hook declines.
#pragma once

#include <cstdint>

#include "graphics/GL.h"

namespace qx::client::graphics {

// Compiles a lighting/material variant of source into shader; false when it
// did not handle it (the caller compiles the plain source).
bool CompileInjectedShader(GLuint shader, GLenum type, const char* source);
// Looks up and caches the program's lighting and material uniforms.
void CachePbrUniforms(GLuint program);
// Sets the program's lighting and material uniforms for one draw.
void ApplyMaterialUniforms(GLuint program, int32_t boundTexture, bool lit, bool texturedOpaque,
                           const float* projection, const float* view, int blendMode, int extra);
// Materials are active and the texture has one.
bool IsMaterialTexture(int32_t texture);

}  // namespace qx::client::graphics
