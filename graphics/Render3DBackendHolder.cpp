/*
 * Stands between the renderer's callers and two replaceable objects, a model render executor and a
 * 3D backend, neither of them owned here. The executor pointer falls back to a do-nothing object,
 * so it can always be dereferenced, while the backend pointer may be null and is tested on each
 * forwarded call. A separate switch, combined with the context version, decides whether
 * compatibility batching is active.
 */
#include "graphics/Render3DBackendHolder.h"

#include "graphics/GLContextInfo.h"

namespace qx::glmodel {

namespace {

class NullRenderExecutor final : public IModelRenderExecutor {
 public:
  void SetEnabled(bool) override {}
  bool IsEnabled() const override { return false; }
  void UseProgram(int) override {}
  void SetMatrices(const float*, const float*) override {}
  void SetDrawState(const qx::client::graphics::render3d::ModelDrawCommand&, const float*) override {}
  void SetUseInstanceBodyOrigin(bool) override {}
  // -1 is the location that glUniform calls silently ignore.
  int BonesLocation() const override { return -1; }
};

// Constant-initialised, so the object is ready before a dynamic initialiser in another source file
// could ask for the executor.
constinit NullRenderExecutor g_nullExecutor;
IModelRenderExecutor* g_executor = &g_nullExecutor;

}  // namespace

// Null maps back to the null executor, which keeps g_executor dereferenceable; a registered object
// must be replaced here before it is destroyed.
void SetModelRenderExecutor(IModelRenderExecutor* executor) { g_executor = executor ? executor : &g_nullExecutor; }

IModelRenderExecutor& GetModelRenderExecutor() { return *g_executor; }

}  // namespace qx::glmodel

namespace qx::client::graphics {

namespace {
bool g_compatBatching = false;
}  // namespace

bool Render3DBackendHolder::IsReady() const { return backend_ && backend_->IsReady(); }
bool Render3DBackendHolder::IsCapturing() const { return backend_ && backend_->IsCapturing(); }
void Render3DBackendHolder::InitShaders() {
  if (backend_) backend_->InitShaders();
}
void Render3DBackendHolder::SetShaderEnabled(bool enabled) {
  if (backend_) backend_->SetShaderEnabled(enabled);
}
void Render3DBackendHolder::QueueModelUpload(int modelNumber) {
  if (backend_) backend_->QueueModelUpload(modelNumber);
}
void Render3DBackendHolder::ProcessUploadQueue() {
  if (backend_) backend_->ProcessUploadQueue();
}
void Render3DBackendHolder::ReleaseModelBuffers(assets::BMD* model) {
  if (backend_) backend_->ReleaseModelBuffers(model);
}
bool Render3DBackendHolder::BeginCapture() { return backend_ && backend_->BeginCapture(); }
void Render3DBackendHolder::Flush() {
  if (backend_) backend_->Flush();
}
void Render3DBackendHolder::EndCapture() {
  if (backend_) backend_->EndCapture();
}
void Render3DBackendHolder::ResetExecutorMode() {
  if (backend_) backend_->ResetExecutorMode();
}
void Render3DBackendHolder::TransformOnGpu(assets::BMD* model, const float* boneMatrices, bool useBodyOrigin) {
  if (backend_) backend_->TransformOnGpu(model, boneMatrices, useBodyOrigin);
}
void Render3DBackendHolder::SubmitModel(assets::BMD* model, const render3d::MeshDrawArgs& args) {
  if (backend_) backend_->SubmitModel(model, args);
}
bool Render3DBackendHolder::ExecuteCommandList(const render3d::RenderCommandList& list) {
  // Only order decides: an empty one succeeds even without a backend, so having nothing to draw is
  // not reported as a failure.
  if (list.order.empty()) return true;
  return backend_ && backend_->ExecuteCommandList(list);
}

Render3DBackendHolder& GetRender3DBackendHolder() {
  static Render3DBackendHolder holder;
  return holder;
}

void SetCompatBatchingSwitch(bool enabled) { g_compatBatching = enabled; }

bool IsCompatBatchingActive() { return g_compatBatching && GetGLContextInfo().IsAtLeast33(); }

}  // namespace qx::client::graphics
