/*
 * Moves the live joints once per frame and keeps the result independent of how many threads took
 * part. UpdateJoints scans the pool in slot order, moves most kinds directly and queues the lane
 * kinds as entries. Those entries run after the scan, on the lanes or one after another, and write
 * their side effects to their own command lists. Once they have all finished, the lists are
 * replayed in entry order. Code reached from an entry must use the deferred calls and JointRand,
 * or the runs would differ.
 */
#include "world/fx/JointUpdate.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <thread>
#include <vector>

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BitmapIdsLoading.h"
#include "graphics/NamedTimings.h"
#include "graphics/ThreadLanePool.h"
#include "world/TerrainLight.h"
#include "world/effects/FxProf.h"
#include "world/fx/JointTypeCases.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"

namespace qx::world::fx {

namespace {

// Joint is borrowed from the pool. Entries outlive the frame, so their command lists keep their
// storage; only the first queued ones are current.
struct LaneEntry {
  JointRecord* Joint = nullptr;
  int Index = 0;
  client::RandomGenerator Random;
  std::vector<JointCommand> Commands;
};

// In these three, -1 means not read yet, 0 off and 1 on.
int g_threads = -1;
int g_tailBatch = -1;
int g_fastDraw = -1;
client::graphics::ThreadLanePool* g_testPool = nullptr;
uint32_t g_frameCounter = 0;
std::vector<LaneEntry> g_entries;

bool ReadJointSwitch(int& cached, const char* key) {
  // Folding a nonzero setting to 1 also keeps a negative one from looking unread and being fetched
  // again.
  if (cached < 0) cached = clientconfig::ReadConfigIntCached("FPS", key, 1) != 0 ? 1 : 0;
  return cached != 0;
}


// Only these bolts are queued; the excluded subtypes and a bolt without tail capacity take the
// direct path in the scan.
bool MayRunOnALane(const JointRecord& j) {
  if (j.Type != assets::BITMAP_JOINT_THUNDER || j.TailCapacity < 1) return false;
  return j.SubType != 12 && j.SubType != 15 && (j.SubType < 22 || j.SubType > 24);
}

// The entry's own generator: the same draws whichever thread runs it.
void SeedJointEntry(LaneEntry& e) {
  // Unsigned arithmetic wraps by definition, so the overflow here is harmless and repeatable. The
  // shifts fold high bits into low ones, so neighbouring slots and frames get different seeds.
  uint32_t h = (g_frameCounter * 2654435761u) ^ (static_cast<uint32_t>(e.Index) * 2246822519u);
  h ^= h >> 15;
  h *= 2246822519u;
  e.Random.Seed(h ^ (h >> 13));
}

// A type listed here is moved by its case alone, if at all. Its rotation is still computed,
// because the tail push uses it.
bool SkipsTheHeadingStep(const JointRecord& j) {
  switch (j.Type) {
    case 32002:
    case 32276:
    case 32230: return true;
    case 32215: return j.SubType == 0;
    case 32131: return j.SubType == 1 || j.SubType == 42;
    case 32229: return j.SubType == 1;
    // A bolt of subtype 6 stands still until the last four ticks of its life.
    case assets::BITMAP_JOINT_THUNDER: return j.SubType == 15 || (j.SubType == 6 && j.Life > 4.0);
    case 440: return j.SubType >= 5 && j.SubType <= 8;
    case 32236: return j.SubType == 6;
    default: return false;
  }
}

bool RepeatsWithinTheFrame(const JointRecord& j) {
  return (j.Type == 32131 || j.Type == 32229) && (j.SubType == 4 || j.SubType == 12);
}

// Steps 2 to 5 of one update; false when the joint died (or was freed).
bool UpdateOnce(JointRecord& j, int index, double tickFactor, bool logicTick) {
  JointFrame frame;
  frame.TickFactor = tickFactor;
  frame.LogicTick = logicTick;
  // Measured before the heading step, so the case sees the distance from the old head position.
  frame.PlanarDistance = std::hypot(j.Position[0] - j.TargetPoint[0], j.Position[1] - j.TargetPoint[1]);
  client::Matrix34 rotation;
  // Taken before the case runs: a turn the case makes shows in the movement and the tail only from
  // the next update.
  client::EulerDegreesToMatrix(j.Angle, rotation);
  if (!SkipsTheHeadingStep(j) && j.Speed != 0.0f) {
    // Forward is the local negative y axis. A speed of 20 at a tick factor of 0.5 moves the head
    // 10 units.
    const float forward[3] = {0.0f, -j.Speed, 0.0f};
    float step[3];
    client::RotateVector(forward, rotation, step);
    for (int k = 0; k < 3; ++k) j.Position[k] += step[k] * static_cast<float>(tickFactor);
  }
  // A type without a case moves by the heading step alone.
  if (!RunJointTypeCase(j, index, frame) || !j.Live) return false;
  if (j.DrawTail) PushJointTail(j, rotation, j.Type == 32223 && j.SubType == 54);
  j.PrevLife = j.Life;
  j.Life -= tickFactor;
  // LifeFrames falls on each update and LifeTicks only on logic ticks; both stop at INT32_MIN,
  // where another decrement would overflow.
  if (j.LifeFrames > INT32_MIN) --j.LifeFrames;
  if (logicTick && j.LifeTicks > INT32_MIN) --j.LifeTicks;
  // Exactly 0 still counts as alive: at a tick factor of 0.5 a Life of 1 goes to 0.5, 0 and -0.5,
  // so the joint ends on the third update.
  if (j.Life >= 0.0) return true;
  JointLaneState& lane = ThisJointLane();
  if (lane.Commands)
    PushJointCommand(JointCommandKind::kFree);  // the replay frees it
  else
    FreeJoint(&j);
  return false;
}

void UpdateJointsWorker(LaneEntry& e) {
  JointLaneState& lane = ThisJointLane();
  // A set command list is what marks the thread as running a lane. This holds for the inline run
  // on the main thread too, so both runs record the same commands.
  lane.Commands = &e.Commands;
  lane.Random = &e.Random;
  lane.BatchedJoint = e.Joint;
  lane.BatchCount = 0;
  UpdateJointByType(*e.Joint, e.Index);
  // Must come before BatchedJoint is cleared, since the flush merges into that joint. The joint
  // still holds its slot here even if it died, because its kFree waits for the replay.
  FlushJointTailBatch();
  lane.Commands = nullptr;
  lane.Random = nullptr;
  lane.BatchedJoint = nullptr;
}

// Commands run in the order they were recorded. A kFree is the last one of its entry, so a dying
// joint keeps its slot until its own spawns are done.
void ReplayJointEntry(LaneEntry& e) {
  for (const JointCommand& c : e.Commands) {
    switch (c.Kind) {
      case JointCommandKind::kParticle:
        SpawnParticle(c.Type, c.Position, c.Angle, c.Light, 0, 1.0f, nullptr);
        break;
      case JointCommandKind::kSprite:
        SpawnSprite(c.Type, c.Position, c.Scale, c.Light, c.Owner, c.AngleValue, 0);
        break;
      case JointCommandKind::kJoint:
        SpawnJoint(c.Type, c.Position, c.TargetPoint, c.Angle, c.SubType, c.Owner, c.Scale, c.ParamA, c.ParamB,
                   static_cast<uint8_t>(c.ParamC), c.CharacterRef, c.HasLight ? c.JointLight : nullptr, -1);
        break;
      case JointCommandKind::kTerrainLight:
        if (c.LightMap) AddTerrainLight(c.Position[0], c.Position[1], c.Light, c.Radius, *c.LightMap);
        break;
      case JointCommandKind::kFree:
        FreeJoint(e.Joint);
        break;
    }
  }
  // UpdateJointsWorker only appends, so a list left filled would be replayed again next frame.
  e.Commands.clear();
}

}  // namespace

bool JointThreadsOn() { return ReadJointSwitch(g_threads, "JointThreads"); }
bool IsTailBatchOn() { return ReadJointSwitch(g_tailBatch, "TailBatch"); }
bool JointFastDrawOn() { return ReadJointSwitch(g_fastDraw, "JointFastDraw"); }

void OverrideJointSettings(int threads, int tailBatch, int fastDraw) {
  g_threads = threads;
  g_tailBatch = tailBatch;
  g_fastDraw = fastDraw;
}

// The pool is borrowed and must stay valid until another one or null is set.
void SetJointLanePoolForTests(client::graphics::ThreadLanePool* pool) { g_testPool = pool; }

client::graphics::ThreadLanePool& JointLanePool() {
  return g_testPool ? *g_testPool : client::graphics::GetJointLanePool();
}

// The reference holds only until the next push, which may move the list's storage; fill the
// command in before recording another.
JointCommand& PushJointCommand(JointCommandKind kind) {
  JointLaneState& lane = ThisJointLane();
  assert(lane.Commands && "a joint command outside a lane");
  lane.Commands->emplace_back();
  lane.Commands->back().Kind = kind;
  return lane.Commands->back();
}

void SpawnParticleDeferred(int type, const float* position, const float* angle, const float* light) {
  JointLaneState& lane = ThisJointLane();
  if (!lane.Commands) {
    const float zero[3] = {}, white[3] = {1.0f, 1.0f, 1.0f};
    SpawnParticle(type, position ? position : zero, angle ? angle : zero, light ? light : white, 0, 1.0f, nullptr);
    return;
  }
  JointCommand& c = PushJointCommand(JointCommandKind::kParticle);
  c.Type = type;
  if (position) std::copy(position, position + 3, c.Position);
  if (angle) std::copy(angle, angle + 3, c.Angle);
  if (light) std::copy(light, light + 3, c.Light);
}

void AddTerrainLightDeferred(float x, float y, const float light[3], int radius, TerrainRgbMap& lightMap) {
  if (!ThisJointLane().Commands) {
    AddTerrainLight(x, y, light, radius, lightMap);
    return;
  }
  JointCommand& c = PushJointCommand(JointCommandKind::kTerrainLight);
  c.Position[0] = x;
  c.Position[1] = y;
  std::copy(light, light + 3, c.Light);
  c.Radius = radius;
  // Only the address is kept, so the map must still exist at the replay.
  c.LightMap = &lightMap;
}

void UpdateJointByType(JointRecord& joint, int index) {
  const double tickFactor = client::runtime::GetClockService().TickFactor();
  const bool logicTick = client::runtime::GetClockService().IsLogicTick();
  if (!UpdateOnce(joint, index, tickFactor, logicTick)) return;
  if (!RepeatsWithinTheFrame(joint)) return;
  // These flares run twelve ticks' worth of updates per frame at any frame
  // rate: a loop until the frame counter reaches a whole step, not recursion.
  const int32_t period = std::max<int32_t>(JointTicksToFrames(12.0), 1);
  // With 2 frames per tick the period is 24: a joint at 96 drops to 95 in the first update and
  // loops down to 72, 24 updates in all. One starting at 97 reaches 96 and stops after a single
  // update.
  while (joint.LifeFrames % period != 0)
    if (!UpdateOnce(joint, index, tickFactor, logicTick)) return;
}

void ResetJointRunCounter() { g_frameCounter = 0; }

void UpdateJoints() {
  // Raised before any seeding, so each frame gives a slot a new seed.
  ++g_frameCounter;
  client::graphics::ThreadLanePool& pool = JointLanePool();
  const bool parallel = JointThreadsOn() && IsTailBatchOn() && pool.LaneCount() > 1;
  size_t queued = 0;
  for (int i = 0; i < kMaxJoints; ++i) {
    JointRecord& j = Joint(i);
    // Tested on arrival, so a joint spawned during the scan into a higher slot still moves this
    // frame.
    if (!j.Live) continue;
    // Lane kinds always go through the entries (on the lanes or one after
    // another here) and replay their commands after the loop, so the
    // parallel and the inline runs give the same pool.
    if (MayRunOnALane(j) && IsTailBatchOn()) {
      // The list grows only during the scan, never while lanes hold references into it.
      if (g_entries.size() <= queued) g_entries.emplace_back();
      LaneEntry& e = g_entries[queued++];
      e.Joint = &j;
      e.Index = i;
      SeedJointEntry(e);
      continue;
    }
    const effects::FxProfScope timed(effects::FxKind::kMoveJoint, j.Type);
    UpdateJointByType(j, i);
  }
  if (queued == 0) return;
  const effects::FxProfScope timed(effects::FxKind::kMoveJoint, assets::BITMAP_JOINT_THUNDER);
  // Seven queued bolts run inline, eight go to the lanes; the outcome is the same either way.
  const bool onLanes = parallel && queued >= 8;
  {
    const client::graphics::NamedTimingScope section("j_par");
    if (!onLanes) {
      for (size_t e = 0; e < queued; ++e) UpdateJointsWorker(g_entries[e]);
    } else {
      auto body = [](uint32_t e) { UpdateJointsWorker(g_entries[e]); };
      pool.ParallelFor(static_cast<uint32_t>(queued), body);
    }
  }
  // Runs after all entries have finished, so the shared pools are touched by one thread and in
  // slot order.
  for (size_t e = 0; e < queued; ++e) ReplayJointEntry(g_entries[e]);
  client::graphics::AccumulateWhileProfiling("j_lanes", onLanes ? static_cast<double>(pool.LaneCount()) : 1.0, 0);
}

}  // namespace qx::world::fx
