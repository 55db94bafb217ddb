/*
 * Feeds mouse and keyboard input to the documents and tells the caller whether the interface took
 * it. HandleWindowMessage serves the main context from window messages, while ProcessMouse serves
 * a slot's context from mouse state its window passes in. On the main path a mouse move refreshes
 * host.mainHover, and later presses and wheel turns are judged by that stored value. Both paths
 * raise the delivery flag while they call into a context.
 */
#include "html/RmlInput.h"

#include "html/RmlContexts.h"
#include "html/RmlHostState.h"
#include "html/rml/RmlKeys.h"
#include "platform/NativeWindowTypes.h"
#include "platform/SdlKeyMap.h"
#include "platform/TextConversion.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"

namespace qxrml {

namespace platform = qx::client::platform;

namespace {

// True while a context is processing input, so code called from inside that processing can find
// out through IsDeliveringInput.
bool g_delivering = false;

// Sets the delivery flag for a scope; cleared on every way out.
class InputDelivery {
 public:
  InputDelivery() { g_delivering = true; }
  ~InputDelivery() { g_delivering = false; }
  InputDelivery(const InputDelivery&) = delete;
  InputDelivery& operator=(const InputDelivery&) = delete;
};

// A run of virtual keys, both ends included, mapped onto equally consecutive identifiers. A new
// row is right only if both sides count up in the same order.
struct KeyRange {
  unsigned firstVirtualKey, lastVirtualKey;
  int firstIdentifier;
};
constexpr KeyRange kKeyRanges[] = {
    {platform::VK_SPACE, platform::VK_SPACE, qx::rml::kKeySpace},
    {'0', '9', qx::rml::kKey0},
    {'A', 'Z', qx::rml::kKeyA},
    {platform::VK_NUMPAD0, platform::VK_NUMPAD0 + 9, qx::rml::kKeyNumpad0},
    {platform::VK_BACK, platform::VK_BACK, qx::rml::kKeyBack},
    {platform::VK_TAB, platform::VK_TAB, qx::rml::kKeyTab},
    {platform::VK_RETURN, platform::VK_RETURN, qx::rml::kKeyReturn},
    {platform::VK_ESCAPE, platform::VK_ESCAPE, qx::rml::kKeyEscape},
    {platform::VK_PRIOR, platform::VK_PRIOR, qx::rml::kKeyPrior},
    {platform::VK_NEXT, platform::VK_NEXT, qx::rml::kKeyNext},
    {platform::VK_END, platform::VK_END, qx::rml::kKeyEnd},
    {platform::VK_HOME, platform::VK_HOME, qx::rml::kKeyHome},
    {platform::VK_LEFT, platform::VK_LEFT, qx::rml::kKeyLeft},
    {platform::VK_UP, platform::VK_UP, qx::rml::kKeyUp},
    {platform::VK_RIGHT, platform::VK_RIGHT, qx::rml::kKeyRight},
    {platform::VK_DOWN, platform::VK_DOWN, qx::rml::kKeyDown},
    {platform::VK_INSERT, platform::VK_INSERT, qx::rml::kKeyInsert},
    {platform::VK_DELETE, platform::VK_DELETE, qx::rml::kKeyDelete},
    {platform::VK_F1, platform::VK_F1 + 11, qx::rml::kKeyF1},
};

// The sign bit of the key state means held down; the lowest bit, read by Toggled, means a lock key
// is on.
bool Down(unsigned virtualKey) { return platform::GetKeyState(virtualKey) < 0; }
bool Toggled(unsigned virtualKey) { return (platform::GetKeyState(virtualKey) & 1) != 0; }

// The 16-bit cast keeps coordinates negative when the pointer is left of or above the client area:
// 0xFFFB becomes -5, not 65531.
int16_t SignedLow(intptr_t value) { return static_cast<int16_t>(static_cast<uintptr_t>(value) & 0xFFFF); }
int16_t SignedHigh(uintptr_t value) { return static_cast<int16_t>((value >> 16) & 0xFFFF); }

bool IsInteractiveTag(const std::string& tag) {
  return tag == "button" || tag == "input" || tag == "select" || tag == "textarea";
}

// Presence is enough: an attribute with an empty value counts too. A null list matches nothing.
bool CarriesListedAttribute(const qx::rml::Element& element, const std::vector<std::string>* attributes) {
  if (attributes == nullptr) return false;
  for (const std::string& name : *attributes) {
    if (element.Attribute(name) != nullptr) return true;
  }
  return false;
}

}  // namespace

bool IsDeliveringInput() { return g_delivering; }
// Answers from the last mouse move, not from the pointer's place now; RenderMainContext also
// clears the hover when no main document is visible.
bool IsPointerOnMainPanels() {
  const HostState& host = GetHostState();
  return host.active && host.main != nullptr && host.mainHover;
}
void ClearInputDelivery() { g_delivering = false; }

// For 'C' the 'A' to 'Z' row matches and gives kKeyA + 2. Keys in no row, such as Shift, give
// kKeyUnknown.
int KeyIdentifierOfVirtualKey(unsigned virtualKey) {
  for (const KeyRange& range : kKeyRanges) {
    if (virtualKey >= range.firstVirtualKey && virtualKey <= range.lastVirtualKey)
      return range.firstIdentifier + static_cast<int>(virtualKey - range.firstVirtualKey);
  }
  return qx::rml::kKeyUnknown;
}

int CurrentKeyModifiers() {
  int mods = 0;
  if (Down(platform::VK_CONTROL)) mods |= qx::rml::kModCtrl;
  if (Down(platform::VK_SHIFT)) mods |= qx::rml::kModShift;
  if (Down(platform::VK_MENU)) mods |= qx::rml::kModAlt;
  if (Toggled(platform::VK_CAPITAL)) mods |= qx::rml::kModCapsLock;
  if (Toggled(platform::VK_NUMLOCK)) mods |= qx::rml::kModNumLock;
  return mods;
}

// Looks at the main context only. An input without a type counts as text, while types such as
// checkbox do not, so keys stay with the game there.
bool IsTextInputFocused() {
  const HostState& host = GetHostState();
  if (host.main == nullptr) return false;
  const qx::rml::Element* focus = host.main->FocusElement();
  if (focus == nullptr) return false;
  if (focus->Tag() == "textarea") return true;
  if (focus->Tag() != "input") return false;
  const std::string* type = focus->Attribute("type");
  const std::string kind = type != nullptr ? *type : "text";
  return kind == "text" || kind == "password" || kind == "search" || kind == "email" || kind == "number";
}

// True means the interface consumed the message. Messages for a window other than the host's are
// left alone.
bool HandleWindowMessage(platform::NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  HostState& host = GetHostState();
  if (!host.active || host.main == nullptr || window != host.window) return false;
  const int mods = CurrentKeyModifiers();
  const InputDelivery delivery;
  qx::rml::Context& main = *host.main;
  switch (message) {
    case platform::WM_KEYDOWN:
    case platform::WM_KEYUP: {
      // Without a focused text field, keys and characters go back to the game, so its shortcuts
      // keep working while panels are open.
      if (!IsTextInputFocused()) return false;
      const int key = KeyIdentifierOfVirtualKey(static_cast<unsigned>(wParam));
      if (message == platform::WM_KEYDOWN) main.ProcessKeyDown(key, mods);
      else main.ProcessKeyUp(key, mods);
      return true;
    }
    case platform::WM_CHAR: {
      if (!IsTextInputFocused()) return false;
      const char16_t c = static_cast<char16_t>(wParam & 0xFFFF);
      // Control characters are left out because keys such as Backspace already arrive through
      // WM_KEYDOWN, and half a surrogate pair is no character by itself. They still count as
      // taken, so the game does not see them.
      if (c >= 0x20 && c != 0x7F && !(c >= 0xD800 && c <= 0xDFFF))
        main.ProcessTextInput(platform::WideToUtf8(std::u16string(1, c)));
      return true;
    }
    case platform::WM_MOUSEMOVE:
      main.ProcessMouseMove(SignedLow(lParam), SignedHigh(static_cast<uintptr_t>(lParam)), mods);
      host.mainHover = main.IsMouseInteracting();
      // Never claimed, so the game keeps following the pointer even over a panel.
      return false;
    case platform::WM_LBUTTONDOWN:
    case platform::WM_LBUTTONDBLCLK:
    case platform::WM_RBUTTONDOWN:
    case platform::WM_RBUTTONDBLCLK: {
      if (!host.mainHover) return false;
      const bool left = message == platform::WM_LBUTTONDOWN || message == platform::WM_LBUTTONDBLCLK;
      main.ProcessMouseButtonDown(left ? 0 : 1, mods);
      return true;
    }
    case platform::WM_LBUTTONUP:
    case platform::WM_RBUTTONUP: {
      // The release always goes in, so a press on a panel always gets its mouse-up.
      const bool untouched = main.ProcessMouseButtonUp(message == platform::WM_LBUTTONUP ? 0 : 1, mods);
      // Left to the game only when the context did not use the release and the pointer is off the
      // panels.
      return !untouched || host.mainHover;
    }
    case platform::WM_MOUSEWHEEL:
      if (!host.mainHover) return false;
      // Windows reports 120 per notch, positive away from the user; the context gets the opposite
      // sign, so +120 becomes -1 and -60 becomes 0.5.
      main.ProcessMouseWheel(static_cast<float>(SignedHigh(wParam)) / -120.0f, mods);
      return true;
    default: return false;
  }
}

// Returns whether the mouse belongs to the interface this frame. Call it before RenderContext,
// which sends the mouse out of a context that was not fed since its last pass.
bool ProcessMouse(int x, int y, bool leftDown, bool leftUp, bool rightDown, bool rightUp, int wheel,
                  const std::vector<std::string>* attributes, const char* document) {
  HostState& host = GetHostState();
  ContextSlot& slot = ResolveContext(document);
  if (!host.active || slot.context == nullptr) return false;
  slot.mouseFed = true;
  const int mods = CurrentKeyModifiers();
  const InputDelivery delivery;
  qx::rml::Context& context = *slot.context;
  // The move goes first so that hover, and with it the target of the buttons below, matches the
  // new position.
  context.ProcessMouseMove(x, y, mods);
  const bool interacting = context.IsMouseInteracting();
  bool overInteractive = false;
  // Walks up through the parents, so pointing at an icon or label inside a button counts as
  // pointing at the button.
  for (const qx::rml::Element* e = context.HoverElement(); e != nullptr && !overInteractive; e = e->Parent())
    overInteractive = IsInteractiveTag(e->Tag()) || CarriesListedAttribute(*e, attributes);
  if (leftDown) context.ProcessMouseButtonDown(0, mods);
  if (leftUp) context.ProcessMouseButtonUp(0, mods);
  if (rightDown) context.ProcessMouseButtonDown(1, mods);
  if (rightUp) context.ProcessMouseButtonUp(1, mods);
  if ((leftDown || rightDown) && overInteractive) slot.pressOnUi = true;
  // Read before the latch is cleared, so the frame of the release still belongs to the interface.
  // Press on a button, drag off it and let go: the result is true up to and including the release,
  // then false.
  const bool pressed = slot.pressOnUi;
  // The live button state also ends the latch when the release never reached this window.
  if (leftUp || rightUp || (platform::GetAsyncKeyState(platform::VK_LBUTTON) >= 0 &&
                            platform::GetAsyncKeyState(platform::VK_RBUTTON) >= 0))
    slot.pressOnUi = false;
  bool result = overInteractive || pressed;
  // Scrolling needs only a pointer over the documents, not over a button or input. Any amount
  // counts as one step: a wheel of 3 scrolls by -1.
  if (wheel != 0 && interacting) {
    context.ProcessMouseWheel(wheel > 0 ? -1.0f : 1.0f, mods);
    result = true;
  }
  return result;
}

}  // namespace qxrml
