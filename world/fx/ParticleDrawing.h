// The particles' draw stage: the camera-facing quads of every live particle
// the pass admits (world/fx/ParticleQuads), additive for textures without an
// alpha channel and alpha-tested otherwise unless the quad asks for its own
// blend. Drawn with an identity model-view.
#pragma once

#include <functional>

namespace qx::world::fx {

// Pass 0 draws all, 1 what lies at height 350 or below, 2 what lies above 300.
void DrawParticles(int pass);

// Whether the player's effect option is on (on while nothing is registered).
void SetEffectOptionQuery(std::function<bool()> query);
bool EffectsOn();

}  // namespace qx::world::fx
