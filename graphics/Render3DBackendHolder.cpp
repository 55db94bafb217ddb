#include "graphics/Render3DBackendHolder.h"

#include "graphics/GLContextInfo.h"

namespace qx::client::graphics {

namespace {

class NullRenderExecutor final : public IModelRenderExecutor {
 public:
  bool IsEnabled() const override { return false; }
};

NullRenderExecutor g_nullExecutor;
IModelRenderExecutor* g_executor = &g_nullExecutor;
bool g_compatBatching = false;

}  // namespace

void Render3DBackendHolder::SetShaderEnabled(bool enabled) {
  if (backend_) backend_->SetShaderEnabled(enabled);
}

Render3DBackendHolder& GetRender3DBackendHolder() {
  static Render3DBackendHolder holder;
  return holder;
}

void SetModelRenderExecutor(IModelRenderExecutor* executor) { g_executor = executor ? executor : &g_nullExecutor; }

IModelRenderExecutor& GetModelRenderExecutor() { return *g_executor; }

void SetCompatBatchingSwitch(bool enabled) { g_compatBatching = enabled; }

bool IsCompatBatchingActive() { return g_compatBatching && GetGLContextInfo().IsAtLeast33(); }

}  // namespace qx::client::graphics
