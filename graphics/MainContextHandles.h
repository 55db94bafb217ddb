// The main window's drawable and GL context as the device publishes them, for
// code that creates its own context sharing objects with the main one.
#pragma once

namespace qx::client::graphics {

using DeviceContextHandle = void*;
using RenderContextHandle = void*;

void SetMainDeviceContext(DeviceContextHandle handle);
void SetMainGLContext(RenderContextHandle handle);
DeviceContextHandle MainDeviceContext();
RenderContextHandle MainGLContext();
// Withdraws the stored handle when the argument is null or that handle.
void ReleaseMainDeviceContext(DeviceContextHandle handle);
void ReleaseMainGLContext(RenderContextHandle handle);

}  // namespace qx::client::graphics
