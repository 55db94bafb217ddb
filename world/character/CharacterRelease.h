// Small services the character code and its neighbours share: the bone
// anchors trails and effects start from, a sprite at a bone of the pose
// being drawn, the character lane pool, and the release of everything the
// character records own at shutdown.
#pragma once

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::assets {
struct BMD;
}
namespace qx::client::graphics {
class ThreadLanePool;
}

namespace qx::world {

// The selection scene's preview character, a record outside the pool; the
// scene points it at its record while it lives (null otherwise).
extern CHARACTER* PreviewCharacter;

// World positions of up to six bones into BoneAnchor, crosswise in pairs
// (b1 to entry 1, b2 to 0, b3 to 3, b4 to 2, b5 to 5, b6 to 4); a bone of -1
// or one the object has no matrix for leaves its entry.
void UpdateObjectBonePositions(OBJECT& object, const assets::BMD& model, int b1, int b2, int b3 = -1, int b4 = -1,
                               int b5 = -1, int b6 = -1);
// A sprite at a bone of the shared pose buffer; nothing for a bone outside it.
void SpawnSpriteAtPoseBone(const assets::BMD& model, int spriteType, int bone, float scale, const float light[3],
                           OBJECT* owner);
// The worker pool of the characters' pose step, built on first use (from
// any thread) and destroyed at process exit.
client::graphics::ThreadLanePool& GetCharacterLanePool();
// Frees the record's bone buffer, removes its dark-spirit companion and
// releases its cloth (its own and its body parts'); the part objects stay.
void ReleaseRenderData(CHARACTER& character);
// Frees the bone buffers, companions, cloth and part objects of every pool
// record and of the preview character, and removes every bone link; the
// records stay in place.
void ReleaseAllCharacters();

}  // namespace qx::world
