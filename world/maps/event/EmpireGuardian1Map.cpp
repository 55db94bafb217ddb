/*
 * Draws and sounds the fort's weather and passes its objects and monsters to the shared fort
 * functions. The weather code lands in the hub map through SetEmpireGuardianWeather; the front
 * pass, the ambient sound and the rain then read it there. Monster creation and action start share
 * one array of rage flags. Some hooks run only in the hub world, others in any fort world, since
 * other fort maps call into this one.
 */
#include "world/maps/event/EmpireGuardian1Map.h"

#include "app/Math3D.h"
#include "assets/BitmapIdsEffects.h"
#include "graphics/GLStateCache.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/TerrainHeight.h"
#include "world/fx/WeatherParticle.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/QuadPrimitives.h"
#include "graphics/VirtualScreen.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/event/EmpireGuardian2Map.h"
#include "world/maps/event/EmpireGuardian3Map.h"
#include "world/maps/event/EmpireGuardian4Map.h"
#include "world/maps/event/EmpireGuardianKit.h"
#include "world/maps/event/EmpireGuardianObjects.h"

namespace qx::world {

namespace {

constexpr int kOverlayTexture = 32044;

// The shared type-20 frame of this class's objects.
float g_hubSharedFrame = 0.0f;

bool InHubWorld() { return IsEmpireGuardian1World(); }

// One screen-sized quad of the weather overlay.
void WeatherOverlay(int32_t texture, float r, float g, float b, float u, float v, float uw, float vh) {
  namespace gfx = client::graphics;
  gfx::CompatColor3f(r, g, b);
  gfx::RenderBitmapTapered(texture, 0.0f, 0.0f, gfx::UiScreenWidth(), gfx::UiScreenHeight(), u, v, uw, vh);
}

template <typename Map>
Map* FortMapOf(int world) {
  // Null comes back both before the registry exists and when the world's map is of another class,
  // because the pointer cast fails quietly; callers must test the result.
  MapProcess* maps = GetMapProcess();
  return maps != nullptr ? dynamic_cast<Map*>(maps->GetMap(world)) : nullptr;
}

}  // namespace

GMEmpireGuardian1* GetEmpireGuardian1Map() { return FortMapOf<GMEmpireGuardian1>(fort::kHubWorld); }

std::shared_ptr<BaseMap> CreateEmpireGuardian1Map() { return std::make_shared<GMEmpireGuardian1>(); }

void SetEmpireGuardianWeather(int32_t code) {
  if (GMEmpireGuardian1* hub = GetEmpireGuardian1Map()) hub->SetWeather(code);
}

bool MoveEmpireGuardianMonsterEffects(CHARACTER& c, OBJECT& o, assets::BMD& m) {
  // The order decides who handles a model that several maps know: the first true ends the search.
  // A missing map counts as a false answer.
  if (auto* map = FortMapOf<GMEmpireGuardian1>(69); map != nullptr && map->MoveMonsterEffects(&c, &o, &m)) return true;
  if (auto* map = FortMapOf<GMEmpireGuardian2>(70); map != nullptr && map->MoveMonsterEffects(&c, &o, &m)) return true;
  if (auto* map = FortMapOf<GMEmpireGuardian3>(71); map != nullptr && map->MoveMonsterEffects(&c, &o, &m)) return true;
  if (auto* map = FortMapOf<GMEmpireGuardian4>(72); map != nullptr && map->MoveMonsterEffects(&c, &o, &m)) return true;
  return false;
}

void PlayEmpireGuardianMusic() {
  if (auto* map = FortMapOf<GMEmpireGuardian1>(69)) map->PlayBackgroundMusic();
  if (auto* map = FortMapOf<GMEmpireGuardian2>(70)) map->PlayBackgroundMusic();
  if (auto* map = FortMapOf<GMEmpireGuardian3>(71)) map->PlayBackgroundMusic();
  if (auto* map = FortMapOf<GMEmpireGuardian4>(72)) map->PlayBackgroundMusic();
}

bool GMEmpireGuardian1::SetupObject(OBJECT* object) { return object != nullptr && fort::SetupFortObject(*object, false); }

bool GMEmpireGuardian1::UpdateObject(OBJECT* object) {
  return object != nullptr && InHubWorld() && fort::UpdateFortObject(*object, false, false, g_hubSharedFrame);
}

bool GMEmpireGuardian1::RenderObjectVisual(OBJECT* object, assets::BMD* model) {
  return object != nullptr && model != nullptr && InHubWorld() && fort::FortObjectVisual(*object, *model, false);
}

bool GMEmpireGuardian1::RenderObjectMesh(OBJECT* object, assets::BMD* model, int /*flag*/) {
  // Tests for any fort world, not just the hub, because the map of world 70 calls this before
  // drawing its own bodies. True tells that caller that the mesh is done.
  if (object == nullptr || model == nullptr || !fort::InFortWorld()) return false;
  switch (object->Type) {
    case 943: case 944: case 948: case 949: case 955: case 960: case 961: case 962:
      RenderMonsterMesh(*object, *model);
      return true;
    default: return fort::FortObjectMesh(*object, *model, false);
  }
}

void GMEmpireGuardian1::RenderObjectAfter(OBJECT* object, assets::BMD* model, int /*flag*/) {
  if (object != nullptr && model != nullptr && InHubWorld()) fort::FortObjectAfter(*object, *model);
}

void GMEmpireGuardian1::RenderFrontPass() {
  // The remainder keeps the time small enough for a float to hold its whole units. At the wrap the
  // offsets below reach whole numbers, 100000 * 0.00005 = 5, 8 and 60, so a repeating texture
  // scrolls on without a jump.
  const float t = static_cast<float>(static_cast<int64_t>(fort::WorldTime()) % 100000);
  if (weather_ == 2) {
    client::graphics::EnableBlendAdditive();
    WeatherOverlay(kOverlayTexture, 0.6f, 0.6f, 0.9f, t * 0.00005f, t * 0.00008f, 2.0f, 2.0f);
    WeatherOverlay(kOverlayTexture, 0.6f, 0.6f, 0.9f, -t * 0.00005f, 0.0f, 0.3f, 0.3f);
  } else if (weather_ == 3 && fort::Random() % 20 == 0) {
    // The roll lets through about one pass in twenty, so this overlay flashes up instead of
    // staying. Its two layers scroll in opposite directions.
    client::graphics::EnableBlendAdditive();
    WeatherOverlay(kOverlayTexture, 0.7f, 0.7f, 0.9f, t * 0.0006f, -t * 0.0006f, 3.0f, 2.0f);
    WeatherOverlay(kOverlayTexture, 0.7f, 0.7f, 0.9f, -t * 0.0006f, t * 0.0006f, 3.0f, 2.0f);
  }
}

CHARACTER* GMEmpireGuardian1::CreateMonster(int type, int x, int y, int key) {
  return fort::CreateMonsterOfClass(1, type, x, y, key, rage_);
}

bool GMEmpireGuardian1::MonsterActionStart(CHARACTER* character, OBJECT* object) {
  return character != nullptr && object != nullptr && fort::InFortWorld() &&
         fort::StartMonsterAction(1, *character, *object, rage_);
}

bool GMEmpireGuardian1::PlayMonsterSound(OBJECT* object) {
  return object != nullptr && fort::InFortWorld() && fort::PlayFortMonsterSound(1, *object);
}

void GMEmpireGuardian1::ObjectAmbientSound(OBJECT* /*object*/) {
  if (!fort::InFortWorld()) return;
  // Checked before the weather, so this part of the fort sounds the same under any code. Elsewhere
  // in the fort a code outside 1 to 3 stays silent.
  if (IsEmpireGuardian4World()) {
    fort::PlaySound(905);
    return;
  }
  switch (weather_) {
    case 1: fort::PlaySound(902); break;
    case 2: fort::PlaySound(903); break;
    case 3: fort::PlaySound(904); break;
    default: break;
  }
}

bool GMEmpireGuardian1::CreateRain(WeatherParticle& p) {
  if (!fort::InFortWorld()) return false;
  // A code without rain or a missing hero kills the record yet answers true, so the caller sees it
  // as handled.
  if ((weather_ != 1 && weather_ != 3) || Hero == nullptr) {
    p.Live = false;
    return true;
  }
  const float* hero = Hero->Object.Position;
  p.Type = assets::BITMAP_RAIN_01;
  // For non-negative rolls the drop starts 400 to 599 above the hero, -400 to 399 off in y and
  // -300 to 499 in x; a hero at height 100 gets drops from 500 to 699.
  const float z = hero[2] + static_cast<float>(fort::Random() % 200 + 400);
  const float y = hero[1] + static_cast<float>(fort::Random() % 800 - 400);
  const float x = hero[0] + static_cast<float>(fort::Random() % 800 - 300);
  p.Position[0] = x;
  p.Position[1] = y;
  p.Position[2] = z;
  p.Angle[0] = -30.0f;
  p.Angle[1] = 0.0f;
  p.Angle[2] = 0.0f;
  const float fall[3] = {0.0f, 0.0f, -static_cast<float>(fort::Random() % 24 + 30)};
  client::Matrix34 turn;
  client::EulerDegreesToMatrix(p.Angle, turn);
  client::RotateVector(fall, turn, p.Velocity);
  // The first step is taken here, so the ground height below is read where the drop has moved to,
  // not where it started.
  for (int i = 0; i < 3; ++i) p.Position[i] += p.Velocity[i];
  const float ground = GetTerrainHeight(p.Position[0], p.Position[1]);
  if (fort::Random() % 2 == 1) {
    p.Live = true;
    return true;
  }
  // The other half of the records do not fall: they turn at once into a splash 10 above the
  // ground.
  p.Live = false;
  p.Position[2] = ground + 10.0f;
  const int splash = fort::Random() % 4 == 0 ? assets::BITMAP_RAIN_02 : assets::BITMAP_RAIN_03;
  fort::Fx().SpawnParticle(splash, p.Position, p.Angle, p.Light, 0, 1.0f);
  return true;
}

void GMEmpireGuardian1::PlayBackgroundMusic() { fort::PlayFortMusic(); }

}  // namespace qx::world
