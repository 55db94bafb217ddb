// Where the lighting and material code of post-processing plugs into the
// scene shaders: shader injection, material uniforms and the test for
// material textures (no texture has a material until textures are
// classified).
#pragma once

#include <cstdint>

#include "graphics/GL.h"

namespace qx::client::graphics {

// Compiles a lighting/material variant of source into shader (the plain
// source when the edit is refused or injection is off); true when it handled
// the compile, and the caller reads the status.
bool CompileInjectedShader(GLuint shader, GLenum type, const char* source);
// Looks up and caches the program's lighting and material uniforms.
void CachePbrUniforms(GLuint program);
// Sets the program's lighting and material uniforms for one draw.
void ApplyMaterialUniforms(GLuint program, int32_t boundTexture, bool lit, bool texturedOpaque,
                           const float* projection, const float* view, int blendMode, int extra);
// Materials are active and the texture has one.
bool IsMaterialTexture(int32_t texture);

}  // namespace qx::client::graphics
