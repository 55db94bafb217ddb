/*
 * Walks the table entries of an item type and spawns a sprite at the bone's origin for each one
 * whose level range, bone, texture and size pass. A texture is loaded on first use and its index
 * written back into the shared table entry, so later draws of that item type skip the load. A null
 * bone array or an item type missing from the table draws nothing.
 */
#include "world/object/WingFxDraw.h"

#include "assets/BMD.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BoneAnimation.h"
#include "world/EffectSpawner.h"
#include "world/items/WingFxTable.h"
#include "world/object/WingTextures.h"

namespace qx::world {

void DrawWingFx(OBJECT& object, const assets::BMD& model, int itemType, int level, const client::Matrix34* bones) {
  if (bones == nullptr) return;
  WingFxTable& table = GetWingFxTable();
  const auto found = table.find(itemType);
  if (found == table.end()) return;
  FxRandMemo memo;
  for (WingFxEntry& e : found->second) {
    if (level < e.lowestLevel || level > e.highestLevel) continue;
    if (e.bone >= model.NumBones || e.bone >= assets::kMaxModelBones) continue;
    if (e.textureFailed) continue;
    if (e.textureIndex == assets::BITMAP_UNKNOWN) {
      e.textureIndex = LoadWingTexture(e.textureName);
      if (e.textureIndex == assets::BITMAP_UNKNOWN) {
        // Once failed, the entry stays off for the rest of the run.
        e.lowestLevel = 99;
        e.textureFailed = true;
        continue;
      }
    }
    const float size = EvaluateFxExpr(e.size, memo);
    const float light[3] = {EvaluateFxExpr(e.red, memo), EvaluateFxExpr(e.green, memo),
                            EvaluateFxExpr(e.blue, memo)};
    // Written as a negation so that a NaN size is skipped along with zero and negative ones.
    if (!(size > 0.0f)) continue;
    static constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};
    float position[3];
    assets::TransformPosition(model, bones[e.bone], kOrigin, position, true);
    GetEffectSpawner().SpawnSprite(e.textureIndex, position, size, light, &object, 0.0f, 0);
  }
}

}  // namespace qx::world
