// The root of the framework's control tree: place, size, visibility,
// opacity and the link to the composite that holds the control. Positions
// and sizes are UI units of the virtual screen, relative to the parent.
#pragma once

#include <cstdint>

namespace qx::framework {

class SFCompositeControl;

class SFControl {
 public:
  SFControl() = default;
  // A control leaves the composite that holds it, so no child list keeps a
  // pointer to it.
  virtual ~SFControl();
  // Copies are values: they belong to no composite.
  SFControl(const SFControl& other);
  SFControl& operator=(const SFControl& other);

  // Draws the control (and, for a composite, its children).
  virtual void Render() = 0;
  // The mouse step; true when the control has the cursor or took the input.
  virtual bool Update() = 0;

  // x, y plus the parent's absolute position, recursively.
  void GetAbsolutePosition(int& x, int& y) const;
  // opacity times the parent's effective opacity, recursively.
  float GetEffectiveOpacity() const;

  SFCompositeControl* GetParent() const { return parent_; }
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  bool IsVisible() const { return visible_; }
  bool IsEnabled() const { return enabled_; }
  float GetOpacity() const { return opacity_; }
  void SetPosition(int x, int y) {
    x_ = x;
    y_ = y;
  }
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void SetVisible(bool visible) { visible_ = visible; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  void SetOpacity(float opacity) { opacity_ = opacity; }

 protected:
  friend class SFCompositeControl;

  SFCompositeControl* parent_ = nullptr;  // not owning
  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  float opacity_ = 1.0f;
};

}  // namespace qx::framework
