// The per-frame key state table of the in-game windows (none, release,
// press, repeat per virtual-key code, mouse buttons included) and the mouse
// rectangle test.
#pragma once

#include <array>
#include <cstdint>

namespace qx::ui {

inline constexpr uint8_t kKeyNone = 0;
inline constexpr uint8_t kKeyRelease = 1;
inline constexpr uint8_t kKeyPress = 2;
inline constexpr uint8_t kKeyRepeat = 3;

// The left mouse button's code in the table.
inline constexpr int kKeyLeftButton = 1;

using KeyStateTable = std::array<uint8_t, 256>;

// The table, zero-filled on first use.
KeyStateTable& GetKeyStateTable();
// A virtual-key code the next advance puts in the press state for one frame
// (0 = empty).
extern int InjectedKeyPress;

// Advances the table by one frame from the platform input state; a client in
// the background freezes it.
void UpdateKeyStates();

// False while the main window is not in the foreground, and for codes outside
// 0..255; otherwise whether the table holds that state.
bool IsKeyNone(int vk);
bool IsKeyPress(int vk);
bool IsKeyRelease(int vk);
bool IsKeyRepeat(int vk);
// How many times the left button entered the press state since the start:
// a control that armed on one press tells a later press from it.
uint32_t LeftPressCount();
// How many times the table advanced since the start: a box that remembers
// the frame it was first drawn in tells a key pressed while it was shown
// from one pressed before.
uint32_t KeyFrameCount();
// True for the first call of a frame while the key is in the press state;
// the per-frame advance clears the latch.
bool IsKeyPressedOnce(int vk);

// The mouse inside the rectangle: UI units (left edge compared as a float,
// the others truncated) or window pixels; right and bottom edges exclusive.
bool CheckMouseIn(float x, float y, float width, float height, bool uiUnits = true);

}  // namespace qx::ui
