// A bindable control that takes the mouse: hover, press tracking per
// button, sixteen event callbacks, and the one keyboard focus of the
// program.
#pragma once

#include <functional>

#include "framework/BindableControl.h"
#include "framework/EventContext.h"

namespace qx::framework {

class SFInteractiveControl : public SFBindableControl {
 public:
  using EventCallback = std::function<void(const SFEventContext&)>;
  using HoverCallback = std::function<void(bool, const SFEventContext&)>;

  SFInteractiveControl() = default;
  // A control destroyed while it holds the focus gives it up (without its
  // callbacks: the parts of the control they may reach are gone already).
  ~SFInteractiveControl() override;
  SFInteractiveControl(const SFInteractiveControl&) = delete;
  SFInteractiveControl& operator=(const SFInteractiveControl&) = delete;

  // The control rectangle at the absolute position; right and bottom edges
  // exclusive.
  virtual bool HitTest(int x, int y) const;

  // The base mouse step: bindings, hover, presses, releases, clicks, wheel
  // and double click, focus. Returns whether the cursor is inside.
  bool ProcessInput();
  SFEventContext BuildEventContext() const;

  void Focus();
  void Blur();
  bool IsFocused() const { return focused_; }
  bool IsHovered() const { return hovered_; }
  static SFInteractiveControl* GetFocusedControl();

  void SetOnMouseEnter(EventCallback callback) { onMouseEnter_ = std::move(callback); }
  void SetOnMouseLeave(EventCallback callback) { onMouseLeave_ = std::move(callback); }
  void SetOnMouseMove(EventCallback callback) { onMouseMove_ = std::move(callback); }
  void SetOnLeftDown(EventCallback callback) { onLeftDown_ = std::move(callback); }
  void SetOnLeftUp(EventCallback callback) { onLeftUp_ = std::move(callback); }
  void SetOnClick(EventCallback callback) { onClick_ = std::move(callback); }
  void SetOnRightDown(EventCallback callback) { onRightDown_ = std::move(callback); }
  void SetOnRightUp(EventCallback callback) { onRightUp_ = std::move(callback); }
  void SetOnRightClick(EventCallback callback) { onRightClick_ = std::move(callback); }
  void SetOnMiddleDown(EventCallback callback) { onMiddleDown_ = std::move(callback); }
  void SetOnMiddleUp(EventCallback callback) { onMiddleUp_ = std::move(callback); }
  void SetOnWheel(EventCallback callback) { onWheel_ = std::move(callback); }
  void SetOnDoubleClick(EventCallback callback) { onDoubleClick_ = std::move(callback); }
  void SetOnFocus(EventCallback callback) { onFocus_ = std::move(callback); }
  void SetOnBlur(EventCallback callback) { onBlur_ = std::move(callback); }
  void SetOnHoverChanged(HoverCallback callback) { onHoverChanged_ = std::move(callback); }

 protected:
  // The control's own reaction to gaining and losing the focus, before the
  // OnFocus and OnBlur callbacks (which stay free for the owner).
  virtual void HandleFocusGained(const SFEventContext& /*context*/) {}
  virtual void HandleFocusLost(const SFEventContext& /*context*/) {}

  static void Call(const EventCallback& callback, const SFEventContext& context) {
    if (callback) callback(context);
  }

  EventCallback onMouseEnter_;
  EventCallback onMouseLeave_;
  EventCallback onMouseMove_;
  EventCallback onLeftDown_;
  EventCallback onLeftUp_;
  EventCallback onClick_;
  EventCallback onRightDown_;
  EventCallback onRightUp_;
  EventCallback onRightClick_;
  EventCallback onMiddleDown_;
  EventCallback onMiddleUp_;
  EventCallback onWheel_;
  EventCallback onDoubleClick_;
  EventCallback onFocus_;
  EventCallback onBlur_;
  HoverCallback onHoverChanged_;
  bool hovered_ = false;
  bool focused_ = false;
  bool leftDownInside = false;
  bool rightDownInside_ = false;
  bool middleDownInside_ = false;
  int32_t lastMouseX = -1;
  int32_t lastMouseY_ = -1;
};

}  // namespace qx::framework
