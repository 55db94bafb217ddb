/*
 * Drives the village world: it creates two figures, lights three lamp types with pulsing sprites,
 * draws one object with an extra lit pass, feeds falling weather particles around the hero and
 * requests the music track. The object handlers return true only for the types they deal with.
 * Figure creation, culling setup and lamp sprites work in any world, while the other handlers
 * first check for world 62.
 */
#include "world/maps/event/SantaTownMap.h"

#include <cmath>

#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsEffects.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterCreation.h"
#include "world/character/MonsterCreation.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world {

namespace {

constexpr int kVillageWorld = 62;
constexpr const char* kVillageTrack = "data\\music\\Santa_Village.mp3";

struct FigureRow {
  int type;
  int model;
  const char* name;  // code page 949
  float scale;
};
const FigureRow kSantaTownFigures[] = {
    {465, 1278, "\xbb\xea\xc5\xb8\xc5\xac\xb7\xce\xbd\xba", 1.7f},
    {467, 1277, "\xb4\xab\xbb\xe7\xb6\xf7", 1.3f},
};

bool IsLamp(int type) { return type >= 26 && type <= 28; }

}  // namespace

bool IsSantaTownWorld() { return GetMapManager().WorldActive == kVillageWorld; }

std::shared_ptr<BaseMap> CreateSantaTownMap() { return std::shared_ptr<BaseMap>(new CGMSantaTown()); }

bool CGMSantaTown::SetupObject(OBJECT* object) {
  if (object == nullptr) return false;
  switch (object->Type) {
    case 12: case 13: case 18: case 19: case 21: case 25: object->CullRadius = -300.0f; return true;
    default: return false;
  }
}

bool CGMSantaTown::UpdateObject(OBJECT* object) {
  if (object == nullptr || !IsSantaTownWorld()) return false;
  if (object->Type == 16) {
    object->AnimationSpeed = 0.06f;
    return true;
  }
  if (!IsLamp(object->Type)) return false;
  object->HiddenMesh = -2;
  return true;
}

bool CGMSantaTown::RenderObjectVisual(OBJECT* object, assets::BMD*) {
  if (object == nullptr || !IsLamp(object->Type)) return false;
  OBJECT& o = *object;
  // The brightness swings between 0.9 and 1.1, so lamp 26 has a red part between 0.72 and 0.88.
  const float b = (std::sin(reravor::WorldTime() * 0.005f) + 1.0f) * 0.1f + 0.9f;
  float light[3];
  switch (o.Type) {
    case 26: reravor::Set(light, 0.8f * b, 0.2f * b, 0.0f); break;
    case 27: reravor::Set(light, 0.0f, 0.2f * b, 0.8f * b); break;
    default: reravor::Set(light, 0.0f, 0.6f * b, 0.6f * b); break;
  }
  GetEffectSpawner().SpawnSprite(32002, o.Position, 8.0f * o.Scale, light, &o, 0.0f, 0);
  return true;
}

bool CGMSantaTown::RenderObjectMesh(OBJECT* object, assets::BMD* model, int) {
  if (object == nullptr || model == nullptr || !IsSantaTownWorld() || object->Type != 16) return false;
  OBJECT& o = *object;
  for (int mesh : {0, 1, 2}) reravor::ObjectMesh(o, *model, mesh, 2);
  // Mesh 2 is drawn a second time in a cyan light. The light is set after the three plain passes
  // so that they keep the one they had.
  model->SetBodyLight(0.0f, 0.5f, 0.5f);
  reravor::ObjectMesh(o, *model, 2, 68);
  return true;
}

CHARACTER* CGMSantaTown::CreateMonster(int type, int x, int y, int key) {
  for (const FigureRow& row : kSantaTownFigures) {
    if (row.type != type) continue;
    // The model is opened before the character that uses it is created; an unknown type opens
    // nothing and gives null.
    MonsterCreationServices().OpenNpcModel(row.model);
    CHARACTER* c = CreateCharacter(key, row.model, x, y, 0.0f);
    if (c == nullptr) return nullptr;
    reravor::PresetName(*c, row.name);
    c->Object.Scale = row.scale;
    return c;
  }
  return nullptr;
}

bool CGMSantaTown::CreateWeatherParticle(WeatherParticle& p) {
  if (!IsSantaTownWorld() || Hero == nullptr) return false;
  p.Type = assets::BITMAP_LEAF1;
  p.Scale = static_cast<float>(client::Rand() % 10 + 5);
  // One particle in ten takes the second leaf bitmap at a fixed scale of 12; the others have a
  // scale from 5 to 14.
  if (client::Rand() % 10 == 0) {
    p.Type = assets::BITMAP_LEAF2;
    p.Scale = 12.0f;
  }
  const float* hero = Hero->Object.Position;
  // The spawn box follows the hero: 200..399 above, -500..899 along y and -800..799 along x.
  const float z = hero[2] + static_cast<float>(client::Rand() % 200 + 200);
  const float y = hero[1] + static_cast<float>(client::Rand() % 1400 - 500);
  const float x = hero[0] + static_cast<float>(client::Rand() % 1600 - 800);
  reravor::Set(p.Position, x, y, z);
  reravor::Set(p.Angle, -20.0f, 0.0f, 0.0f);
  // A fall of 4 to 11 straight down is turned by the particle's own tilt of -20 degrees, so it
  // also drifts sideways.
  const float fall[3] = {0.0f, 0.0f, -static_cast<float>(client::Rand() % 8 + 4)};
  client::Matrix34 turn;
  client::EulerDegreesToMatrix(p.Angle, turn);
  client::RotateVector(fall, turn, p.Velocity);
  return true;
}

void CGMSantaTown::PlayBackgroundMusic() {
  if (IsSantaTownWorld()) audio::PlayMusicTrack(kVillageTrack, false, false);
}

}  // namespace qx::world
