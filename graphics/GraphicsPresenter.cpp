/*
 * Keeps one graphics device for the whole process and forwards the frame calls to it. CreateDevice
 * makes and initialises the device and DestroyDevice removes it; the functions used in between
 * look the pointer up afresh on each call, so none of them holds on to a device that has since
 * been replaced. Without a device the void calls do nothing, and MakeGraphicsCurrent and
 * PresentGraphics return false. The modern-render request is stored beside the device and survives
 * its replacement.
 */
#include "graphics/GraphicsPresenter.h"

#include "graphics/GraphicsBackendServices.h"
#include "graphics/Render3DBackendHolder.h"
#include "graphics/SdlGLGraphicsBackend.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

namespace {

IGraphicsContext* CurrentDevice() { return GraphicsPresenter::Device(); }

}  // namespace

GraphicsPresenter& GetGraphicsPresenter() {
  static GraphicsPresenter presenter;
  return presenter;
}

bool GraphicsPresenter::CreateDevice(const GraphicsDeviceDesc& desc) {
  GraphicsPresenter& presenter = GetGraphicsPresenter();
  // Shutdown has to come before the factory runs: the assignment below deletes the old device only
  // after the new one has been made, so for a moment both objects exist.
  if (presenter.device_ && presenter.device_->IsInitialized()) presenter.device_->Shutdown();
  presenter.device_ = presenter.factory_ ? presenter.factory_()
                                         : backends::opengl::sdl::CreateSdlGLGraphicsBackend();
  // A factory may return null; that ends like a failed Initialize, with device_ empty and false
  // returned.
  if (presenter.device_ && presenter.device_->Initialize(desc)) {
    ClientLogWrite("Present mode: %s\r\n", "legacy scene");
    return true;
  }
  presenter.device_.reset();
  return false;
}

void GraphicsPresenter::DestroyDevice() {
  GraphicsPresenter& presenter = GetGraphicsPresenter();
  if (presenter.device_) {
    presenter.device_->Shutdown();
    presenter.device_.reset();
  }
  // Runs even when there was no device, so the null services are active after every call.
  SetGraphicsBackendServices(nullptr);
}

void GraphicsPresenter::SetModernRenderRequested(bool requested) {
  GetGraphicsPresenter().modernRequested_ = requested;
  GetRender3DBackendHolder().SetShaderEnabled(requested);
}

bool GraphicsPresenter::IsModernRenderRequested() { return GetGraphicsPresenter().modernRequested_; }

void GraphicsPresenter::Clear(int bits) {
  if (IGraphicsContext* device = CurrentDevice()) device->Clear(bits);
}

void GraphicsPresenter::SetClearColor(const float* rgba) {
  if (IGraphicsContext* device = CurrentDevice()) device->SetClearColor(rgba);
}

bool GraphicsPresenter::HasDevice() { return GetGraphicsPresenter().device_ != nullptr; }

IGraphicsContext* GraphicsPresenter::Device() { return GetGraphicsPresenter().device_.get(); }

void GraphicsPresenter::SetDeviceFactory(DeviceFactory factory) { GetGraphicsPresenter().factory_ = std::move(factory); }

bool MakeGraphicsCurrent() {
  IGraphicsContext* device = CurrentDevice();
  return device != nullptr && device->AcquireContext();
}

void ClearGraphics(int bits) { GraphicsPresenter::Clear(bits); }

void SetGraphicsClearColor(const float* rgba) { GraphicsPresenter::SetClearColor(rgba); }

void BeginGraphicsFrame() {
  if (IGraphicsContext* device = CurrentDevice()) device->BeginFrame();
}

bool EndGraphicsFrame() { return true; }

void FlushGraphics() {
  if (IGraphicsContext* device = CurrentDevice()) device->Flush();
}

void FinishGraphics() {
  if (IGraphicsContext* device = CurrentDevice()) device->Finish();
}

bool IsPresentEnabled() { return true; }

bool PresentGraphics() {
  IGraphicsContext* device = CurrentDevice();
  return device != nullptr && device->Present();
}

void* GetGraphicsDC() {
  IGraphicsContext* device = CurrentDevice();
  return device ? device->DC() : nullptr;
}

void SetModernRenderRequested(bool requested) { GraphicsPresenter::SetModernRenderRequested(requested); }

// Reads the configuration of the active services, not modernRequested_, so the answer can differ
// from IsModernRenderRequested.
bool IsModernRenderActive() { return GetGraphicsBackendServices().Config()->modernRender; }

}  // namespace qx::client::graphics
