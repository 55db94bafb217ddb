// The model renderer's two interfaces (the 3D backend and the executor that
// drives the skinned-model programs) and the process-wide holder through which
// models, scenes and the compatibility layer reach the backend.
#pragma once

#include "graphics/Render3DCommandList.h"

namespace qx::assets {
struct BMD;
}

namespace qx::client::graphics::render3d {

// One captured model draw (filled by the draw capture).
struct ModelDrawCommand;
// The eight mesh-draw parameters of one model draw (filled by the mesh drawing).
struct MeshDrawArgs;

// The 3D backend; every operation has a neutral default so that partial
// backends (tests) override only what they need.
class IRender3DBackend {
 public:
  virtual ~IRender3DBackend() = default;
  // Model commands of a list; unsupported.
  virtual bool DrawModelCommand(const ModelCommand& /*command*/) { return false; }
  virtual bool DrawAuxCommand(const void* /*record*/) { return false; }
  // Draws one captured model draw at once.
  virtual bool DrawMeshNow(const ModelDrawCommand& /*command*/) { return false; }
  // Executes the list in order; false at the first entry that fails.
  virtual bool ExecuteCommandList(const RenderCommandList& /*list*/) { return false; }
  virtual bool IsAvailable() const { return IsReady(); }
  // Switches the skinned-model shader on or off.
  virtual void SetShaderEnabled(bool /*on*/) {}
  // The skinned-model shader is enabled and the runtime holds its resources.
  virtual bool IsReady() const { return false; }
  // Model draws are being captured.
  virtual bool IsCapturing() const { return false; }
  // Builds the main and shadow skinned programs.
  virtual void InitShaders() {}
  // Queues a model's GPU buffer upload.
  virtual void QueueModelUpload(int /*modelNumber*/) {}
  // Uploads queued models (a few per call).
  virtual void ProcessUploadQueue() {}
  // Deletes a model's GPU buffers.
  virtual void ReleaseModelBuffers(assets::BMD* /*model*/) {}
  // Starts capturing model draws.
  virtual bool BeginCapture() { return false; }
  // Draws and drains every captured command.
  virtual void Flush() {}
  // Clears the capturing flag.
  virtual void EndCapture() {}
  virtual void ResetFrameState() {}
  // No skinned program in use.
  virtual void ResetExecutorMode() {}
  virtual const void* GetStatistics() const { return nullptr; }
  // Hands a model's bone matrices to the runtime for its coming draws.
  virtual void TransformOnGpu(assets::BMD* /*model*/, const float* /*boneMatrices*/, bool /*useBodyOrigin*/) {}
  // Captures one mesh draw.
  virtual void SubmitModel(assets::BMD* /*model*/, const MeshDrawArgs& /*args*/) {}
};

}  // namespace qx::client::graphics::render3d

namespace qx::glmodel {

// Drives the skinned-model programs while the runtime draws.
class IModelRenderExecutor {
 public:
  virtual ~IModelRenderExecutor() = default;
  virtual void SetEnabled(bool on) = 0;
  virtual bool IsEnabled() const = 0;
  // 0 main program, 1 shadow program, anything else none.
  virtual void UseProgram(int mode) = 0;
  // Projection and view, 16 floats each; either may be null.
  virtual void SetMatrices(const float* projection, const float* view) = 0;
  // Per-draw uniforms of one captured command.
  virtual void SetDrawState(const qx::client::graphics::render3d::ModelDrawCommand& command,
                            const float* bodyOrigin) = 0;
  virtual void SetUseInstanceBodyOrigin(bool on) = 0;
  // The bone uniform's location, -1 when none.
  virtual int BonesLocation() const = 0;
};

// Registers the executor (not owned); null registers the null executor.
void SetModelRenderExecutor(IModelRenderExecutor* executor);
// The registered executor; never null.
IModelRenderExecutor& GetModelRenderExecutor();

}  // namespace qx::glmodel

namespace qx::client::graphics {

using render3d::IRender3DBackend;

// Forwards to the current backend; without one every operation does nothing
// and answers false or null.
class Render3DBackendHolder {
 public:
  // Stores the backend (not owned).
  void SetBackend(IRender3DBackend* backend) { backend_ = backend; }
  IRender3DBackend* Backend() const { return backend_; }

  bool IsReady() const;
  bool IsCapturing() const;
  void InitShaders();
  void SetShaderEnabled(bool enabled);
  void QueueModelUpload(int modelNumber);
  void ProcessUploadQueue();
  void ReleaseModelBuffers(assets::BMD* model);
  bool BeginCapture();
  void Flush();
  void EndCapture();
  void ResetExecutorMode();
  void TransformOnGpu(assets::BMD* model, const float* boneMatrices, bool useBodyOrigin);
  void SubmitModel(assets::BMD* model, const render3d::MeshDrawArgs& args);
  // True at once for an empty list; false without a backend.
  bool ExecuteCommandList(const render3d::RenderCommandList& list);

 private:
  IRender3DBackend* backend_ = nullptr;
};

// The process-wide holder.
Render3DBackendHolder& GetRender3DBackendHolder();

// Stores the compatibility batching switch.
void SetCompatBatchingSwitch(bool enabled);
// The switch is on and the context is 3.3 or newer.
bool IsCompatBatchingActive();

}  // namespace qx::client::graphics
