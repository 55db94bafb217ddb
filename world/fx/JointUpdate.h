// The joint loop: every live joint moves once a frame through the common
// steps (heading step, type case, tail push, life). Lightning joints can be
// queued and moved on the joint lane pool; a lane records what would touch
// shared state (new particles, sprites and joints, its joint's death) and the
// main thread replays it in entry order after the lanes join. Each queued
// joint draws from a generator of its own, seeded from the frame counter and
// its pool index, so the parallel run gives exactly the inline result.
#pragma once

#include "world/fx/JointPool.h"

namespace qx::client::graphics {
class ThreadLanePool;
}

namespace qx::world::fx {

// [FPS] "JointThreads", "TailBatch" and "JointFastDraw", read once.
bool JointThreadsOn();
bool IsTailBatchOn();
bool JointFastDrawOn();
// Tests: fixed values (-1 reads the setting again) and a pool of their own (null: the boot's).
void OverrideJointSettings(int threads, int tailBatch, int fastDraw);
void SetJointLanePoolForTests(client::graphics::ThreadLanePool* pool);
// The pool joint work runs on (the test's while one is set).
client::graphics::ThreadLanePool& JointLanePool();

// One frame of the loop.
void UpdateJoints();
// Tests: the lane-run counter the entries' generators are seeded from back to 0.
void ResetJointRunCounter();
// One frame of one live joint (the main thread, or a lane).
void UpdateJointByType(JointRecord& joint, int index);

// The calling lane's command list gets a fresh command (paramA and
// characterRef -1); only valid while the thread runs a lane.
JointCommand& PushJointCommand(JointCommandKind kind);
// A particle now on the main thread, recorded on a lane.
void SpawnParticleDeferred(int type, const float* position, const float* angle, const float* light);
// A terrain light now on the main thread; a lane records it for the replay,
// which also lights the scene's post-processing as the direct call does.
void AddTerrainLightDeferred(float x, float y, const float light[3], int radius, TerrainRgbMap& lightMap);

}  // namespace qx::world::fx
