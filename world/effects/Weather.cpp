/*
 * Runs a fixed array of falling rain and leaf records around the hero. UpdateLeaves drives it: it
 * moves the density towards its target, sways the rain, then moves each live slot or tries to fill
 * each free one. Spawn and Move both choose by world and must agree, since a record is moved by
 * the rules of the current world, not those it was made under. The records and the state are
 * shared by all functions here, so a world change calls for ClearWeatherParticles or ResetWeather.
 */
#include "world/effects/Weather.h"

#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BitmapIdsEffects.h"
#include "graphics/RendererCamera.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainGrid.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/WorldModuleChains.h"

namespace qx::world::effects {

namespace {

constexpr uint16_t kArenaVoidCell = 0x08;
// A streak over a void cell of the arena worlds falls this far below the
// ground before it ends.
constexpr float kVoidFallDepth = 500.0f;
// Squared so that no root is needed; it stands for about 447 units from the starting point.
constexpr float kLeafReachSquared = 200000.0f;

WeatherParticle g_records[kMaxWeatherParticles];
WeatherState g_state;
// Whether this world's weather has filled its slots once (logged then).
bool g_fullLogged = false;

int R() { return client::Rand(); }
float Rf(int n) { return static_cast<float>(R() % n); }
float Tick() { return static_cast<float>(client::GetTickFactor()); }
int World() { return GetMapManager().WorldActive; }
bool ChaosCastle() { return GetMapManager().IsChaosCastleWorld(); }

bool InWorld(int world, std::initializer_list<int> worlds) {
  for (int w : worlds)
    if (w == world) return true;
  return false;
}

// World 9, or world 34 while its weather kind is rain.
bool DevilSquareRainWorld() { return GetMapManager().IsDevilSquareWorld() || (World() == 34 && RirUrazWeather() == 1); }

// Without a hero the weather is placed around the world origin, so callers need no null test.
const float* HeroPosition() {
  static constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};
  return Hero != nullptr ? Hero->Object.Position : kOrigin;
}

void Turn(const float angle[3], const float v[3], float out[3]) {
  client::Matrix34 m;
  client::EulerDegreesToMatrix(angle, m);
  client::RotateVector(v, m, out);
}

// The offsets of -800 and -500 are fixed, whatever the spans. A width of 1600 gives x from -800 to
// +799 around the hero, but 3200 gives -800 to +2399, so a wider box grows to one side only.
void AroundHero(WeatherParticle& p, int w, int d, int h, int lift) {
  const float* hero = HeroPosition();
  p.Position[0] = hero[0] + Rf(w) - 800.0f;
  p.Position[1] = hero[1] + Rf(d) - 500.0f;
  p.Position[2] = hero[2] + Rf(h) + static_cast<float>(lift);
}

// The rain of the devil-square and arena worlds; extra is added to the fall speed.
void PlaceRain(WeatherParticle& p, int extra) {
  p.Type = BITMAP_RAIN_01;
  AroundHero(p, 1600, 1400, 200, 300);
  // About half of the streaks follow the current sway and the rest keep a steadier slant, so they
  // do not all lean alike.
  if (R() % 2 == 1)
    p.Angle[0] = -30.0f - Rf(20) - static_cast<float>(g_state.RainTilt);
  else
    p.Angle[0] = -20.0f - Rf(20);
  p.Angle[1] = p.Angle[2] = 0.0f;
  // RainSpeed moves between 20 and 40 and the random part adds 0 to 39, so the fall is 20 to 79
  // units per tick before extra. Turning this downward vector by the angle makes the streak travel
  // the way it leans.
  const float fall[3] = {0.0f, 0.0f, -(Rf(40) + static_cast<float>(g_state.RainSpeed + extra))};
  Turn(p.Angle, fall, p.Velocity);
}

void PlaceLeaf(WeatherParticle& p) {
  p.Type = BITMAP_LEAF1;
  AroundHero(p, 1600, 1400, 300, 50);
  // MoveLeafOrRain measures a leaf's travel from this point to decide when it ends.
  for (int i = 0; i < 3; ++i) p.StartPosition[i] = p.Position[i];
  p.Velocity[0] = -(Rf(64) + 64.0f) * 0.1f;
  // The sideways speed starts between -12.7 and -6.4. For leaves whose y is less than 400 beyond
  // the camera's it is reversed to between 9.6 and 15.9, so near and far leaves drift in opposite
  // directions.
  if (client::graphics::CameraPosition[1] + 400.0f > p.Position[1]) p.Velocity[0] = 3.2f - p.Velocity[0];
  p.Velocity[1] = (Rf(32) - 16.0f) * 0.1f;
  p.Velocity[2] = (Rf(32) - 16.0f) * 0.1f;
  p.Spin[0] = (Rf(16) - 8.0f) * 0.1f;
  p.Spin[1] = (Rf(64) - 32.0f) * 0.1f;
  p.Spin[2] = (Rf(16) - 8.0f) * 0.1f;
}

void PlaceDensityRain(WeatherParticle& p, bool wide) {
  p.Type = BITMAP_RAIN_01;
  AroundHero(p, wide ? 3200 : 1600, wide ? 2800 : 1400, wide ? 400 : 200, 200);
  p.Angle[0] = -30.0f;
  p.Angle[1] = p.Angle[2] = 0.0f;
  const float fall[3] = {0.0f, 0.0f, -(Rf(24) + 20.0f)};
  Turn(p.Angle, fall, p.Velocity);
}

void PlaceLargeLeaf(WeatherParticle& p) {
  p.Type = BITMAP_LEAF1;
  p.Scale = 5.0f;
  // One leaf in ten is the second kind, at twice the size.
  if (R() % 10 == 0) {
    p.Type = BITMAP_LEAF2;
    p.Scale = 10.0f;
  }
  AroundHero(p, 1600, 1400, 200, 200);
  p.Angle[0] = -30.0f;
  p.Angle[1] = p.Angle[2] = 0.0f;
  const float fall[3] = {0.0f, 0.0f, -(Rf(16) + 8.0f)};
  Turn(p.Angle, fall, p.Velocity);
}

// Fills a free slot; false when no rule or entry took it.
bool Spawn(WeatherParticle& p, int slot) {
  // A reused slot may still hold the faded light of a leaf that died on the ground, so it is set
  // back to full here.
  p.Light[0] = p.Light[1] = p.Light[2] = 1.0f;
  p.Live = true;
  if (CreateDevilSquareRain(p) || CreateChaosCastleRain(p)) return true;
  switch (const int world = World()) {
    case 0:
    case 3:
    case 7:
      PlaceLeaf(p);
      return true;
    case 10:
    case 132:
      // Density acts as a percentage of the whole record array: at 50 only slots in its lower half
      // are filled. Streaks already falling when the density drops are not cut off; their slots
      // just stay free afterwards.
      if (slot >= g_state.WeatherDensity * kMaxWeatherParticles / 100) return false;
      PlaceDensityRain(p, world == 132);
      return true;
    case 2:
      PlaceLargeLeaf(p);
      return true;
    default:
      return ChainCreateWeather(p, RirUrazWeather());
  }
}

void Splash(const WeatherParticle& p, int type) {
  GetEffectSpawner().SpawnParticlePaced(type, p.Position, p.Angle, p.Light, 0, 1.0f);
}

void Advance(WeatherParticle& p, float t) {
  for (int i = 0; i < 3; ++i) p.Position[i] += p.Velocity[i] * t;
}

// Tries the world rules from the most specific to the most general: rain worlds, arena worlds,
// MoveLeafOrRain, the world modules, and MoveFallingLeaf for whatever nobody took. Exactly one of
// them should move a record in a frame, or it would fall twice as fast.
void Move(WeatherParticle& p) {
  const float t = Tick();
  if (DevilSquareRainWorld()) {
    Advance(p, t);
    const float ground = GetTerrainHeight(p.Position[0], p.Position[1]);
    if (ground > p.Position[2]) {
      // Raised 10 above the ground before the splash, which is spawned at the record's position.
      p.Position[2] = ground + 10.0f;
      p.Live = false;
      Splash(p, R() % 4 == 0 ? BITMAP_RAIN_02 : BITMAP_RAIN_03);
    }
    return;
  }
  if (ChaosCastle()) {
    Advance(p, t);
    const float ground = GetTerrainHeight(p.Position[0], p.Position[1]);
    if ((GetTerrainAttribute(p.Position[0], p.Position[1]) & kArenaVoidCell) != 0) {
      // No splash here, and the streak stays live below ground level until it is 500 units down,
      // so it seems to fall into the void.
      if (p.Position[2] < ground - kVoidFallDepth) p.Live = false;
      return;
    }
    if (ground > p.Position[2]) {
      p.Position[2] = ground + 10.0f;
      p.Live = false;
      Splash(p, R() % 4 == 0 ? BITMAP_RAIN_02 : BITMAP_RAIN_03);
    }
    return;
  }
  if (MoveLeafOrRain(p)) return;
  if (ChainMoveWeather(p)) return;
  MoveFallingLeaf(p);
}

// Besides returning the count, this sets the density target to 100 in worlds 10 and 132 and the
// arena worlds, overriding what ApplyWeatherAnswer stored. The count must not exceed
// kMaxWeatherParticles, as it bounds the loop over the records.
int ForcedSlotCount() {
  CMapManager& maps = GetMapManager();
  const int world = maps.WorldActive;
  int n = maps.IsDevilSquareWorld() ? 200 : 80;
  if (world == 132 || world == 10) {
    g_state.WeatherTarget = 100;
  } else if (maps.IsChaosCastleWorld()) {
    g_state.WeatherTarget = 100;
    n = 80;
  } else if (maps.IsSiegeWorld()) {
    n = 40;
  } else if (world == 55) {
    n = 80;
  } else if (world == 34) {
    if (RirUrazWeather() == 1) n = 60;
    if (RirUrazWeather() == 2) n = 50;
  }
  return n;
}

}  // namespace

