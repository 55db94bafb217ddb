/*
 * Runs the map with world number 79: its lamps, fires and smoke, two meshes drawn in a later pass,
 * the effects on one monster type, and the rain. For an object, the update step fades it and
 * lights the ground, the visual step spawns sprites and particles, and the mesh step only marks
 * types 8 and 30 for RenderObjectAfter. Weather particles are filled in by one method and then
 * moved by another until they land or drift too far. Most hooks first check the active world and
 * return false elsewhere, so they do nothing on other maps.
 */
#include "world/maps/event/UnitedMarketPlaceMap.h"

#include <cmath>

#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/ObjectBlocks.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterFrameServices.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/EmpireGuardianKit.h"
#include "world/maps/event/RegionMapKit.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world {

namespace {

constexpr int kMarketWorld = 79;
constexpr float kMarketSoundReach = 500.0f;
// A squared distance, about 447 units. It is compared with a sum of squares, so no root is taken.
constexpr float kDriftReach = 200000.0f;
constexpr float kMarketWhite[3] = {1.0f, 1.0f, 1.0f};

void PoseBone(const assets::BMD& m, const OBJECT& o, int bone, float out[3]) { fort::ObjectBone(m, o, bone, out); }

// A lamp's terrain light at a bone of its pose, pulsing at rate k.
void LampLight(OBJECT& o, int bone, float k, int radius) {
  // The bone is looked up on the model of the object's type; without that model there is no light.
  assets::BMD* model = assets::GetModel(o.Type);
  if (model == nullptr) return;
  float p[3];
  PoseBone(*model, o, bone, p);
  // Swings between 0.6 and 1.0, so red moves from 0.42 to 0.7. RenderObjectVisual uses the same
  // curve and rates for the lamp sprites, and both must change together for the glow and the lit
  // ground to pulse in step.
  const float c = (std::sin(reravor::WorldTime() * k) + 1.0f) * 0.2f + 0.6f;
  const float colour[3] = {0.7f * c, 0.5f * c, 0.2f * c};
  CharacterEffectServices().AddTerrainLight(p[0], p[1], colour, radius);
}

}  // namespace

bool IsUnitedMarketPlaceWorld() { return GetMapManager().WorldActive == kMarketWorld; }

std::shared_ptr<BaseMap> CreateUnitedMarketPlaceMap() {
  return std::shared_ptr<BaseMap>(new GMUnitedMarketPlace());
}

// Takes only type 67 and, unlike the other object hooks, does not look at the active world.
bool GMUnitedMarketPlace::SetupObject(OBJECT* object) {
  if (object == nullptr || object->Type != 67) return false;
  RegisterInteractiveObject(object);
  reravor::Set(object->BoundingBoxMax, 100.0f, 100.0f, 160.0f);
  object->HiddenMesh = -2;
  return true;
}

bool GMUnitedMarketPlace::UpdateObject(OBJECT* object) {
  if (object == nullptr || !IsUnitedMarketPlaceWorld()) return false;
  OBJECT& o = *object;
  // Has to come before the test below, which reads the alpha after the fade. Nearly invisible
  // objects stop there, so a faded lamp casts no light on the ground.
  CharacterFrameServices().UpdateObjectFade(o);
  if (o.Alpha < 0.01f) return false;
  switch (o.Type) {
    case 8: o.AnimationSpeed = 0.2f; return true;
    case 54: case 55: case 56: case 57: case 58: o.HiddenMesh = -2; return true;
    case 30: LampLight(o, 1, 0.002f, 3); return true;
    // Pulses almost twenty times as fast as type 30, which reads as a flicker, and reaches a
    // smaller radius.
    case 35: LampLight(o, 2, 0.039f, 1); return true;
    default: return false;
  }
}

