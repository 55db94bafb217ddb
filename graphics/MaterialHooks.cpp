#include "graphics/MaterialHooks.h"

#include "graphics/postprocess/EffectPass.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/MaterialUniforms.h"
#include "graphics/postprocess/ShaderInjection.h"

namespace qx::client::graphics {

bool CompileInjectedShader(GLuint shader, GLenum type, const char* source) {
  CompileInjectedShaderSource(shader, type, source);
  return true;
}

void CachePbrUniforms(GLuint program) {
  CacheFxUniformSet(program);
  CachePbrUniformSet(program);
}

void ApplyMaterialUniforms(GLuint program, int32_t, bool lit, bool, const float* projection, const float* view,
                           int blendMode, int) {
  SetFxUniforms(program, projection, blendMode, false);
  // Only draws under the frame's own camera get its lights (an item drawn in
  // a window does not). Surface codes come with the texture classification;
  // until then every draw is surface 0 and only the dynamic lights reach it.
  UploadMaterialTable(program, 0, lit && DrawsUnderFrameCamera(projection, view));
}

bool IsMaterialTexture(int32_t) { return false; }

}  // namespace qx::client::graphics
