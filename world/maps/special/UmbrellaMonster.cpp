/*
 * Creates one monster kind and gives it its glow, sounds and burst. Both methods first test for
 * their own number, the monster type on creation and the model on update, and turn down the rest
 * with null or false. The update reads the current action and animation frame on each call, and
 * keeps only the choice of the next sound in the object.
 */
#include <cmath>

#include "app/ClientClock.h"
#include "audio/AudioService.h"
#include "world/EffectSpawner.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/special/SeasonalEventModules.h"

namespace qx::world {

namespace {

constexpr int kUmbrellaType = 463;
constexpr int kUmbrellaModel = 931;
// "Umbrella", code page 949.
constexpr const char kUmbrellaName[] = "\xBF\xEC\xBB\xEA";

}  // namespace

CGMUmbrellaMonster& GetUmbrellaMonster() {
  static CGMUmbrellaMonster module;
  return module;
}

CHARACTER* CGMUmbrellaMonster::CreateMonster(int type, int x, int y, int key) {
  if (type != kUmbrellaType) return nullptr;
  // The opener gets the model number less 777, here 931 - 777 = 154, while the character is
  // created with the full number.
  MonsterCreationServices().OpenMonsterModel(kUmbrellaModel - 777);
  CHARACTER* c = CreateCharacter(key, kUmbrellaModel, x, y, 0.0f);
  reravor::PresetName(*c, kUmbrellaName);
  c->Object.Scale = 0.8f;
  c->Object.HiddenMesh = 2;
  c->Object.SubType2 = 0;
  return c;
}

bool CGMUmbrellaMonster::UpdateMonsterVisual(CHARACTER&, OBJECT& o, assets::BMD& model) {
  if (o.Type != kUmbrellaModel) return false;
  IEffectSpawner& fx = GetEffectSpawner();
  float p[3];
  if (BonePoint(model, o, 39, 0.0f, 0.0f, 0.0f, p)) {
    static constexpr float kWarm[3] = {0.8f, 0.4f, 0.2f};
    // The sine moves v between 0.2 and 1.0, so the larger sprite pulses over the steady one
    // without going dark.
    const float v = (std::sin(reravor::WorldTime() * 0.0015f) + 1.0f) * 0.4f + 0.2f;
    const float pulse[3] = {kWarm[0] * v, kWarm[1] * v, kWarm[2] * v};
    fx.SpawnSprite(32002, p, 2.0f, kWarm, &o, 0.0f, 0);
    fx.SpawnSprite(32002, p, 3.0f, pulse, &o, 0.0f, 0);
  }
  const float f = o.AnimationFrame;
  switch (o.CurrentAction) {
    case 2:
      // AuxByte remembers which of two sounds is next: from 0 it plays 891 and turns to 1, then
      // 890 and back to 0.
      if (f >= 1.0f && f <= 1.3f) {
        audio::PlaySoundEffect(o.AuxByte != 0 ? 890 : 891, &o);
        o.AuxByte = o.AuxByte != 0 ? 0 : 1;
      }
      break;
    case 5:
      if (f >= 0.5f && f <= 0.8f) audio::PlaySoundEffect(892, &o);
      break;
    case 6: {
      // Frame 0 itself is left out, so the burst waits until the action has begun to advance.
      if (f > 0.0f && f <= 0.3f) {
        static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
        fx.SpawnEffect(607, o.Position, o.Angle, o.Light, 1, &o);
        // The height comes from the terrain, so this effect lies on the ground even when the body
        // is above it.
        const float ground[3] = {o.Position[0], o.Position[1], GetTerrainHeight(o.Position[0], o.Position[1])};
        fx.SpawnEffect(32406, ground, o.Angle, kWhite, 0, nullptr);
        fx.SpawnEffect(666, o.Position, o.Angle, o.Light, 0, &o);
        for (int i = 0; i < 40; ++i) fx.SpawnEffect(667, o.Position, o.Angle, o.Light, 0, &o);
      }
      if (f >= 0.5f && f <= 0.8f) audio::PlaySoundEffect(893, &o);
      break;
    }
    default: break;
  }
  return true;
}

}  // namespace qx::world
