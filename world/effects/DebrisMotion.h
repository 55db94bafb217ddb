// The two motions the loose pieces of broken rock, walls, armour, bodies and
// ice share, each kind of piece a row of numbers over them: the tumble (a
// piece thrown along Direction that falls by VerticalSpeed, bounces off the
// ground with a life cost and rolls) and the bounce (a piece flying along
// AuxVector under a gravity of VerticalSpeed, kicked up again on landing by
// an amount that shrinks with its life, sliding and fading on the ground).
#pragma once

namespace qx::world {
class OBJECT;
}

namespace qx::world::effects {

// (r % range + add) * mul + plus; a range of 0 draws nothing.
struct RandomValue {
  int range = 0;
  float add = 0.0f;
  float mul = 1.0f;
  float plus = 0.0f;
  float Draw() const;
};
inline constexpr RandomValue Fixed(float v) { return {0, 0.0f, 0.0f, v}; }

// ---- Tumble ----------------------------------------------------------------

struct TumbleLaunchRow {
  RandomValue speed;          // the local (0, v, 0) turned by Angle into Direction
  RandomValue verticalSpeed;
  RandomValue scale;
  RandomValue life;
};
// Angle z r(360), Direction from the row's speed, the row's upward speed,
// scale and life. The fresh angles and the lift are the caller's, as the
// kinds place them differently around the launch.
void LaunchTumble(OBJECT& piece, const TumbleLaunchRow& row);
// Angle (r(360), r(360), r(360)).
void FreshAngles(OBJECT& piece);

struct TumbleRow {
  float gravity = 3.0f;
  bool heightFirst = false;     // the height step before the gravity step
  float growth = 0.0f;          // Direction *= growth^t after the height step (0: none)
  bool growthOnSubtypeOne = false;
  float rebound = 0.2f;
  float groundLifeLoss = 5.0f;  // ticks of life per tick on the ground
  float airSpin = 16.0f;
  bool alphaFollowsLife = true;
  bool unscaledMove = false;    // Position += Direction once a frame, not per tick
};
// One frame of the tumble; true when the piece touched the ground.
bool StepTumble(OBJECT& piece, const TumbleRow& row);

// ---- Bounce ----------------------------------------------------------------

struct BounceLaunchRow {
  enum class ScaleFrom { kRow, kKeep, kArgument };
  RandomValue life;
  RandomValue scale;
  ScaleFrom scaleFrom = ScaleFrom::kRow;
  float playSpeed = 0.0f;
  RandomValue gravity;
  RandomValue speed;        // the local (0, s, 0) turned by Angle into AuxVector
  RandomValue up;           // AuxVector z
  bool upAdds = false;      // added to the turned z instead of replacing it
  bool randomSpin = true;   // SubType becomes r(2), the spin direction
  bool grey = false;        // Light one grey of 0.5 + 0.1 r(6)
};
void LaunchBounce(OBJECT& piece, const BounceLaunchRow& row, float scaleArgument);

struct BounceRow {
  float lift = 20.0f;         // the ground is the terrain height plus this
  float friction = 0.8f;      // AuxVector x, y *= friction^t on the ground
  float kick = 0.6f;          // AuxVector z += kick * life on the ground
  float settle = 5.0f;        // a kick result below it becomes 0
  float fade = 0.05f;         // Alpha per tick on the ground
  float spinAlways = 0.0f;    // Angle x, y += spinAlways * life before the ground test
  float airSpin = 0.15f;      // Angle x, y +/- airSpin * life in the air (SubType 0 up, others down)
};
// One frame of the bounce; true when the piece is on the ground.
bool StepBounce(OBJECT& piece, const BounceRow& row);

// The rows other kinds share: the chip and ice shard, and the golem piece.
extern const BounceRow kShardBounce;
extern const BounceLaunchRow kShardLaunch;
extern const BounceRow kGolemBounce;
extern const BounceLaunchRow kGolemLaunch;

}  // namespace qx::world::effects
