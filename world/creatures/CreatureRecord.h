// The record of a follower and of an ambient creature: a world object with
// the few values their motion keeps beside the object's own.
#pragma once

#include <cstdint>

#include "app/FrameStepRange.h"
#include "app/Matrix34.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

struct CreatureState {
  // The flight or run speed (a follower's animation speed is AnimationSpeed).
  float Speed = 0.0f;
  // Whole degrees per flocking step; the eagle's circle radius.
  int32_t TurnRate = 0;
  // The bird states (2 parked); the eagle's circle side.
  int32_t AiState = 0;
  // Radians of the bob, swim and glow cycles; the walking pet's rest timer.
  float Cycle = 0.0f;
  // The life, run or stomp counter, stepped by the tick factor.
  client::FrameStepRange StepCounter;
  // x and y: the look-ahead point of the flock; z: the climb rate. A
  // follower's local step.
  float Velocity[3] = {};
  // Scratch values of the tornado and the eagle.
  float HeadAngle[3] = {};
  int32_t AuxValue = 0;
  uint8_t AuxFlag = 0;
  // The point the trail joints of the sand runners and scorpions follow.
  float TrailPoint[3] = {};
  // A follower's item (model - 1304) and its scale before the owner's.
  int32_t ItemIndex = -1;
  float BaseScale = 0.0f;
  uint8_t ByteCounter = 0;
  client::Matrix34 RotationMatrix = {};
};

class CreatureRecord : public OBJECT, public CreatureState {
 public:
  CreatureRecord() = default;
  // OBJECT::Initialize, and the creature values back to their defaults.
  void Initialize() {
    OBJECT::Initialize();
    static_cast<CreatureState&>(*this) = CreatureState{};
  }
};

}  // namespace qx::world
