/*
 * Runs short-lived effects whose set-ups give a life and a starting state, and whose steps read
 * the life left to decide what happens next. Some chain through the pool: the launcher spawns
 * rockets, a rocket throws its burst as its life nears the end, and the big burst keeps scattering
 * animated sparks. Several ids serve twice, as effect types in the registration and as particle or
 * sprite images in the steps. The cloud, the blizzard shards and the spirit bursts run on their
 * own.
 */
#include "world/effects/FireworkEffects.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsEffects.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterEffectServices.h"
#include "world/effects/ClassicEffectKit.h"
#include "world/effects/EffectFamilySteps.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"

namespace qx::world::effects {

namespace {

constexpr int kMeteorSound = 66;
constexpr int kRocketSound = 88;
constexpr int kBurstSound = 89;
constexpr int kFestiveSound = 844;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

bool Passes(const OBJECT& e, int mark) { return e.LifeTime.Passes(mark); }

// Divides each channel by k per tick.
void Dim(float light[3], double k) {
  const float f = static_cast<float>(client::PowTickFactor(k));
  for (int i = 0; i < 3; ++i) light[i] /= f;
}

void SetUpFireworkCloud(OBJECT& e, const EffectSpawnArgs& a) {
  if (e.SubType != 0) return;
  family::SetLife(e, 60.0);
  e.Scale = a.scale;
  e.Angle[2] = RandomOf(360);
}

bool StepCloud(OBJECT& e, int, EffectFrame&) {
  if (e.SubType != 0) return true;
  // Over the 60 ticks of life the light falls to about 1/19 (1.05 to the 60th) while the scale
  // gains 1.8.
  Dim(e.Light, 1.05);
  e.Scale += TickScaled(0.03);
  return true;
}

void SetUpBlizzard(OBJECT& e, const EffectSpawnArgs&) {
  // StepBlizzard waits until 15 ticks are left, so the random part is a delay that staggers shards
  // created together.
  family::SetLife(e, RandomOf(15) + 15.0);
  e.VerticalSpeed = -20.0f;
  e.PlaySpeed = RandomOf(360);
  e.Light[0] = e.Light[1] = e.Light[2] = 0.0f;
  int w = 200;
  if (e.SubType == 1) {
    e.Scale = 0.5f;
    e.VerticalSpeed -= RandomOf(20) + 10.0f;
    w = 300;
  } else {
    e.Scale = 0.0f;
  }
  e.Position[0] += RandomOf(w) - static_cast<float>(w / 2);
  e.Position[1] += RandomOf(w) - static_cast<float>(w / 2);
  e.Position[2] += 500.0f;
  e.Position[0] += 100.0f;
  // Copied after the offsets, because each falling step rebuilds x and y from this point and would
  // otherwise drop the scatter.
  std::copy(e.Position, e.Position + 3, e.StartPosition);
  audio::PlaySoundEffect(kMeteorSound);
}

// Moves first, then gathers speed: from -20, fifteen one-tick steps cover 20 + 22 + ... + 48 = 510
// units, just past the 500 the shard was raised by. The slide of 10 a tick goes into
// StartPosition, so it shows in x on the next step.
void ShardFall(OBJECT& e, int particleSubType) {
  IEffectSpawner& spawn = GetEffectSpawner();
  e.Position[2] += TickScaled(e.VerticalSpeed);
  e.VerticalSpeed -= TickScaled(2.0);
  e.StartPosition[0] -= TickScaled(10.0);
  spawn.SpawnParticlePaced(assets::BITMAP_FIRE + 2, e.Position, e.Angle, kWhite, particleSubType, e.Scale);
  // The light starts at black and reaches white after ten ticks of fall, so the shard fades in.
  e.Light[0] += TickScaled(0.1);
  e.Light[1] = e.Light[2] = e.Light[0];
  spawn.SpawnSprite(assets::BITMAP_SHINY + 1, e.Position, (RandomOf(4) + 4.0f) * 0.2f, e.Light, &e, RandomOf(360), 0);
  spawn.SpawnSprite(assets::BITMAP_LIGHT, e.Position, 1.0f, e.Light, &e, RandomOf(360), 0);
}

bool StepBlizzard(OBJECT& e, int, EffectFrame&) {
  if (e.LifeTime.current > 15.0) return true;
  if (e.SubType == 0) {
    e.Position[0] = static_cast<float>(std::sin(RandomOf(1000) * 0.01) * 10.0) + e.StartPosition[0];
    e.Position[1] = static_cast<float>(std::sin(RandomOf(1000) * 0.01) * 10.0) + e.StartPosition[1];
    ShardFall(e, 7);
  } else if (e.SubType == 1) {
    e.Position[0] = e.StartPosition[0];
    e.Position[1] = e.StartPosition[1];
    ShardFall(e, 11);
    // Nothing ends the shard here: while it is under the ground, each step asks for more smoke and
    // has one chance in five of an ice piece.
    if (GetTerrainHeight(e.Position[0], e.Position[1]) > e.Position[2]) {
      const float q[3] = {e.Position[0], e.Position[1], e.Position[2] + 50.0f};
      static constexpr float kIceLight[3] = {0.24f, 0.28f, 0.8f};
      GetEffectSpawner().SpawnParticlePaced(assets::BITMAP_SMOKE, q, e.Angle, kIceLight, 11, (RandomOf(32) + 80.0f) * 0.025f);
      if (client::Rand() % 5 == 0) GetEffectSpawner().SpawnEffectPaced(assets::MODEL_ICE_SMALL, q, e.Angle, kWhite, 0, nullptr);
    }
  }
  return true;
}

void SetUpRocket(OBJECT& e, const EffectSpawnArgs&) {
  e.Light[0] = e.Light[1] = e.Light[2] = 1.0f;
  e.Direction[1] = RandomOf(9) - 4.0f;
  e.Direction[0] = RandomOf(9) - 4.0f;
  e.Direction[2] = 26.0f;
  family::SetLife(e, e.SubType == 1 ? RandomOf(3) + 4.0 : 12.0);
  audio::PlaySoundEffect(kRocketSound, &e);
}

bool StepRocket(OBJECT& e, int, EffectFrame& f) {
  IEffectSpawner& spawn = GetEffectSpawner();
  // The mark is passed once, so the burst uses plain spawns for its 80 particles, while the trail
  // below runs on each step and uses the paced call. One subtype and one colour are drawn for the
  // whole burst: red 0.4, 0.7 or 1.0, green up to 0.3, no blue.
  if (Passes(e, 1)) {
    const int s = client::Rand() % 30;
    const float g = static_cast<float>(client::Rand() % 4) * 0.1f;
    const float k = static_cast<float>(client::Rand() % 3) * 0.3f + 0.4f;
    const float colour[3] = {k, g, 0.0f};
    for (int i = 0; i < 80; ++i) spawn.SpawnParticle(assets::BITMAP_FIRECRACKER, e.Position, e.Angle, colour, s, 1.0f);
    audio::PlaySoundEffect(kBurstSound, &e);
  }
  spawn.SpawnParticlePaced(assets::BITMAP_FIRECRACKER, e.Position, e.Angle, e.Light, -1, 1.0f);
  const float glow[3] = {0.4f * f.flicker, 0.3f * f.flicker, 0.2f * f.flicker};
  CharacterEffectServices().AddTerrainLight(e.Position[0], e.Position[1], glow, 1);
  return true;
}

void SetUpLauncher(OBJECT& e, const EffectSpawnArgs&) {
  e.Angle[0] = e.Angle[1] = e.Angle[2] = 0.0f;
  // An absolute height, which replaces the one the creator gave.
  e.Position[2] = 100.0f;
  family::SetLife(e, 75.0);
}

bool StepLauncher(OBJECT& e, int, EffectFrame&) {
  // At one step per tick, 75 ticks hold 15 multiples of five, and one in three of them fires, so
  // about five rockets rise. They are spawned with subtype 0 and so get the 12-tick life.
  if (e.TickCount % 5 == 0 && client::Rand() % 3 == 0) SpawnEffect(assets::BITMAP_FIRECRACKER, e.Position, e.Angle, e.Light, 0, nullptr);
  return true;
}

void SetUpSpiritBursts(OBJECT& e, const EffectSpawnArgs&) { family::SetLife(e, 31.0); }

bool StepSpiritBursts(OBJECT& e, int, EffectFrame&) {
  bool burst = false;
  // Marks passed in the same long frame are merged into one burst.
  for (int mark : {1, 9, 17, 24, 31}) burst = burst || Passes(e, mark);
  if (!burst) return true;
  const float y = e.Position[1] + RandomOf(200) - 100.0f;
  const float x = e.Position[0] + RandomOf(200) - 100.0f;
  const float p[3] = {x, y, e.Position[2]};
  GetEffectSpawner().SpawnJointKeyed(assets::BITMAP_JOINT_SPIRIT, p, p, e.Angle, 25, &e, 1.0f, -1, e.SubType, 0, -1, false);
  return true;
}

void SetUpBigBurst(OBJECT& e, const EffectSpawnArgs&) {
  IEffectSpawner& spawn = GetEffectSpawner();
  family::SetLife(e, 30.0);
  spawn.SpawnParticle(assets::BITMAP_EXPLOTION_MONO, e.Position, e.Angle, e.Light, 0, 0.6f);
  for (int i = 0; i < 60; ++i) spawn.SpawnParticle(assets::BITMAP_SPARK + 1, e.Position, e.Angle, kWhite, 27, 1.0f);
  for (int i = 0; i < 30; ++i) spawn.SpawnParticle(assets::BITMAP_SPARK + 1, e.Position, e.Angle, kWhite, 28, 1.0f);
  // The shock sprite's point is built in a copy: the creator's vector stays as it was.
  float at[3] = {e.Position[0], e.Position[1], e.Position[2]};
  at[1] += RandomOf(100) - 50.0f;
  at[0] += RandomOf(100) - 50.0f;
  spawn.SpawnSprite(assets::BITMAP_DS_SHOCK, at, RandomOf(10) * 0.1f + 1.5f, e.Light, &e, 0.0f, 0);
  for (int i = 0; i < 60; ++i) {
    float c[3];
    for (float& ch : c) ch = RandomOf(700) * 0.001f + 0.3f;
    spawn.SpawnParticle(assets::BITMAP_SHINY, e.Position, e.Angle, c, 6, 1.0f);
  }
  if (e.SubType == 1) {
    SpawnEffect(assets::MODEL_HALLOWEEN_CANDY_STAR, e.Position, e.Angle, kWhite, 1, nullptr);
    // Relies on four consecutive model ids from the box on. These pieces get the burst as owner,
    // while the star gets none.
    for (int i = 0; i < 2; ++i) SpawnEffect(assets::MODEL_XMAS_EVENT_BOX + client::Rand() % 4, e.Position, e.Angle, kWhite, 0, &e);
  }
  audio::PlaySoundEffect(kFestiveSound, &e);
}

bool StepBigBurst(OBJECT& e, int, EffectFrame&) {
  if (client::Rand() % 5 != 0) return true;
  float c[3];
  for (float& ch : c) ch = RandomOf(700) * 0.001f + 0.3f;
  const float y = e.Position[1] + RandomOf(300) - 150.0f;
  const float x = e.Position[0] + RandomOf(300) - 150.0f;
  const float p[3] = {x, y, e.Position[2]};
  EffectSpawnArgs spark;
  spark.type = assets::BITMAP_FIRECRACKER0003;
  spark.position = p;
  spark.angle = e.Angle;
  // Points to the local colour, so it is good only for the spawn call below.
  spark.light = c;
  spark.owner = &e;
  spark.scale = RandomOf(5) * 0.1f + 0.5f;
  SpawnEffectPaced(spark);
  return true;
}

void SetUpFirecrackerSpark(OBJECT& e, const EffectSpawnArgs&) {
  family::SetLife(e, 15.0);
  e.Angle[2] = RandomOf(360);
}

bool StepFirecrackerSpark(OBJECT& e, int, EffectFrame&) {
  const double life = e.LifeTime.current;
  int k = 6;
  if (life > 7.0) {
    // Plays seven images over the first 8 ticks: life 15 gives image 0, 11 gives 3 and 8 gives 6.
    // The cap holds the last one, and the seven sprite ids must be consecutive.
    k = std::min(6, static_cast<int>((15.0 - life) / 8.0 * 7.0));
  } else {
    // In the last 7 ticks the held image sinks 7 units, dims to about 71% and grows by about 15%.
    e.Position[2] -= TickScaled(1.0);
    Dim(e.Light, 1.05);
    e.Scale *= static_cast<float>(client::PowTickFactor(1.02));
  }
  GetEffectSpawner().SpawnSprite(assets::BITMAP_FIRECRACKER0001 + k, e.Position, e.Scale, e.Light, &e, e.Angle[2], 0);
  return true;
}

}  // namespace

void RegisterFireworkEffects() {
  SetEffectSetup(assets::BITMAP_CLOUD, SetUpFireworkCloud);
  SetEffectStep(assets::BITMAP_CLOUD, StepCloud);
  SetEffectSetup(assets::BITMAP_BLIZZARD, SetUpBlizzard);
  SetEffectStep(assets::BITMAP_BLIZZARD, StepBlizzard);
  SetEffectSetup(assets::BITMAP_FIRECRACKER, SetUpRocket);
  SetEffectStep(assets::BITMAP_FIRECRACKER, StepRocket);
  SetEffectSetup(assets::BITMAP_FIRECRACKERRISE, SetUpLauncher);
  SetEffectStep(assets::BITMAP_FIRECRACKERRISE, StepLauncher);
  SetEffectSetup(assets::BITMAP_FIRECRACKER0001, SetUpSpiritBursts);
  SetEffectStep(assets::BITMAP_FIRECRACKER0001, StepSpiritBursts);
  SetEffectSetup(assets::BITMAP_FIRECRACKER0002, SetUpBigBurst);
  SetEffectStep(assets::BITMAP_FIRECRACKER0002, StepBigBurst);
  SetEffectSetup(assets::BITMAP_FIRECRACKER0003, SetUpFirecrackerSpark);
  SetEffectStep(assets::BITMAP_FIRECRACKER0003, StepFirecrackerSpark);
}

}  // namespace qx::world::effects
