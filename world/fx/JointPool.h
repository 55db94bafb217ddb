// The joints: a fixed pool of 500 heads that each drag a tail of up to 120
// points (beams, bolts, chains, trails). Creation scans upward from a
// next-free hint without wrapping, resets the slot, lays the first tail point
// and applies the type's settings; life and tail capacity are given in ticks
// and converted to frames once, at creation.
#pragma once

#include <cstdint>
#include <vector>

#include "app/Matrix34.h"
#include "platform/Random.h"
#include "world/TerrainGrid.h"

namespace qx::world {
class OBJECT;
}

namespace qx::world::fx {

inline constexpr int kMaxJoints = 500;
inline constexpr int kMaxTailPoints = 120;
inline constexpr int kTailBatchPoints = 240;

using TailPoint = float[4][3];

struct JointRecord {
  bool Live = false;
  int32_t Type = 0;
  int32_t TextureIndex = 0;
  int32_t SubType = 0;
  uint8_t BlendKind = 1;
  uint8_t FaceMask = 3;
  float Scale = 0.0f;
  float Position[3] = {};
  float AnchorPoint[3] = {};
  float Angle[3] = {};
  float Heading[3] = {};
  float Light[3] = {};
  OBJECT* Owner = nullptr;
  float TargetPoint[3] = {};
  uint8_t DrawPass = 0;
  int32_t TailCount = 0;
  int32_t TailCapacity = 0;
  TailPoint Tail[kMaxTailPoints] = {};
  double Life = 0.0;
  double PrevLife = 0.0;
  int32_t LifeFrames = 0;
  int32_t LifeTicks = 0;
  bool Triggered = false;
  float Speed = 0.0f;
  float Drift[3] = {};
  int16_t ParamA = -1;
  int16_t ParamB = 0;
  uint8_t Counter = 0;
  float Aux = 0.0f;
  bool TileMapping = false;
  uint8_t UVMode = 0;
  bool DrawTail = true;
  int32_t AuxInts[5] = {};
  uint8_t ParamC = 0;
  int32_t CharacterRef = -1;
  int16_t ParamD = -1;
};

// A command a lane records instead of touching the shared pools; the joint
// loop replays them on the main thread after the lanes join.
enum class JointCommandKind : uint8_t { kParticle = 0, kSprite = 1, kJoint = 2, kTerrainLight = 3, kFree = 4 };

struct JointCommand {
  JointCommandKind Kind = JointCommandKind::kParticle;
  int32_t Type = 0;
  int32_t SubType = 0;
  float Scale = 0.0f;
  float AngleValue = 0.0f;
  int32_t Radius = 0;
  int16_t ParamA = -1;
  int16_t ParamB = 0;
  int16_t ParamC = 0;
  int32_t CharacterRef = -1;
  bool HasLight = false;
  OBJECT* Owner = nullptr;
  TerrainRgbMap* LightMap = nullptr;
  float Position[3] = {};
  float TargetPoint[3] = {};
  float Angle[3] = {};
  float Light[3] = {};
  float JointLight[3] = {};
};

// What one thread keeps while it moves joints: the command list of the lane
// entry it runs (null on the main thread outside a lane), the entry's own
// generator, and the tail batch of the joint it moves.
struct JointLaneState {
  std::vector<JointCommand>* Commands = nullptr;
  client::RandomGenerator* Random = nullptr;
  JointRecord* BatchedJoint = nullptr;
  int BatchCount = 0;
  TailPoint Batch[kTailBatchPoints] = {};
};

// The calling thread's state.
JointLaneState& ThisJointLane();
// The generator joint code draws from: the lane entry's, else the game's.
int JointRand();

// Creates a joint; null position, target, angle and light are allowed (the
// fields keep their reset values, the light is white). The caller's vectors
// are only read.
void SpawnJoint(int type, const float* position, const float* target, const float* angle, int subType,
                OBJECT* owner, float scale, int16_t paramA = -1, int16_t paramB = 0, uint8_t paramC = 0,
                int characterRef = -1, const float* light = nullptr, int16_t paramD = -1);
// The same only on frames with the logic tick.
void SpawnJointPaced(int type, const float* position, const float* target, const float* angle, int subType,
                     OBJECT* owner, float scale, int16_t paramA = -1, int16_t paramB = 0, uint8_t paramC = 0,
                     int characterRef = -1, const float* light = nullptr, int16_t paramD = -1);

// Pushes a head point from Position, the rotation and Scale (corners 2 and 3
// on the local z axis); smooth pushes a midpoint first. A batched joint of
// the calling thread appends to the batch instead.
void PushJointTail(JointRecord& joint, const client::Matrix34 rotation, bool smooth);
// One point with corners 2 and 3 on the local y axis when flat; never batched.
void PushJointTailAxis(JointRecord& joint, const client::Matrix34 rotation, bool flat);
// Merges the calling thread's batch into its batched joint (equal to the single pushes).
void FlushJointTailBatch();

// Frees a pool slot; a pointer that is not one does nothing.
void FreeJoint(JointRecord* joint);
// Frees every live joint of the type, of the owner (null: any) and subtype (-1: any).
void RemoveJoints(int type, const OBJECT* owner, int subType);
// A live joint of the type, exactly that owner (null only null) and subtype (-1 any).
bool HasJoint(int type, const OBJECT* owner, int subType);
void ResetJointHint();
// Frees every slot and resets the hint (a world change).
void ClearJoints();
// A unit vector turning smoothly with the frame clock's tick total.
void JointWobble(float seed, float out[3], float frequency);

JointRecord& Joint(int slot);
int JointHint();
// The slot index of a pool pointer, or -1.
int JointIndex(const JointRecord* joint);

// Frames that n ticks take, converted in 64 bits and saturated to int.
int32_t JointTicksToFrames(double ticks);

}  // namespace qx::world::fx
