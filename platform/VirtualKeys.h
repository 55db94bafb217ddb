// Windows virtual-key codes as our own constants: key messages carry them in
// wParam and the key state queries take them, so the game's key handling reads
// the same numbers it would on Windows.
#pragma once

namespace qx::client::platform {

// ---- Mouse buttons -----------------------------------------------------------
inline constexpr unsigned VK_LBUTTON = 0x01;
inline constexpr unsigned VK_RBUTTON = 0x02;
// Not a mouse button: Windows gives this code to Ctrl+Break, and it stands here because the codes
// are listed by number. A range test over 0x01..0x06 for mouse buttons must leave out 0x03.
inline constexpr unsigned VK_CANCEL = 0x03;
// These are codes, not bits: 0x04 is the middle button here, but as a mask in a mouse message's
// wParam 0x04 is MK_SHIFT and the middle button is MK_MBUTTON, 0x10.
inline constexpr unsigned VK_MBUTTON = 0x04;
inline constexpr unsigned VK_XBUTTON1 = 0x05;
inline constexpr unsigned VK_XBUTTON2 = 0x06;

// ---- Editing and control keys --------------------------------------------------
inline constexpr unsigned VK_BACK = 0x08;
inline constexpr unsigned VK_TAB = 0x09;
inline constexpr unsigned VK_CLEAR = 0x0C;
inline constexpr unsigned VK_RETURN = 0x0D;
inline constexpr unsigned VK_SHIFT = 0x10;
inline constexpr unsigned VK_CONTROL = 0x11;
// The Alt key. On Windows a key pressed while Alt is held arrives as WM_SYSKEYDOWN, which is where
// DefaultWindowProcedure looks for Alt+F4.
inline constexpr unsigned VK_MENU = 0x12;
inline constexpr unsigned VK_PAUSE = 0x13;
// Caps Lock; the other two lock keys stand apart at 0x90 and 0x91.
inline constexpr unsigned VK_CAPITAL = 0x14;
// Kana and Hangul share 0x15, as Hanja and Kanji share 0x19, and the keyboard's language decides
// which is meant. A switch that has both names of a pair as cases does not compile.
inline constexpr unsigned VK_KANA = 0x15;
inline constexpr unsigned VK_HANGUL = 0x15;
inline constexpr unsigned VK_JUNJA = 0x17;
inline constexpr unsigned VK_FINAL = 0x18;
inline constexpr unsigned VK_HANJA = 0x19;
inline constexpr unsigned VK_KANJI = 0x19;
inline constexpr unsigned VK_ESCAPE = 0x1B;
inline constexpr unsigned VK_CONVERT = 0x1C;
inline constexpr unsigned VK_NONCONVERT = 0x1D;
inline constexpr unsigned VK_SPACE = 0x20;
// Prior and Next are Page Up and Page Down.
inline constexpr unsigned VK_PRIOR = 0x21;
inline constexpr unsigned VK_NEXT = 0x22;
inline constexpr unsigned VK_END = 0x23;
inline constexpr unsigned VK_HOME = 0x24;
inline constexpr unsigned VK_LEFT = 0x25;
inline constexpr unsigned VK_UP = 0x26;
inline constexpr unsigned VK_RIGHT = 0x27;
inline constexpr unsigned VK_DOWN = 0x28;
inline constexpr unsigned VK_SELECT = 0x29;
inline constexpr unsigned VK_PRINT = 0x2A;
inline constexpr unsigned VK_EXECUTE = 0x2B;
// Print Screen; VK_PRINT is a separate key.
inline constexpr unsigned VK_SNAPSHOT = 0x2C;
inline constexpr unsigned VK_INSERT = 0x2D;
inline constexpr unsigned VK_DELETE = 0x2E;
inline constexpr unsigned VK_HELP = 0x2F;

// ---- Digits and letters: their ASCII codes ---------------------------------------
inline constexpr unsigned VK_0 = '0';
// The digits run without a gap, so code - VK_0 is the digit: VK_7 is 0x37, and 0x37 - 0x30 = 7.
inline constexpr unsigned VK_1 = '1';
inline constexpr unsigned VK_2 = '2';
inline constexpr unsigned VK_3 = '3';
inline constexpr unsigned VK_4 = '4';
inline constexpr unsigned VK_5 = '5';
inline constexpr unsigned VK_6 = '6';
inline constexpr unsigned VK_7 = '7';
inline constexpr unsigned VK_8 = '8';
inline constexpr unsigned VK_9 = '9';
inline constexpr unsigned VK_A = 'A';
// Letters use the capital's code whatever the Shift state. A small letter must be raised first:
// 'a' is 0x61, which is VK_NUMPAD1 in this table, not VK_A (0x41).
inline constexpr unsigned VK_B = 'B';
inline constexpr unsigned VK_C = 'C';
inline constexpr unsigned VK_D = 'D';
inline constexpr unsigned VK_E = 'E';
inline constexpr unsigned VK_F = 'F';
inline constexpr unsigned VK_G = 'G';
inline constexpr unsigned VK_H = 'H';
inline constexpr unsigned VK_I = 'I';
inline constexpr unsigned VK_J = 'J';
inline constexpr unsigned VK_K = 'K';
inline constexpr unsigned VK_L = 'L';
inline constexpr unsigned VK_M = 'M';
inline constexpr unsigned VK_N = 'N';
inline constexpr unsigned VK_O = 'O';
inline constexpr unsigned VK_P = 'P';
inline constexpr unsigned VK_Q = 'Q';
inline constexpr unsigned VK_R = 'R';
inline constexpr unsigned VK_S = 'S';
inline constexpr unsigned VK_T = 'T';
inline constexpr unsigned VK_U = 'U';
inline constexpr unsigned VK_V = 'V';
inline constexpr unsigned VK_W = 'W';
inline constexpr unsigned VK_X = 'X';
inline constexpr unsigned VK_Y = 'Y';
inline constexpr unsigned VK_Z = 'Z';

// ---- System keys -------------------------------------------------------------------
inline constexpr unsigned VK_LWIN = 0x5B;
inline constexpr unsigned VK_RWIN = 0x5C;
// The context menu key, usually beside the right Windows key.
inline constexpr unsigned VK_APPS = 0x5D;
inline constexpr unsigned VK_SLEEP = 0x5F;

// ---- Numeric keypad ------------------------------------------------------------------
inline constexpr unsigned VK_NUMPAD0 = 0x60;
// Keypad digit n is VK_NUMPAD0 + n. Windows sends these codes while Num Lock is on; with it off,
// the same key gives a navigation code such as VK_END for 1.
inline constexpr unsigned VK_NUMPAD1 = 0x61;
inline constexpr unsigned VK_NUMPAD2 = 0x62;
inline constexpr unsigned VK_NUMPAD3 = 0x63;
inline constexpr unsigned VK_NUMPAD4 = 0x64;
inline constexpr unsigned VK_NUMPAD5 = 0x65;
inline constexpr unsigned VK_NUMPAD6 = 0x66;
inline constexpr unsigned VK_NUMPAD7 = 0x67;
inline constexpr unsigned VK_NUMPAD8 = 0x68;
inline constexpr unsigned VK_NUMPAD9 = 0x69;
inline constexpr unsigned VK_MULTIPLY = 0x6A;
inline constexpr unsigned VK_ADD = 0x6B;
inline constexpr unsigned VK_SEPARATOR = 0x6C;
// Keypad minus is 0x6D while the minus of the main block is VK_OEM_MINUS, 0xBD, so a shortcut
// meant for both has to test both.
inline constexpr unsigned VK_SUBTRACT = 0x6D;
inline constexpr unsigned VK_DECIMAL = 0x6E;
inline constexpr unsigned VK_DIVIDE = 0x6F;

// ---- Function keys ---------------------------------------------------------------------
inline constexpr unsigned VK_F1 = 0x70;
// Function key n is VK_F1 + n - 1, up to F24 without a gap: F12 is 0x70 + 11 = 0x7B.
inline constexpr unsigned VK_F2 = 0x71;
inline constexpr unsigned VK_F3 = 0x72;
inline constexpr unsigned VK_F4 = 0x73;
inline constexpr unsigned VK_F5 = 0x74;
inline constexpr unsigned VK_F6 = 0x75;
inline constexpr unsigned VK_F7 = 0x76;
inline constexpr unsigned VK_F8 = 0x77;
inline constexpr unsigned VK_F9 = 0x78;
inline constexpr unsigned VK_F10 = 0x79;
inline constexpr unsigned VK_F11 = 0x7A;
inline constexpr unsigned VK_F12 = 0x7B;
inline constexpr unsigned VK_F13 = 0x7C;
inline constexpr unsigned VK_F14 = 0x7D;
inline constexpr unsigned VK_F15 = 0x7E;
inline constexpr unsigned VK_F16 = 0x7F;
// Codes from here on do not fit a signed 8-bit value, where 0x80 would become -128; keep them
// unsigned when storing or indexing.
inline constexpr unsigned VK_F17 = 0x80;
inline constexpr unsigned VK_F18 = 0x81;
inline constexpr unsigned VK_F19 = 0x82;
inline constexpr unsigned VK_F20 = 0x83;
inline constexpr unsigned VK_F21 = 0x84;
inline constexpr unsigned VK_F22 = 0x85;
inline constexpr unsigned VK_F23 = 0x86;
inline constexpr unsigned VK_F24 = 0x87;

// ---- Lock keys and the sided modifiers (key state queries only) -------------------------
inline constexpr unsigned VK_NUMLOCK = 0x90;
inline constexpr unsigned VK_SCROLL = 0x91;
// Left and right alternate in the order Shift, Control, Alt. The left code is 0xA0 + 2 * (general
// code - 0x10), the right one is one more: VK_CONTROL, 0x11, gives 0xA2 and 0xA3.
inline constexpr unsigned VK_LSHIFT = 0xA0;
inline constexpr unsigned VK_RSHIFT = 0xA1;
inline constexpr unsigned VK_LCONTROL = 0xA2;
inline constexpr unsigned VK_RCONTROL = 0xA3;
inline constexpr unsigned VK_LMENU = 0xA4;
inline constexpr unsigned VK_RMENU = 0xA5;

// ---- Media keys ------------------------------------------------------------------------
inline constexpr unsigned VK_VOLUME_MUTE = 0xAD;
inline constexpr unsigned VK_VOLUME_DOWN = 0xAE;
inline constexpr unsigned VK_VOLUME_UP = 0xAF;
inline constexpr unsigned VK_MEDIA_NEXT_TRACK = 0xB0;
inline constexpr unsigned VK_MEDIA_PREV_TRACK = 0xB1;
inline constexpr unsigned VK_MEDIA_STOP = 0xB2;
inline constexpr unsigned VK_MEDIA_PLAY_PAUSE = 0xB3;

// ---- Punctuation keys (named for the US layout) ------------------------------------------
inline constexpr unsigned VK_OEM_1 = 0xBA;       // ;:
inline constexpr unsigned VK_OEM_PLUS = 0xBB;    // =+
inline constexpr unsigned VK_OEM_COMMA = 0xBC;   // ,<
inline constexpr unsigned VK_OEM_MINUS = 0xBD;   // -_
// Punctuation codes are not ASCII, unlike digits and letters: the character '.' is 0x2E, which is
// VK_DELETE here.
inline constexpr unsigned VK_OEM_PERIOD = 0xBE;  // .>
inline constexpr unsigned VK_OEM_2 = 0xBF;       // /?
inline constexpr unsigned VK_OEM_3 = 0xC0;       // `~
// The numbering jumps from 0xC0 to 0xDB, so these codes cannot be reached by counting up from
// VK_OEM_1.
inline constexpr unsigned VK_OEM_4 = 0xDB;       // [{
inline constexpr unsigned VK_OEM_5 = 0xDC;       // \|
inline constexpr unsigned VK_OEM_6 = 0xDD;       // ]}
inline constexpr unsigned VK_OEM_7 = 0xDE;       // '"
inline constexpr unsigned VK_OEM_102 = 0xE2;     // the extra key beside left Shift on ISO keyboards

}  // namespace qx::client::platform
