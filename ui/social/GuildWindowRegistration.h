// Registers the guild window (6), the guild creation window (21), the
// faction ranking window (74) and the guild manager (128) with the window
// system.
#pragma once

namespace qx::ui::social {

void RegisterGuildWindows();

}  // namespace qx::ui::social
