#include "graphics/MaterialHooks.h"

#include "graphics/postprocess/EffectPass.h"
#include "graphics/postprocess/MaterialClassification.h"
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

void ApplyMaterialUniforms(GLuint program, int32_t boundTexture, bool lit, bool texturedOpaque,
                           const float* projection, const float* view, int blendMode, int) {
  SetFxUniforms(program, projection, blendMode, false);
  // Only draws under the frame's own camera get its lights and materials (an
  // item drawn in a window does not). The hand-made surface codes of the
  // custom map are not classified, so every draw is surface 0.
  const bool camera = DrawsUnderFrameCamera(projection, view);
  const int category = camera && texturedOpaque && boundTexture >= 0 && GetMaterialFrameState().materialQuality > 0
                           ? GetTextureMaterialCategory(boundTexture)
                           : 0;
  UploadMaterialTable(program, 0, lit && camera, category);
}

bool IsMaterialTexture(int32_t) { return false; }

}  // namespace qx::client::graphics
