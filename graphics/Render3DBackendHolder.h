// The holder of the active 3D model backend, the model render executor and
// the compatibility batching switch, through which the model renderer and
// the graphics device reach each other.
#pragma once

namespace qx::client::graphics {

// A 3D model backend (the OpenGL one once the device has configured it).
class IRender3DBackend {
 public:
  virtual ~IRender3DBackend() = default;
  // Switches the backend's shader path on or off.
  virtual void SetShaderEnabled(bool enabled) = 0;
  // Draws the model draws captured so far.
  virtual void Flush() {}
};

class Render3DBackendHolder {
 public:
  // Stores the backend (not owned); null leaves every forwarder doing nothing.
  void SetBackend(IRender3DBackend* backend) { backend_ = backend; }
  IRender3DBackend* Backend() const { return backend_; }
  // The backend's SetShaderEnabled; nothing without a backend.
  void SetShaderEnabled(bool enabled);
  // The backend's Flush; nothing without a backend.
  void Flush() {
    if (backend_) backend_->Flush();
  }

 private:
  IRender3DBackend* backend_ = nullptr;
};

// The process-wide holder.
Render3DBackendHolder& GetRender3DBackendHolder();

// Runs the recorded model draws.
class IModelRenderExecutor {
 public:
  virtual ~IModelRenderExecutor() = default;
  // Whether the executor draws at all.
  virtual bool IsEnabled() const = 0;
};

// Installs the executor (not owned); null installs the one that draws nothing.
void SetModelRenderExecutor(IModelRenderExecutor* executor);
// The installed executor; never null.
IModelRenderExecutor& GetModelRenderExecutor();

// Stores the compatibility batching switch.
void SetCompatBatchingSwitch(bool enabled);
// The switch is on and the context is 3.3 or newer.
bool IsCompatBatchingActive();

}  // namespace qx::client::graphics
