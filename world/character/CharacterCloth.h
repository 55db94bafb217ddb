// A character's capes and cloth attachments: created on first need (from the
// custom cape list or the built-in table by base class, wing and armour),
// rebuilt when the armour changes, simulated and drawn once per frame. While
// ClothThreadsActive is set the steps are queued as jobs and FlushClothJobs
// runs them on the cloth lanes, then draws (or deletes) in queue order.
#pragma once

#include <functional>
#include <vector>

#include "world/character/ClothJobs.h"

namespace qx::world {

class CHARACTER;
class OBJECT;

// Set by the character draw pass while its frame batch is open: cape steps
// are queued instead of run inline.
extern bool ClothThreadsActive;

void RenderCharacterCloth(CHARACTER* character, OBJECT* object, const float colour[3]);
// Runs and completes every queued cloth job; nothing when none is queued.
void FlushClothJobs();
// [FPS] ClothThreads of the custom config (default 1), read once.
bool IsClothThreadsEnabled();

// The jobs queued since the last flush, in drawing order.
const std::vector<ClothJob>& GetClothJobQueue();

// The transformation-ring forms that hide capes; until the ring manager
// registers them no form hides any.
struct CapeHidingForms {
  std::function<bool(int subType)> capeHiding;
  std::function<bool(int characterClass, int subType)> stepThreeCapeHiding;
};
void SetCapeHidingForms(CapeHidingForms forms);

}  // namespace qx::world
