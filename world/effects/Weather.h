// The weather around the hero: one fixed pool of 200 records spawned in a
// box around the hero, moved and drawn every frame of the main and login
// scenes. The world number decides what falls (leaves, rain by density,
// arena streaks), how many slots are used and how they are drawn; worlds
// whose weather is not built in here are asked through the world modules'
// and the maps' weather entries (world/maps/WorldModuleChains).
#pragma once

#include <cstdint>

#include "assets/BitmapIdsEffects.h"
#include "world/fx/WeatherParticle.h"

namespace qx::world::effects {

inline constexpr int kMaxWeatherParticles = 200;
using assets::BITMAP_RAIN_02;
using assets::BITMAP_RAIN_03;
using assets::BITMAP_LEAF1;
using assets::BITMAP_LEAF2;
using assets::BITMAP_RAIN_01;
using assets::BITMAP_FIRE_SNUFF;

// The weather values other code reads; they outlive a world change.
struct WeatherState {
  int32_t WeatherTarget = 0;   // 0..100, set by the weather answer
  int32_t WeatherDensity = 0;  // one step toward the target per ticking frame
  int32_t RainSpeed = 30;
  int32_t RainTilt = 0;
};
WeatherState& Weather();

WeatherParticle& WeatherSlot(int slot);
// A world change: every record's Live goes (their other fields stay).
void ClearWeatherParticles();
// Back to the start state: records and values (tests, a new session).
void ResetWeather();

// The weather answer's byte 3: high nibble 0 sets the target 0, high nibble
// 1 sets 6 x the low nibble; other values leave it.
void ApplyWeatherAnswer(uint8_t value);

// Whether the main scene runs the weather step this frame in the world, with
// the first tile layer under the hero.
bool WorldRunsWeather(int world, int heroTile);

// Whether the main scene draws the weather a second time in its effect
// stage, under the identity model-view of the camera-space effects (the
// worlds whose records are sprites or streaks seen over the effects), with
// the first tile layer under the hero. Every world's weather is drawn before,
// in world space.
bool WorldDrawsWeatherOverEffects(int world, int heroTile);

// Spawns and moves the frame's weather; true.
bool UpdateLeaves();
// Draws the live records (nothing with the effect option off or low-spec
// leaves off); billboards under an identity model-view of their own.
void DrawLeaves();

// The number of slots UpdateLeaves walks in the current world (after the
// frame's target was forced).
int WeatherUpdateSlotCount();
// The number of slots DrawLeaves walks in the world with the hero's cell word.
int WeatherDrawSlotCount(int world, uint16_t heroCellAttribute);

// The built-in creators and movers (world/effects' own weather rules).
bool CreateDevilSquareRain(WeatherParticle& particle);
bool CreateChaosCastleRain(WeatherParticle& particle);
bool MoveLeafOrRain(WeatherParticle& particle);
void MoveFallingLeaf(WeatherParticle& particle);

}  // namespace qx::world::effects