WeatherState& Weather() { return g_state; }

WeatherParticle& WeatherSlot(int slot) { return g_records[slot]; }

// Keeps the density, its target and the contents of the slots, unlike ResetWeather, which puts
// everything back to its defaults.
void ClearWeatherParticles() {
  for (WeatherParticle& p : g_records) p.Live = false;
  g_fullLogged = false;
}

void ResetWeather() {
  for (WeatherParticle& p : g_records) p = WeatherParticle{};
  g_state = WeatherState{};
  g_fullLogged = false;
}

// The high half of the byte selects the kind and the low half the strength. 0x1A gives 10 * 6 = 60
// and the highest, 0x1F, gives 90; a high half above 1 leaves the target as it was.
void ApplyWeatherAnswer(uint8_t value) {
  switch (value >> 4) {
    case 0: g_state.WeatherTarget = 0; break;
    case 1: g_state.WeatherTarget = (value & 0x0F) * 6; break;
    default: break;
  }
}

// The tile under the hero matters in worlds 0 and 2 only; the other worlds are decided by their
// number or kind.
bool WorldRunsWeather(int world, int heroTile) {
  const CMapManager& maps = GetMapManager();
  if (world == 0) return heroTile != 4;
  if (world == 2) return heroTile != 3 && heroTile < 10;
  if (InWorld(world, {3, 7, 10, 42, 132, 30, 55, 31, 33, 54, 34, 57, 58, 62, 63, 65, 66, 79})) return true;
  return maps.IsDevilSquareWorld(world) || maps.IsChaosCastleWorld(world) || WorldIn(world, 69, 74);
}

