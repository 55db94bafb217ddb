// The temple event's state reaches the window system (the result window,
// the cursor item, closing every window) and the hero's party list.
#pragma once

namespace qx::game {

void RegisterCursedTempleWindows();
void UnregisterCursedTempleWindows();

}  // namespace qx::game
