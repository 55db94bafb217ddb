// The embers that rise round the hero in the fire worlds' weather: a small
// flame flake at a random point near the hero, drifting in -x, or in +x when
// it starts below the camera line (the camera's y + 400).
#pragma once

namespace qx::world {

struct WeatherParticle;

// Fills a weather slot with an ember; false without a hero.
bool FillRisingEmber(WeatherParticle& particle);

}  // namespace qx::world
