// The ambient creatures that live around the hero: the 40 flying "boids"
// (birds, bats, butterflies, crows, fish of the water worlds, the tornado,
// the sky world's flyers and streaks, the server event's fire flyers, the
// eagles a map module places) and the 10 ground and water "critters" (fish,
// rats, bugs, sand runners, scorpions, wisps). Fixed pools, reset only
// through their live flags; a record's index decides the per-world caps.
#pragma once

#include <array>
#include <functional>

#include "world/creatures/CreatureRecord.h"

namespace qx::world {

inline constexpr int kBoidCount = 40;
inline constexpr int kCritterCount = 10;

using BoidRecords = std::array<CreatureRecord, kBoidCount>;
using CritterRecords = std::array<CreatureRecord, kCritterCount>;

// The pools, built on first use and kept for the whole run.
BoidRecords& BoidPool();
CritterRecords& CritterPool();

// The server's fire-flyer event: 0 none, 1 running, 3 running with golden flyers.
extern int BoidEventState;

// Live 0 on every record of the pool.
void ClearBoids();
void ClearCritters();

// Turns the record's yaw toward the mean look-ahead of its live neighbours
// within 400 (away from those closer than 80), by at most its turn rate.
void SteerWithNeighbours(CreatureRecord& record, int index, CreatureRecord* pool, int count);

// The per-frame steps of the two pools, and their drawing: RenderBoids draws
// the records whose after-pass flag (DrawAfter) equals pass.
void MoveBoids();
void RenderBoids(int pass);
void MoveCritters();
void RenderCritters();

// The sky flyer of the Ruzoru worlds (model 810), which their map module
// makes and moves: create answers 1 when it set the record up (0 outside
// those worlds). Unset, no such flyer spawns.
struct RuzoruSkyCreatureHooks {
  std::function<int(CreatureRecord&)> create;
  std::function<void(CreatureRecord&)> move;
};
void SetRuzoruSkyCreatureHooks(RuzoruSkyCreatureHooks hooks);

}  // namespace qx::world
