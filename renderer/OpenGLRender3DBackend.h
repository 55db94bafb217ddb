// The OpenGL 3D model backend and its model render executor, as the backend
// services hand them to the model renderer: the backend forwards model work
// to the pose-bank runtime and the skinned-model shader, and executes render
// command lists through the batch drawer and the terrain buffer cache.
#pragma once

#include "graphics/Render3DBackendHolder.h"

namespace qx::client::graphics::backends::opengl {

// The model backend over OpenGL; it holds no state of its own.
class OpenGLRender3DBackend final : public IRender3DBackend {
 public:
  bool DrawModelCommand(const render3d::ModelCommand& command) override;
  bool DrawAuxCommand(const void* record) override;
  bool DrawMeshNow(const render3d::ModelDrawCommand& command) override;
  // Walks the list in order; false at an unknown kind, an index out of range,
  // a kind whose backend switch is off or the first command that fails.
  bool ExecuteCommandList(const render3d::RenderCommandList& list) override;
  bool IsAvailable() const override;
  void SetShaderEnabled(bool on) override;
  bool IsReady() const override;
  bool IsCapturing() const override;
  void InitShaders() override;
  void QueueModelUpload(int modelNumber) override;
  void ProcessUploadQueue() override;
  void ReleaseModelBuffers(assets::BMD* model) override;
  bool BeginCapture() override;
  void Flush() override;
  void EndCapture() override;
  void ResetFrameState() override;
  void ResetExecutorMode() override;
  const void* GetStatistics() const override;
  void TransformOnGpu(assets::BMD* model, const float* boneMatrices, bool useBodyOrigin) override;
  void SubmitModel(assets::BMD* model, const render3d::MeshDrawArgs& args) override;
};

// Drives the skinned-model programs; its state is the skinned-model shader's.
class OpenGLModelRenderExecutor final : public qx::glmodel::IModelRenderExecutor {
 public:
  // The process-wide executor.
  static OpenGLModelRenderExecutor& Instance();
  void SetEnabled(bool on) override;
  bool IsEnabled() const override;
  void UseProgram(int mode) override;
  void SetMatrices(const float* projection, const float* view) override;
  void SetDrawState(const render3d::ModelDrawCommand& command, const float* bodyOrigin) override;
  void SetUseInstanceBodyOrigin(bool on) override;
  int BonesLocation() const override;
};

// Registers a process-wide backend and the executor with the OpenGL backend
// services, which hand them on when they are configured; the boot calls it
// before the device comes up.
void RegisterOpenGLModelRenderer();

}  // namespace qx::client::graphics::backends::opengl
