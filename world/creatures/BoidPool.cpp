/*
 * Holds the two fixed creature pools and the flock steering. A record is taken or freed by its
 * live flag alone, so clearing leaves old values behind for the next spawn to overwrite. The
 * steering changes nothing but yaw and reads Velocity[0] and [1] as a world point ahead of each
 * creature, which the mover must keep up to date.
 */
#include "world/creatures/BoidPool.h"

#include <cmath>

namespace qx::world {

int BoidEventState = 0;

BoidRecords& BoidPool() {
  // Never destroyed: particles may still name a record as their owner at exit.
  static BoidRecords* pool = new BoidRecords();
  return *pool;
}

CritterRecords& CritterPool() {
  static CritterRecords* pool = new CritterRecords();
  return *pool;
}

void ClearBoids() {
  for (CreatureRecord& r : BoidPool()) r.Live = 0;
}

void ClearCritters() {
  for (CreatureRecord& r : CritterPool()) r.Live = 0;
}

void SteerWithNeighbours(CreatureRecord& r, int index, CreatureRecord* pool, int count) {
  float sum[2] = {0.0f, 0.0f};
  int n = 0;
  for (int j = 0; j < count; ++j) {
    const CreatureRecord& o = pool[j];
    if (j == index || !o.Live) continue;
    const float ex = o.Position[0] - r.Position[0], ey = o.Position[1] - r.Position[1];
    const float distance = std::sqrt(ex * ex + ey * ey);
    if (distance >= 400.0f) continue;
    // h: the neighbour's heading; t: from this record toward its look-ahead point.
    const float h[2] = {o.Velocity[0] - o.Position[0], o.Velocity[1] - o.Position[1]};
    const float t[2] = {o.Velocity[0] - r.Position[0], o.Velocity[1] - r.Position[1]};
    float c[2];
    // Up close, h - t reduces to this position minus the neighbour's, straight away from it.
    for (int k = 0; k < 2; ++k) c[k] = distance < 80.0f ? h[k] - t[k] : t[k] + h[k];
    const float length = std::sqrt(c[0] * c[0] + c[1] * c[1]);
    // Two records on the same spot give length 0, and dividing by it would spoil the sum.
    if (!(length > 0.0f)) continue;
    sum[0] += c[0] / length;
    sum[1] += c[1] / length;
    ++n;
  }
  if (n == 0) return;
  const float tx = r.Position[0] + sum[0] / static_cast<float>(n);
  const float ty = r.Position[1] + sum[1] / static_cast<float>(n);
  int alpha = 0;
  if (tx != r.Position[0]) alpha = static_cast<int>(std::atan((r.Position[1] - ty) / (tx - r.Position[0])) * 57.29578f);
  if (r.Position[0] > tx) alpha += 180;
  if (alpha < 0) alpha += 360;
  const int target = (360 - alpha) % 360;
  const int yaw = ((static_cast<int>(r.Angle[2]) % 360) + 360) % 360;
  int gap = target - yaw;
  // Takes the short way round: yaw 350 and target 10 give -340, then +20.
  if (gap > 180) gap -= 360;
  if (gap < -180) gap += 360;
  const int limit = r.TurnRate;
  const int turn = gap > limit ? limit : gap < -limit ? -limit : gap;
  r.Angle[2] = static_cast<float>((yaw + 360 + turn) % 360);
}

}  // namespace qx::world
