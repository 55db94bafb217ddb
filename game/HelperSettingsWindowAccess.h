// The helper settings windows' access to the engine's record.
#pragma once

namespace qx::game {

// Registers the access with the windows (the boot, with the helper's services).
void RegisterHelperSettingsWindowAccess();

}  // namespace qx::game
