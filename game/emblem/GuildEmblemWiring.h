// Puts the guild emblems where the lower floors reach them: the answers
// F3 F9/FB/FC, the join result's clearing, and the windows' drawing and
// upload hooks.
#pragma once

namespace qx::game {

void RegisterGuildEmblems();

}  // namespace qx::game