bool WorldDrawsWeatherOverEffects(int world, int heroTile) {
  if (world == 2) return heroTile != 3 && heroTile < 10;
  return InWorld(world, {57, 58, 65, 62, 66, 79}) || GetMapManager().IsPkFieldWorld(world) || WorldIn(world, 69, 74);
}

int WeatherUpdateSlotCount() { return ForcedSlotCount(); }

bool UpdateLeaves() {
  const int n = ForcedSlotCount();
  if (World() == 34) StepRirUrazWeather();
  // Density moves by one per logic tick, not per frame, so going from 0 to 60 takes 60 ticks at
  // any frame rate.
  if (client::runtime::GetClockService().IsLogicTick()) {
    if (g_state.WeatherDensity < g_state.WeatherTarget)
      ++g_state.WeatherDensity;
    else if (g_state.WeatherDensity > g_state.WeatherTarget)
      --g_state.WeatherDensity;
  }
  const double now = client::WorldTimeMs;
  // Speed swings between 20 and 40 about every 6.3 seconds, and the tilt between -20 and 20 about
  // every 12.6. Only streaks placed from now on are affected, because each keeps the velocity it
  // was given.
  g_state.RainSpeed = 30 + static_cast<int32_t>(10.0 * std::sin(now * 0.001));
  g_state.RainTilt = static_cast<int32_t>(20.0 * std::sin(now * 0.0005 + 50.0));
  for (int i = 0; i < n; ++i) {
    WeatherParticle& p = g_records[i];
    // A slot that ends in Move is refilled in the next frame at the earliest.
    if (p.Live) {
      Move(p);
    } else if (!Spawn(p, i)) {
      // A slot nobody filled stays free rather than live with what it held.
      p.Live = false;
    }
  }
  if (!g_fullLogged) {
    int live = 0;
    for (int i = 0; i < n; ++i) live += g_records[i].Live ? 1 : 0;
    if (live == n) {
      g_fullLogged = true;
      ClientLogWrite("[WEATHER] world %d: %d records falling round the hero\r\n", World(), n);
    }
  }
  return true;
}

