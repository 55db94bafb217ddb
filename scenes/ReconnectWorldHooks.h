// What the reconnect session asks of the game above the window system: the
// auto-hunt helper's running flag, and the world left as a dropped link
// leaves it (every other character gone with its buffs and shop title, the
// party emptied).
#pragma once

namespace qx::scenes {

// Removes every live character but the hero, its buffs and its shop title
// first; the party count becomes 0.
void ReleaseOtherCharactersForReconnect();
// Fills the session's hooks (the boot's wiring calls it).
void RegisterReconnectWorldHooks();

}  // namespace qx::scenes
