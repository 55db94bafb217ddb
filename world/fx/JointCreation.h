// The creation settings of the joint types: what a new joint of a type and
// subtype sets after the pool's common reset. Life and tail capacity are
// written in ticks; the pool converts them to frames afterwards.
#pragma once

#include <cstdint>

#include "world/fx/JointPool.h"

namespace qx::world::fx {

// Local copies of the creator's vectors (zero when not given): the settings
// never write into the caller's arrays.
struct JointSpawnArgs {
  float Target[3] = {};
  float Angle[3] = {};
  float Light[3] = {1.0f, 1.0f, 1.0f};
  bool HasTarget = false;
  bool HasLight = false;
  float Scale = 0.0f;
  int16_t ParamA = -1;
  int16_t ParamB = 0;
  int CharacterRef = -1;
};

void ApplyJointCreationSettings(JointRecord& joint, const JointSpawnArgs& args);

// A bolt built whole at creation: n steps from Position to the target, a
// push after each (jittered around the line when jagged); the head ends on
// the target.
void LayStraightBolt(JointRecord& joint, const float target[3], int n, bool jagged);

}  // namespace qx::world::fx
