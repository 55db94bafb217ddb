// The pointer, mouse buttons and keyboard as state the game reads each frame,
// built from the main window's platform events, with the process-wide
// pointer and button globals the older windows read directly.
//
// A click is a press and its release, whether both arrive before one frame or
// many frames apart, and each of its two edges is seen by exactly one frame:
// `pressed` is 1 in the frame that takes the press and 0 in the next, even
// while the button stays down (`down` is the held state); `released` likewise.
// The button events queue their edges and each frame's start takes at most
// one edge per button, so a press and release inside one frame read as a
// press in that frame (the button down) and the release in the next. An
// edge keeps the pointer of its event: the frame that takes it late sees
// the pointer where the button went down or up, the next frame the pointer
// where it has gone since.
#pragma once

#include <cstdint>

namespace qx::client::platform {
struct NativeWindow;
struct PlatformEvent;
}  // namespace qx::client::platform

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
  uint8_t down = 0;      // held in this frame (game code may clear it until the next press)
  uint8_t pressed = 0;   // went down in this frame
  uint8_t released = 0;  // went up in this frame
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
  // 1 when the key is a modifier (Shift, Ctrl, Alt, either side) that was
  // down when another key went down since presses were last cleared: a chord
  // let go before the frame reads it still reads as a chord in that frame.
  uint8_t WasHeldAtAPress(unsigned virtualKey) const;
  // WasKeyPressed, then the press is cleared.
  uint8_t TakeKeyPressed(unsigned virtualKey);
  // The per-frame advance: forgets every press, keeps what is held.
  void ClearPressed();
  // Releases every key and forgets every press.
  void ClearKeys();
  // The start of a frame's input reading: the last frame's edges end, and
  // each button takes its next queued edge (a press: pressed and down; a
  // release: released and up). What game code cleared in the globals stays
  // cleared (a consumed hold stays up until the next press).
  void BeginFrame();
  // Whether this frame's button edges leave the button (1 left, 2 right,
  // 3 middle) down, whatever game code cleared since; the key state table
  // follows this.
  bool FrameButtonHeld(int button) const;
  // Clears the buttons, the wheel and both key tables and writes the pointer,
  // button and wheel fields to the legacy globals.
  void Reset();

  // The pointer this frame sees, in virtual UI units and client pixels.
  float VirtualX() const { return edgePointer_ ? edgeAt_.x : pointerX_; }
  float VirtualY() const { return edgePointer_ ? edgeAt_.y : pointerY_; }
  float PixelX() const { return edgePointer_ ? edgeAt_.pixelX : pixelX_; }
  float PixelY() const { return edgePointer_ ? edgeAt_.pixelY : pixelY_; }
  int Wheel() const { return wheelSteps_; }
  const MouseButtonState& Left() const { return left_; }
  uint8_t LeftDoubleClick() const { return leftDoubleClick_; }
  const MouseButtonState& Right() const { return right_; }
  const MouseButtonState& Middle() const { return middle_; }
  // True while any of the three buttons is down, as the events left them.
  bool AnyButtonDown() const { return eventDown_[0] != 0 || eventDown_[1] != 0 || eventDown_[2] != 0; }

 private:
  void TakeOverGlobals();
  void WriteButtonGlobals(int button) const;
  void WriteAllGlobals() const;
  void ApplyPointerMove(int x, int y);
  bool ApplyButtonDown(int button, bool doubleClick);
  bool ApplyButtonUp(int button);
  MouseButtonState* ButtonState(int button);

  void WritePointerGlobals(float x, float y, float pixelX, float pixelY) const;

  // The edges of one button that no frame has taken yet, oldest first, each
  // with the pointer of its event.
  enum EdgeKind : uint8_t { kEdgePress = 1, kEdgeDoublePress = 2, kEdgeRelease = 3 };
  struct PointerAt {
    float x = 0.0f, y = 0.0f, pixelX = 0.0f, pixelY = 0.0f;
  };
  struct Edge {
    uint8_t kind = 0;
    PointerAt at;
  };
  static constexpr int kQueuedEdges = 8;
  struct EdgeQueue {
    Edge edges[kQueuedEdges] = {};
    int count = 0;
    void Push(const Edge& edge);
    Edge Pop();
  };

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
  uint8_t heldAtPress_[256] = {};
  // Per button (left, right, middle): down as the events left it, the edges
  // waiting for a frame, and down as this frame's edges left it.
  uint8_t eventDown_[3] = {};
  EdgeQueue queued_[3];
  uint8_t frameHeld_[3] = {};
  // The frame took an edge whose event found the pointer elsewhere than it
  // is now: the pointer globals show where, until the next frame's start.
  bool edgePointer_ = false;
  PointerAt edgeAt_;
};

// The process's input state, built on first use.
InputState& GetInputState();

// ApplyEvent on the input state, and the mouse capture: taken on the event's
// window when a button goes down (not on the second press of a double click),
// released when the last held button goes up. Returns what ApplyEvent returned.
bool FeedInputEvent(const platform::PlatformEvent& event);
// FeedInputEvent for a raw window message (keys that reach a text box).
bool FeedInputMessage(platform::NativeWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);
// InputState::ClearKeys and InputState::Reset of the process's input state.
void ClearInputKeys();
void ResetInput();

}  // namespace qx::client
