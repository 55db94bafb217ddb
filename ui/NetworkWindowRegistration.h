// Fills the network floor's window hooks (net/NetworkWindowHooks) with the
// windows: the chat log takes the system lines, the reconnect window hears
// of a lost game link, the window manager lists the chat rooms. The boot's
// wiring calls it once; tests that need the windows behind the network call
// it too.
#pragma once

namespace qx::ui {

void RegisterNetworkWindowHooks();

}  // namespace qx::ui
