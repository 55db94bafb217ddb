// The event NPC windows' reach into the answers' records: the Gold Bowman's
// registered count and answer text. Registered with the boot's services.
#pragma once

namespace qx::game {

void RegisterEventNpcWindowServices();
void UnregisterEventNpcWindowServices();

}  // namespace qx::game
