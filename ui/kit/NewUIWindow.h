// The in-game window interface the window manager draws and feeds, the
// interface of objects with 3D content, and the window manager's
// registration as far as the kit uses it (until the window manager lands,
// a plain id map).
#pragma once

#include <cstddef>
#include <map>

namespace qx::ui {

class INewUIBase {
 public:
  virtual ~INewUIBase() = default;
  virtual bool Render() = 0;
  virtual bool Update() = 0;
  virtual bool UpdateMouseEvent() = 0;
  virtual bool UpdateKeyEvent() = 0;
  virtual float GetLayerDepth() = 0;
  virtual float GetKeyEventOrder() = 0;
  virtual bool IsVisible() const = 0;
  virtual bool IsEnabled() const = 0;
  virtual void Rescale() = 0;
};

class CNewUIObj : public INewUIBase {
 public:
  float GetKeyEventOrder() override { return 3.0f; }
  bool IsVisible() const override { return visible_ != 0; }
  bool IsEnabled() const override { return enabled_ != 0; }
  void Rescale() override {}
  void Show(bool visible) { visible_ = visible ? 1 : 0; }
  void Enable(bool enabled) { enabled_ = enabled ? 1 : 0; }

 protected:
  unsigned char visible_ = 1;
  unsigned char enabled_ = 1;
};

class INewUI3DRenderObj {
 public:
  virtual ~INewUI3DRenderObj() = default;
  virtual void Render3D() = 0;
  virtual bool IsVisible3D() = 0;
};

class CNewUIObjManager {
 public:
  virtual ~CNewUIObjManager() = default;
  // Registers a window under an id; the first registration of an id wins.
  virtual bool AddUIObj(int id, INewUIBase* window);
  virtual void RemoveUIObj(INewUIBase* window);
  INewUIBase* FindUIObj(int id) const;
  size_t Count() const { return windows_.size(); }

 private:
  std::map<int, INewUIBase*> windows_;
};

}  // namespace qx::ui
