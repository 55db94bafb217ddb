// The pointer, mouse buttons and keyboard as state the game reads each frame,
// built from the main window's platform events, with the process-wide
// pointer and button globals the older windows read directly.
#pragma once

#include <cstdint>

#include "platform/PlatformTypes.h"

namespace qx::client {

// ---- Legacy pointer globals (main thread) ------------------------------------
// Kept in step with the input state; game code may change them, and the next
// event takes the changed values over.
extern float PointerX;       // virtual UI units
extern float PointerY;
extern float PointerPixelX;  // client pixels
extern float PointerPixelY;
extern int WheelSteps;       // last wheel delta / 120; a reader may set it back to 0
extern uint8_t LeftButtonDown;
extern uint8_t LeftButtonPressed;
extern uint8_t LeftButtonReleased;
extern uint8_t LeftButtonDoubleClick;
extern uint8_t RightButtonDown;
extern uint8_t RightButtonPressed;
extern uint8_t RightButtonReleased;
extern uint8_t MiddleButtonDown;
extern uint8_t MiddleButtonPressed;
extern uint8_t MiddleButtonReleased;
// A carriage return reached the main window and no script text field took
// it; the key state advance reads it and sets it back every frame.
extern bool EnterCharArrived;

struct MouseButtonState {
  uint8_t down = 0;
  uint8_t pressed = 0;   // went down since it was last cleared
  uint8_t released = 0;  // went up since it was last cleared
};

class InputState {
 public:
  // Starts from the legacy globals' pointer and button values.
  InputState();

  // Applies one platform event; true when its kind is one the state uses.
  bool ApplyEvent(const platform::PlatformEvent& event);
  // Sets a key (virtual-key code) up or down; codes above 255 are ignored.
  void SetKey(unsigned virtualKey, bool down);
  // 1 while the key is down; 0 for codes above 255.
  uint8_t IsKeyDown(unsigned virtualKey) const;
  // 1 when the key went down since its press was last taken or cleared.
  uint8_t WasKeyPressed(unsigned virtualKey) const;
  // WasKeyPressed, then the press is cleared.
  uint8_t TakeKeyPressed(unsigned virtualKey);
  // The per-frame advance: forgets every press, keeps what is held.
  void ClearPressed();
  // Releases every key and forgets every press.
  void ClearKeys();
  // The start of a frame's input reading. A button pressed and released
  // before any frame began keeps its press for this one frame, so a quick
  // click on a slow frame is not lost; it is dropped at the next frame's start.
  void BeginFrame();
  // Clears the buttons, the wheel and both key tables and writes the pointer,
  // button and wheel fields to the legacy globals.
  void Reset();

  // The pointer in virtual UI units.
  float VirtualX() const { return pointerX_; }
  float VirtualY() const { return pointerY_; }
  float PixelX() const { return pixelX_; }
  float PixelY() const { return pixelY_; }
  int Wheel() const { return wheelSteps_; }
  const MouseButtonState& Left() const { return left_; }
  uint8_t LeftDoubleClick() const { return leftDoubleClick_; }
  const MouseButtonState& Right() const { return right_; }
  const MouseButtonState& Middle() const { return middle_; }
  // True while any of the three buttons is down.
  bool AnyButtonDown() const { return left_.down != 0 || right_.down != 0 || middle_.down != 0; }

 private:
  void TakeOverGlobals();
  void WriteButtonGlobals(int button) const;
  void WriteAllGlobals() const;
  void ApplyPointerMove(int x, int y);
  bool ApplyButtonDown(int button, bool doubleClick);
  bool ApplyButtonUp(int button);

  float pointerX_ = 0.0f;
  float pointerY_ = 0.0f;
  float pixelX_ = 0.0f;
  float pixelY_ = 0.0f;
  int wheelSteps_ = 0;
  MouseButtonState left_;
  uint8_t leftDoubleClick_ = 0;
  MouseButtonState right_;
  MouseButtonState middle_;
  uint8_t keyDown_[256] = {};
  uint8_t keyPressed_[256] = {};
  // Per button (left, right, middle): went down since the last frame began;
  // a press kept past its release (1: not yet read by a frame, 2: read once).
  uint8_t freshPress_[3] = {};
  uint8_t keptPress_[3] = {};
  float lastLeftReleaseX_ = 0.0f;
  float lastLeftReleaseY_ = 0.0f;
};

// The process's input state, built on first use.
InputState& GetInputState();

// ApplyEvent on the input state, and the mouse capture: taken on the event's
// window when a button goes down (not on the second press of a double click),
// released when the last held button goes up. Returns what ApplyEvent returned.
bool FeedInputEvent(const platform::PlatformEvent& event);
// FeedInputEvent for a raw window message (keys that reach a text box).
bool FeedInputMessage(platform::NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam);
// InputState::ClearKeys and InputState::Reset of the process's input state.
void ClearInputKeys();
void ResetInput();

}  // namespace qx::client
