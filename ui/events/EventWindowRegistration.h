// Registers the event windows with the window system: the guild battle
// score window (45) and the duel score window (49).
#pragma once

namespace qx::ui::events {

void RegisterEventWindows();

}  // namespace qx::ui::events
