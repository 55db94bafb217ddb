// Registers the party window (3) and the party list (42) with the window
// system, and the party's answers to the HUD and the window system.
#pragma once

namespace qx::ui::social {

void RegisterPartyWindows();

}  // namespace qx::ui::social