bool CreateDevilSquareRain(WeatherParticle& p) {
  if (!DevilSquareRainWorld()) return false;
  PlaceRain(p, 0);
  return true;
}

bool CreateChaosCastleRain(WeatherParticle& p) {
  if (!ChaosCastle()) return false;
  PlaceRain(p, 20);
  p.Spin[0] = 1.0f;
  p.Spin[1] = Rf(10) + 30.0f;
  return true;
}

// Returns false for worlds it does not handle, so that Move can try the next rule. Rain ends at
// the ground, with a splash in world 0 only; leaves are not tested against the ground and end by
// distance alone.
bool MoveLeafOrRain(WeatherParticle& p) {
  const int world = World();
  if (world != 0 && world != 10 && world != 132) return false;
  const float t = Tick();
  if (p.Type == BITMAP_RAIN_01) {
    Advance(p, t);
    const float ground = GetTerrainHeight(p.Position[0], p.Position[1]);
    if (ground > p.Position[2]) {
      p.Position[2] = ground + 10.0f;
      p.Live = false;
      if (world == 0) Splash(p, BITMAP_RAIN_02);
    }
    return true;
  }
  // A random push of -0.8 to 0.7 per tick on each axis makes the leaf flutter instead of flying
  // straight.
  for (float& v : p.Velocity) v += (Rf(16) - 8.0f) * 0.1f * t;
  Advance(p, t);
  p.Spin[0] += (Rf(8) - 4.0f) * 0.02f * t;
  p.Spin[1] += (Rf(16) - 8.0f) * 0.02f * t;
  p.Spin[2] += (Rf(8) - 4.0f) * 0.02f * t;
  float d2 = 0.0f;
  for (int i = 0; i < 3; ++i) {
    p.Angle[i] += p.Spin[i] * t;
    const float d = p.Position[i] - p.StartPosition[i];
    d2 += d * d;
  }
  if (d2 >= kLeafReachSquared) p.Live = false;
  return true;
}

void MoveFallingLeaf(WeatherParticle& p) {
  const float t = Tick();
  const float ground = GetTerrainHeight(p.Position[0], p.Position[1]);
  if (ground >= p.Position[2]) {
    // Resting exactly at ground height keeps the test above true in later frames, so the leaf lies
    // still and fades by 0.05 per tick, about 20 ticks from full light. Checking one channel is
    // enough while all three start equal.
    p.Position[2] = ground;
    for (float& c : p.Light) c -= 0.05f * t;
    if (p.Light[0] <= 0.0f) p.Live = false;
    return;
  }
  for (float& v : p.Velocity) v += (Rf(16) - 8.0f) * 0.1f * t;
  Advance(p, t);
}

}  // namespace qx::world::effects
