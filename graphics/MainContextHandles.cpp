/*
 * Holds two process-wide pointers, null until first set, which the setters overwrite and the
 * getters hand back unchanged.
 */
#include "graphics/MainContextHandles.h"

namespace qx::client::graphics {

namespace {
DeviceContextHandle g_deviceContext = nullptr;
RenderContextHandle g_glContext = nullptr;
}  // namespace

void SetMainDeviceContext(DeviceContextHandle handle) { g_deviceContext = handle; }
void SetMainGLContext(RenderContextHandle handle) { g_glContext = handle; }
DeviceContextHandle MainDeviceContext() { return g_deviceContext; }
RenderContextHandle MainGLContext() { return g_glContext; }

// A handle that is neither null nor the stored one changes nothing, so releasing an older handle
// late can't withdraw a newer one.
void ReleaseMainDeviceContext(DeviceContextHandle handle) {
  if (handle == nullptr || handle == g_deviceContext) g_deviceContext = nullptr;
}

void ReleaseMainGLContext(RenderContextHandle handle) {
  if (handle == nullptr || handle == g_glContext) g_glContext = nullptr;
}

}  // namespace qx::client::graphics
