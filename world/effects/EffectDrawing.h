// The effect draw passes: every visible effect by its type, as a model
// through the object renderer, as a decal on the ground, as sprites or not at
// all; the blend-mesh pass draws again only what has a mesh to blend; the
// late pass draws the few types that ask to come after everything.
#pragma once

#include <functional>

namespace qx::world {
class OBJECT;
}

namespace qx::world::effects {

void DrawEffects(bool blendPass);
void DrawEffectsAfter(bool blendPass);

// The owner chain (up to four links) reaches another player's character
// before it reaches the hero: the effects the hide-skills option hides.
bool IsOwnedByOtherPlayer(const OBJECT& effect);

// Whether the [HIDE] Skills option is on (client option 5); off while nothing is registered.
void SetHideSkillsQuery(std::function<bool()> query);
bool HideSkillsOn();

// Whether the world-39 sky stage counts (its two storm types are always seen).
void SetSkyStageQuery(std::function<bool()> query);

}  // namespace qx::world::effects
