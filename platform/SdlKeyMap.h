// The map from SDL keys to Windows virtual keys and PC scan codes, the lParam
// packing of key messages, and the key state queries built on SDL's keyboard,
// modifier and mouse state.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

namespace qx::client::platform {

// One key: how SDL names it and what a Windows key message carries for it.
struct KeyMapEntry {
  SDL_Scancode scancode;   // the physical key (US position)
  SDL_Keycode keycode;     // the character it gives on a US layout
  uint8_t virtualKey;      // wParam of its key messages
  uint8_t sidedKey;        // left/right form the key state queries also answer to; 0 none
  uint8_t numLockOffKey;   // keypad keys with Num Lock off; 0 when the same as virtualKey
  uint8_t scanCode;        // PC set-1 make code (bits 16..23 of lParam)
  bool extended;           // an E0-prefixed key (bit 24 of lParam)
  bool followsLayout;      // letters, digits, punctuation: the virtual key follows the character
};

// Every mapped key, each scancode and each keycode at most once.
std::span<const KeyMapEntry> KeyMapTable();

// The row of a physical key; null when unmapped.
const KeyMapEntry* FindKeyByScancode(SDL_Scancode scancode);

// The virtual key of a key event; 0 when the key has none. Letters, digits and
// punctuation follow the keyboard layout (as on Windows); every other key goes
// by its position, so keypad keys stay keypad keys and follow Num Lock.
unsigned VirtualKeyOf(const SDL_Keysym& key);

// lParam of a key message: repeat count 1, scan code in bits 16..23, the
// extended bit 24, bit 29 when Alt makes it a system key, bit 30 when the key
// was already down (a repeat, or any key up) and bit 31 for key up.
intptr_t PackKeyLParam(SDL_Scancode scancode, bool repeat, bool keyUp, bool altContext);

// State of a virtual key: the high bit (negative) while it is down, bit 0 when
// a lock key (Caps, Num, Scroll Lock) is toggled on. Mouse buttons included.
int16_t GetKeyState(unsigned virtualKey);
// The same without the toggle bit: negative while the key is down.
int16_t GetAsyncKeyState(unsigned virtualKey);

}  // namespace qx::client::platform
