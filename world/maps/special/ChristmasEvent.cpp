/*
 * Puts a small named figure at a character's position and marks its arrival with bursts of
 * particles. CreateTransform removes the figure the character had, takes a key from NextKey,
 * creates the new one and copies the source's pose onto it. The character keeps the key in
 * TransformationKey, where -1 means no figure, and the next call uses it to find what to delete.
 */
#include <string>

#include "app/ClientClock.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelIdsWorld.h"
#include "text/GlobalText.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterModelIds.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/special/SeasonalEventModules.h"

namespace qx::world {

namespace {

constexpr int kTurningEmote = 244;
constexpr int kTransformNames[3] = {2245, 2247, 2246};

// One burst of ice, candy stars and snow.
void Burst(const float at[3], const float angle[3]) {
  // One burst makes 9 particles and 4 effects, so the three bursts of a transformation make 27 and
  // 12.
  static constexpr float kLight[3] = {0.6f, 0.6f, 0.6f};
  IEffectSpawner& fx = GetEffectSpawner();
  fx.SpawnParticle(32358, at, angle, kLight, 0, 0.6f);
  for (int i = 0; i < 2; ++i) {
    fx.SpawnEffect(355, at, angle, kLight, 0, nullptr);
    fx.SpawnParticle(32260, at, angle, kLight, 3, 1.0f);
    fx.SpawnParticle(32260, at, angle, kLight, 3, 1.0f);
    fx.SpawnEffect(373, at, angle, kLight, 1, nullptr);
    fx.SpawnParticle(32309, at, angle, kLight, 0, 0.5f);
    fx.SpawnParticle(32309, at, angle, kLight, 0, 0.5f);
  }
}

}  // namespace

CGMChristmasEvent& GetChristmasEvent() {
  static CGMChristmasEvent module;
  return module;
}

int32_t CGMChristmasEvent::NextKey() {
  // The fifty keys run in a ring; one still held by a live character (another
  // player's transformation, or any character the server gave that key) is
  // passed over, so a new transformation never takes its record.
  for (int tries = 0; tries <= kLastKey - kFirstKey; ++tries) {
    KeyCounter = KeyCounter < kLastKey ? KeyCounter + 1 : kFirstKey;
    // An index of kMaxCharacters or more means that no character holds the key.
    if (FindCharacterIndex(KeyCounter) >= kMaxCharacters) return KeyCounter;
  }
  // With all keys held the caller gives up, and the character is left without a figure, since the
  // old one is already gone.
  return -1;
}

void CGMChristmasEvent::CreateTransform(CHARACTER& c, OBJECT& o, int type) {
  if (type < 0 || type > 2) return;
  if (c.TransformationKey != -1) {
    DeleteCharacter(c.TransformationKey);
    c.TransformationKey = -1;
  }
  const int32_t key = NextKey();
  if (key < 0) return;
  // Creation takes tiles of 100 units: x 12345 gives tile 123, and the position copy below
  // restores the lost 45.
  CHARACTER* t = CreateCharacter(key, MODEL_PLAYER, static_cast<int>(o.Position[0] / 100.0f),
                                 static_cast<int>(o.Position[1] / 100.0f), 0.0f);
  if (t == nullptr || t == &c) return;
  c.TransformationKey = key;
  OBJECT& to = t->Object;
  to.Scale = 0.3f;
  to.SubType = assets::MODEL_XMAS_EVENT_CHA_SSANTA + type;
  reravor::PresetName(*t, text::GetGlobalText(kTransformNames[type]).c_str());
  to.StateFlagB = 0;
  to.Owner = &o;
  to.CreateTime = client::GetClientTickCount();
  for (int i = 0; i < 3; ++i) {
    to.Position[i] = o.Position[i];
    to.Angle[i] = o.Angle[i];
  }
  // The current and the prior action and frame are all copied, so that the figure starts in step
  // with the source's animation.
  to.CurrentAction = o.CurrentAction;
  to.PriorAction = o.PriorAction;
  to.AnimationFrame = o.AnimationFrame;
  to.PriorAnimationFrame = o.PriorAnimationFrame;

  const float* p = o.Position;
  const float offsets[3][3] = {{50.0f, 50.0f, 50.0f}, {-50.0f, -50.0f, 50.0f}, {50.0f, -50.0f, 50.0f}};
  for (const auto& d : offsets) {
    const float at[3] = {p[0] + d[0], p[1] + d[1], p[2] + d[2]};
    Burst(at, o.Angle);
  }
  // Only a source doing this emote gets the heart and the two larger particles, so nothing common
  // to all figures may go below this return.
  if (to.CurrentAction != kTurningEmote) return;
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  static constexpr float kRed[3] = {1.0f, 0.0f, 0.0f};
  const float heart[3] = {p[0], p[1], p[2] + 230.0f};
  const float turn[3] = {0.0f, 0.0f, 40.0f};
  GetEffectSpawner().SpawnEffect(318, heart, turn, kWhite, 0, &to);
  GetEffectSpawner().SpawnParticle(32257, p, o.Angle, kWhite, 0, 3.0f);
  GetEffectSpawner().SpawnParticle(32002, p, o.Angle, kRed, 10, 3.0f);
}

}  // namespace qx::world
