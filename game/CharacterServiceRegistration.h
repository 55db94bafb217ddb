// Registers the services the world's characters, parts and items ask of the
// floors around them: the world floor's own answers (paths, fades, sparks,
// props, cloth, ground) and the game floor's (the hero's skills and keys).
#pragma once

namespace qx::game {

// Idempotent; the registered objects live for the whole run.
void RegisterCharacterServices();

}  // namespace qx::game
