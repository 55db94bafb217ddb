#include "ui/kit/KeyStates.h"

#include <cmath>

#include "app/InputState.h"
#include "platform/ServiceShortcuts.h"

namespace qx::ui {

int InjectedKeyPress = 0;

namespace {

uint32_t leftPresses = 0;
uint32_t keyFrames = 0;

constexpr int kEnterKey = 13;

// The mouse buttons' codes in the table, and their numbers in the input state.
int MouseButtonOfKey(unsigned code) {
  switch (code) {
    case 0x01: return 1;
    case 0x02: return 2;
    case 0x04: return 3;
    default: return 0;
  }
}

const client::MouseButtonState& ButtonOf(const client::InputState& input, int button) {
  return button == 1 ? input.Left() : button == 2 ? input.Right() : input.Middle();
}

// Codes outside the table read as "none" instead of reading past it.
uint8_t StateOf(int vk) {
  if (vk < 0 || vk > 255) return kKeyNone;
  return GetKeyStateTable()[static_cast<size_t>(vk)];
}

bool StateIs(int vk, uint8_t state) {
  if (!client::platform::IsMainWindowForeground()) return false;
  return StateOf(vk) == state;
}

}  // namespace

KeyStateTable& GetKeyStateTable() {
  static KeyStateTable table{};
  return table;
}

namespace {
std::array<uint8_t, 256>& PressedOnceLatches() {
  static std::array<uint8_t, 256> latches{};
  return latches;
}
// What the last advance wrote, and the keys a window took since (it wrote
// "none" over a press or a repeat): a taken key stays "none" until it is let
// go, so the window that took it acts once however long it is held.
struct TakenKeys {
  KeyStateTable written{};
  std::array<bool, 256> taken{};
};
TakenKeys& Taken() {
  static TakenKeys keys;
  return keys;
}
}  // namespace

void UpdateKeyStates() {
  // A press is reported once per frame, so a caller that skips frames still sees the next one.
  PressedOnceLatches().fill(0);
  ++keyFrames;
  client::InputState& input = client::GetInputState();
  input.BeginFrame();
  if (!client::platform::IsMainWindowForeground()) return;
  KeyStateTable& table = GetKeyStateTable();
  TakenKeys& keys = Taken();
  for (unsigned code = 0; code < 256; ++code) {
    // A mouse button follows the edges this frame took, so its press and
    // release each get a frame of their own, as in the button globals.
    const int button = MouseButtonOfKey(code);
    // A modifier let go after another key went down is still down in the
    // frame that reads that key, so the chord reads as one.
    const bool down = button != 0 ? input.FrameButtonHeld(button)
                                   : input.IsKeyDown(code) != 0 || input.WasKeyPressed(code) != 0 ||
                                         input.WasHeldAtAPress(code) != 0;
    uint8_t& state = table[code];
    // A press the platform reports this frame is a new one, whatever was taken before.
    const bool fresh = button != 0 ? ButtonOf(input, button).pressed != 0 : input.WasKeyPressed(code) != 0;
    const uint8_t wrote = keys.written[code];
    if (fresh)
      keys.taken[code] = false;
    else if (state == kKeyNone && (wrote == kKeyPress || wrote == kKeyRepeat))
      keys.taken[code] = true;
    if (!down) {
      keys.taken[code] = false;
      state = (state == kKeyPress || state == kKeyRepeat) ? kKeyRelease : kKeyNone;
    } else if (keys.taken[code]) {
      state = kKeyNone;
    } else {
      state = (state == kKeyNone || state == kKeyRelease) ? kKeyPress : kKeyRepeat;
    }
  }
  if (InjectedKeyPress >= 1 && InjectedKeyPress <= 255) table[static_cast<size_t>(InjectedKeyPress)] = kKeyPress;
  InjectedKeyPress = 0;
  if (client::platform::IsMainWindowForeground() && table[kEnterKey] == kKeyPress && !client::EnterCharArrived)
    table[kEnterKey] = kKeyNone;
  if (table[kKeyLeftButton] == kKeyPress) ++leftPresses;
  keys.written = table;
  input.ClearPressed();
  client::EnterCharArrived = false;
}

bool IsKeyPressedOnce(int vk) {
  if (vk < 0 || vk > 255 || !IsKeyPress(vk)) return false;
  uint8_t& latch = PressedOnceLatches()[static_cast<size_t>(vk)];
  if (latch != 0) return false;
  latch = 1;
  return true;
}

uint32_t LeftPressCount() { return leftPresses; }
uint32_t KeyFrameCount() { return keyFrames; }

bool IsKeyNone(int vk) { return StateIs(vk, kKeyNone); }
bool IsKeyPress(int vk) { return StateIs(vk, kKeyPress); }
bool IsKeyRelease(int vk) { return StateIs(vk, kKeyRelease); }
bool IsKeyRepeat(int vk) { return StateIs(vk, kKeyRepeat); }

bool CheckMouseIn(float x, float y, float width, float height, bool uiUnits) {
  if (uiUnits) {
    const int mx = static_cast<int>(client::PointerX);
    const int my = static_cast<int>(client::PointerY);
    return x <= static_cast<float>(mx) && mx < static_cast<int>(x + width) && static_cast<int>(y) <= my &&
           my < static_cast<int>(y + height);
  }
  const float px = client::PointerPixelX;
  const float py = client::PointerPixelY;
  return x <= px && px < x + width && y <= py && py < y + height;
}

}  // namespace qx::ui
