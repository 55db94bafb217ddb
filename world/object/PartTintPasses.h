// The tinted passes that draw an item model again over its body, coloured by
// one of the two tint rules, to make levelled and ancient items shine.
#pragma once

#include <cstdint>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

// Tinted by rule A (0x10 white, 0x800 the fixed blue or gold).
void RenderPartTintPass(assets::BMD& model, OBJECT& object, int type, float alpha, int flags, float brightness,
                        int texture);
// Tinted by rule B or a fixed colour kind 493..502, with the per-mesh custom tints.
void RenderPartMeshTintPass(assets::BMD& model, OBJECT& object, int type, float alpha, int flags, float brightness,
                            int texture, int colourKind);

}  // namespace qx::world
