// One record of the weather step: a leaf, flake, drop or cloud placed around
// the hero. A world's weather entry fills a free record (its type, size,
// position, start position and the two motion vectors) or, when it makes a
// particle of its own instead, gives the record back by clearing Live.
#pragma once

namespace qx::world {

struct WeatherParticle {
  bool Live = false;
  int Type = 0;
  float Scale = 1.0f;
  float Position[3] = {};
  float StartPosition[3] = {};
  float Velocity[3] = {};
  float TurningForce[3] = {};
  float Light[3] = {1.0f, 1.0f, 1.0f};
};

}  // namespace qx::world
