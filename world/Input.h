// Mouse and window state of the main window, refreshed once per frame and
// read by the login-flow windows.
#pragma once

#include <cstdint>

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::world {

struct MouseButton {
  uint8_t pressed = 0;  // this frame
  uint8_t down = 0;     // held
  uint8_t released = 0;  // this frame
  uint8_t doubleClicked = 0;  // this frame
};

// What one update reads of the platform and the key state table; the caller
// gathers it, since the table lives above this floor.
struct MouseFrameInput {
  int cursorX = 0;  // client pixels, unclamped
  int cursorY = 0;
  // Per physical button (first, second, middle): went down this frame, and is up now.
  bool pressed[3] = {};
  bool up[3] = {true, true, true};
  bool foreground = true;
  double timeMs = 0.0;  // the frame timer
};

class CInput {
 public:
  static constexpr double kDefaultDoubleClickMs = 500.0;

  static CInput& GetInstance();
  virtual ~CInput() = default;
  // Takes the window, its client size and the system double-click time;
  // clears every button, the swap flag and the cursor. False for a null window.
  bool Create(qx::client::platform::NativeWindow* window, int width, int height,
              double doubleClickMs = kDefaultDoubleClickMs);
  // One frame; nothing while no window is set.
  void Update(const MouseFrameInput& in);

  qx::client::platform::NativeWindow* window = nullptr;
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
  int dx = 0;
  int dy = 0;
  int lastX = 0;
  int lastY = 0;
  MouseButton left;
  MouseButton right;
  MouseButton middle;
  // The physical first button feeds the right button's state, and the second the left's.
  uint8_t swapButtons = 0;
  // Set while a text input control has the keyboard focus.
  uint8_t textInputFocus = 0;
  // Set while a framework text field holds the keyboard focus.
  uint8_t textFieldFocused = 0;
  double doubleClickMs = kDefaultDoubleClickMs;

 private:
  struct ClickState {
    bool armed = false;
    double lastPressMs = 0.0;
  };
  void UpdateButton(MouseButton& button, ClickState& click, bool pressed, bool up, double timeMs);

  ClickState clicks_[3];
};

}  // namespace qx::world
