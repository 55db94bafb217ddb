// The sixteen earrings of item group 12, indices 449 to 464 (models 7897 to
// 7912), drawn with passes of their own: a chrome-like pass for some, an
// additive glow for all, and for four of them passes with the three
// built-in images.
#pragma once

#include <cstdint>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

// True when the model was an earring and was drawn here (the caller then
// skips its own drawing).
bool RenderCustomEarring(assets::BMD& model, OBJECT& object, int modelNumber, float alpha);
// The passes of item type itemType; false when the model has fewer meshes
// than its passes need.
bool RenderEarringMeshes(int itemType, assets::BMD& model, OBJECT& object, float alpha, int texture0, int texture1,
                         int texture2, float pulse);
// The texture index of built-in image slot 0..2, decoded on first use; -1
// when it cannot be decoded (the next call tries again).
int32_t GetEmbeddedEarringTexture(int slot);
// Forgets the cached indices (tests, an emptied texture table).
void ResetEmbeddedEarringTextures();

}  // namespace qx::world
