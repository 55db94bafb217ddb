// What drawing reads of the world (the active world, the ground, the hero's
// place) with the values the test sets, registered while the fake lives and
// the readers that were there before put back after. The boot registers the
// world's own readers in that slot.
#pragma once

#include <algorithm>
#include <array>

#include "graphics/WorldReadServices.h"

namespace qx::test {

class FakeWorldReads final : public client::graphics::IWorldReadServices {
 public:
  FakeWorldReads()
      : previous_(client::graphics::WorldReadServicesRegistered() ? &client::graphics::WorldReadServices() : nullptr) {
    client::graphics::SetWorldReadServices(this);
  }
  ~FakeWorldReads() override { client::graphics::SetWorldReadServices(previous_); }
  FakeWorldReads(const FakeWorldReads&) = delete;
  FakeWorldReads& operator=(const FakeWorldReads&) = delete;

  // Puts the hero in a grid cell at a world position.
  void PlaceHero(int cellX, int cellY, std::array<float, 3> position = {}) {
    hero = true;
    heroCellX = cellX;
    heroCellY = cellY;
    heroPosition = position;
  }

  int ActiveWorld() override { return activeWorld; }
  bool InRuzoruWorld() override { return seaWorld; }
  float TerrainHeight(float, float) override { return groundHeight; }
  bool HeroPlace(int& cellX, int& cellY, float* position) override {
    if (!hero) return false;
    cellX = heroCellX;
    cellY = heroCellY;
    std::copy(heroPosition.begin(), heroPosition.end(), position);
    return true;
  }

  int activeWorld = -1;
  bool seaWorld = false;  // one of the sea worlds with a water surface
  float groundHeight = 0.0f;  // everywhere
  bool hero = false;
  int heroCellX = 0;
  int heroCellY = 0;
  std::array<float, 3> heroPosition{};

 private:
  client::graphics::IWorldReadServices* previous_;
};

}  // namespace qx::test
