/*
 * Drives the hero away from a commanded cell by means of the ordinary path walk. StartFleeWalk
 * fills one shared record with the cell, the end time and the world, and a non-zero end time marks
 * the flee walk as active. UpdateFleeWalk checks the stop conditions, then at each decision turns
 * the direction away from the cell into candidate cells until one can be walked to.
 */
#include "world/character/FleeWalk.h"

#include <cmath>

#include "app/ClientClock.h"
#include "platform/Random.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/HeroLongMoveController.h"
#include "world/character/HeroWalkServices.h"

namespace qx::world {

namespace {

constexpr int kMaxDurationMs = 15000;
constexpr uint32_t kDecisionMs = 450;
// Tried in this order and the first path found wins, so turning back past the flee cell (180) is
// the last resort.
constexpr int kAngles[] = {0, 30, -30, 60, -60, 90, -90, 135, -135, 180};
constexpr int kDistances[] = {6, 5, 4, 3};
constexpr double kDegrees = 3.14159265358979 / 180.0;

struct FleeState {
  uint32_t endTime = 0;
  uint32_t nextDecision = 0;
  int x = 0;
  int y = 0;
  int world = -1;
};
FleeState g_flee;

bool TryCandidate(CHARACTER& c, int x, int y) {
  if (x < 0 || x > 255 || y < 0 || y > 255) return false;
  if (!CharacterFrameServices().FindPath(c.PositionX, c.PositionY, x, y, c.Path, 0.0f, 2)) return false;
  c.Movement = 1;
  c.ArrivalAction = 0;
  HeroWalkServices().StartHeroWalk(c, c.Object);
  return true;
}

}  // namespace

void StartFleeWalk(const uint8_t* packet, int size) {
  if (packet == nullptr || size < 8) return;
  // Low byte first: bytes 0x88 and 0x13 give 0x1388, or 5000 ms.
  const int duration = packet[6] | (packet[7] << 8);
  if (duration == 0 || duration > kMaxDurationMs) return;
  g_flee.x = packet[4];
  g_flee.y = packet[5];
  g_flee.endTime = client::GetClientTickCount() + static_cast<uint32_t>(duration);
  // Zero lets the next update choose a cell at once instead of waiting out an earlier interval.
  g_flee.nextDecision = 0;
  g_flee.world = GetMapManager().WorldActive;
  GetHeroLongMoveController().ClearLongMove();
}

void StopFleeWalk() {
  g_flee.endTime = 0;
  g_flee.nextDecision = 0;
}

bool IsFleeWalkActive() { return g_flee.endTime != 0; }

bool UpdateFleeWalk(CHARACTER* c) {
  if (g_flee.endTime == 0) return false;
  const uint32_t now = client::GetClientTickCount();
  if (c == nullptr || now > g_flee.endTime || !c->DieTimer.Passes(0) || GetMapManager().WorldActive != g_flee.world) {
    StopFleeWalk();
    return false;
  }
  if (now < g_flee.nextDecision) return true;
  // Set before the search, so a decision that finds no path also waits 450 ms before the next try.
  g_flee.nextDecision = now + kDecisionMs;

  double vx = c->PositionX - g_flee.x;
  double vy = c->PositionY - g_flee.y;
  const double length = std::hypot(vx, vy);
  if (length < 0.5) {
    const double theta = (client::Rand() % 360) * kDegrees;
    vx = std::cos(theta);
    vy = std::sin(theta);
  } else {
    vx /= length;
    vy /= length;
  }
  for (const int a : kAngles) {
    const double ca = std::cos(a * kDegrees), sa = std::sin(a * kDegrees);
    const double ux = ca * vx - sa * vy;
    const double uy = sa * vx + ca * vy;
    for (const int r : kDistances) {
      // With the hero at 100, 100 and the flee cell at 97, 100, the first candidate is 106, 100;
      // once its shorter distances fail, the 30 degree turn starts with 105, 103.
      const int x = c->PositionX + static_cast<int>(std::lround(r * ux));
      const int y = c->PositionY + static_cast<int>(std::lround(r * uy));
      if (TryCandidate(*c, x, y)) return true;
    }
  }
  return true;
}

}  // namespace qx::world
