// The heading convention every moving thing of the world shares, and the
// small steering helpers built on it: bounded turns, turning toward a point,
// moving by a turned vector, the packed cell offset of attack requests, the
// head-look of characters, the neighbour steering of followers and two
// action-number tests.
#pragma once

#include <cstdint>

namespace qx::world {

class CHARACTER;

// Degrees from (x1, y1) toward (x2, y2): 0 toward -y, 90 toward +x, 180
// toward +y, 270 toward -x.
float CalcHeadingAngle(float x1, float y1, float x2, float y2);
// The same on the ground positions of two points.
inline float CalcHeadingAngle(const float from[3], const float to[3]) {
  return CalcHeadingAngle(from[0], from[1], to[0], to[1]);
}
// The angle moved toward the target by at most step, the shorter way; the
// target itself once it is within one step (both read in 0..360).
float TurnAngleToward(float angle, float target, float step);
// The absolute difference the shorter way, 0..180.
float AngleDistance(float a, float b);
// Turns the yaw (angles z) and pitch (angles x) toward the target by at most
// step (times the tick factor with scale); answers the 3D distance.
float TurnTowardPoint(const float position[3], float angles[3], const float target[3], float step, bool scale);
// point += vector turned by the angles (times the tick factor with scale).
void MoveByRotatedVector(float point[3], const float angles[3], const float vector[3], bool scale);
// The cell offset of the second world point from the first in one byte: dy
// + 8 in the high nibble, dx + 8 in the low one.
uint8_t PackCellOffset(float x1, float y1, int x2, int y2);
// Sets the head-look targets of a character from its action (glances while
// standing, a look at the target while walking).
void UpdateHeadLook(CHARACTER& character);
// Actions the followers of an owner react to.
bool IsActionGroup161(int action);
bool IsActionGroup163(int action);

}  // namespace qx::world
