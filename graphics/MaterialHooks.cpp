#include "graphics/MaterialHooks.h"

namespace qx::client::graphics {

bool CompileInjectedShader(GLuint, GLenum, const char*) { return false; }

void CachePbrUniforms(GLuint) {}

void ApplyMaterialUniforms(GLuint, int32_t, bool, bool, const float*, const float*, int, int) {}

bool IsMaterialTexture(int32_t) { return false; }

}  // namespace qx::client::graphics
