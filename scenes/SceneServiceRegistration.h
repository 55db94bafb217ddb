// Registers the scenes' own services with the floors below: the login flow
// with its world entry, the main scene, and the frame, camera, light-burst
// and overlay services of the scene steps, and the message window that opens
// the network code's popups. The boot's wiring calls it once.
#pragma once

namespace qx::scenes {

void RegisterSceneServices();

// Opens the message window's popup of the code (the network code's popup
// opener, network::SetMessagePopupOpener).
void OpenMessagePopup(int code, const char* text);

}  // namespace qx::scenes
