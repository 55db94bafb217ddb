/*
 * Sets up and updates the siege world's map objects, sounds, music and weather, and assembles the
 * module's hooks. The battle flag steers most of it: it decides which object types are shown,
 * which track plays and whether embers fly. SetupObject prepares each object, the update hooks
 * refresh it, and ApplySiegeObjectVisibility serves both setup and the ambient update.
 * LoadSiegeWorldObjects must clear the shared passage and music timer on entry so that gates and
 * music start afresh.
 */
#include "world/maps/special/SiegeWorldModule.h"

#include <cmath>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "audio/AudioService.h"
#include "platform/Random.h"

#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/ObjectBlocks.h"
#include "world/TerrainCamera.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/StanceActions.h"
#include "world/fx/WeatherParticle.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/special/SiegeDistantBattle.h"
#include "world/maps/special/SiegeMonsters.h"
#include "world/maps/special/SiegeWalls.h"

namespace qx::world {

namespace {

constexpr int kSiegeHidden = -2;
constexpr int kSiegeShown = -1;
constexpr int kGateObject = 854;
constexpr char kPeaceTrack[] = "data\\music\\castle.mp3";
constexpr char kBattleTrack[] = "data\\music\\charge.mp3";
constexpr float kMusicPeriodSeconds = 1800.0f;

// This list and PeaceOnly share no number, so the order in which they are tested does not matter.
// Types in neither keep their visibility.
bool BattleOnly(int t) {
  return t == 4 || t == 11 || t == 37 || t == 41 || (t >= 43 && t <= 48) || (t >= 67 && t <= 69) ||
         (t >= 71 && t <= 76) || t == 88;
}

bool PeaceOnly(int t) {
  return t == 16 || (t >= 38 && t <= 40) || t == 50 || t == 58 || t == 59 || t == 78 || (t >= 80 && t <= 87);
}

void Flicker(OBJECT& o) {
  // Gives 0.3 to 0.6 in steps of 0.1. At 0.5 the light is 0.5 red, 0.3 green and 0.1 blue.
  const float x = static_cast<float>(client::Rand() % 4 + 3) * 0.1f;
  reravor::GroundLight(o, x, 0.6f * x, 0.2f * x, 3);
}

void ShowInBattle(OBJECT& o) { o.HiddenMesh = IsSiegeBattleOn() ? kSiegeShown : kSiegeHidden; }

bool IsBreakableWall(int t) { return t == 7 || t == 10 || t == 13 || t == 14 || (t >= 61 && t <= 64); }

// Wall fields are reset only for the types that need them, because they are general OBJECT fields:
// type 41 uses the damage value as its glow phase.
bool SetupObject(OBJECT& o) {
  if (!InCastleSiegeWorld()) return false;
  if (IsBreakableWall(o.Type)) {
    WallDamageState(o) = kWallIntact;
    WallBreakable(o) = 1;
  }
  switch (o.Type) {
    case 8:
    case 9: WallDamageState(o) = kWallIntact; break;
    case 19: o.Scale = 1.0f; break;
    case 39: o.HiddenMesh = kSiegeHidden; break;
    // A phase of its own for the banner's glow.
    case 41: WallDamage(o) = static_cast<float>(client::Rand() % 1000) * 0.01f; break;
    case 77:
    case 84: RegisterInteractiveObject(&o); break;
    case 79: GetEffectSpawner().SpawnEffect(assets::MODEL_TOWER_GATE_PLANE, o.Position, o.Angle, o.Light, 0, &o); break;
    case kGateObject:
      ShowInBattle(o);
      o.Scale = 1.0f;
      break;
    default: break;
  }
  // Runs last and so overrides the switch for listed types. Type 39, hidden above, is shown again
  // in peace.
  ApplySiegeObjectVisibility(o);
  return true;
}

bool UpdateSiegeObject(OBJECT& o) {
  if (!InCastleSiegeWorld()) return false;
  const bool battle = IsSiegeBattleOn();
  const double t = client::WorldTimeMs;
  switch (o.Type) {
    case 0:
      if (!battle) Flicker(o);
      // The object itself stays hidden in battle and peace alike; only its light and its fire
      // particles are seen.
      o.HiddenMesh = kSiegeHidden;
      break;
    case 53:
      if (battle) Flicker(o);
      o.HiddenMesh = kSiegeHidden;
      break;
    case 42:
    case 52:
    case 54: o.HiddenMesh = kSiegeHidden; break;
    case 4:
      o.HiddenMesh = kSiegeShown;
      o.BlendMeshTexCoordU = static_cast<float>(t * 0.0001);
      break;
    case 66:
      o.HiddenMesh = kSiegeHidden;
      // The crown switch turns this object off in the middle of a battle, and its texture scrolls
      // only while it is shown.
      if (battle && !SiegeCrownSwitchOn()) {
        o.HiddenMesh = kSiegeShown;
        o.BlendMeshTexCoordV = static_cast<float>(t * 0.001);
      }
      break;
    case kGateObject: ShowInBattle(o); break;
    default: break;
  }
  return true;
}

// Returns false even after doing its work, unlike the other update hooks here.
bool UpdateObjectAmbient(OBJECT& o, int32_t&, int32_t&) {
  if (!InCastleSiegeWorld()) return false;
  // Of the breakable types, only 61 to 64 get the wall's fall from here.
  if (o.Type >= 61 && o.Type <= 64) UpdateSiegeWall(o);
  if (o.Type == 81 || o.Type == 83) {
    o.BlendMesh = 1;
    o.BlendMeshLight = 1.0f;
    // The two types scroll in opposite directions, 83 at twice the speed of 81.
    o.BlendMeshTexCoordV = static_cast<float>(client::WorldTimeMs * (o.Type == 81 ? 0.0002 : -0.0004));
  }
  ApplySiegeObjectVisibility(o);
  return false;
}

bool UpdateWorldAmbient(int32_t&, int32_t) {
  if (!InCastleSiegeWorld()) return false;
  const float now = static_cast<float>(client::GetClientTickCount()) / 1000.0f;
  // A timer of 0 means no track was started since entry, so music begins on the first call. The
  // battle flag is read only here, so while the timer is left alone the track can change only
  // every half hour.
  if (SiegeMusicTimer() == 0.0f || now - SiegeMusicTimer() > kMusicPeriodSeconds) {
    // A clock reading of 0 is stored as 1, because 0 would look like a timer not yet started and
    // restart the music on the next call.
    SetSiegeMusicTimer(now > 0.0f ? now : 1.0f);
    const bool battle = IsSiegeBattleOn();
    audio::StopMusicTrack(battle ? kPeaceTrack : kBattleTrack, false);
    audio::PlayMusicTrack(battle ? kBattleTrack : kPeaceTrack, false);
  }
  reravor::PlaySound(482);
  // Two draws in a row make each of the five sounds play about once in a thousand calls.
  if (IsSiegeBattleOn() && client::Rand() % 10 == 0)
    for (int id = 483; id <= 487; ++id)
      if (client::Rand() % 100 == 0) reravor::PlaySound(id);
  // The logic tick test ties the spawning to game ticks rather than drawn frames.
  if (IsSiegeBattleOn() && Hero != nullptr && reravor::IsLogicTick()) {
    const float* h = Hero->Object.Position;
    SpawnSiegeDistantBattle(h[0], static_cast<int>(h[1] / 100.0f), CharacterNeighbours().MainSceneFrameCounter());
  }
  return true;
}

// Embers blown past the hero: in the siege world only while a battle runs
// inside the castle grounds; world 55 always, from higher up.
bool CreateWeather(WeatherParticle& p) {
  const bool ash = reravor::CurrentWorld() == 55;
  if (Hero == nullptr || (!ash && !InCastleSiegeWorld())) return false;
  const float* h = Hero->Object.Position;
  // The limits are world units; in tiles of 100 they are x 47 to 148 and y 53 to 239.
  if (!ash && (!IsSiegeBattleOn() || h[0] < 4700.0f || h[0] > 14800.0f || h[1] < 5300.0f || h[1] > 23900.0f))
    return false;
  p.Type = 32239;
  p.Scale = static_cast<float>(client::Rand() % 50) / 100.0f + 0.5f;
  // Embers start up to 800 units to either side in x, but from 500 below to 899 above the hero in
  // y.
  p.Position[0] = h[0] + static_cast<float>(client::Rand() % 1600 - 800);
  p.Position[1] = h[1] + static_cast<float>(client::Rand() % 1400 - 500);
  p.Position[2] = h[2] + 50.0f + static_cast<float>(client::Rand() % (ash ? 1000 : 300));
  for (int i = 0; i < 3; ++i) p.StartPosition[i] = p.Position[i];
  float vx = -static_cast<float>(client::Rand() % 64 + 64) * 0.1f;
  // Embers drift toward lower x at 6.4 to 12.7. Those short of 400 units past the camera in y are
  // turned around: -6.4 becomes 3.2 + 6.4 = 9.6.
  if (p.Position[1] < GetTerrainCameraState().position[1] + 400.0f) vx = 3.2f - vx;
  p.Velocity[0] = vx;
  p.Velocity[1] = static_cast<float>(client::Rand() % 32 - 16) * 0.1f;
  p.Velocity[2] = static_cast<float>(client::Rand() % 32 - 16) * 0.1f;
  p.Spin[0] = static_cast<float>(client::Rand() % 16 - 8) * 0.1f;
  p.Spin[1] = static_cast<float>(client::Rand() % 64 - 32) * 0.1f;
  p.Spin[2] = static_cast<float>(client::Rand() % 16 - 8) * 0.1f;
  reravor::Set(p.Light, 1.0f, 0.0f, 0.0f);
  return true;
}

}  // namespace

bool InCastleSiegeWorld() { return GetMapManager().IsSiegeWorld(-1); }

void ApplySiegeObjectVisibility(OBJECT& o) {
  const bool battle = IsSiegeBattleOn();
  if (BattleOnly(o.Type)) o.HiddenMesh = battle ? kSiegeShown : kSiegeHidden;
  else if (PeaceOnly(o.Type)) o.HiddenMesh = battle ? kSiegeHidden : kSiegeShown;
}

void LoadSiegeWorldObjects(const std::function<void()>& sendEntryRequest) {
  // Both resets come before the entry request, so nothing it sets off can be overwritten by them.
  SetSiegeGatePassage(0);
  SetSiegeMusicTimer(0.0f);
  if (sendEntryRequest) sendEntryRequest();
  // Monster model 77 is object model 854 (77 + 777), the gate created below, so it is opened
  // before the objects that need it.
  MonsterCreationServices().OpenMonsterModel(77);
  static constexpr float kGateX[5] = {6500.0f, 7100.0f, 9100.0f, 11800.0f, 12300.0f};
  static constexpr float kNoTurn[3] = {0.0f, 0.0f, 0.0f};
  for (float x : kGateX) {
    const float at[3] = {x, 11300.0f, 270.0f};
    CreateObject(kGateObject, at, kNoTurn, 1.0f);
  }
}

namespace {

// Height is ignored, and a point exactly at the range counts as inside.
bool Within(const OBJECT& o, const float point[3], float range) {
  const float dx = o.Position[0] - point[0];
  const float dy = o.Position[1] - point[1];
  return std::sqrt(dx * dx + dy * dy) <= range;
}

}  // namespace

// Does nothing without a hero, out of range, or while the action is already playing; the last test
// also keeps the request from being sent again for the same fall.
void KnockBackHero(const float point[3], float range, int action) {
  if (Hero == nullptr) return;
  OBJECT& o = Hero->Object;
  if (!Within(o, point, range) || o.CurrentAction == action) return;
  constexpr int kDarkHorseItem = 7997;
  constexpr int kKnockedDown = 141;
  // With this helper the hero goes idle instead of playing action 141, but the request below still
  // carries 141.
  if (Hero->Helper.Type == kDarkHorseItem && action == kKnockedDown)
    SetCharacterIdleAction(*Hero, o);
  else
    SetObjectAction(o, action, 1);
  // Turns the angle into one of eight directions of 45 degrees. Angle 0 gives 1.5, so 1; 315 gives
  // 8.5, so 8, which wraps to 0; 350 gives 9.28, so 9, which wraps to 1.
  const int direction = (static_cast<int>((o.Angle[2] + 22.5f) / 360.0f * 8.0f + 1.0f)) % 8;
  CharacterNeighbours().SendRequestAction(action, direction);
}

// The counterpart for other players: it only plays the action locally and sends nothing. The hero
// is skipped because KnockBackHero handles him.
void KnockBackPlayers(const float point[3], float range, int action) {
  for (int i = 0; i < kMaxCharacters; ++i) {
    CHARACTER* c = GetCharacter(i);
    if (c == nullptr || c == Hero) continue;
    OBJECT& o = c->Object;
    if (o.Live == 0 || o.Kind != 0x80 || o.Type != MODEL_PLAYER || o.CurrentAction == action) continue;
    if (Within(o, point, range)) SetObjectAction(o, action, 1);
  }
}

// Hooks are plain assignments, so an add function called later replaces any hook set before it
// under the same name.
WorldModuleHooks SiegeWorldModuleHooks() {
  WorldModuleHooks hooks;
  hooks.setupObject = SetupObject;
  hooks.updateObject = UpdateSiegeObject;
  hooks.updateObjectAmbient = UpdateObjectAmbient;
  hooks.updateWorldAmbient = UpdateWorldAmbient;
  hooks.createWeather = CreateWeather;
  AddSiegeSceneryDrawingHooks(hooks);
  AddSiegeMonsterHooks(hooks);
  return hooks;
}

}  // namespace qx::world
