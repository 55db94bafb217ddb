/*
 * Supplies world points taken from bones and frees what the character records own. Both bone paths
 * transform the bone's own origin, one through the object's matrix, the other through the shared
 * pose buffer, which must still hold the intended model's pose. The full release visits the pool
 * records, then the preview record, and clears the bone links last.
 */
#include "world/character/CharacterRelease.h"

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "graphics/ThreadLanePool.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/PhysicsCloth.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterNeighbours.h"

namespace qx::world {

CHARACTER* PreviewCharacter = nullptr;

namespace {

constexpr float kBoneOrigin[3] = {0.0f, 0.0f, 0.0f};

// A skipped bone leaves the anchor of an earlier call in place, so an entry may be older than its
// neighbours. The entry itself is not range-checked; the calls below pass 0 to 5.
void StoreBoneAnchor(OBJECT& o, const assets::BMD& model, int bone, int entry) {
  if (bone < 0) return;
  const client::Matrix34* m = o.GetBoneTransform(bone);
  if (m == nullptr) return;
  assets::TransformPosition(model, *m, kBoneOrigin, o.BoneAnchor[entry], true);
}

void ReleaseBoneBuffer(OBJECT& o) { o.AllocateBoneTransform(0); }

void ReleaseOwnedResources(CHARACTER& c) {
  ReleaseRenderData(c);
  DeleteCharacterParts(c);
}

}  // namespace

void ReleaseRenderData(CHARACTER& c) {
  ReleaseBoneBuffer(c.Object);
  CharacterNeighbours().RemoveDarkSpirit(c);
  // Releases the object's own cloth array (count back to 0) and each body
  // part's cloth; then whatever a part still holds beyond its count.
  DeleteCloth(&c, &c.Object, nullptr);
  for (_PART_t& part : c.BodyPart) {
    for (auto& cloth : part.m_pCloth) {
      // Release has to come before reset, which drops the pointer it is called through.
      if (cloth) cloth->Release();
      cloth.reset();
    }
    part.m_byNumCloth = 0;
  }
}

void UpdateObjectBonePositions(OBJECT& o, const assets::BMD& model, int b1, int b2, int b3, int b4, int b5, int b6) {
  StoreBoneAnchor(o, model, b1, 1);
  StoreBoneAnchor(o, model, b2, 0);
  StoreBoneAnchor(o, model, b3, 3);
  StoreBoneAnchor(o, model, b4, 2);
  StoreBoneAnchor(o, model, b5, 5);
  StoreBoneAnchor(o, model, b6, 4);
}

void SpawnSpriteAtPoseBone(const assets::BMD& model, int spriteType, int bone, float scale, const float light[3],
                           OBJECT* owner) {
  if (bone < 0 || bone >= assets::kMaxModelBones) return;
  float p[3];
  assets::TransformPosition(model, assets::SharedBoneBuffer[bone], kBoneOrigin, p, true);
  GetEffectSpawner().SpawnSprite(spriteType, p, scale, light, owner, 0.0f, 0);
}

client::graphics::ThreadLanePool& GetCharacterLanePool() {
  static client::graphics::ThreadLanePool pool;
  return pool;
}

void ReleaseAllCharacters() {
  // Each index below kMaxCharacters must yield a record, since the result is dereferenced
  // directly.
  for (int i = 0; i < kMaxCharacters; ++i) ReleaseOwnedResources(*GetCharacter(i));
  if (PreviewCharacter != nullptr) ReleaseOwnedResources(*PreviewCharacter);
  ClearBoneLinks();
}

}  // namespace qx::world
