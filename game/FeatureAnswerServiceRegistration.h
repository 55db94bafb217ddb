// The services of the quest, pet, helper, event, shop, server-command,
// feature and JSON answers, registered by the boot.
#pragma once

namespace qx::game {

// Registers one object for each of those registries (living for the process).
void RegisterFeatureAnswerServices();
// Puts each of those registries back to its null services (tests).
void UnregisterFeatureAnswerServices();

}  // namespace qx::game
