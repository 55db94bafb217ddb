#include "app/InputState.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/ClientWindowContext.h"
#include "app/WindowActivity.h"
#include "platform/MouseCapture.h"
#include "platform/NativeWindowTypes.h"
#include "platform/PlatformEvent.h"
#include "platform/VirtualKeys.h"

namespace qx::client {

// The pointer starts at the centre of the first 1024 x 768 window.
float PointerX = 512.0f;
float PointerY = 384.0f;
float PointerPixelX = 512.0f;
float PointerPixelY = 384.0f;
int WheelSteps = 0;
uint8_t LeftButtonDown = 0;
uint8_t LeftButtonPressed = 0;
uint8_t LeftButtonReleased = 0;
uint8_t LeftButtonDoubleClick = 0;
uint8_t RightButtonDown = 0;
uint8_t RightButtonPressed = 0;
uint8_t RightButtonReleased = 0;
uint8_t MiddleButtonDown = 0;
uint8_t MiddleButtonPressed = 0;
uint8_t MiddleButtonReleased = 0;
bool EnterCharArrived = false;

namespace {

constexpr int kWheelDeltaPerStep = 120;

// Buttons of the platform events: 1 left, 2 right, 3 middle.
unsigned ButtonVirtualKey(int button) {
  switch (button) {
    case 1: return platform::VK_LBUTTON;
    case 2: return platform::VK_RBUTTON;
    case 3: return platform::VK_MBUTTON;
    default: return 0;
  }
}

struct SidedModifier {
  unsigned left;
  unsigned right;
  unsigned generic;
};

constexpr SidedModifier kSidedModifiers[] = {
    {platform::VK_LSHIFT, platform::VK_RSHIFT, platform::VK_SHIFT},
    {platform::VK_LCONTROL, platform::VK_RCONTROL, platform::VK_CONTROL},
    {platform::VK_LMENU, platform::VK_RMENU, platform::VK_MENU},
};

float UnitsPerPixel(float scale) { return scale == 0.0f ? 1.0f : scale; }

}  // namespace

InputState::InputState() { TakeOverGlobals(); }

void InputState::TakeOverGlobals() {
  // While the globals show a late edge's pointer, the record keeps where
  // the pointer is.
  if (!edgePointer_) {
    pointerX_ = qx::client::PointerX;
    pointerY_ = qx::client::PointerY;
    pixelX_ = PointerPixelX;
    pixelY_ = PointerPixelY;
  }
  wheelSteps_ = qx::client::WheelSteps;
  left_ = {LeftButtonDown, LeftButtonPressed, LeftButtonReleased};
  leftDoubleClick_ = LeftButtonDoubleClick;
  right_ = {RightButtonDown, RightButtonPressed, RightButtonReleased};
  middle_ = {MiddleButtonDown, MiddleButtonPressed, MiddleButtonReleased};
}

void InputState::WriteButtonGlobals(int button) const {
  switch (button) {
    case 1:
      LeftButtonDown = left_.down;
      LeftButtonPressed = left_.pressed;
      LeftButtonReleased = left_.released;
      LeftButtonDoubleClick = leftDoubleClick_;
      break;
    case 2:
      RightButtonDown = right_.down;
      RightButtonPressed = right_.pressed;
      RightButtonReleased = right_.released;
      break;
    case 3:
      MiddleButtonDown = middle_.down;
      MiddleButtonPressed = middle_.pressed;
      MiddleButtonReleased = middle_.released;
      break;
    default:
      break;
  }
}

void InputState::WritePointerGlobals(float x, float y, float pixelX, float pixelY) const {
  qx::client::PointerX = x;
  qx::client::PointerY = y;
  PointerPixelX = pixelX;
  PointerPixelY = pixelY;
}

void InputState::WriteAllGlobals() const {
  WritePointerGlobals(VirtualX(), VirtualY(), PixelX(), PixelY());
  qx::client::WheelSteps = wheelSteps_;
  for (int button = 1; button <= 3; ++button) WriteButtonGlobals(button);
}

bool InputState::ApplyEvent(const platform::PlatformEvent& event) {
  TakeOverGlobals();
  switch (event.kind) {
    case platform::kEventKeyDown:
      if (event.keyCode <= 255) SetKey(static_cast<unsigned>(event.keyCode), true);
      return true;
    case platform::kEventKeyUp:
      if (event.keyCode <= 255) {
        // PrintScreen arrives only as a release; its press must still be seen.
        if (event.keyCode == platform::VK_SNAPSHOT) SetKey(platform::VK_SNAPSHOT, true);
        SetKey(static_cast<unsigned>(event.keyCode), false);
      }
      return true;
    case platform::kEventPointerMove:
      ApplyPointerMove(event.x, event.y);
      return true;
    case platform::kEventButtonDown:
      return ApplyButtonDown(event.mouseButton, event.doubleClick);
    case platform::kEventButtonUp:
      return ApplyButtonUp(event.mouseButton);
    case platform::kEventWheel:
      wheelSteps_ = event.wheelDelta / kWheelDeltaPerStep;
      qx::client::WheelSteps = wheelSteps_;
      return true;
    default:
      return false;
  }
}

void InputState::ApplyPointerMove(int x, int y) {
  pixelX_ = x < 0 ? 0.0f : std::min(static_cast<float>(x), static_cast<float>(WindowPixelWidth));
  pixelY_ = y < 0 ? 0.0f : std::min(static_cast<float>(y), static_cast<float>(WindowPixelHeight));
  pointerX_ = std::trunc(pixelX_ / UnitsPerPixel(UiScaleX));
  pointerY_ = std::trunc(pixelY_ / UnitsPerPixel(UiScaleY));
  edgePointer_ = false;
  WritePointerGlobals(pointerX_, pointerY_, pixelX_, pixelY_);
}

MouseButtonState* InputState::ButtonState(int button) {
  switch (button) {
    case 1: return &left_;
    case 2: return &right_;
    case 3: return &middle_;
    default: return nullptr;
  }
}

// The buttons' globals are this frame's and change only at a frame's start;
// an event queues its edge for the frames to come.
bool InputState::ApplyButtonDown(int button, bool doubleClick) {
  if (ButtonState(button) == nullptr) return false;
  const int index = button - 1;
  if (eventDown_[index] == 0)
    queued_[index].Push({button == 1 && doubleClick ? kEdgeDoublePress : kEdgePress, {pointerX_, pointerY_, pixelX_, pixelY_}});
  eventDown_[index] = 1;
  SetKey(ButtonVirtualKey(button), true);
  return true;
}

bool InputState::ApplyButtonUp(int button) {
  if (ButtonState(button) == nullptr) return false;
  const int index = button - 1;
  // The left release counts even without a press seen before it.
  if (eventDown_[index] != 0 || button == 1) queued_[index].Push({kEdgeRelease, {pointerX_, pointerY_, pixelX_, pixelY_}});
  eventDown_[index] = 0;
  SetKey(ButtonVirtualKey(button), false);
  return true;
}

void InputState::EdgeQueue::Push(const Edge& edge) {
  // A queue no frame has emptied drops its oldest press and release
  // together, so the edges that stay still end where the button is.
  if (count == kQueuedEdges) {
    std::copy(edges + 2, edges + kQueuedEdges, edges);
    count -= 2;
  }
  edges[count++] = edge;
}

InputState::Edge InputState::EdgeQueue::Pop() {
  if (count == 0) return {};
  const Edge edge = edges[0];
  std::copy(edges + 1, edges + count, edges);
  --count;
  return edge;
}

namespace {

bool IsModifierKey(unsigned virtualKey) {
  for (const SidedModifier& modifier : kSidedModifiers)
    if (virtualKey == modifier.left || virtualKey == modifier.right || virtualKey == modifier.generic) return true;
  return false;
}

}  // namespace

void InputState::SetKey(unsigned virtualKey, bool down) {
  if (virtualKey > 255) return;
  // The modifiers held when another key goes down belong to its press,
  // even when they are let go before the frame reads the keys.
  if (down && keyDown_[virtualKey] == 0 && !IsModifierKey(virtualKey)) {
    for (const SidedModifier& modifier : kSidedModifiers)
      for (const unsigned code : {modifier.left, modifier.right, modifier.generic})
        if (keyDown_[code] != 0) heldAtPress_[code] = 1;
  }
  if (down && keyDown_[virtualKey] == 0) keyPressed_[virtualKey] = 1;
  keyDown_[virtualKey] = down ? 1 : 0;
  for (const SidedModifier& modifier : kSidedModifiers) {
    if (virtualKey != modifier.left && virtualKey != modifier.right) continue;
    const bool either = keyDown_[modifier.left] != 0 || keyDown_[modifier.right] != 0;
    if (either && keyDown_[modifier.generic] == 0) keyPressed_[modifier.generic] = 1;
    keyDown_[modifier.generic] = either ? 1 : 0;
  }
}

uint8_t InputState::IsKeyDown(unsigned virtualKey) const { return virtualKey > 255 ? 0 : keyDown_[virtualKey]; }

uint8_t InputState::WasKeyPressed(unsigned virtualKey) const {
  return virtualKey > 255 ? 0 : keyPressed_[virtualKey];
}

uint8_t InputState::WasHeldAtAPress(unsigned virtualKey) const {
  return virtualKey > 255 ? 0 : heldAtPress_[virtualKey];
}

uint8_t InputState::TakeKeyPressed(unsigned virtualKey) {
  if (virtualKey > 255) return 0;
  const uint8_t pressed = keyPressed_[virtualKey];
  keyPressed_[virtualKey] = 0;
  return pressed;
}

void InputState::ClearPressed() {
  std::memset(keyPressed_, 0, sizeof(keyPressed_));
  std::memset(heldAtPress_, 0, sizeof(heldAtPress_));
}

void InputState::BeginFrame() {
  TakeOverGlobals();
  leftDoubleClick_ = 0;
  const PointerAt now{pointerX_, pointerY_, pixelX_, pixelY_};
  const PointerAt* taken = nullptr;
  Edge edges[3];
  for (int button = 1; button <= 3; ++button) {
    MouseButtonState& state = *ButtonState(button);
    state.pressed = 0;
    state.released = 0;
    edges[button - 1] = queued_[button - 1].Pop();
    const Edge& edge = edges[button - 1];
    switch (edge.kind) {
      case kEdgeDoublePress:
        leftDoubleClick_ = 1;
        [[fallthrough]];
      case kEdgePress:
        state.pressed = 1;
        state.down = 1;
        frameHeld_[button - 1] = 1;
        break;
      case kEdgeRelease:
        state.released = 1;
        state.down = 0;
        frameHeld_[button - 1] = 0;
        break;
      default:
        break;
    }
    if (edge.kind != 0 && taken == nullptr) taken = &edge.at;
    WriteButtonGlobals(button);
  }
  // The first button's edge of the frame says where the pointer was.
  const bool elsewhere = taken != nullptr && (taken->x != now.x || taken->y != now.y || taken->pixelX != now.pixelX ||
                                              taken->pixelY != now.pixelY);
  if (elsewhere) {
    edgePointer_ = true;
    edgeAt_ = *taken;
    WritePointerGlobals(edgeAt_.x, edgeAt_.y, edgeAt_.pixelX, edgeAt_.pixelY);
  } else if (edgePointer_) {
    edgePointer_ = false;
    WritePointerGlobals(pointerX_, pointerY_, pixelX_, pixelY_);
  }
}

bool InputState::FrameButtonHeld(int button) const {
  return button >= 1 && button <= 3 && frameHeld_[button - 1] != 0;
}

void InputState::ClearKeys() {
  std::memset(keyDown_, 0, sizeof(keyDown_));
  ClearPressed();
}

void InputState::Reset() {
  if (edgePointer_) {
    edgePointer_ = false;
    WritePointerGlobals(pointerX_, pointerY_, pixelX_, pixelY_);
  }
  std::memset(eventDown_, 0, sizeof(eventDown_));
  std::memset(frameHeld_, 0, sizeof(frameHeld_));
  for (EdgeQueue& queue : queued_) queue = EdgeQueue{};
  left_ = {};
  leftDoubleClick_ = 0;
  right_ = {};
  middle_ = {};
  wheelSteps_ = 0;
  ClearKeys();
  WriteAllGlobals();
}

InputState& GetInputState() {
  static InputState state;
  return state;
}

bool FeedInputEvent(const platform::PlatformEvent& event) {
  CountWindowActivity(event.kind);
  InputState& state = GetInputState();
  const bool used = state.ApplyEvent(event);
  const unsigned buttonKey = ButtonVirtualKey(event.mouseButton);
  if (buttonKey == 0) return used;
  if (event.kind == platform::kEventButtonDown) {
    // The second press of a double click takes no capture: the first release
    // of the pair already gave it back.
    if (!event.doubleClick) {
      state.SetKey(buttonKey, true);
      platform::CaptureMouse(event.window);
    }
  } else if (event.kind == platform::kEventButtonUp) {
    state.SetKey(buttonKey, false);
    // Kept while another button is still held, so its release arrives too.
    if (!state.AnyButtonDown()) platform::ReleaseMouseCapture();
  }
  return used;
}

bool FeedInputMessage(platform::NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  return FeedInputEvent(platform::MakePlatformEvent(window, message, wParam, lParam));
}

void ClearInputKeys() { GetInputState().ClearKeys(); }

void ResetInput() { GetInputState().Reset(); }

}  // namespace qx::client
