/*
 * Maps SDL keys to Windows virtual keys and answers key state queries, all from the one table
 * kKeyMap. VirtualKeyOf and PackKeyLParam serve key messages: the first names the key, by
 * character for layout keys and by position for the rest, and the second packs its scan code and
 * flags. GetKeyState and GetAsyncKeyState go the other way, from a virtual key through KeyIsDown
 * to the modifiers, mouse buttons and keyboard array SDL holds. Both directions must treat layout
 * and Num Lock alike, or a key would be reported under one name and queried under another.
 */
#include "platform/SdlKeyMap.h"

#include "platform/VirtualKeys.h"

namespace qx::client::platform {

namespace {

// Names the value true in the extended column, which PackKeyLParam turns into bit 24. The bit
// tells apart keys with the same scan code: main Enter and keypad Enter are both 0x1C, and only
// the keypad one is extended.
constexpr bool kExt = true;
// Names the value true in the last column. Such a row is found by the character the key gives, not
// by where it sits: on a French layout the key at SDL_SCANCODE_Q gives SDLK_a and so counts as
// VK_A. Rows with false keep their meaning on every layout.
constexpr bool kLayout = true;

// clang-format off
// scancode, keycode, virtual key, sided key, Num Lock off key, scan code, extended, follows layout
constexpr KeyMapEntry kKeyMap[] = {
    // Letters.
    {SDL_SCANCODE_A, SDLK_a, VK_A, 0, 0, 0x1E, false, kLayout},
    {SDL_SCANCODE_B, SDLK_b, VK_B, 0, 0, 0x30, false, kLayout},
    {SDL_SCANCODE_C, SDLK_c, VK_C, 0, 0, 0x2E, false, kLayout},
    {SDL_SCANCODE_D, SDLK_d, VK_D, 0, 0, 0x20, false, kLayout},
    {SDL_SCANCODE_E, SDLK_e, VK_E, 0, 0, 0x12, false, kLayout},
    {SDL_SCANCODE_F, SDLK_f, VK_F, 0, 0, 0x21, false, kLayout},
    {SDL_SCANCODE_G, SDLK_g, VK_G, 0, 0, 0x22, false, kLayout},
    {SDL_SCANCODE_H, SDLK_h, VK_H, 0, 0, 0x23, false, kLayout},
    {SDL_SCANCODE_I, SDLK_i, VK_I, 0, 0, 0x17, false, kLayout},
    {SDL_SCANCODE_J, SDLK_j, VK_J, 0, 0, 0x24, false, kLayout},
    {SDL_SCANCODE_K, SDLK_k, VK_K, 0, 0, 0x25, false, kLayout},
    {SDL_SCANCODE_L, SDLK_l, VK_L, 0, 0, 0x26, false, kLayout},
    {SDL_SCANCODE_M, SDLK_m, VK_M, 0, 0, 0x32, false, kLayout},
    {SDL_SCANCODE_N, SDLK_n, VK_N, 0, 0, 0x31, false, kLayout},
    {SDL_SCANCODE_O, SDLK_o, VK_O, 0, 0, 0x18, false, kLayout},
    {SDL_SCANCODE_P, SDLK_p, VK_P, 0, 0, 0x19, false, kLayout},
    {SDL_SCANCODE_Q, SDLK_q, VK_Q, 0, 0, 0x10, false, kLayout},
    {SDL_SCANCODE_R, SDLK_r, VK_R, 0, 0, 0x13, false, kLayout},
    {SDL_SCANCODE_S, SDLK_s, VK_S, 0, 0, 0x1F, false, kLayout},
    {SDL_SCANCODE_T, SDLK_t, VK_T, 0, 0, 0x14, false, kLayout},
    {SDL_SCANCODE_U, SDLK_u, VK_U, 0, 0, 0x16, false, kLayout},
    {SDL_SCANCODE_V, SDLK_v, VK_V, 0, 0, 0x2F, false, kLayout},
    {SDL_SCANCODE_W, SDLK_w, VK_W, 0, 0, 0x11, false, kLayout},
    {SDL_SCANCODE_X, SDLK_x, VK_X, 0, 0, 0x2D, false, kLayout},
    {SDL_SCANCODE_Y, SDLK_y, VK_Y, 0, 0, 0x15, false, kLayout},
    {SDL_SCANCODE_Z, SDLK_z, VK_Z, 0, 0, 0x2C, false, kLayout},
    // Top-row digits.
    {SDL_SCANCODE_1, SDLK_1, VK_1, 0, 0, 0x02, false, kLayout},
    {SDL_SCANCODE_2, SDLK_2, VK_2, 0, 0, 0x03, false, kLayout},
    {SDL_SCANCODE_3, SDLK_3, VK_3, 0, 0, 0x04, false, kLayout},
    {SDL_SCANCODE_4, SDLK_4, VK_4, 0, 0, 0x05, false, kLayout},
    {SDL_SCANCODE_5, SDLK_5, VK_5, 0, 0, 0x06, false, kLayout},
    {SDL_SCANCODE_6, SDLK_6, VK_6, 0, 0, 0x07, false, kLayout},
    {SDL_SCANCODE_7, SDLK_7, VK_7, 0, 0, 0x08, false, kLayout},
    {SDL_SCANCODE_8, SDLK_8, VK_8, 0, 0, 0x09, false, kLayout},
    {SDL_SCANCODE_9, SDLK_9, VK_9, 0, 0, 0x0A, false, kLayout},
    {SDL_SCANCODE_0, SDLK_0, VK_0, 0, 0, 0x0B, false, kLayout},
    // Punctuation.
    {SDL_SCANCODE_MINUS, SDLK_MINUS, VK_OEM_MINUS, 0, 0, 0x0C, false, kLayout},
    {SDL_SCANCODE_EQUALS, SDLK_EQUALS, VK_OEM_PLUS, 0, 0, 0x0D, false, kLayout},
    {SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, VK_OEM_4, 0, 0, 0x1A, false, kLayout},
    {SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, VK_OEM_6, 0, 0, 0x1B, false, kLayout},
    {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, VK_OEM_1, 0, 0, 0x27, false, kLayout},
    {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, VK_OEM_7, 0, 0, 0x28, false, kLayout},
    {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, VK_OEM_3, 0, 0, 0x29, false, kLayout},
    {SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, VK_OEM_5, 0, 0, 0x2B, false, kLayout},
    {SDL_SCANCODE_COMMA, SDLK_COMMA, VK_OEM_COMMA, 0, 0, 0x33, false, kLayout},
    {SDL_SCANCODE_PERIOD, SDLK_PERIOD, VK_OEM_PERIOD, 0, 0, 0x34, false, kLayout},
    {SDL_SCANCODE_SLASH, SDLK_SLASH, VK_OEM_2, 0, 0, 0x35, false, kLayout},
    {SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, VK_OEM_102, 0, 0, 0x56, false, kLayout},
    // Editing and control keys.
    {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, VK_ESCAPE, 0, 0, 0x01, false, false},
    {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, VK_BACK, 0, 0, 0x0E, false, false},
    {SDL_SCANCODE_TAB, SDLK_TAB, VK_TAB, 0, 0, 0x0F, false, false},
    {SDL_SCANCODE_RETURN, SDLK_RETURN, VK_RETURN, 0, 0, 0x1C, false, false},
    {SDL_SCANCODE_SPACE, SDLK_SPACE, VK_SPACE, 0, 0, 0x39, false, false},
    {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, VK_CAPITAL, 0, 0, 0x3A, false, false},
    // Modifiers: messages carry the generic key, the state queries also the sided one.
    {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, VK_SHIFT, VK_LSHIFT, 0, 0x2A, false, false},
    {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, VK_SHIFT, VK_RSHIFT, 0, 0x36, false, false},
    {SDL_SCANCODE_LCTRL, SDLK_LCTRL, VK_CONTROL, VK_LCONTROL, 0, 0x1D, false, false},
    {SDL_SCANCODE_RCTRL, SDLK_RCTRL, VK_CONTROL, VK_RCONTROL, 0, 0x1D, kExt, false},
    {SDL_SCANCODE_LALT, SDLK_LALT, VK_MENU, VK_LMENU, 0, 0x38, false, false},
    {SDL_SCANCODE_RALT, SDLK_RALT, VK_MENU, VK_RMENU, 0, 0x38, kExt, false},
    {SDL_SCANCODE_LGUI, SDLK_LGUI, VK_LWIN, 0, 0, 0x5B, kExt, false},
    {SDL_SCANCODE_RGUI, SDLK_RGUI, VK_RWIN, 0, 0, 0x5C, kExt, false},
    {SDL_SCANCODE_APPLICATION, SDLK_APPLICATION, VK_APPS, 0, 0, 0x5D, kExt, false},
    // Function keys.
    {SDL_SCANCODE_F1, SDLK_F1, VK_F1, 0, 0, 0x3B, false, false},
    {SDL_SCANCODE_F2, SDLK_F2, VK_F2, 0, 0, 0x3C, false, false},
    {SDL_SCANCODE_F3, SDLK_F3, VK_F3, 0, 0, 0x3D, false, false},
    {SDL_SCANCODE_F4, SDLK_F4, VK_F4, 0, 0, 0x3E, false, false},
    {SDL_SCANCODE_F5, SDLK_F5, VK_F5, 0, 0, 0x3F, false, false},
    {SDL_SCANCODE_F6, SDLK_F6, VK_F6, 0, 0, 0x40, false, false},
    {SDL_SCANCODE_F7, SDLK_F7, VK_F7, 0, 0, 0x41, false, false},
    {SDL_SCANCODE_F8, SDLK_F8, VK_F8, 0, 0, 0x42, false, false},
    {SDL_SCANCODE_F9, SDLK_F9, VK_F9, 0, 0, 0x43, false, false},
    {SDL_SCANCODE_F10, SDLK_F10, VK_F10, 0, 0, 0x44, false, false},
    {SDL_SCANCODE_F11, SDLK_F11, VK_F11, 0, 0, 0x57, false, false},
    {SDL_SCANCODE_F12, SDLK_F12, VK_F12, 0, 0, 0x58, false, false},
    {SDL_SCANCODE_F13, SDLK_F13, VK_F13, 0, 0, 0x64, false, false},
    {SDL_SCANCODE_F14, SDLK_F14, VK_F14, 0, 0, 0x65, false, false},
    {SDL_SCANCODE_F15, SDLK_F15, VK_F15, 0, 0, 0x66, false, false},
    {SDL_SCANCODE_F16, SDLK_F16, VK_F16, 0, 0, 0x67, false, false},
    {SDL_SCANCODE_F17, SDLK_F17, VK_F17, 0, 0, 0x68, false, false},
    {SDL_SCANCODE_F18, SDLK_F18, VK_F18, 0, 0, 0x69, false, false},
    {SDL_SCANCODE_F19, SDLK_F19, VK_F19, 0, 0, 0x6A, false, false},
    {SDL_SCANCODE_F20, SDLK_F20, VK_F20, 0, 0, 0x6B, false, false},
    {SDL_SCANCODE_F21, SDLK_F21, VK_F21, 0, 0, 0x6C, false, false},
    {SDL_SCANCODE_F22, SDLK_F22, VK_F22, 0, 0, 0x6D, false, false},
    {SDL_SCANCODE_F23, SDLK_F23, VK_F23, 0, 0, 0x6E, false, false},
    {SDL_SCANCODE_F24, SDLK_F24, VK_F24, 0, 0, 0x76, false, false},
    // System and lock keys.
    {SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, VK_SNAPSHOT, 0, 0, 0x37, kExt, false},
    {SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK, VK_SCROLL, 0, 0, 0x46, false, false},
    {SDL_SCANCODE_PAUSE, SDLK_PAUSE, VK_PAUSE, 0, 0, 0x45, false, false},
    {SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, VK_NUMLOCK, 0, 0, 0x45, kExt, false},
    // Navigation block.
    {SDL_SCANCODE_INSERT, SDLK_INSERT, VK_INSERT, 0, 0, 0x52, kExt, false},
    {SDL_SCANCODE_DELETE, SDLK_DELETE, VK_DELETE, 0, 0, 0x53, kExt, false},
    {SDL_SCANCODE_HOME, SDLK_HOME, VK_HOME, 0, 0, 0x47, kExt, false},
    {SDL_SCANCODE_END, SDLK_END, VK_END, 0, 0, 0x4F, kExt, false},
    {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, VK_PRIOR, 0, 0, 0x49, kExt, false},
    {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, VK_NEXT, 0, 0, 0x51, kExt, false},
    {SDL_SCANCODE_LEFT, SDLK_LEFT, VK_LEFT, 0, 0, 0x4B, kExt, false},
    {SDL_SCANCODE_UP, SDLK_UP, VK_UP, 0, 0, 0x48, kExt, false},
    {SDL_SCANCODE_RIGHT, SDLK_RIGHT, VK_RIGHT, 0, 0, 0x4D, kExt, false},
    {SDL_SCANCODE_DOWN, SDLK_DOWN, VK_DOWN, 0, 0, 0x50, kExt, false},
    // Keypad: with Num Lock off the digits are the navigation keys, not extended.
    {SDL_SCANCODE_KP_0, SDLK_KP_0, VK_NUMPAD0, 0, VK_INSERT, 0x52, false, false},
    {SDL_SCANCODE_KP_1, SDLK_KP_1, VK_NUMPAD1, 0, VK_END, 0x4F, false, false},
    {SDL_SCANCODE_KP_2, SDLK_KP_2, VK_NUMPAD2, 0, VK_DOWN, 0x50, false, false},
    {SDL_SCANCODE_KP_3, SDLK_KP_3, VK_NUMPAD3, 0, VK_NEXT, 0x51, false, false},
    {SDL_SCANCODE_KP_4, SDLK_KP_4, VK_NUMPAD4, 0, VK_LEFT, 0x4B, false, false},
    {SDL_SCANCODE_KP_5, SDLK_KP_5, VK_NUMPAD5, 0, VK_CLEAR, 0x4C, false, false},
    {SDL_SCANCODE_KP_6, SDLK_KP_6, VK_NUMPAD6, 0, VK_RIGHT, 0x4D, false, false},
    {SDL_SCANCODE_KP_7, SDLK_KP_7, VK_NUMPAD7, 0, VK_HOME, 0x47, false, false},
    {SDL_SCANCODE_KP_8, SDLK_KP_8, VK_NUMPAD8, 0, VK_UP, 0x48, false, false},
    {SDL_SCANCODE_KP_9, SDLK_KP_9, VK_NUMPAD9, 0, VK_PRIOR, 0x49, false, false},
    {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, VK_DECIMAL, 0, VK_DELETE, 0x53, false, false},
    {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, VK_MULTIPLY, 0, 0, 0x37, false, false},
    {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, VK_ADD, 0, 0, 0x4E, false, false},
    {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, VK_SUBTRACT, 0, 0, 0x4A, false, false},
    {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, VK_DIVIDE, 0, 0, 0x35, kExt, false},
    {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, VK_RETURN, 0, 0, 0x1C, kExt, false},
    // Korean and Japanese input keys.
    {SDL_SCANCODE_LANG1, SDLK_UNKNOWN, VK_HANGUL, 0, 0, 0x72, false, false},
    {SDL_SCANCODE_LANG2, SDLK_UNKNOWN, VK_HANJA, 0, 0, 0x71, false, false},
    // Media keys.
    {SDL_SCANCODE_MUTE, SDLK_MUTE, VK_VOLUME_MUTE, 0, 0, 0x20, kExt, false},
    {SDL_SCANCODE_VOLUMEDOWN, SDLK_VOLUMEDOWN, VK_VOLUME_DOWN, 0, 0, 0x2E, kExt, false},
    {SDL_SCANCODE_VOLUMEUP, SDLK_VOLUMEUP, VK_VOLUME_UP, 0, 0, 0x30, kExt, false},
    {SDL_SCANCODE_AUDIONEXT, SDLK_AUDIONEXT, VK_MEDIA_NEXT_TRACK, 0, 0, 0x19, kExt, false},
    {SDL_SCANCODE_AUDIOPREV, SDLK_AUDIOPREV, VK_MEDIA_PREV_TRACK, 0, 0, 0x10, kExt, false},
    {SDL_SCANCODE_AUDIOSTOP, SDLK_AUDIOSTOP, VK_MEDIA_STOP, 0, 0, 0x24, kExt, false},
    {SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY, VK_MEDIA_PLAY_PAUSE, 0, 0, 0x22, kExt, false},
};
// clang-format on

const KeyMapEntry* FindLayoutKeyByKeycode(SDL_Keycode keycode) {
  // An unknown keycode stands for no character, and no layout row holds it, so the scan is spared.
  if (keycode == SDLK_UNKNOWN) return nullptr;
  for (const KeyMapEntry& entry : kKeyMap) {
    // Rows that do not follow the layout are passed over even when their keycode matches; those
    // keys are settled by position, where Num Lock can be taken into account.
    if (entry.followsLayout && entry.keycode == keycode) return &entry;
  }
  return nullptr;
}

// A zero numLockOffKey means the key does not depend on Num Lock. Keypad 7 gives VK_NUMPAD7 with
// Num Lock on and VK_HOME with it off, while keypad plus gives VK_ADD both ways.
unsigned EffectiveVirtualKey(const KeyMapEntry& entry, bool numLockOn) {
  return entry.numLockOffKey != 0 && !numLockOn ? entry.numLockOffKey : entry.virtualKey;
}

// Whether the physical key of a row is down: for layout keys the key that
// gives the row's character on the current layout.
bool RowIsDown(const KeyMapEntry& entry, const Uint8* keys, int keyCount) {
  SDL_Scancode scancode = entry.scancode;
  if (entry.followsLayout) {
    // The state array is indexed by position, so the character has to be turned back into one. On
    // a French layout SDLK_a leads to SDL_SCANCODE_Q, and that entry is the one read for VK_A.
    const SDL_Scancode onLayout = SDL_GetScancodeFromKey(entry.keycode);
    // When no key of the layout gives the character, as with letters on a non-Latin layout, the
    // row's own position stands. VirtualKeyOf falls back the same way.
    if (onLayout != SDL_SCANCODE_UNKNOWN) scancode = onLayout;
  }
  // The bound must be tested before the array is read; a position past the end counts as up.
  return scancode < keyCount && keys[scancode] != 0;
}

// Modifier bits that also count as the key being down (they can be set
// without a key event, for example when the window gains focus).
Uint16 ModifierBitsOf(unsigned virtualKey) {
  // The generic masks hold both sides, so a left or a right Shift answers for VK_SHIFT, while
  // VK_LSHIFT answers to its own bit alone.
  switch (virtualKey) {
    case VK_SHIFT: return KMOD_SHIFT;
    case VK_LSHIFT: return KMOD_LSHIFT;
    case VK_RSHIFT: return KMOD_RSHIFT;
    case VK_CONTROL: return KMOD_CTRL;
    case VK_LCONTROL: return KMOD_LCTRL;
    case VK_RCONTROL: return KMOD_RCTRL;
    case VK_MENU: return KMOD_ALT;
    case VK_LMENU: return KMOD_LALT;
    case VK_RMENU: return KMOD_RALT;
    // Zero makes the modifier test in KeyIsDown fail, and the query goes on to the mouse and the
    // key table.
    default: return 0;
  }
}

// Kept apart from ModifierBitsOf because a lit lock is not a pressed key: Caps Lock can be on with
// nobody touching it. For other keys the result is 0, so GetKeyState leaves their toggle bit
// clear.
Uint16 ToggleBitOf(unsigned virtualKey) {
  switch (virtualKey) {
    case VK_CAPITAL: return KMOD_CAPS;
    case VK_NUMLOCK: return KMOD_NUM;
    case VK_SCROLL: return KMOD_SCROLL;
    default: return 0;
  }
}

// A result other than 0 also tells KeyIsDown that the key is a mouse button and the keyboard need
// not be searched.
Uint32 MouseMaskOf(unsigned virtualKey) {
  switch (virtualKey) {
    case VK_LBUTTON: return SDL_BUTTON_LMASK;
    case VK_RBUTTON: return SDL_BUTTON_RMASK;
    case VK_MBUTTON: return SDL_BUTTON_MMASK;
    case VK_XBUTTON1: return SDL_BUTTON_X1MASK;
    case VK_XBUTTON2: return SDL_BUTTON_X2MASK;
    default: return 0;
  }
}

bool KeyIsDown(unsigned virtualKey) {
  // One reading serves both the modifier test and the Num Lock test below, so the two agree with
  // each other.
  const Uint16 modifiers = static_cast<Uint16>(SDL_GetModState());
  if ((modifiers & ModifierBitsOf(virtualKey)) != 0) return true;
  // For a mouse button the answer is final here, down or up, since the key table has no mouse
  // rows.
  if (const Uint32 mask = MouseMaskOf(virtualKey); mask != 0) return (SDL_GetMouseState(nullptr, nullptr) & mask) != 0;
  int keyCount = 0;
  // The array belongs to SDL and must not be freed. It changes as SDL handles events, so a key
  // pressed since the last event pump does not show yet.
  const Uint8* keys = SDL_GetKeyboardState(&keyCount);
  const bool numLockOn = (modifiers & KMOD_NUM) != 0;
  for (const KeyMapEntry& entry : kKeyMap) {
    // A row can match under two names: right Ctrl answers to VK_CONTROL and to VK_RCONTROL. With
    // Num Lock off, keypad 7 matches VK_HOME beside the real Home key, and VK_NUMPAD7 matches no
    // row.
    const bool matches = EffectiveVirtualKey(entry, numLockOn) == virtualKey || entry.sidedKey == virtualKey;
    // A matching row that is up does not end the search, because several keys can share a virtual
    // key: VK_RETURN is down if either the main or the keypad Enter is held.
    if (matches && RowIsDown(entry, keys, keyCount)) return true;
  }
  return false;
}

}  // namespace

// The span views the constant table itself, so it stays valid for the life of the process and
// nothing is copied.
std::span<const KeyMapEntry> KeyMapTable() { return kKeyMap; }

// Looks by position alone, whether or not the row follows the layout; callers that care must check
// followsLayout. Null for a position the table does not list.
const KeyMapEntry* FindKeyByScancode(SDL_Scancode scancode) {
  for (const KeyMapEntry& entry : kKeyMap) {
    if (entry.scancode == scancode) return &entry;
  }
  return nullptr;
}

// A key of a layout row is named by its character first and by its position second; the other
// listed keys go by position at once.
unsigned VirtualKeyOf(const SDL_Keysym& key) {
  const KeyMapEntry* byPosition = FindKeyByScancode(key.scancode);
  // A position the table does not list is tried by character as well, so an unusual key that gives
  // a listed letter, digit or sign still gets its virtual key.
  if (byPosition == nullptr || byPosition->followsLayout) {
    // No Num Lock step is needed on this path, since no layout row has a numLockOffKey. If the
    // character is not listed, for example a Cyrillic letter, the row found by position is used
    // below.
    if (const KeyMapEntry* byCharacter = FindLayoutKeyByKeycode(key.sym)) return byCharacter->virtualKey;
  }
  // Neither position nor character is listed; TranslateKey drops a key with the value 0.
  if (byPosition == nullptr) return 0;
  // Num Lock is read from the event, not from the present state, so a key handled late is still
  // named as it was when pressed.
  return EffectiveVirtualKey(*byPosition, (key.mod & KMOD_NUM) != 0);
}

// Builds the lParam of a key message. The first press of the Left arrow, scan code 0x4B and
// extended, gives 0x014B0001; its release also sets bits 30 and 31, which gives 0xC14B0001.
intptr_t PackKeyLParam(SDL_Scancode scancode, bool repeat, bool keyUp, bool altContext) {
  uint32_t value = 1;  // repeat count
  // The lookup is by position even for layout keys, so on a French layout the key reported as VK_A
  // keeps scan code 0x10. A position that is not listed leaves the scan code and the extended bit
  // at 0.
  if (const KeyMapEntry* entry = FindKeyByScancode(scancode)) {
    value |= static_cast<uint32_t>(entry->scanCode) << 16;
    if (entry->extended) value |= 1u << 24;
  }
  if (altContext) value |= 1u << 29;
  // Bit 30 says the key was already down before this message, which is so for a repeated press and
  // for a release.
  if (repeat || keyUp) value |= 1u << 30;
  if (keyUp) value |= 1u << 31;
  // The value is unsigned until this cast, so where intptr_t has 64 bits the upper half stays zero
  // and a release is still a positive number. Test bit 31, not the sign.
  return static_cast<intptr_t>(value);
}

// The high bit means down, which makes the result negative; the low bit means a lock is on. Caps
// Lock lit but not pressed gives 1, lit and held gives 0x8001, that is -32767.
int16_t GetKeyState(unsigned virtualKey) {
  uint16_t state = KeyIsDown(virtualKey) ? 0x8000u : 0u;
  if ((SDL_GetModState() & ToggleBitOf(virtualKey)) != 0) state |= 1u;
  return static_cast<int16_t>(state);
}

// Answers from the same SDL state as GetKeyState but without the lock bit, so the result is either
// 0 or -32768.
int16_t GetAsyncKeyState(unsigned virtualKey) { return KeyIsDown(virtualKey) ? static_cast<int16_t>(0x8000u) : 0; }

}  // namespace qx::client::platform
