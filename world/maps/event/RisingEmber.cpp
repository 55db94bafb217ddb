/*
 * Sets up one weather slot as an ember, taking its place from the hero's position and its size,
 * speed and spin from the game generator.
 */
#include "world/maps/event/RisingEmber.h"

#include "assets/BitmapIdsEffects.h"
#include "graphics/RendererCamera.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/WeatherParticle.h"

namespace qx::world {

namespace {

constexpr float kCameraLine = 400.0f;

// Tenths(64, 64) gives 6.4 to 12.7 and Tenths(32, -16) gives -1.6 to 1.5.
float Tenths(int spread, int offset) { return static_cast<float>(client::Rand() % spread + offset) * 0.1f; }

}  // namespace

bool FillRisingEmber(WeatherParticle& p) {
  if (Hero == nullptr) return false;
  p.Type = assets::BITMAP_FIRE_SNUFF;
  p.Scale = static_cast<float>(client::Rand() % 50) / 100.0f + 0.4f;
  const float* hero = Hero->Object.Position;
  // Embers start 50 to 349 above the hero, from 500 behind to 899 ahead in y, and within 800 in x.
  const float z = hero[2] + static_cast<float>(client::Rand() % 300 + 50);
  const float y = hero[1] + static_cast<float>(client::Rand() % 1400 - 500);
  const float x = hero[0] + static_cast<float>(client::Rand() % 1600 - 800);
  const float at[3] = {x, y, z};
  for (int i = 0; i < 3; ++i) {
    p.Position[i] = at[i];
    p.StartPosition[i] = at[i];
  }
  p.Velocity[0] = -Tenths(64, 64);
  // Velocity[0] is negative here, so the subtraction turns it positive: -6.4 becomes 8.6.
  if (client::graphics::CameraPosition[1] + kCameraLine > p.Position[1]) p.Velocity[0] = 2.2f - p.Velocity[0];
  p.Velocity[1] = Tenths(32, -16);
  p.Velocity[2] = Tenths(32, -16);
  p.Spin[0] = Tenths(16, -8);
  p.Spin[1] = Tenths(64, -32);
  p.Spin[2] = Tenths(16, -8);
  p.Light[0] = 1.0f;
  p.Light[1] = 0.0f;
  p.Light[2] = 0.0f;
  return true;
}

}  // namespace qx::world
