// Registers the event NPC windows with the window system: the Reravor gate
// NPC's window (29) and the third world's panel (40), the Gold Bowman's code
// and Lena windows (58, 59) and the lucky-coin registration and exchange
// windows (60, 61).
#pragma once

namespace qx::ui::events {

void RegisterEventNpcWindows();

}  // namespace qx::ui::events
