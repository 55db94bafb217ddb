// The OpenGL 3D model backend and its model render executor, as the backend
// services hand them to the model renderer.
#pragma once

#include "graphics/Render3DBackendHolder.h"

namespace qx::client::graphics::backends::opengl {

// The model backend over OpenGL; it holds no state of its own.
class OpenGLRender3DBackend final : public IRender3DBackend {
 public:
  void SetShaderEnabled(bool enabled) override;
};

// Draws the captured model commands when enabled.
class OpenGLModelRenderExecutor final : public IModelRenderExecutor {
 public:
  // The process-wide executor.
  static OpenGLModelRenderExecutor& Instance();
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsEnabled() const override { return enabled_; }

 private:
  bool enabled_ = false;
};

}  // namespace qx::client::graphics::backends::opengl
