// Window message codes, socket event bits and show commands. They keep the
// numbers of the Windows messages the game's handlers were written against;
// the SDL event pump produces messages with these codes.
#pragma once

#include <cstdint>

namespace qx::client::platform {

// Declared only: the pointer is merely passed along here, so the full type is not needed.
struct NativeWindow;

// ---- Window messages -------------------------------------------------------
inline constexpr unsigned WM_NULL = 0x0000;
inline constexpr unsigned WM_CREATE = 0x0001;
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_MOVE = 0x0003;
inline constexpr unsigned WM_SIZE = 0x0005;
inline constexpr unsigned WM_ACTIVATE = 0x0006;
inline constexpr unsigned WM_SETFOCUS = 0x0007;
inline constexpr unsigned WM_KILLFOCUS = 0x0008;
inline constexpr unsigned WM_SETTEXT = 0x000C;
inline constexpr unsigned WM_GETTEXT = 0x000D;
inline constexpr unsigned WM_PAINT = 0x000F;
// A request, not a fact: DefaultWindowProcedure destroys the window on it, so a procedure that
// handles it without passing it on keeps the window open. WM_DESTROY is the notice that the window
// is really going.
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_QUERYENDSESSION = 0x0011;
inline constexpr unsigned WM_QUIT = 0x0012;
inline constexpr unsigned WM_ERASEBKGND = 0x0014;
inline constexpr unsigned WM_ENDSESSION = 0x0016;
inline constexpr unsigned WM_SHOWWINDOW = 0x0018;
// On Windows this tells of a switch between applications, while WM_ACTIVATE also comes when
// activation moves between windows of the same one.
inline constexpr unsigned WM_ACTIVATEAPP = 0x001C;
inline constexpr unsigned WM_SETCURSOR = 0x0020;
inline constexpr unsigned WM_GETMINMAXINFO = 0x0024;
inline constexpr unsigned WM_WINDOWPOSCHANGED = 0x0047;
inline constexpr unsigned WM_COPYDATA = 0x004A;
inline constexpr unsigned WM_INPUTLANGCHANGE = 0x0051;
inline constexpr unsigned WM_DISPLAYCHANGE = 0x007E;
inline constexpr unsigned WM_NCHITTEST = 0x0084;
inline constexpr unsigned WM_NCPAINT = 0x0085;
inline constexpr unsigned WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr unsigned WM_NCLBUTTONUP = 0x00A2;
inline constexpr unsigned WM_KEYDOWN = 0x0100;
inline constexpr unsigned WM_KEYUP = 0x0101;
// Here wParam is a character, not a virtual key: 0x73 means 's' in this message but VK_F4 in
// WM_KEYDOWN.
inline constexpr unsigned WM_CHAR = 0x0102;
inline constexpr unsigned WM_DEADCHAR = 0x0103;
// Takes the place of WM_KEYDOWN while Alt is held, so a handler that looks only at WM_KEYDOWN
// misses Alt combinations.
inline constexpr unsigned WM_SYSKEYDOWN = 0x0104;
inline constexpr unsigned WM_SYSKEYUP = 0x0105;
inline constexpr unsigned WM_SYSCHAR = 0x0106;
inline constexpr unsigned WM_IME_STARTCOMPOSITION = 0x010D;
inline constexpr unsigned WM_IME_ENDCOMPOSITION = 0x010E;
inline constexpr unsigned WM_IME_COMPOSITION = 0x010F;
inline constexpr unsigned WM_INITDIALOG = 0x0110;
inline constexpr unsigned WM_COMMAND = 0x0111;
inline constexpr unsigned WM_SYSCOMMAND = 0x0112;
inline constexpr unsigned WM_TIMER = 0x0113;
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;
// Each button has down, up and double click in this order, so the same event of the next button is
// 3 further: 0x0201 left, 0x0204 right, 0x0207 middle.
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
// On Windows this replaces the second button-down of a double click, so code that counts presses
// must handle both.
inline constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
inline constexpr unsigned WM_RBUTTONDOWN = 0x0204;
inline constexpr unsigned WM_RBUTTONUP = 0x0205;
inline constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
inline constexpr unsigned WM_MBUTTONDOWN = 0x0207;
inline constexpr unsigned WM_MBUTTONUP = 0x0208;
inline constexpr unsigned WM_MBUTTONDBLCLK = 0x0209;
// The distance is the signed high word of wParam: 0xFF880000 gives SignedHighWord -120, one
// WHEEL_DELTA towards the user.
inline constexpr unsigned WM_MOUSEWHEEL = 0x020A;
inline constexpr unsigned WM_CAPTURECHANGED = 0x0215;
inline constexpr unsigned WM_ENTERSIZEMOVE = 0x0231;
inline constexpr unsigned WM_EXITSIZEMOVE = 0x0232;
// A file dropped on the window; its path waits in platform/FileChooser (TakeDroppedFile).
inline constexpr unsigned WM_DROPFILES = 0x0233;
inline constexpr unsigned WM_IME_SETCONTEXT = 0x0281;
inline constexpr unsigned WM_IME_NOTIFY = 0x0282;
inline constexpr unsigned WM_IME_CONTROL = 0x0283;
inline constexpr unsigned WM_IME_CHAR = 0x0286;
inline constexpr unsigned WM_MOUSELEAVE = 0x02A3;
inline constexpr unsigned WM_CUT = 0x0300;
inline constexpr unsigned WM_COPY = 0x0301;
inline constexpr unsigned WM_PASTE = 0x0302;
inline constexpr unsigned WM_CLEAR = 0x0303;
inline constexpr unsigned WM_UNDO = 0x0304;
inline constexpr unsigned WM_USER = 0x0400;

// Socket messages: WM_USER + connection id, for id 0 and 256..511.
inline constexpr unsigned kSocketMessageFirst = WM_USER;
// This is WM_USER + 256 and the last one is WM_USER + 511, both included. Subtracting WM_USER
// gives the connection id back: message 1300 is 1300 - 1024 = 276. The bounds are plain numbers
// and do not follow a change to WM_USER, and other private messages must stay out of this range.
inline constexpr unsigned kChatSocketMessageFirst = 1280;
inline constexpr unsigned kChatSocketMessageLast = 1535;

// ---- Mouse key state bits of wParam -----------------------------------------
inline constexpr uintptr_t MK_LBUTTON = 0x0001;
// Bits that combine: left button with Control is 0x0009, so test with & and not with ==.
inline constexpr uintptr_t MK_RBUTTON = 0x0002;
inline constexpr uintptr_t MK_SHIFT = 0x0004;
inline constexpr uintptr_t MK_CONTROL = 0x0008;
inline constexpr uintptr_t MK_MBUTTON = 0x0010;

// ---- Socket event bits (low word of lParam) ---------------------------------
inline constexpr unsigned FD_READ = 0x01;
// Compare these with LowWord(lParam), not the whole value, since Windows puts an error code in the
// high word of a socket message.
inline constexpr unsigned FD_WRITE = 0x02;
inline constexpr unsigned FD_OOB = 0x04;
inline constexpr unsigned FD_ACCEPT = 0x08;
inline constexpr unsigned FD_CONNECT = 0x10;
inline constexpr unsigned FD_CLOSE = 0x20;

// ---- Show commands -------------------------------------------------------
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_RESTORE = 9;
inline constexpr int SW_SHOWDEFAULT = 10;

// ---- System commands (wParam of WM_SYSCOMMAND; the low four bits are the system's) ----
inline constexpr uintptr_t SC_CLOSE = 0xF060;
inline constexpr uintptr_t SC_KEYMENU = 0xF100;
inline constexpr uintptr_t SC_SCREENSAVE = 0xF140;

// ---- WM_SIZE kinds (wParam) -----------------------------------------------------
inline constexpr uintptr_t SIZE_RESTORED = 0;
// Windows reports a client size of zero with this kind, so code that divides by the size must
// check for it.
inline constexpr uintptr_t SIZE_MINIMIZED = 1;
inline constexpr uintptr_t SIZE_MAXIMIZED = 2;

// ---- WM_ACTIVATE states (low word of wParam) --------------------------------------
inline constexpr unsigned WA_INACTIVE = 0;
// Activation has two values, this one and the one for a mouse click, so test for != WA_INACTIVE.
inline constexpr unsigned WA_ACTIVE = 1;
inline constexpr unsigned WA_CLICKACTIVE = 2;

// ---- WM_IME_COMPOSITION contents (lParam) -------------------------------------------
inline constexpr intptr_t GCS_COMPSTR = 0x0008;
// Both parts can come in one message, as 0x0808, so each bit needs its own test.
inline constexpr intptr_t GCS_RESULTSTR = 0x0800;

// One notch of the mouse wheel.
inline constexpr int WHEEL_DELTA = 120;

// ---- lParam / wParam packing ------------------------------------------------
inline constexpr intptr_t MakeLParam(int low, int high) {
  // Each half is cut to 16 bits, so a negative low value cannot spill into the high one:
  // MakeLParam(-5, 10) is 0x000AFFFB. Going through uint32_t keeps the upper half of a 64-bit
  // result zero even when bit 31 is set.
  return static_cast<intptr_t>(static_cast<uint32_t>((static_cast<uint32_t>(high) & 0xFFFFu) << 16 |
                                                     (static_cast<uint32_t>(low) & 0xFFFFu)));
}
// Use this for ids and flags; a coordinate of -5, stored as 0xFFFB, would come out as 65531.
inline constexpr unsigned LowWord(uintptr_t value) { return static_cast<unsigned>(value & 0xFFFFu); }
inline constexpr unsigned HighWord(uintptr_t value) { return static_cast<unsigned>((value >> 16) & 0xFFFFu); }
// The cast to int16_t restores the sign, so 0xFFFB is -5 again. Mouse positions need this, as they
// can be negative left of or above the client area.
inline constexpr int SignedLowWord(uintptr_t value) { return static_cast<int16_t>(value & 0xFFFFu); }
// The shift brings bits 16 to 31 down first: 0x000AFFFB gives 10.
inline constexpr int SignedHighWord(uintptr_t value) { return static_cast<int16_t>((value >> 16) & 0xFFFFu); }

// The window procedure every message of the main window goes to.
using WindowProcedure = intptr_t (*)(NativeWindow* window, unsigned message, uintptr_t wParam,
                                     intptr_t lParam);

}  // namespace qx::client::platform
