// The floating numbers over hit characters ("points"): a fixed pool of 100
// records that rise, change size and fade within 1.36 s of the client clock.
// Their motion is a closed function of their age, so a point starts rising on
// the frame it is made, whatever the tick flag says.
#pragma once

#include <cstdint>

namespace qx::world::fx {

inline constexpr int kMaxPoints = 100;
// Clock time a point lives, in seconds.
inline constexpr double kPointLifeSeconds = 1.36;

struct PointRecord {
  bool Live = false;
  int32_t Value = 0;  // the amount, or a word code when negative
  float Scale = 0.0f;
  float Position[3] = {};
  float Light[3] = {};
  bool Rising = false;
  float RiseSpeed = 0.0f;  // units per tick; also gives the alpha
  bool GroundClip = false;
  float ClipHeight = 0.0f;
};

// Word codes of the negative values.
inline constexpr int kMissCode = -1;
inline constexpr int kHitMarkCode = -2;

// Takes the first free slot; a full pool drops the point.
void CreatePoint(const float position[3], int value, const float colour[3], float scale, bool rising,
                 bool groundClip, float popDuration);
// One attack result as one, two or three points; a zero amount shows a word.
void ShowDamagePoints(const float position[3], int amount, int damageType, bool targetIsHero, const float colour[3],
                      float scale, bool isDouble, bool isTriple);
// Writes the damage type's colour and returns its base size.
float GetDamageStyle(int damageType, bool targetIsHero, float colour[3]);
float GetDamageBaseSize(int damageType);
// Seconds over which a point of the type grows or shrinks to 15 after its
// first drawing; 0 for types that step their size by ticks.
float GetPointPopDuration(int damageType, float scale);

// Advances every point to the clock's now.
void UpdatePoints();
void UpdatePoint(int slot, double now);
// Draws the live points the pass admits (0 all, 1 low, 2 high).
void DrawPoints(int pass);
// Frees every point (a world change).
void ClearPoints();

// The pool, for the drawing and for tests.
PointRecord& Point(int slot);
// Milliseconds of the client clock.
double NowMilliseconds();

}  // namespace qx::world::fx
