// What the three Reravor world modules share: the monster set-up from a
// roster row, the once-per-action sound latch kept in the object's sub-type,
// chances on the game generator, bone and link points, and the world clock.
#pragma once

#include <initializer_list>
#include <utility>

#include "world/character/CharacterRecords.h"

namespace qx::assets {
struct BMD;
}

namespace qx::world {
class IEffectSpawner;
}

namespace qx::world::reravor {

struct BoneLinkRow {
  const char* name;
  int bone;
};

// One creature of a module's roster.
struct MonsterRow {
  int modelIndex;  // OpenMonsterModel index; the model is index + 777
  float scale;
  std::initializer_list<BoneLinkRow> links;
  const char* presetName;  // code page 949, or null
};

// Loads the model, creates the character at the cell with the key, clears
// both weapon slots, sets the scale, registers the links and writes the
// preset name.
CHARACTER* CreateFromRow(const MonsterRow& row, int x, int y, int key);
void RegisterLinks(CHARACTER& character, std::initializer_list<BoneLinkRow> links);
void PresetName(CHARACTER& character, const char* name);

IEffectSpawner& Fx();

// rand() % n == 0 on the game generator.
bool OneIn(int n);
// a or a + 1.
int EitherOf(int a);
bool IsLogicTick();
// The world time in milliseconds, single precision.
float WorldTime();
int CurrentWorld();

void PlaySound(int id, const OBJECT* object = nullptr);
// Plays the sound unless the latch says this action's sound has played.
void PlayOnce(OBJECT& object, int id);
inline void ClearSoundLatch(OBJECT& object) { object.SubType = 0; }

// The walk sound (action 2, tick frames, 1 in chance), the attack sound once
// in actions 3 and 4, the death sound once in action 6, and the latch
// cleared in actions 0 and 1; a single walk sound unless walkPair.
// True when the walk sound played.
bool PlayActionSounds(OBJECT& object, int walkChance, int walkA, bool walkPair, int attackA, int death);

// A registered link's point with an offset in the bone's space; false when
// the link cannot be read.
bool LinkPoint(const OBJECT& object, const char* link, float x, float y, float z, float out[3]);
// A point in the space of a bone of the object's pose.
bool PosePoint(const assets::BMD& model, const OBJECT& object, int bone, float x, float y, float z, float out[3]);
// A point of a bone of the pose the model just drawn left in the shared bone
// buffer (no world flag); for models drawn without bones of their own.
bool SharedPosePoint(const assets::BMD& model, int bone, float x, float y, float z, float out[3]);

// Mesh and body passes through the mesh draw target; "object values" take
// the object's alpha, blend mesh, blend light, texture offsets and hidden mesh.
void Mesh(assets::BMD& model, int mesh, int flags, float alpha, int blendMesh, float light, float u, float v,
          int texture = -1);
void ObjectMesh(const OBJECT& object, assets::BMD& model, int mesh, int flags, int texture = -1);
void ObjectBody(const OBJECT& object, assets::BMD& model, int flags, int texture = -1);
// Mesh 0 with its texture streaming (the model's stream mesh 0 for the
// draw), the object's values but the texture offset u.
void StreamedMesh(const OBJECT& object, assets::BMD& model, int flags, float u);
void BeginPass(float alpha);
void EndPass();
// The world time in whole milliseconds modulo m.
float TimeMod(int m);
// A terrain light of the frame at the object's position.
void GroundLight(const OBJECT& object, float r, float g, float b, int radius);

// One weapon trail of a blur: the point pairs in the spaces of two bones.
struct BlurPair {
  int bone1;
  float offset1[3];
  int bone2;
  float offset2[3];
  int id;  // the owner's trail (0 its first)
};
// Re-poses the model at subFrames steps of a tenth of the action's play
// speed from one step back, and extends each pair's trail at every step.
void SampledBlur(CHARACTER& character, OBJECT& object, assets::BMD& model, int subFrames,
                 std::initializer_list<BlurPair> pairs, const float colour[3], int kind, bool shortLife);
inline bool FrameWithin(const OBJECT& object, float from, float to) {
  return object.AnimationFrame >= from && object.AnimationFrame <= to;
}

// A burst of count clouds from an object still drawn (not hidden whole),
// owned by owner (null: clouds that do not follow it).
void CloudBurst(OBJECT& object, int count, const float light[3], int sub, OBJECT* owner);
// A lightning joint between two random points round p, the random numbers
// drawn first x, second x, first y, second y.
void LightningAround(OBJECT& object, const float p[3], int sub, float scale);
// Sprites at the origins of bones 0 to 9 of the pose.
void BoneOriginSprites(OBJECT& object, const assets::BMD& model, int sprite, float scale, const float light[3]);

// The energy ring under the boss world's fighters while Maya is fought
// (world 39, stage 2): the ring grows with the object's effect phase and
// starts again small; the field below it stays. Nothing elsewhere.
enum class RingLook { kBlue, kGreen, kRed };
void GroundRing(OBJECT& object, RingLook look);

inline void Set(float out[3], float x, float y, float z) {
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

}  // namespace qx::world::reravor
