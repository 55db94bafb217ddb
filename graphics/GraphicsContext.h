// The graphics device of the main window behind one interface: context
// creation and release, presenting, clearing and the viewport.
#pragma once

namespace qx::client::platform {
struct NativeWindow;
struct NativeInstance;
}

namespace qx::client::graphics {

// What the boot sequence asks the device for.
struct GraphicsDeviceDesc {
  qx::client::platform::NativeWindow* window = nullptr;
  qx::client::platform::NativeInstance* instance = nullptr;
  // Used in place of window whenever it is not null.
  qx::client::platform::NativeWindow* surface = nullptr;
  int width = 0;
  int height = 0;
  int requestedMajor = 3;
  int requestedMinor = 3;
  bool requestModern = false;
  bool forceVSync = false;
  // Shutdown gives the desktop its display mode back.
  bool fullscreen = false;
};

// Bits of Clear.
enum ClearBits : int {
  kClearColor = 1,
  kClearDepth = 2,
  kClearStencil = 4,
};

class IGraphicsContext {
 public:
  virtual ~IGraphicsContext() = default;
  // Creates the context on the window; false when the device cannot run.
  virtual bool Initialize(const GraphicsDeviceDesc& desc) = 0;
  // Releases the context and forgets everything Initialize recorded.
  virtual void Shutdown() = 0;
  // Makes the context current on this thread; false without one.
  virtual bool MakeCurrent() = 0;
  // The same as MakeCurrent; the frame loop calls this one.
  virtual bool AcquireContext() = 0;
  // Opens a frame.
  virtual void BeginFrame() = 0;
  // Shows the back buffer; false without a drawable.
  virtual bool Present() = 0;
  // Sends the queued GL commands on.
  virtual void Flush() = 0;
  // Returns once the driver has drawn every command sent so far.
  virtual void Finish() = 0;
  // The colour of the colour clear (R, G, B, A).
  virtual void SetClearColor(const float* rgba) = 0;
  // Clears the buffers named by ClearBits; 0 issues nothing.
  virtual void Clear(int bits) = 0;
  // The viewport (x, y, width, height).
  virtual void SetViewportRect(const int* rect) = 0;
  // Draws into the window's own framebuffer again.
  virtual void BindDefaultFramebuffer() = 0;
  // Records the drawable size.
  virtual void SetSize(int width, int height) = 0;
  // 1 waits for the vertical blank, 0 does not; false when refused.
  virtual bool SetSwapInterval(int interval) = 0;
  // GL_VENDOR of the context; empty before Initialize.
  virtual const char* VendorString() const = 0;
  virtual bool IsInitialized() const = 0;
  // The drawable (the window) the context draws into; null without one.
  virtual void* DC() const = 0;
  // The GL context; null without one.
  virtual void* GLRC() const = 0;
};

}  // namespace qx::client::graphics
