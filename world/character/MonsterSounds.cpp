/*
 * Picks the sound for a monster's current action and for the hero's footsteps. PlayMonsterSound
 * asks the built-in table first; if that declines, the current world decides between the
 * world-module service and the map process. A true result means the search is over, not that
 * something was heard: distance, a timer or a coin toss can silence a handled object.
 */
#include "world/character/MonsterSounds.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "audio/AudioService.h"
#include "world/CharacterLookup.h"
#include "world/RuntimeSystems.h"
#include "world/RuzoruWorlds.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterEffectServices.h"

namespace qx::world {

namespace {

constexpr float kMonsterSoundReach = 500.0f;

enum class SoundRule { kAlways, kOnAuxTimer100, kHalfTheCalls };

// One built-in action sound: a second sound makes it a random pick of the two.
struct BuiltInMonsterSound {
  int model;
  int action;
  int sound;
  int other;
  SoundRule rule;
};

// Model and action together pick a row, and the first match wins. An other of -1 means a single
// sound, so model 932 plays 845 or 846 in action 0 but only 849 in action 3.
constexpr BuiltInMonsterSound kBuiltInMonsterSounds[] = {
    {932, 0, 845, 846, SoundRule::kAlways},          {932, 2, 847, 848, SoundRule::kAlways},
    {932, 3, 849, -1, SoundRule::kAlways},           {932, 4, 849, -1, SoundRule::kAlways},
    {932, 5, 850, 851, SoundRule::kAlways},          {932, 6, 852, -1, SoundRule::kAlways},
    {1274, 2, 853, -1, SoundRule::kAlways},          {1274, 3, 854, -1, SoundRule::kAlways},
    {1274, 4, 855, -1, SoundRule::kAlways},          {1274, 5, 856, -1, SoundRule::kAlways},
    {1274, 6, 857, -1, SoundRule::kOnAuxTimer100},   {1279, 0, 858, -1, SoundRule::kAlways},
    {1281, 0, 900, -1, SoundRule::kHalfTheCalls},    {1282, 6, 901, -1, SoundRule::kAlways},
    {1283, 6, 901, -1, SoundRule::kAlways},
};

void Play(int id, const OBJECT& object) { audio::PlaySoundEffect(id, &object); }

// One of two sounds at random.
void PlayEither(int a, int b, const OBJECT& object) { Play(RandomBelow(2) == 0 ? a : b, object); }

}  // namespace

bool PlayBuiltInMonsterSound(OBJECT& o) {
  // Far from the hero every object is handled, silently, so no other sound rule is asked.
  if (Hero != nullptr) {
    const float dx = o.Position[0] - Hero->Object.Position[0];
    const float dy = o.Position[1] - Hero->Object.Position[1];
    // Height is left out of the distance, and exactly 500 still plays. Without a Hero the test is
    // skipped.
    if (std::sqrt(dx * dx + dy * dy) > kMonsterSoundReach) return true;
  }
  const int model = o.Type;
  const bool known = std::any_of(std::begin(kBuiltInMonsterSounds), std::end(kBuiltInMonsterSounds),
                                 [model](const BuiltInMonsterSound& row) { return row.model == model; });
  // Actions without a row of a known model are handled without a sound.
  if (!known) return false;
  const int a = o.CurrentAction;
  for (const BuiltInMonsterSound& row : kBuiltInMonsterSounds) {
    if (row.model != model || row.action != a) continue;
    // The timer is asked only once a row with this rule has matched, here model 1274 in action 6.
    // A refusal leaves the loop and still returns true.
    if (row.rule == SoundRule::kOnAuxTimer100 && !o.AuxTimer.Passes(100)) break;
    if (row.rule == SoundRule::kHalfTheCalls && RandomBelow(2) != 0) break;
    if (row.other >= 0)
      PlayEither(row.sound, row.other, o);
    else
      Play(row.sound, o);
    break;
  }
  return true;
}

bool PlayMonsterSound(OBJECT& object) {
  if (PlayBuiltInMonsterSound(object)) return true;
  const int world = CurrentWorld();
  // The service reports nothing back, so these worlds count as handled and their map process is
  // not asked.
  if (world == 51 || world == 73 || world == 74 || world == 77 || world == 78 || world == 56) {
    CharacterEffectServices().PlayWorldModuleMonsterSound(object);
    return true;
  }
  MapProcess* maps = GetMapProcess();
  return maps != nullptr && maps->PlayMonsterSound(&object);
}

void PlayHeroStepSound() {
  if (Hero == nullptr) return;
  const OBJECT& o = Hero->Object;
  // Actions 34 and 35 make no step sound.
  if (o.CurrentAction == 34 || o.CurrentAction == 35) return;
  const int cell = GetTerrainIndexWrapped(WorldToCell(o.Position[0]), WorldToCell(o.Position[1]));
  const int t = Terrain().TerrainLayer1[static_cast<size_t>(cell)];
  const int world = CurrentWorld();
  int sound = 8;
  // The first matching branch wins and 8 stays the default. In world 2, ground 4 gives 10, while
  // ground 3 or 12 falls past this branch.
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
