// The graphics device over an OpenGL context that SDL creates on the main
// window: a plain context first, replaced by a versioned compatibility-profile
// context when the modern render path is requested.
#pragma once

#include <memory>
#include <string>

#include "graphics/GraphicsContext.h"
#include "platform/SdlGLContext.h"

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::client::graphics::backends::opengl::sdl {

// What context Initialize ended with.
enum ContextMode : int {
  kContextUnknown = 0,
  kContextLegacy = 1,
  kContextModern = 2,
};

class SdlGLGraphicsBackend final : public IGraphicsContext {
 public:
  SdlGLGraphicsBackend() = default;
  // Frees only what the object holds; the context is released by Shutdown.
  ~SdlGLGraphicsBackend() override = default;
  SdlGLGraphicsBackend(const SdlGLGraphicsBackend&) = delete;
  SdlGLGraphicsBackend& operator=(const SdlGLGraphicsBackend&) = delete;

  bool Initialize(const GraphicsDeviceDesc& desc) override;
  void Shutdown() override;
  bool MakeCurrent() override;
  bool AcquireContext() override { return MakeCurrent(); }
  void BeginFrame() override {}
  bool Present() override;
  void Flush() override;
  void Finish() override;
  void SetClearColor(const float* rgba) override;
  void Clear(int bits) override;
  void SetViewportRect(const int* rect) override;
  void BindDefaultFramebuffer() override;
  void SetSize(int width, int height) override;
  bool SetSwapInterval(int interval) override;
  const char* VendorString() const override { return vendor_.c_str(); }
  bool IsInitialized() const override { return initialized_; }
  void* DC() const override { return dc_; }
  void* GLRC() const override { return rc_; }

  int Mode() const { return contextMode_; }
  const std::string& Renderer() const { return renderer_; }
  const std::string& Version() const { return version_; }
  const std::string& GlslVersion() const { return glslVersion_; }
  int MaxTextureSize() const { return maxTextureSize_; }
  int MaxVertexAttribs() const { return maxVertexAttribs_; }
  int MaxVertexUniformVectors() const { return maxVertexUniformVectors_; }
  bool IsES() const { return isES_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  // Logs the step's failure, releases what exists and tells the user.
  bool FailCreation(const char* logFormat, const char* caption, const std::string& error);
  enum class UpgradeResult { kModern, kLegacy, kNoContext };
  // Replaces the plain context with the versioned one, or with a new plain
  // one when the driver refuses the version; kNoContext when neither exists.
  UpgradeResult UpgradeToModernContext(const GraphicsDeviceDesc& desc, std::string& error);
  void ReadContextDetails();
  void ApplyVSync(bool forceVSync);

  platform::NativeWindow* window_ = nullptr;
  void* dc_ = nullptr;  // the window as the drawable; null when none
  platform::GLContextHandle rc_ = nullptr;
  std::string vendor_;
  std::string renderer_;
  std::string version_;
  std::string glslVersion_;
  int maxTextureSize_ = 0;
  int maxVertexAttribs_ = 0;
  int maxVertexUniformVectors_ = 0;
  bool isES_ = false;
  int contextMode_ = kContextUnknown;
  int width_ = 0;
  int height_ = 0;
  bool fullscreen_ = false;
  bool initialized_ = false;
};

// A new device with nothing created yet.
std::unique_ptr<SdlGLGraphicsBackend> CreateSdlGLGraphicsBackend();

}  // namespace qx::client::graphics::backends::opengl::sdl
