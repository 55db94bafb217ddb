/*
 * Computes headings in degrees and uses them to steer objects and heads. CalcHeadingAngle gives
 * the direction, TurnAngleToward limits how far an angle moves in one call, and TurnTowardPoint
 * joins the two for yaw and pitch. UpdateHeadLook only sets target angles in the object, wrapped
 * into the same circle.
 */
#include "world/character/HeadingHelpers.h"

#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/CharacterLookup.h"

namespace qx::world {

namespace {

// Adds a single turn, so -10 becomes 350; it suits angles from -360 up and leaves 360 or more
// unchanged.
float InCircle(float a) { return a < 0.0f ? a + 360.0f : a; }

constexpr uint16_t kNoTarget = 0xFFFF;

}  // namespace

float CalcHeadingAngle(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  // The axis cases come first to avoid dividing by a tiny dx. Two equal points end here and give
  // 180.
  if (std::fabs(dx) < 0.0001f) return dy < 0.0f ? 0.0f : 180.0f;
  if (std::fabs(dy) < 0.0001f) return dx < 0.0f ? 270.0f : 90.0f;
  // The arctangent covers half a circle, so the left half needs another 180. An offset of (1, 1)
  // gives 45 + 90 = 135; (-1, 1) gives -45 + 90 + 180 = 225.
  float a = std::atan(dy / dx) / 3.1415927f * 180.0f + 90.0f;
  if (dx < 0.0f) a += 180.0f;
  return a;
}

float TurnAngleToward(float angle, float target, float step) {
  angle = InCircle(angle);
  target = InCircle(target);
  const float up = angle + step;
  const float down = angle - step;
  // The two halves differ in where the short way crosses 0. From 10 toward 350 with step 15, down
  // is -5 and the third test returns 355. A target exactly opposite is approached downward, and
  // one within a step falls through to the end.
  if (angle < 180.0f) {
    if (target >= up && target < angle + 180.0f) return up;
    if (down >= 0.0f && (target >= angle + 180.0f || target < down)) return down;
    if (down < 0.0f && target >= angle + 180.0f && target < down + 360.0f) return down + 360.0f;
  } else {
    if (target >= angle - 180.0f && target < down) return down;
    if (up < 360.0f && (target < angle - 180.0f || target >= up)) return up;
    if (up >= 360.0f && target < angle - 180.0f && target >= up - 360.0f) return up - 360.0f;
  }
  return target;
}

float AngleDistance(float a, float b) {
  a = InCircle(a);
  b = InCircle(b);
  float d = b - a;
  // From 10 to 350 the plain difference is 340; this branch gives 360 - 350 + 10 = 20.
  if (a < 180.0f && b >= a + 180.0f)
    d = 360.0f - b + a;
  else if (a >= 180.0f && b < a - 180.0f)
    d = 360.0f - a + b;
  return std::fabs(d);
}

float TurnTowardPoint(const float position[3], float angles[3], const float target[3], float step, bool scale) {
  if (scale) step *= static_cast<float>(client::GetTickFactor());
  angles[2] = TurnAngleToward(angles[2], CalcHeadingAngle(position[0], position[1], target[0], target[1]), step);
  const float dx = target[0] - position[0];
  const float dy = target[1] - position[1];
  const float dz = target[2] - position[2];
  const float h = std::sqrt(dx * dx + dy * dy);
  // Height takes the place of x and ground distance that of y. A target 100 away and 100 higher
  // gives 360 - 45 = 315, one 100 lower gives 45, and a level one gives 360.
  angles[0] = TurnAngleToward(angles[0], 360.0f - CalcHeadingAngle(position[2], h, target[2], 0.0f), step);
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void MoveByRotatedVector(float point[3], const float angles[3], const float vector[3], bool scale) {
  client::Matrix34 m;
  client::EulerDegreesToMatrix(angles, m);
  float turned[3];
  client::RotateVector(vector, m, turned);
  const float f = scale ? static_cast<float>(client::GetTickFactor()) : 1.0f;
  for (int i = 0; i < 3; ++i) point[i] += turned[i] * f;
}

uint8_t PackCellOffset(float x1, float y1, int x2, int y2) {
  // Dividing by -100 flips the sign, so first minus second below is the offset from first to
  // second: x 250 and 450 give -2 - -4 = 2.
  const int cx1 = static_cast<int>(x1 / -100.0f);
  const int cy1 = static_cast<int>(y1 / -100.0f);
  const int cx2 = static_cast<int>(static_cast<float>(x2) / -100.0f);
  const int cy2 = static_cast<int>(static_cast<float>(y2) / -100.0f);
  const int dx = cx1 - cx2;
  const int dy = cy1 - cy2;
  // dy - 8 and dy + 8 differ by 16, which vanishes in the byte after the shift. dx 2 and dy -3
  // give 0x5A. Each offset fits its nibble only from -8 to 7.
  return static_cast<uint8_t>(((dy - 8) * 16) | (dx + 8));
}

void UpdateHeadLook(CHARACTER& c) {
  OBJECT& o = c.Object;
  switch (o.CurrentAction) {
    case 6:
      return;
    case 0:
      // About one logic tick in 32 picks a new glance, -64 to 63 sideways and -16 to 31 in height;
      // between them the old one stays.
      if (CharacterLogicTick() && RandomBelow(32) == 0) {
        o.HeadTurnTarget[0] = InCircle(static_cast<float>(RandomBelow(128) - 64));
        o.HeadTurnTarget[1] = InCircle(static_cast<float>(RandomBelow(48) - 16));
      }
      return;
    case 2:
      if (static_cast<uint16_t>(c.TargetIndex) != kNoTarget) {
        const CHARACTER* target = GetCharacter(c.TargetIndex);
        if (target == nullptr) return;
        const float a = CalcHeadingAngle(o.Position, target->Object.Position);
        // The head follows only a target less than 90 degrees off the body's facing; beyond that
        // it returns to the front.
        if (AngleDistance(o.Angle[2], a) < 90.0f) {
          o.HeadTurnTarget[0] = InCircle(o.Angle[2] - a);
          o.HeadTurnTarget[1] = InCircle((target->Object.Position[2] - (o.Position[2] + 50.0f)) * 0.2f);
        } else {
          o.HeadTurnTarget[0] = o.HeadTurnTarget[1] = 0.0f;
        }
        return;
      }
      [[fallthrough]];
    default:
      o.HeadTurnTarget[0] = o.HeadTurnTarget[1] = 0.0f;
      return;
  }
}

bool IsActionGroup161(int a) { return a == 161 || a == 162 || a == 165 || a == 166 || a == 169 || a == 170; }

bool IsActionGroup163(int a) { return a == 163 || a == 167 || a == 171; }

}  // namespace qx::world
