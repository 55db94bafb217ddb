#include "framework/InteractiveControl.h"

#include "framework/FrameworkMouse.h"

namespace qx::framework {

namespace {

SFInteractiveControl*& FocusedControl() {
  static SFInteractiveControl* focused = nullptr;
  return focused;
}

}  // namespace

SFInteractiveControl::~SFInteractiveControl() {
  if (FocusedControl() == this) FocusedControl() = nullptr;
}

SFInteractiveControl* SFInteractiveControl::GetFocusedControl() { return FocusedControl(); }

bool SFInteractiveControl::HitTest(int x, int y) const {
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  // 64-bit sums: a rectangle near the int range must not wrap.
  return ax <= x && static_cast<int64_t>(x) < static_cast<int64_t>(ax) + width_ && ay <= y &&
         static_cast<int64_t>(y) < static_cast<int64_t>(ay) + height_;
}

SFEventContext SFInteractiveControl::BuildEventContext() const {
  SFEventContext context;
  context.mouseX = MouseXUnits();
  context.mouseY = MouseYUnits();
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  context.localX = static_cast<int32_t>(static_cast<int64_t>(context.mouseX) - ax);
  context.localY = static_cast<int32_t>(static_cast<int64_t>(context.mouseY) - ay);
  context.wheel = MouseWheelSteps();
  context.inside = HitTest(context.mouseX, context.mouseY);
  context.hovered = hovered_;
  context.focused = focused_;
  context.leftPressed = MouseLeftPressed();
  context.leftReleased = MouseLeftReleased();
  context.leftHeld = MouseLeftHeld();
  context.rightPressed = MouseRightPressed();
  context.rightReleased = MouseRightReleased();
  context.rightHeld = MouseRightHeld();
  context.middlePressed = MouseMiddlePressed();
  context.middleReleased = MouseMiddleReleased();
  context.middleHeld = MouseMiddleHeld();
  context.doubleClick = MouseLeftDoubleClick();
  return context;
}

bool SFInteractiveControl::ProcessInput() {
  ApplyBindings();
  if (!visible_) {
    if (hovered_) {
      SFEventContext context = BuildEventContext();
      hovered_ = false;
      context.inside = false;
      context.hovered = false;
      if (onHoverChanged_) onHoverChanged_(false, context);
      Call(onMouseLeave_, context);
    }
    if (focused_) Blur();
    leftDownInside = rightDownInside_ = middleDownInside_ = false;
    return false;
  }

  SFEventContext context = BuildEventContext();
  const bool inside = context.inside;
  if (inside != hovered_) {
    hovered_ = inside;
    context.hovered = inside;
    if (onHoverChanged_) onHoverChanged_(inside, context);
    Call(inside ? onMouseEnter_ : onMouseLeave_, context);
  }
  if (inside && (context.mouseX != lastMouseX || context.mouseY != lastMouseY_)) Call(onMouseMove_, context);
  lastMouseX = context.mouseX;
  lastMouseY_ = context.mouseY;

  if (context.leftPressed) {
    if (inside) {
      Focus();
      context.focused = true;
      leftDownInside = true;
      Call(onLeftDown_, context);
    } else if (focused_) {
      Blur();
      context.focused = false;
    }
  }
  if (context.leftReleased) {
    const bool wasDown = leftDownInside;
    leftDownInside = false;
    if (wasDown || inside) {
      Call(onLeftUp_, context);
      if (wasDown && inside) Call(onClick_, context);
    }
  }
  if (context.rightPressed && inside) {
    Focus();
    context.focused = true;
    rightDownInside_ = true;
    Call(onRightDown_, context);
  }
  if (context.rightReleased) {
    const bool wasDown = rightDownInside_;
    rightDownInside_ = false;
    if (wasDown || inside) {
      Call(onRightUp_, context);
      if (wasDown && inside) Call(onRightClick_, context);
    }
  }
  if (context.middlePressed && inside) {
    middleDownInside_ = true;
    Call(onMiddleDown_, context);
  }
  if (context.middleReleased) {
    const bool wasDown = middleDownInside_;
    middleDownInside_ = false;
    if (wasDown || inside) Call(onMiddleUp_, context);
  }
  if (inside) {
    if (context.doubleClick) Call(onDoubleClick_, context);
    if (context.wheel != 0) Call(onWheel_, context);
  }
  return inside;
}

void SFInteractiveControl::Focus() {
  const SFEventContext context = BuildEventContext();
  SFInteractiveControl*& current = FocusedControl();
  if (current == this && focused_) return;
  if (current != nullptr && current != this) {
    SFInteractiveControl* previous = current;
    const SFEventContext previousContext = previous->BuildEventContext();
    previous->focused_ = false;
    current = nullptr;
    previous->HandleFocusLost(previousContext);
    Call(previous->onBlur_, previousContext);
  }
  current = this;
  focused_ = true;
  SFEventContext focusedContext = context;
  focusedContext.focused = true;
  HandleFocusGained(focusedContext);
  Call(onFocus_, focusedContext);
}

void SFInteractiveControl::Blur() {
  SFEventContext context = BuildEventContext();
  SFInteractiveControl*& current = FocusedControl();
  if (!focused_) {
    if (current == this) current = nullptr;
    return;
  }
  focused_ = false;
  if (current == this) current = nullptr;
  context.focused = false;
  HandleFocusLost(context);
  Call(onBlur_, context);
}

}  // namespace qx::framework
