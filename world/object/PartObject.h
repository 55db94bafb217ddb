// Drawing one item or body-part model at the pose of an object: the per-part
// draw state (level, excellent flag, glow shell), the selection outline, the
// pose, the cloth of three cape models, the level passes and the sparkles;
// and the enlarged outline shell the selection and glow passes draw.
#pragma once

#include <cstdint>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;
class _PART_t;

// The cloth kind of a model: 5930 → 1, 5931 → 2, 5934 → 3, any other 0.
int PartClothKind(int model);

// light is read; levelBits carries the level in bits 3..6; ancientOption from
// 12033 up selects the extended pass (passed on as 12033).
void RenderPartObject(OBJECT& object, int type, _PART_t* part, const float light[3], float alpha, int levelBits,
                      int excellentOption, int ancientOption, bool globalBones, bool hideSkin, bool translate,
                      int glowMode, int renderFlags);

// Draws the posed model once more as a shell of the given scale in the
// model's current BodyLight.
void RenderObjectOutline(int type, assets::BMD& model, OBJECT& object, int flags, bool translate, float scale);

}  // namespace qx::world
