// What the four fort maps share: the monster roster they create from, the
// skill-to-action table with its rage flags, the monster sound table, the
// fixed placement of the gates, the rage burst, re-posed weapon trails, bone
// points, the fort world test and the mesh draws with an object's values.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "world/character/CharacterRecords.h"

namespace qx::assets {
struct BMD;
}

namespace qx::world {
class IEffectSpawner;
}

namespace qx::world::fort {

// The hub of the family: the map serving this world holds the weather and
// the monsters every part of the fort shows.
inline constexpr int kHubWorld = 69;
inline constexpr uint16_t kNoSkill = 0xFFFF;

// Any of the four fort tests (worlds 69..74).
bool InFortWorld();
int CurrentWorld();
// The world clock in milliseconds.
double WorldTime();
bool OneIn(int n);
int Random();
bool IsLogicTick();
IEffectSpawner& Fx();
void PlaySound(int id);
// The fort track while the world is a fort world (a current track keeps
// playing); stopped elsewhere when it is the current one.
void PlayFortMusic();

// ---- Monsters: creation, action choice and sounds

// The roster row of a monster type; null for 523 and types the fort lacks.
struct MonsterRow {
  int type;
  int model;
  const char* name;  // code page 949
  float scale;
  int mapClass;      // 1..4: the class that creates it
  int rageSlot;      // the class's rage flag, -1 none
};
const MonsterRow* FindMonsterRow(int type);
// The monster of a row of mapClass at the cell with its extras; null when
// the type is not that class's. Its rage flag (rage[slot]) is cleared.
CHARACTER* CreateMonsterOfClass(int mapClass, int type, int x, int y, int key, uint8_t* rage);
// The action a monster of mapClass starts with the skill it was given;
// false for types the class has no choice for.
bool StartMonsterAction(int mapClass, CHARACTER& character, OBJECT& object, uint8_t* rage);
// The sound of a model of the class in its action; false for other models.
// Nothing plays (true) more than 500 units from the hero.
bool PlayFortMonsterSound(int mapClass, OBJECT& object);

// ---- Effects

// The rage burst, once: when the flag is set it is shown and cleared.
void RageBurst(OBJECT& object, uint8_t& flag);
// The world point of a local offset on bone b of the object's own pose.
bool OwnBone(const assets::BMD& model, const OBJECT& object, int bone, float x, float y, float z, float out[3]);
// The world point of bone b posed from the object's frames (its own bones untouched).
void ObjectBone(const assets::BMD& model, const OBJECT& object, int bone, float out[3], const float* local = nullptr);
// The current action's play speed.
float PlaySpeed(assets::BMD& model, const OBJECT& object);
// a <= frame < b.
inline bool FrameIn(const OBJECT& o, float a, float b) { return o.AnimationFrame >= a && o.AnimationFrame < b; }
// a <= frame <= b.
inline bool FrameWithin(const OBJECT& o, float a, float b) { return o.AnimationFrame >= a && o.AnimationFrame <= b; }

// One pair of a re-posed trail: two bones at their origins into a trail id.
struct TrailPair {
  int bone1;
  int bone2;
  int id;
};
// Poses the model count times from frame - speed in steps of speed / divisor
// and adds each pair's points to its trail. An object trail (life given)
// goes to the object; otherwise to the character.
struct TrailLook {
  float light[3];
  int kind;
  bool objectTrail = false;
  bool flag = false;
  int life = -1;
};
void SampledTrail(CHARACTER& character, OBJECT& object, assets::BMD& model, int count, float divisor,
                  std::initializer_list<TrailPair> pairs, const TrailLook& look);
// Poses the model at a frame into the buffer LastSampledPoint reads.
void PoseSampled(assets::BMD& model, const OBJECT& object, float frame);
// The last point a sampled trail posed for a bone (after SampledTrail).
bool LastSampledPoint(const assets::BMD& model, int bone, float out[3]);

// A walk's dust: a particle at boneA while the frame lies in [a0, a1), at
// boneB in [b0, b1), lifted; the object's light becomes the dust's first
// where setsLight.
struct StepDust {
  float a0, a1;
  int boneA;
  float b0, b1;
  int boneB;
  float light[3];
  bool setsLight;
  float lift;
  int type, subType;
  float scale;
};
void WalkDust(OBJECT& object, const assets::BMD& model, const StepDust& dust, bool paced = false);
// Buff-81 sparks: smoke and a smoke line at every fifth bone on a 1-in-6 draw.
void BuffSparks(OBJECT& object, const assets::BMD& model, bool paced);
// The target's object of the character, or null when it has none.
OBJECT* TargetObject(const CHARACTER& character);

// ---- Gate placement

struct GateRow {
  int model;
  int world;  // 0: any world
  int x0, x1, y0, y1;
  float x, y;
  float scale;  // 0: kept
};
// Snaps the gate onto its exact spot when its cell matches a row of the world.
void PlaceGate(OBJECT& object, const GateRow* rows, int count);

// ---- Mesh draws

inline constexpr int kTextured = 2;
inline constexpr int kBright = 66;
inline constexpr int kChromeBright = 68;
inline constexpr int kTexturedExtra = 4098;
void ObjectMesh(assets::BMD& model, const OBJECT& object, int mesh, int flags = kTextured);
void Mesh(assets::BMD& model, const OBJECT& object, int mesh, int flags, float alpha, int blendMesh, float light,
          int texture = -1);
void ObjectBody(assets::BMD& model, const OBJECT& object, int flags = kTextured);

// The model's body light for a scope; the light found comes back afterwards.
class BodyLightScope {
 public:
  BodyLightScope(assets::BMD& model, float r, float g, float b);
  ~BodyLightScope();
  BodyLightScope(const BodyLightScope&) = delete;
  BodyLightScope& operator=(const BodyLightScope&) = delete;

 private:
  assets::BMD& model_;
  float saved_[3];
};

}  // namespace qx::world::fort