bool GMUnitedMarketPlace::RenderObjectVisual(OBJECT* object, assets::BMD* model) {
  if (object == nullptr || model == nullptr || !IsUnitedMarketPlaceWorld()) return false;
  OBJECT& o = *object;
  IEffectSpawner& fx = GetEffectSpawner();
  const float t = reravor::WorldTime();
  float p[3];
  float light[3];
  switch (o.Type) {
    case 30: {
      // The lamp curve halved, so the grey runs from 0.3 to 0.5. Three sprites share it, one on
      // each bone, while the ground light comes from bone 1 alone.
      const float f = ((std::sin(t * 0.002f) + 1.0f) * 0.2f + 0.6f) * 0.5f;
      reravor::Set(light, f, f, f);
      for (int bone : {1, 2, 3}) {
        PoseBone(*model, o, bone, p);
        fx.SpawnSprite(32131, p, 1.5f * o.Scale, light, &o, 0.0f, 0);
      }
      return true;
    }
    case 35: {
      // Same curve at the fast rate, scaled to run from 0.42 to 0.7.
      const float h = ((std::sin(t * 0.039f) + 1.0f) * 0.2f + 0.6f) * 0.7f;
      reravor::Set(light, h, h, h);
      PoseBone(*model, o, 2, p);
      fx.SpawnSprite(32131, p, 1.5f * o.Scale, light, &o, 0.0f, 0);
      return true;
    }
    case 54:
      reravor::Set(light, 0.0f, 0.0f, 0.0f);
      fx.SpawnParticlePaced(32291, o.Position, o.Angle, light, 0, 1.0f);
      return true;
    case 55: fx.SpawnParticlePaced(32289, o.Position, o.Angle, kMarketWhite, 8, o.Scale); return true;
    case 56:
      // This spawn is not the paced kind, so the roll thins it to about one call in eight.
      if (client::Rand() % 8 == 0) fx.SpawnParticle(32288, o.Position, o.Angle, kMarketWhite, 4, o.Scale);
      return true;
    case 57: {
      reravor::Set(light, 1.0f, 0.2f, 0.0f);
      fx.SpawnSprite(32002, o.Position, 2.0f * o.Scale, light, &o, 0.0f, 0);
      // Each row pairs a particle type with the sub-type it needs, so one roll picks both: a pick
      // of 1 gives 32371 with 4.
      static constexpr int kFires[3][2] = {{32392, 0}, {32371, 4}, {32393, 0}};
      const int pick = client::Rand() % 3;
      fx.SpawnParticlePaced(kFires[pick][0], o.Position, o.Angle, kMarketWhite, kFires[pick][1], o.Scale);
      return true;
    }
    case 58: {
      // Runs from 0.5 to 1.1, which takes red and green from 0.2 to 0.44 and blue from 0.1 to
      // 0.22.
      const float m = (std::sin(t * 0.005f) + 1.0f) * 0.3f + 0.5f;
      reravor::Set(light, 0.4f * m, 0.4f * m, 0.2f * m);
      fx.SpawnSprite(32002, o.Position, 20.0f * o.Scale, light, &o, 0.0f, 0);
      return true;
    }
    default: return false;
  }
}

bool GMUnitedMarketPlace::RenderObjectMesh(OBJECT* object, assets::BMD* model, int) {
  if (object == nullptr || model == nullptr || !IsUnitedMarketPlaceWorld()) return false;
  // These two types must match the ones RenderObjectAfter draws, since nothing is drawn here.
  if (object->Type != 8 && object->Type != 30) return false;
  object->DrawAfter = 1;
  return true;
}

void GMUnitedMarketPlace::RenderObjectAfter(OBJECT* object, assets::BMD* model, int) {
  if (object == nullptr || model == nullptr || !IsUnitedMarketPlaceWorld()) return;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  if (o.Type == 30) {
    reravor::ObjectBody(o, m, 2);
    return;
  }
  if (o.Type != 8) return;
  const float t = reravor::WorldTime();
  // Meshes 2 to 4 go first with the object's own blend values; meshes 1 and 0 follow, each as its
  // own blend mesh at light 0.3.
  for (int mesh : {2, 3, 4}) reravor::Mesh(m, mesh, 2, o.Alpha, o.BlendMesh, o.BlendMeshLight, 0.0f, 0.0f);
  // Scrolls steadily in v. The wrap at 10000 falls on a shift of 10 whole units, so a repeating
  // texture shows no jump.
  reravor::Mesh(m, 1, 66, o.Alpha, 1, 0.3f, o.BlendMeshTexCoordU, -reravor::TimeMod(10000) * 0.001f);
  // Sways instead of scrolling: both offsets stay within 0.05 of zero, at two different rates, so
  // the path does not simply run back and forth along one line.
  reravor::Mesh(m, 0, 66, o.Alpha, 0, 0.3f, std::sin(t * 0.0007f) * 0.05f, std::sin(t * 0.001f) * 0.05f);
}

// Changes nothing; it only answers whether the monster is type 1288 on this map.
bool GMUnitedMarketPlace::UpdateMonsterVisual(OBJECT* object, assets::BMD* model) {
  return object != nullptr && model != nullptr && IsUnitedMarketPlaceWorld() && object->Type == 1288;
}

