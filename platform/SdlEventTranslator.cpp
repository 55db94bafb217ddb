/*
 * Turns one SDL event into zero or more window messages appended to the caller's vector.
 * TranslateSdlEvent picks a helper by event type, and the helper adds its messages through a
 * MessageSink that stamps the target window on them. Key downs and text events share the work of
 * WM_CHAR: control characters come from the key, printable text from SDL's text input, so that no
 * character is sent twice. The IME composition is the one thing the helpers carry from one event
 * to the next; the rest they take from the event and the context.
 */
#include "platform/SdlEventTranslator.h"

#include <algorithm>
#include <string>

#include "platform/FileChooser.h"
#include "platform/NativeWindowTypes.h"
#include "platform/SdlKeyMap.h"
#include "platform/TextConversion.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"

namespace qx::client::platform {

namespace {

// Keeps a reference to the output vector, so a sink must not outlive the call it is made for.
class MessageSink {
 public:
  MessageSink(NativeWindowHandle window, std::vector<WindowMessage>& out) : window_(window), out_(out) {}
  void Add(unsigned message, uintptr_t wParam, intptr_t lParam) {
    out_.push_back(WindowMessage{window_, message, wParam, lParam});
  }

 private:
  NativeWindowHandle window_;
  std::vector<WindowMessage>& out_;
};

// Either Shift or either Ctrl sets the one bit for its kind; Alt has no bit here.
uintptr_t MouseKeyBits(Uint32 buttons, Uint16 modifiers) {
  uintptr_t bits = 0;
  if ((buttons & SDL_BUTTON_LMASK) != 0) bits |= MK_LBUTTON;
  if ((buttons & SDL_BUTTON_RMASK) != 0) bits |= MK_RBUTTON;
  if ((buttons & SDL_BUTTON_MMASK) != 0) bits |= MK_MBUTTON;
  if ((modifiers & KMOD_SHIFT) != 0) bits |= MK_SHIFT;
  if ((modifiers & KMOD_CTRL) != 0) bits |= MK_CONTROL;
  return bits;
}

// The character a key down gives where SDL sends no text event: the control
// characters TranslateMessage makes on a US layout. 0 for none.
char16_t ControlCharacterOf(unsigned virtualKey, bool ctrl, bool alt) {
  if (ctrl && alt) return 0;  // Ctrl+Alt is AltGr: its characters come as text
  switch (virtualKey) {
    // Enter gives a carriage return, Ctrl+Enter a line feed.
    case VK_RETURN: return ctrl ? 10 : 13;
    case VK_BACK: return ctrl ? 127 : 8;
    case VK_TAB: return ctrl ? 0 : 9;
    case VK_ESCAPE: return 27;
    default: break;
  }
  // Ctrl+A gives 1, Ctrl+C 3 and Ctrl+Z 26. A letter without Ctrl falls through to 0, as its
  // character is left to text input.
  if (ctrl && virtualKey >= VK_A && virtualKey <= VK_Z) return static_cast<char16_t>(virtualKey - VK_A + 1);
  return 0;
}

void TranslateKey(const SDL_KeyboardEvent& key, MessageSink& sink) {
  const unsigned virtualKey = VirtualKeyOf(key.keysym);
  // A key the key map cannot name sends nothing, on press and release alike.
  if (virtualKey == 0) return;
  const bool down = key.type == SDL_KEYDOWN;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  const bool altContext = alt && !ctrl;
  // Alt makes system keys unless Ctrl is down too; F10 always is one, and so
  // is the release of Alt itself (which no longer shows in the modifiers).
  const bool system = altContext || virtualKey == VK_F10 || (virtualKey == VK_MENU && !ctrl);
  // The scan code comes from the key's position, while virtualKey may follow the keyboard layout.
  const intptr_t lParam = PackKeyLParam(key.keysym.scancode, key.repeat != 0, !down, altContext);
  if (!down) {
    sink.Add(system ? WM_SYSKEYUP : WM_KEYUP, virtualKey, lParam);
    return;
  }
  sink.Add(system ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, lParam);
  // The character goes right behind its key down: Alt+Enter gives WM_SYSKEYDOWN, then WM_SYSCHAR
  // with 13.
  if (const char16_t character = ControlCharacterOf(virtualKey, ctrl, alt); character != 0) {
    sink.Add(altContext ? WM_SYSCHAR : WM_CHAR, character, lParam);
  }
}

void TranslateTextInput(const SDL_TextInputEvent& input, ImeComposition& composition, MessageSink& sink) {
  const std::u16string text = Utf8ToWide(input.text);
  // Plain typing skips this block; it needs an editing event to have opened a composition. The
  // result comes before the end message, and both before the characters.
  if (composition.active) {
    // The committed text ends the composition.
    sink.Add(WM_IME_COMPOSITION, text.empty() ? 0 : text.front(), GCS_RESULTSTR);
    sink.Add(WM_IME_ENDCOMPOSITION, 0, 0);
    // Cleared so that the next editing event sends WM_IME_STARTCOMPOSITION again.
    composition = ImeComposition{};
  }
  for (const char16_t unit : text) {
    // Control characters come from the key downs.
    if (unit < 0x20 || unit == 0x7F) continue;
    // The lParam is a repeat count of one. Each UTF-16 unit gets its own message, so a character
    // outside the basic plane arrives as two.
    sink.Add(WM_CHAR, unit, 1);
  }
}

void TranslateTextEditing(const SDL_TextEditingEvent& editing, ImeComposition& composition, MessageSink& sink) {
  std::u16string text = Utf8ToWide(editing.text);
  // Empty text closes an open composition without a result string. Text committed after that finds
  // no active composition and goes out as WM_CHAR alone.
  if (text.empty()) {
    if (!composition.active) return;
    composition = ImeComposition{};
    sink.Add(WM_IME_ENDCOMPOSITION, 0, 0);
    return;
  }
  if (!composition.active) sink.Add(WM_IME_STARTCOMPOSITION, 0, 0);
  // Read here because text is moved away two lines further on; it is not empty at this point.
  const char16_t last = text.back();
  composition.active = true;
  composition.text = std::move(text);
  sink.Add(WM_IME_COMPOSITION, last, GCS_COMPSTR);
}

// Presses in a quick run alternate: clicks 1 is a down, 2 a double click, 3 a down, 4 a double
// click. A release is a plain button-up whatever the count.
void TranslateButton(const SDL_MouseButtonEvent& button, const SdlEventContext& context, MessageSink& sink) {
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  // Windows turns every second click of a quick sequence into a double click.
  const bool doubleClick = down && button.clicks >= 2 && button.clicks % 2 == 0;
  unsigned message = 0;
  switch (button.button) {
    case SDL_BUTTON_LEFT:
      message = !down ? WM_LBUTTONUP : doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
      break;
    case SDL_BUTTON_RIGHT:
      message = !down ? WM_RBUTTONUP : doubleClick ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
      break;
    case SDL_BUTTON_MIDDLE:
      message = !down ? WM_MBUTTONUP : doubleClick ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN;
      break;
    // Other buttons, such as the side buttons, send no message.
    default: return;
  }
  const Uint32 mask = SDL_BUTTON(button.button);
  // The context's mask dates from before the event, but the message must show the state after it:
  // a left press with nothing held carries MK_LBUTTON, its release does not.
  const Uint32 buttons = down ? (context.mouseButtons | mask) : (context.mouseButtons & ~mask);
  sink.Add(message, MouseKeyBits(buttons, context.modifiers), MakeLParam(button.x, button.y));
}

void TranslateWheel(const SDL_MouseWheelEvent& wheel, const SdlEventContext& context, MessageSink& sink) {
  int notches = wheel.y;
  // SDL flags a reversed scroll direction instead of correcting it, so the sign is turned back
  // here.
  if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
  if (notches == 0) return;  // horizontal only
  // The delta has to fit the signed 16 bits of the high word, hence the clamp.
  const int delta = std::clamp(notches * WHEEL_DELTA, -32768, 32767);
  // Going through uint16_t keeps a negative delta out of the bits above the high word: -120
  // becomes 0xFF88, so wParam is 0xFF880000 plus the key bits.
  const uintptr_t wParam = (static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16) |
                           MouseKeyBits(context.mouseButtons, context.modifiers);
  // Unlike the other mouse messages this one carries a screen position, so the window's origin is
  // added.
  sink.Add(WM_MOUSEWHEEL, wParam, MakeLParam(context.windowX + wheel.mouseX, context.windowY + wheel.mouseY));
}

void TranslateWindowEvent(const SDL_WindowEvent& window, const SdlEventContext& context, MessageSink& sink) {
  // Used for the maximized and restored events, which bring no size of their own.
  const intptr_t clientSize = MakeLParam(context.clientWidth, context.clientHeight);
  switch (window.event) {
    case SDL_WINDOWEVENT_SHOWN: sink.Add(WM_SHOWWINDOW, 1, 0); break;
    case SDL_WINDOWEVENT_HIDDEN: sink.Add(WM_SHOWWINDOW, 0, 0); break;
    case SDL_WINDOWEVENT_EXPOSED: sink.Add(WM_PAINT, 0, 0); break;
    case SDL_WINDOWEVENT_MOVED: sink.Add(WM_MOVE, 0, MakeLParam(window.data1, window.data2)); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The event holds the new size but not whether the window is maximized; that comes from the
      // context.
      sink.Add(WM_SIZE, context.maximized ? SIZE_MAXIMIZED : SIZE_RESTORED, MakeLParam(window.data1, window.data2));
      break;
    case SDL_WINDOWEVENT_MINIMIZED: sink.Add(WM_SIZE, SIZE_MINIMIZED, 0); break;
    case SDL_WINDOWEVENT_MAXIMIZED: sink.Add(WM_SIZE, SIZE_MAXIMIZED, clientSize); break;
    case SDL_WINDOWEVENT_RESTORED: sink.Add(WM_SIZE, SIZE_RESTORED, clientSize); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      sink.Add(WM_ACTIVATE, WA_ACTIVE, 0);
      sink.Add(WM_SETFOCUS, 0, 0);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      sink.Add(WM_ACTIVATE, WA_INACTIVE, 0);
      sink.Add(WM_KILLFOCUS, 0, 0);
      break;
    case SDL_WINDOWEVENT_LEAVE: sink.Add(WM_MOUSELEAVE, 0, 0); break;
    case SDL_WINDOWEVENT_CLOSE: sink.Add(WM_SYSCOMMAND, SC_CLOSE, 0); break;
    default: break;
  }
}

}  // namespace

// Each event type keeps its windowID in its own member of the SDL_Event union, so the type must
// choose the member. A window-bound type newly handled in TranslateSdlEvent needs a case here too.
Uint32 SdlEventWindowId(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    case SDL_TEXTINPUT: return event.text.windowID;
    case SDL_TEXTEDITING: return event.edit.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_MOUSEWHEEL: return event.wheel.windowID;
    case SDL_WINDOWEVENT: return event.window.windowID;
    case SDL_DROPFILE: return event.drop.windowID;
    default: return 0;
  }
}

