/*
 * Creates the pouch monster and drives its effects from its current action and animation frame.
 * Actions up to 4 give sparse sparks, 5 and 6 denser ones, and action 6 also throws out models:
 * one is picked at the start of the animation, kept in SubType2 and spawned from frame 4.5 on.
 * UpdateMonsterVisual answers false on every path, whether or not it drew anything.
 */
#include "assets/ModelIdsEffects.h"
#include "platform/Random.h"
#include "audio/AudioService.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/special/SeasonalEventModules.h"

namespace qx::world {

namespace {

constexpr int kPouchType = 365;
constexpr int kPouchModel = 899;
// "Lucky pouch", code page 949.
constexpr const char kPouchName[] = "\xBA\xB9\xC1\xD6\xB8\xD3\xB4\xCF";

constexpr float kOrange[3] = {1.0f, 0.4f, 0.0f};

// A random colour or the gold one, with even chance.
void ShineLight(float out[3]) {
  if (client::Rand() % 2 == 0) {
    for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(client::Rand() % 100) / 100.0f;
  } else {
    reravor::Set(out, 0.8f, 0.6f, 0.1f);
  }
}

void Shines(OBJECT& o, const float p[3], int count) {
  for (int i = 0; i < count; ++i) {
    float light[3];
    ShineLight(light);
    GetEffectSpawner().SpawnParticle(32113, p, o.Angle, light, 4, 0.8f);
  }
}

}  // namespace

CGMNewYearEvent& GetNewYearEvent() {
  static CGMNewYearEvent module;
  return module;
}

CHARACTER* CGMNewYearEvent::CreateMonster(int type, int x, int y, int key) {
  if (type != kPouchType) return nullptr;
  // This call takes the model less 777, so 899 goes in as 122.
  MonsterCreationServices().OpenMonsterModel(kPouchModel - 777);
  CHARACTER* c = CreateCharacter(key, kPouchModel, x, y, 0.0f);
  reravor::PresetName(*c, kPouchName);
  c->Object.Scale = 1.5f;
  return c;
}

bool CGMNewYearEvent::UpdateMonsterVisual(CHARACTER* c, OBJECT* object, assets::BMD* model) {
  if (c == nullptr || object == nullptr || model == nullptr || object->Type != kPouchModel) return false;
  OBJECT& o = *object;
  IEffectSpawner& fx = GetEffectSpawner();
  float p[3];
  // Without a position for bone 81 there is nowhere to spawn from, so the whole update is skipped,
  // including the pick of SubType2.
  if (!BonePoint(*model, o, 81, 0.0f, 0.0f, 0.0f, p)) return false;
  const int action = o.CurrentAction;
  if (action <= 4) {
    if (reravor::IsLogicTick() && reravor::OneIn(3)) {
      fx.SpawnParticle(32004, p, o.Angle, kOrange, 0, 0.28f);
      Shines(o, p, 1);
    }
  } else if (action == 5 || action == 6) {
    if (reravor::IsLogicTick() && reravor::OneIn(3)) {
      fx.SpawnParticle(32004, p, o.Angle, kOrange, 0, action == 5 ? 0.4f : 0.5f);
      Shines(o, p, 5);
    }
    // This draw is separate from the one above, so a tick can give both, either or neither.
    if (reravor::IsLogicTick() && client::Rand() % 2 == 0) {
      static constexpr float kBlue[3] = {0.3f, 0.3f, 0.8f};
      fx.SpawnParticle(32004, p, o.Angle, kBlue, 1, 1.0f);
    }
  }
  if (action != 6) return false;
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  if (o.AnimationFrame <= 0.3f) {
    // The draw repeats on each call while the frame is at most 0.3, so the last one decides what
    // comes out later.
    o.SubType2 = assets::MODEL_NEWYEARSDAY_EVENT_BEKSULKI + client::Rand() % 6;
    fx.SpawnParticle(32095, p, o.Angle, kWhite, 0, 0.5f);
    if (reravor::IsLogicTick() && reravor::OneIn(4)) o.SubType2 = assets::MODEL_NEWYEARSDAY_EVENT_PIG;
    audio::PlaySoundEffect(732, &o);
  }
  if (o.AnimationFrame >= 4.5f) {
    fx.SpawnEffect(assets::MODEL_NEWYEARSDAY_EVENT_MONEY, p, o.Angle, o.Light, 0, &o);
    // A SubType2 below the first of these models, such as one never picked, spawns nothing.
    if (o.SubType2 >= assets::MODEL_NEWYEARSDAY_EVENT_BEKSULKI && reravor::IsLogicTick() && reravor::OneIn(3)) fx.SpawnEffect(o.SubType2, p, o.Angle, o.Light, 0, &o);
  }
  return false;
}

}  // namespace qx::world
