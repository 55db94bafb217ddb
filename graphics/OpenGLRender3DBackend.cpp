#include "graphics/OpenGLRender3DBackend.h"

namespace qx::client::graphics::backends::opengl {

// The shader path lives in the model renderer, which reads the switch itself.
void OpenGLRender3DBackend::SetShaderEnabled(bool) {}

OpenGLModelRenderExecutor& OpenGLModelRenderExecutor::Instance() {
  static OpenGLModelRenderExecutor executor;
  return executor;
}

}  // namespace qx::client::graphics::backends::opengl
