// The particles' draw stage: every live particle the pass admits as one
// camera-facing quad of its texture, additive for textures without an alpha
// channel and alpha-tested otherwise. Drawn with an identity model-view.
#pragma once

#include <functional>

namespace qx::world::fx {

// Pass 0 draws all, 1 what lies at height 350 or below, 2 what lies above 300.
void DrawParticles(int pass);

// Whether the player's effect option is on (on while nothing is registered).
void SetEffectOptionQuery(std::function<bool()> query);
bool EffectsOn();

}  // namespace qx::world::fx
