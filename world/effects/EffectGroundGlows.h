// The glows effects lay on the ground under them: additive textures
// projected onto the terrain, drawn once per frame before the characters.
// The pass also moves a few visual values of these types on (fading light,
// growing scale, turning) and lets two magic-circle subtypes make their
// follow-ups, so those types rely on it running.
#pragma once

#include <functional>

namespace qx::world::effects {

void DrawEffectGroundLights();

// The Ruzoru map module's surface decal (texture, x, y, width, depth,
// colour, rotation); nothing is drawn while no module registers one.
using SurfaceDecal = std::function<void(int texture, float x, float y, float w, float d, const float colour[3],
                                        float rotation)>;
void SetRuzoruSurfaceDecal(SurfaceDecal decal);

}  // namespace qx::world::effects
