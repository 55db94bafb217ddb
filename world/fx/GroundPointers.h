// The ground marks: a fixed pool of 100 textures laid flat on the terrain
// for a few seconds (blood splashes round dying and bleeding characters),
// aged once a frame and drawn with the ground. A world change leaves them:
// the marks of the last world run out on their own.
#pragma once

#include <cstdint>

namespace qx::world::fx {

inline constexpr int kMaxPointers = 100;

struct PointerRecord {
  bool Live = false;
  int32_t Type = 0;
  float Scale = 0.0f;  // side of the square in terrain cells
  float Position[3] = {};
  float Angle = 0.0f;  // about the vertical axis, degrees
  float Light[3] = {};
  float Alpha = 0.0f;
  double Life = 0.0;
};

// Places a mark in the first free slot; with every slot taken it frees the
// mark with the least whole life left instead and places nothing.
void CreatePointer(int type, const float position[3], float angle, const float colour[3], float scale);
// One frame at the clock's tick factor / at tick factor t.
void UpdatePointers();
void UpdatePointersBy(float t);
// Every live mark on the ground (the terrain's draw calls it after the ground).
void DrawPointers();

PointerRecord& Pointer(int slot);
void ClearPointers();

}  // namespace qx::world::fx