// Type 1286 is accepted without any effect, type 1287 gets the full set, and others return false.
// There is no world check here.
bool GMUnitedMarketPlace::RenderMonsterVisual(CHARACTER*, OBJECT* object, assets::BMD* model) {
  if (object == nullptr || model == nullptr) return false;
  OBJECT& o = *object;
  if (o.Type == 1286) return true;
  if (o.Type != 1287) return false;
  IEffectSpawner& fx = GetEffectSpawner();
  float p[3];
  // The one point p is refilled for each bone, so every spawn belongs to the nearest lookup above
  // it. Moving a spawn past a lookup would put it on another bone.
  region::Bone(*model, o, 43, p);
  const float smoke[3] = {0.8f, 0.8f, 0.8f};
  fx.SpawnParticle(32386 + client::Rand() % 3, p, o.Angle, smoke, 1, 0.6f, &o);
  fx.SpawnParticle(32260, p, o.Angle, smoke, 6, 0.6f, &o);
  fx.SpawnSprite(32231, p, 0.24f, kMarketWhite, &o, 0.0f, 0);
  const float warm[3] = {1.0f, 0.7f, 0.3f};
  region::Bone(*model, o, 79, p);
  fx.SpawnSprite(32002, p, 0.6f, warm, &o, 0.0f, 0);
  fx.SpawnSprite(32002, p, 0.6f, warm, &o, 0.0f, 0);
  // Runs from 0.6 to 1.4, so at its peak the flare colour is 1.4, 0.98, 0.42, with red above 1.
  const float d = (std::sin(reravor::WorldTime() * 0.03f) + 1.0f) * 0.4f + 0.6f;
  const float flare[3] = {d, 0.7f * d, 0.3f * d};
  region::Bone(*model, o, 78, p);
  fx.SpawnSprite(32131, p, 0.5f * o.Scale, flare, &o, 0.0f, 0);
  region::Bone(*model, o, 77, p);
  fx.SpawnSprite(32231, p, 0.5f, kMarketWhite, &o, 0.0f, 0);
  region::Bone(*model, o, 76, p);
  fx.SpawnSprite(32131, p, 0.4f, warm, &o, 0.0f, 0);
  return true;
}

bool GMUnitedMarketPlace::MonsterActionStart(CHARACTER* character, OBJECT*) {
  return character != nullptr && IsUnitedMarketPlaceWorld() && character->MonsterIndex == 507;
}

bool GMUnitedMarketPlace::PlayMonsterSound(OBJECT* object) {
  // True when the monster is reported beyond the reach from the hero; no sound is started here.
  return object != nullptr && IsUnitedMarketPlaceWorld() && region::BeyondHero(*object, kMarketSoundReach);
}

// Places one raindrop around the hero. The tilt is fixed at -30, so all drops slant alike and
// differ only in position and in a speed of 20 to 43.
bool GMUnitedMarketPlace::CreateWeatherParticle(WeatherParticle& p) {
  if (!IsUnitedMarketPlaceWorld() || Hero == nullptr) return false;
  p.Type = assets::BITMAP_RAIN_01;
  const float* hero = Hero->Object.Position;
  const float z = hero[2] + static_cast<float>(client::Rand() % 200 + 200);
  const float y = hero[1] + static_cast<float>(client::Rand() % 1400 - 500);
  const float x = hero[0] + static_cast<float>(client::Rand() % 1600 - 800);
  reravor::Set(p.Position, x, y, z);
  reravor::Set(p.Angle, -30.0f, 0.0f, 0.0f);
  const float fall[3] = {0.0f, 0.0f, -static_cast<float>(client::Rand() % 24 + 20)};
  client::Matrix34 turn;
  client::EulerDegreesToMatrix(p.Angle, turn);
  client::RotateVector(fall, turn, p.Velocity);
  return true;
}

// Moves a particle one step. Rain flies straight until it meets the ground; other types wander and
// die by distance from their start.
bool GMUnitedMarketPlace::MoveWeatherParticle(WeatherParticle& p) {
  if (!IsUnitedMarketPlaceWorld()) return false;
  if (p.Type == assets::BITMAP_RAIN_01) {
    for (int i = 0; i < 3; ++i) p.Position[i] += p.Velocity[i];
    const float ground = GetTerrainHeight(p.Position[0], p.Position[1]);
    if (p.Position[2] < ground) {
      // The dead drop is lifted to 10 above the terrain before its position is used for the
      // splash. With ground at 120 and the drop at 112, the splash starts at 130.
      p.Live = false;
      p.Position[2] = ground + 10.0f;
      const int splash = client::Rand() % 4 == 0 ? assets::BITMAP_RAIN_02 : assets::BITMAP_RAIN_03;
      GetEffectSpawner().SpawnParticle(splash, p.Position, p.Angle, p.Light, 2, 1.0f);
    }
    return true;
  }
  // The nudge, from -0.8 to 0.7 on each axis, is added to the velocity and not to the position, so
  // changes of course build up smoothly over many steps. Spin below gathers in the same way.
  for (float& v : p.Velocity) v += static_cast<float>(client::Rand() % 16 - 8) * 0.1f;
  for (int i = 0; i < 3; ++i) p.Position[i] += p.Velocity[i];
  p.Spin[0] += static_cast<float>(client::Rand() % 8 - 4) * 0.02f;
  p.Spin[1] += static_cast<float>(client::Rand() % 16 - 8) * 0.02f;
  p.Spin[2] += static_cast<float>(client::Rand() % 8 - 4) * 0.02f;
  for (int i = 0; i < 3; ++i) p.Angle[i] += p.Spin[i];
  float reach = 0.0f;
  // Measured from StartPosition, which must therefore hold the spawn point. An offset of 300, 300,
  // 100 sums to 190000 and lives on; 300, 300, 150 sums to 202500 and ends.
  for (int i = 0; i < 3; ++i) reach += (p.Position[i] - p.StartPosition[i]) * (p.Position[i] - p.StartPosition[i]);
  if (reach >= kDriftReach) p.Live = false;
  return true;
}

}  // namespace qx::world
