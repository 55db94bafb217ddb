// A graphics device without GL for tests and benchmarks that run frames with
// no display: it accepts any description, is always current once initialised
// and presents nothing.
#pragma once

#include "graphics/GraphicsContext.h"

namespace qx::client::graphics {

class HeadlessGraphicsContext final : public IGraphicsContext {
 public:
  bool Initialize(const GraphicsDeviceDesc& desc) override;
  void Shutdown() override { initialized_ = false; }
  bool MakeCurrent() override { return initialized_; }
  bool AcquireContext() override { return initialized_; }
  void BeginFrame() override {}
  bool Present() override;
  void Flush() override {}
  void Finish() override {}
  void SetClearColor(const float*) override {}
  void Clear(int) override {}
  void SetViewportRect(const int*) override {}
  void BindDefaultFramebuffer() override {}
  void SetSize(int width, int height) override;
  bool SetSwapInterval(int) override { return true; }
  const char* VendorString() const override { return ""; }
  bool IsInitialized() const override { return initialized_; }
  void* DC() const override { return nullptr; }
  void* GLRC() const override { return nullptr; }

  const GraphicsDeviceDesc& Desc() const { return desc_; }
  // Frames presented since Initialize.
  int PresentCount() const { return presents_; }

 private:
  GraphicsDeviceDesc desc_;
  bool initialized_ = false;
  int presents_ = 0;
};

}  // namespace qx::client::graphics
