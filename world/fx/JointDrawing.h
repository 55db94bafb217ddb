// Drawing of the joints' tails: each segment between two tail points is one
// quad per strip (corners 2-3 and corners 0-1), through the joint instance
// batch when it is bound, immediate quads otherwise. Lightning joints can
// write whole strips of quads into the batch at once.
#pragma once

#include "world/fx/JointPool.h"

namespace qx::world::fx {

// Pass 1 skips joints tagged 2, pass 2 those tagged 1; other passes draw all.
void DrawJoints(int pass);

// Tests: [FPS] "JointFillThreads" fixed (-1 reads the setting again).
void OverrideJointFillThreads(int on);

// Texture u of tail points i and i+1 for the texture time offset s.
void JointSegmentU(const JointRecord& joint, int i, float s, float& u0, float& u1);

}  // namespace qx::world::fx
