#include "world/character/MonsterSounds.h"

#include <cmath>

#include "audio/AudioService.h"
#include "world/CharacterPool.h"
#include "world/RuntimeSystems.h"
#include "world/RuzoruWorlds.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectHooks.h"
#include "world/character/CharacterEffectPoints.h"

namespace qx::world {

namespace {

constexpr float kMonsterSoundReach = 500.0f;

void Play(int id, const OBJECT& object) { audio::PlaySoundEffect(id, &object); }

// One of two sounds at random.
void PlayEither(int a, int b, const OBJECT& object) { Play(RandomBelow(2) == 0 ? a : b, object); }

}  // namespace

bool PlayBuiltInMonsterSound(OBJECT& o) {
  // Far from the hero every object is handled, silently, so no other sound rule is asked.
  if (Hero != nullptr) {
    const float dx = o.Position[0] - Hero->Object.Position[0];
    const float dy = o.Position[1] - Hero->Object.Position[1];
    if (std::sqrt(dx * dx + dy * dy) > kMonsterSoundReach) return true;
  }
  const int model = o.Type;
  const bool known = model == 932 || model == 1274 || model == 1279 || model == 1281 || model == 1282 ||
                     model == 1283;
  if (!known) return false;
  const int a = o.CurrentAction;
  switch (model) {
    case 932:
      if (a == 0) PlayEither(845, 846, o);
      else if (a == 2) PlayEither(847, 848, o);
      else if (a == 3 || a == 4) Play(849, o);
      else if (a == 5) PlayEither(850, 851, o);
      else if (a == 6) Play(852, o);
      break;
    case 1274:
      if (a >= 2 && a <= 5) Play(851 + a, o);
      else if (a == 6 && o.AuxTimer.Passes(100)) Play(857, o);
      break;
    case 1279:
      if (a == 0) Play(858, o);
      break;
    case 1281:
      if (a == 0 && RandomBelow(2) == 0) Play(900, o);
      break;
    default:  // 1282, 1283
      if (a == 6) Play(901, o);
      break;
  }
  return true;
}

bool PlayMonsterSound(OBJECT& object) {
  if (PlayBuiltInMonsterSound(object)) return true;
  const int world = CurrentWorld();
  if (world == 51 || world == 73 || world == 74 || world == 77 || world == 78 || world == 56) {
    CharacterEffectHooks().PlayWorldModuleMonsterSound(object);
    return true;
  }
  return g_MapProcess != nullptr && g_MapProcess->PlayMonsterSound(object) == 1;
}

void PlayHeroStepSound() {
  if (Hero == nullptr) return;
  const OBJECT& o = Hero->Object;
  if (o.CurrentAction == 34 || o.CurrentAction == 35) return;
  const int cell = GetTerrainIndexWrapped(WorldToCell(o.Position[0]), WorldToCell(o.Position[1]));
  const int t = Terrain().TerrainLayer1[static_cast<size_t>(cell)];
  const int world = CurrentWorld();
  int sound = 8;
  if (world == 2 && t < 10 && t != 3)
    sound = 10;
  else if ((world == 0 || world == 3) && t == 0)
    sound = 9;
  else if ((world == 7 || world == 67 || IsRuzoruWorld(world)) && Hero->SafeZone == 0)
    sound = 11;
  else if (world == 57 || world == 58 || world == 65 || world == 62)
    sound = 10;
  audio::PlaySoundEffect(sound, &o);
}

}  // namespace qx::world
