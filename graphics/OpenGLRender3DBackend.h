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

// Drives the skinned-model programs.
class OpenGLModelRenderExecutor final : public qx::glmodel::IModelRenderExecutor {
 public:
  // The process-wide executor.
  static OpenGLModelRenderExecutor& Instance();
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool IsEnabled() const override { return enabled_; }
  void UseProgram(int) override {}
  void SetMatrices(const float*, const float*) override {}
  void SetDrawState(const render3d::ModelDrawCommand&, const float*) override {}
  void SetUseInstanceBodyOrigin(bool) override {}
  int BonesLocation() const override { return -1; }

 private:
  bool enabled_ = false;
};

}  // namespace qx::client::graphics::backends::opengl
