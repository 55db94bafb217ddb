// Mouse and keys on their two roads into the HTML contexts: the main
// window's messages offered to the main context, and the windows that own
// panels of the other contexts feeding their mouse once a frame. Keys reach
// the engine only while a text field of the main context has the focus, so
// the game's hot keys keep working under an open panel. Data-model events
// reach the game only while an input delivery is running.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::client::platform {
struct NativeWindow;
}

namespace qxrml {

// True when the HTML layer consumed the message (the window procedure then stops).
bool HandleWindowMessage(qx::client::platform::NativeWindow* window, unsigned message, uintptr_t wParam,
                         intptr_t lParam);
// Feeds the context of the document name this frame's mouse (window pixels,
// press and release events, the game's wheel count); true when the mouse
// belongs to the panel. attributes: attribute names that make an element
// interactive besides the built-in controls.
bool ProcessMouse(int x, int y, bool leftDown, bool leftUp, bool rightDown, bool rightUp, int wheel,
                  const std::vector<std::string>* attributes, const char* document);
// The focused element of the main context is a text field.
bool IsTextInputFocused();
// The pointer lies on a shown panel of the main context (its last move was over one).
bool IsPointerOnMainPanels();

// Whether an input event is being delivered to the engine right now.
bool IsDeliveringInput();
void ClearInputDelivery();
// The engine's key identifier of a virtual-key code (0 for keys it does not know).
int KeyIdentifierOfVirtualKey(unsigned virtualKey);
// The engine's modifier flags of the current keyboard state.
int CurrentKeyModifiers();

}  // namespace qxrml
