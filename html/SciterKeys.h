// The Sciter host's key words: Windows virtual keys as the engine's key
// codes, and the engine's modifier bits.
#pragma once

namespace qx::html {

inline constexpr int kSciterModShift = 0x3;
inline constexpr int kSciterModControl = 0xC0;
inline constexpr int kSciterModAlt = 0x300;

// The engine's code of a key down or up; keys the table does not list pass unchanged.
int SciterKeyCode(unsigned virtualKey);
// The modifier word of the held modifiers.
int SciterKeyModifiers(bool shift, bool control, bool alt);

}  // namespace qx::html
