// Registers the event windows with the window system: the duel score
// window (49).
#pragma once

namespace qx::ui::events {

void RegisterEventWindows();

}  // namespace qx::ui::events
