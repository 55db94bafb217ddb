// One record of the weather step: a leaf, flake, drop or cloud placed around
// the hero. A world's weather entry fills a free record (its type, size,
// position, start position and the motion values) or, when it makes a
// particle of its own instead, gives the record back by clearing Live.
#pragma once

namespace qx::world {

struct WeatherParticle {
  bool Live = false;
  int Type = 0;  // texture number; also picks the drawing shape
  float Scale = 1.0f;
  float Position[3] = {};
  float Angle[3] = {};  // degrees; rain falls along it
  float Light[3] = {1.0f, 1.0f, 1.0f};
  float Velocity[3] = {};  // per 40 ms tick
  // The turn of Angle per tick of a leaf; a streak's width and length in
  // the arena worlds.
  float Spin[3] = {};
  float StartPosition[3] = {};
};

}  // namespace qx::world
