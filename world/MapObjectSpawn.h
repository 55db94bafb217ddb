// The creation of one map object in its block: the block search, the spawn
// defaults, the scene and world spawn rules, the spawn flags and the effects a
// new object asks for.
#pragma once

#include <cstdint>
#include <vector>

#include "world/CharacterLookup.h"

namespace qx::world {

class OBJECT;

struct ObjectBlock;

// The arguments of one effect spawn, in the order of the call.
struct ObjectEffectRequest {
  int32_t EffectType = 0;
  float Position[3] = {};
  float Angle[3] = {};
  float Light[3] = {};
  int32_t SubType = 0;
  uint8_t Attach = 0;
  uint16_t Param1 = 0xFFFF;
  uint16_t Param2 = 0;
  uint16_t Param3 = 0;
  uint16_t Param4 = 0;
  float Scale = 0.0f;
  uint16_t Param5 = 0xFFFF;
};

struct ObjectSpawnFlags {
  uint8_t Interactive = 0;
  uint8_t HideModel = 0;
  uint8_t TallBounds = 0;
  bool operator==(const ObjectSpawnFlags&) const = default;
};

struct ObjectSpawnPlan : ObjectSpawnFlags {
  std::vector<ObjectEffectRequest> SceneEffects;
  std::vector<ObjectEffectRequest> WorldEffects;
};

struct ObjectSpawnContext {
  int World = 0;
  int Scene = 0;
};

inline constexpr int kObjectBlocksPerSide = 16;
inline constexpr int kObjectBlockCount = kObjectBlocksPerSide * kObjectBlocksPerSide;
inline constexpr float kObjectBlockSize = 1600.0f;
inline constexpr int kLoginSceneNumber = 2;
inline constexpr int kCharacterSceneNumber = 4;

// The block index of a position (x-major: bx * 16 + by), or -1 when it lies
// outside the grid or the array. Truncation puts -1600 < x < 0 into column 0.
int ObjectBlockIndexOf(const float position[3], int blockCount);

// Allocates the object, appends it to its block and gives it its spawn
// defaults; null (nothing allocated) when the position has no block.
OBJECT* AddObjectToBlock(ObjectBlock* blocks, int blockCount, int type, const float position[3],
                         const float angle[3], float scale);
void ApplySceneSpawnRules(OBJECT& object, int scene);
void HideSceneEffectHost(OBJECT& object, int scene);
void AddSceneSpawnEffects(const OBJECT& object, int scene, std::vector<ObjectEffectRequest>& list);
void ApplyWorldSpawnRules(OBJECT* object, int world);
ObjectSpawnFlags GetObjectSpawnFlags(int world, int type);
void ApplyObjectSpawnFlags(OBJECT& object, const ObjectSpawnFlags& flags);
void AddWorldSpawnEffects(const OBJECT& object, int world, std::vector<ObjectEffectRequest>& list);
void PushObjectEffectRequest(std::vector<ObjectEffectRequest>& list, int effectType, const float* position,
                             const float* angle, const float* light, int subType, uint8_t attach, float scale);

// The whole spawn: plan reset, block, scene rules, world rules, flags, world
// effects. Null when the position has no block.
OBJECT* SpawnMapObject(ObjectBlock* blocks, int blockCount, int type, const float position[3],
                       const float angle[3], float scale, ObjectSpawnContext context, ObjectSpawnPlan& plan);

}  // namespace qx::world