void TranslateSdlEvent(const SDL_Event& event, const SdlEventContext& context, std::vector<WindowMessage>& out) {
  MessageSink sink(context.window, out);
  // Taken by reference: the helpers change it in place, which is how a composition lasts until the
  // next event.
  ImeComposition& composition = context.composition != nullptr ? *context.composition : SharedImeComposition();
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event.key, sink); break;
    case SDL_TEXTINPUT: TranslateTextInput(event.text, composition, sink); break;
    case SDL_TEXTEDITING: TranslateTextEditing(event.edit, composition, sink); break;
    case SDL_MOUSEMOTION:
      // A motion event brings its own current button mask, so the context's mask is not needed.
      sink.Add(WM_MOUSEMOVE, MouseKeyBits(event.motion.state, context.modifiers),
               MakeLParam(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TranslateButton(event.button, context, sink); break;
    case SDL_MOUSEWHEEL: TranslateWheel(event.wheel, context, sink); break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(event.window, context, sink); break;
    // The system asking the program to end is handled like the close button.
    case SDL_QUIT: sink.Add(WM_SYSCOMMAND, SC_CLOSE, 0); break;
    // A dropped file: the path waits for the window procedure, the message says it came.
    case SDL_DROPFILE:
      if (event.drop.file == nullptr) break;
      StoreDroppedFile(event.drop.file);
      sink.Add(WM_DROPFILES, 0, 0);
      break;
    default: break;
  }
}

}  // namespace qx::client::platform
