// The in-game window interface the window manager draws and feeds, the common
// window base and the interface of objects with 3D content.
#pragma once

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::ui {

class INewUIBase {
 public:
  virtual ~INewUIBase() = default;
  // Draws the window; the manager ignores the result.
  virtual bool Render() = 0;
  // Per-frame logic; false stops the update pass for this frame.
  virtual bool Update() = 0;
  // False when the window took the mouse.
  virtual bool UpdateMouseEvent() = 0;
  // False when the window took the key.
  virtual bool UpdateKeyEvent() = 0;
  // Higher layers are drawn later and get the mouse earlier.
  virtual float GetLayerDepth() = 0;
  // Higher orders get the keys earlier.
  virtual float GetKeyEventOrder() = 0;
  virtual bool IsVisible() const = 0;
  virtual bool IsEnabled() const = 0;
};

class CNewUIObj : public INewUIBase {
 public:
  float GetKeyEventOrder() override { return 3.0f; }
  bool IsVisible() const override { return visible_ != 0; }
  bool IsEnabled() const override { return enabled_ != 0; }
  // Called after the UI scale factors changed.
  virtual void Rescale(double /*scaleX*/, double /*scaleY*/) {}
  void Show(bool visible) { visible_ = visible ? 1 : 0; }
  void Enable(bool enabled) { enabled_ = enabled ? 1 : 0; }
  // The native window whose focus gates the keys; null is the main window.
  client::platform::NativeWindow* GetOwnerHandle() const { return owner_; }
  void SetOwnerHandle(client::platform::NativeWindow* owner) { owner_ = owner; }

 protected:
  client::platform::NativeWindow* owner_ = nullptr;
  unsigned char visible_ = 1;
  unsigned char enabled_ = 1;
};

class INewUI3DRenderObj {
 public:
  virtual ~INewUI3DRenderObj() = default;
  virtual void Render3D() = 0;
  virtual bool IsVisible3D() = 0;
};

class CNewUIObjManager;

}  // namespace qx::ui
