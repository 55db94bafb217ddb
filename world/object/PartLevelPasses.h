// The second stage of drawing one part object: the glow an item gets from
// its level, options, the render-level option and the crowd cap; the body
// drawn with the passes that glow asks for; the per-model rules, bone
// decorations, excellent and ancient shine, or the flattened ground shadow.
#pragma once

#include <cstdint>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

// The shine seed of a model record, which the ancient shine refreshes.
int& PartShineSeed(const assets::BMD& model);

// The raw effective level of a drawn model at item level L.
int RemapPartLevel(int type, int level);

// light is the part's light (required); glowMode is not used here.
void RenderPartEffect(OBJECT& object, int type, const float light[3], float alpha, int levelBits,
                      int excellentOption, int ancientOption, int glowMode, int renderFlags);

}  // namespace qx::world
