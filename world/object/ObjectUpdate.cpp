/*
 * Steps the map objects once per frame. MoveObjects first runs the world ambience, which yields a
 * trigger, then walks the blocks and sends each live, visible object of a visible block through
 * UpdateWorldObject, the ambience rules and the fall sequence. UpdateWorldObject fades and
 * animates the object, runs the effects its looks ask for, and hands it to the map modules in the
 * worlds that use them. The frames are linked by g_ambienceCounter: the ambience reads the
 * previous step's count before MoveObjects clears it and counts again.
 */
#include "world/object/ObjectUpdate.h"

#include <vector>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/MapObjectAmbience.h"
#include "world/MapObjectLook.h"
#include "world/MapObjectRuleHelpers.h"
#include "world/ObjectBlocks.h"
#include "world/ObjectFallSequence.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterActions.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/GMNewTown.h"
#include "world/object/ObjectHookChains.h"

namespace qx::world {

namespace {

// Outlives the frame: SpawnFlashNearHero uses the previous step's count as the modulus of its
// trigger, so it may only be cleared after the ambience has run.
int32_t g_ambienceCounter = 0;

constexpr float kObjectUpdateZero[3] = {0.0f, 0.0f, 0.0f};
constexpr float kObjectUpdateWhite[3] = {1.0f, 1.0f, 1.0f};

// Gives 0 to n - 1. n is a modulus and must not be 0, so a count that can be 0 has to be tested
// first, as SpawnFlashNearHero does.
int ObjectUpdateRandom(int n) { return client::Rand() % n; }

void HeroPosition(float out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = Hero != nullptr ? Hero->Object.Position[i] : 0.0f;
}

OBJECT* HeroObject() { return Hero != nullptr ? &Hero->Object : nullptr; }

void AddFrameLight(float x, float y, const float colour[3], int radius) {
  AddTerrainLight(x, y, colour, radius, Terrain().TerrainFrameLight);
}

// The first tile layer's value under the hero (the tile the fading rules
// read), the HeroCellTile read when asked instead of kept each frame.
int HeroTileValue() {
  if (Hero == nullptr) return 0;
  // A cell is 100 units wide and the cast drops the fraction, so x = 1250 lies in cell 12.
  const int cx = static_cast<int>(Hero->Object.Position[0] / 100.0f);
  const int cy = static_cast<int>(Hero->Object.Position[1] / 100.0f);
  return Terrain().TerrainLayer1[GetTerrainIndexWrapped(cx, cy)];
}

bool IsFloatingWorld(int world) { return (world >= 11 && world <= 17) || world == 52; }

// Worlds whose objects the map modules update.
bool UsesObjectHookChain(int world) {
  // Worlds 0 to 8, 10 to 17, 52 and 55 stay out, so UpdateWorldObject ends for them before any map
  // module's update hook. World 132 falls under the last test and is included.
  return world == 9 || (world >= 18 && world <= 51) || world == 53 || world == 54 || world > 55;
}

// One of the four bolt shapes of the flash ambience.
struct BoltShape {
  float Start[3];
  bool Subtract;
  float TurnZ;
  float HalfLength[3];
};
constexpr BoltShape kBoltShapes[4] = {
    {{-400.0f, -1000.0f, 0.0f}, false, 240.0f, {-200.0f, -1000.0f, 0.0f}},
    {{-300.0f, -400.0f, 0.0f}, true, 210.0f, {-500.0f, -1000.0f, 0.0f}},
    {{-200.0f, -400.0f, 0.0f}, false, 235.0f, {-1000.0f, -1500.0f, 0.0f}},
    {{-200.0f, 400.0f, 0.0f}, false, 200.0f, {-600.0f, -1200.0f, 0.0f}},
};

// Places a bolt about a centre near the hero. Start, turned by -45 degrees, is added to or
// subtracted from the hero's position to give the centre; HalfLength, turned by TurnZ, then
// reaches from there to both ends. The first shape's half length is about 1020 units, so its bolt
// spans about 2040.
void SpawnBolts(const float hero[3]) {
  const BoltShape& shape = kBoltShapes[ObjectUpdateRandom(4)];
  client::Matrix34 m0;
  const float turn0[3] = {0.0f, 0.0f, -45.0f};
  client::EulerDegreesToMatrix(turn0, m0);
  float start[3];
  client::RotateVector(shape.Start, m0, start);
  float base[3];
  for (int i = 0; i < 3; ++i) base[i] = shape.Subtract ? hero[i] - start[i] : hero[i] + start[i];
  client::Matrix34 m1;
  const float turn1[3] = {0.0f, 0.0f, shape.TurnZ};
  client::EulerDegreesToMatrix(turn1, m1);
  float q[3];
  client::RotateVector(shape.HalfLength, m1, q);
  float p1[3];
  float p2[3];
  for (int i = 0; i < 3; ++i) {
    p1[i] = base[i] + q[i];
    p2[i] = base[i] - q[i];
  }
  p1[2] -= 300.0f;
  p2[2] -= 300.0f;
  IEffectSpawner& spawner = GetEffectSpawner();
  // Two joints share the same ends and differ only in their scale, drawn separately from 40 to 49.
  for (int i = 0; i < 2; ++i) {
    const float scale = static_cast<float>(ObjectUpdateRandom(10) + 40);
    spawner.SpawnJointPaced(32135, p1, p2, kObjectUpdateZero, 0, nullptr, scale);
  }
}

// The sparks of one counted world-10 object; false takes the object off the count.
bool SparkWorldTenObject(OBJECT& o) {
  // The draw comes before the type test, so every call uses up one random number whatever the
  // type. Types up to 5 spark one time in ten.
  const bool sparks = ObjectUpdateRandom(10) == 0 && o.Type <= 5;
  if (!sparks) return false;
  float light[3];
  for (float& c : light) c = static_cast<float>(ObjectUpdateRandom(10)) / 50.0f;
  IEffectSpawner& spawner = GetEffectSpawner();
  spawner.SpawnSprite(32147, o.Position, 0.5f, light, HeroObject(), 0.0f, 0);
  for (int i = 0; i < 2; ++i) {
    const float scale = static_cast<float>(ObjectUpdateRandom(20) + 10);
    spawner.SpawnJointPaced(32134, o.Position, o.Position, o.Angle, 6, &o, scale);
  }
  return true;
}

// Starts from the object's own speed and multiplies it for a few world and type pairs. The last
// rule discards that result and takes the speed stored with the model's current action, so
// model.CurrentAction must already be set to this object's action.
float AnimationSpeedOf(const OBJECT& o, int world, const assets::BMD& model) {
  float speed = o.AnimationSpeed;
  if (world == 8 && o.Type == 8) speed *= 4.0f;
  if (world == 78 && o.Type == 4) {
    // The factors multiply: action 0 runs at 2.2 times the object's speed, or 4.4 times while
    // hovered, and the other actions at 2 or 6 times.
    speed *= o.CurrentAction == 0 ? 2.2f : 2.0f;
    // Faster still while the pointer is over it.
    if (GMNewTown::IsObjectHovered()) speed *= o.CurrentAction == 0 ? 2.0f : 3.0f;
  }
  const bool ownSpeed = ((world == 57 || world == 58 || world == 65) && rules::Lists({16, 17, 68}, o.Type)) ||
                        ((world == 80 || world == 81) && rules::Lists({66, 107}, o.Type));
  if (ownSpeed) {
    const int action = model.CurrentAction;
    // An action index past the model's list gives speed 0 instead of reading outside the list.
    speed = action < static_cast<int>(model.Actions.size()) ? model.Actions[static_cast<size_t>(action)].PlaySpeed
                                                            : 0.0f;
  }
  return speed;
}

ObjectAmbienceContext AmbienceContext(int world) {
  ObjectAmbienceContext context;
  context.World = world;
  context.Scene = CurrentTerrainScene();
  context.WorldTime = client::WorldTimeMs;
  // Phase 1 stands when no login camera hook is installed; an installed hook is handed the field
  // to fill in.
  context.LoginCameraPhase = 1;
  const ObjectHookChains& chains = GetObjectHookChains();
  if (chains.loginCamera) chains.loginCamera(context.LoginCameraPhase, context.LoginCameraTicks);
  HeroPosition(context.HeroPosition);
  return context;
}

// UpdateWorldObject calls this for each object it updates in world 9, so the one in a hundred
// chance is taken per object and more visible objects mean more flashes. A flash can fall only in
// the first 1000 of every 4000 ticks.
void WorldNineLightning() {
  const int32_t tick = rules::ClockTick(client::WorldTimeMs);
  if (tick % 4000 < 1000 && ObjectUpdateRandom(100) == 0) {
    // m runs from 0.4 to 1.5, so the brightest flash is 0.3, 0.45, 0.75.
    const float m = static_cast<float>(ObjectUpdateRandom(12) + 4) * 0.1f;
    const float colour[3] = {0.2f * m, 0.3f * m, 0.5f * m};
    const float dy = static_cast<float>(ObjectUpdateRandom(1200) - 600);
    const float dx = static_cast<float>(ObjectUpdateRandom(1200) - 600);
    float hero[3];
    HeroPosition(hero);
    AddFrameLight(hero[0] + dx, hero[1] + dy, colour, 12);
  }
  audio::PlaySoundEffect(1, nullptr, true);
}

}  // namespace

int32_t ObjectAmbienceCounter() { return g_ambienceCounter; }

void StartObjectEvent(int32_t world, int32_t objectType, int32_t countdown, int32_t speed) {
  StartObjectFallSequence(world, objectType, countdown, static_cast<float>(speed));
}

// Passes one call in fifty; the others return 0, which leaves the world-10 objects without sparks.
// The result is a random number below the previous step's object count, so it is also 0 when that
// count was 0 or 1. With a count of 6 it lies between 0 and 5, and the objects may spark in five
// cases of six.
int32_t SpawnFlashNearHero() {
  if (ObjectUpdateRandom(50) != 0) return 0;
  float hero[3];
  HeroPosition(hero);
  const float x = static_cast<float>(ObjectUpdateRandom(300)) + hero[0] - 150.0f;
  const float y = hero[1];
  // The value is dropped, but the call still moves the shared generator on by one, so removing it
  // would change the draws that follow.
  client::Rand();
  const float c = static_cast<float>(ObjectUpdateRandom(4) + 4) * 0.05f;
  const float light[3] = {0.3f * c, 0.3f * c, 0.081f * c};
  AddFrameLight(x, y, light, 2);
  GetEffectSpawner().SpawnEffectPaced(307, hero, kObjectUpdateZero, light, 0, nullptr);
  const int32_t result = g_ambienceCounter > 0 ? client::Rand() % g_ambienceCounter : 0;
  // The result is already fixed here; this draw only decides whether the bolts, one flash in five,
  // come with it.
  if (ObjectUpdateRandom(5) != 0) return result;
  SpawnBolts(hero);
  return result;
}

void UpdateWorldAmbience(int32_t* trigger) {
  int32_t local = 0;
  int32_t& out = trigger != nullptr ? *trigger : local;
  // The first hook to return true owns the ambience of the frame: neither later hooks nor the
  // built-in worlds below run, and the trigger keeps what that hook left in it.
  for (const MapAmbienceHook& hook : GetObjectHookChains().worldAmbience)
    if (hook && hook(out, g_ambienceCounter)) return;
  if (ChainUpdateWorldAmbient(out, g_ambienceCounter)) return;
  const int world = CurrentWorld();
  float hero[3];
  HeroPosition(hero);
  if (world == 132) {
    out = SpawnFlashNearHero();
    return;
  }
  if (world == 10) {
    out = SpawnFlashNearHero();
    if (ObjectUpdateRandom(10) == 0) {
      const float x = hero[0] + static_cast<float>(ObjectUpdateRandom(5000) - 2500);
      const float y = hero[1] + static_cast<float>(ObjectUpdateRandom(5000) - 2500);
      const float at[3] = {x, y, hero[2] - 1000.0f};
      GetEffectSpawner().SpawnEffectPaced(32002, at, kObjectUpdateZero, kObjectUpdateWhite, 0, nullptr);
    }
    return;
  }
  if (IsFloatingWorld(world)) {
    // The position is drawn before the one in four test, so each call uses four random numbers
    // whether or not a particle appears. It lies 250 to 299 above the hero and from -300 to 599
    // beside him on both axes.
    const float z = hero[2] + static_cast<float>(ObjectUpdateRandom(50) + 250);
    const float y = hero[1] + static_cast<float>(ObjectUpdateRandom(900) - 300);
    const float x = hero[0] + static_cast<float>(ObjectUpdateRandom(900) - 300);
    const float at[3] = {x, y, z};
    if (ObjectUpdateRandom(4) == 0)
      GetEffectSpawner().SpawnParticlePaced(32131, at, kObjectUpdateZero, kObjectUpdateWhite, 3, 0.19f);
  }
}

void UpdateWorldObject(OBJECT* object) {
  if (object == nullptr) return;
  OBJECT& o = *object;
  const int world = CurrentWorld();
  if (world == 9) WorldNineLightning();
  SetObjectAlphaByHeroTile(o, world, HeroTileValue());
  StepObjectFade(&o);
  // Tested after the fade step, so an object on its way back is picked up in the frame its alpha
  // reaches 0.01. Below that its animation stands still and it emits nothing.
  if (o.Alpha < 0.01f) return;
  assets::BMD* model = FindLoadedModel(o.Type);
  if (model == nullptr) return;
  // The model is looked up by type and so shared by the objects of that type. Its action has to be
  // set for this object before AnimationSpeedOf and PlayAnimation use it, or they would work with
  // the action of the object before.
  model->CurrentAction = o.CurrentAction;
  const float speed = AnimationSpeedOf(o, world, *model);
  assets::PlayAnimation(*model, &o.AnimationFrame, &o.PriorAnimationFrame, &o.PriorAction, speed);

  // The looks and emitted effects of the object's world and type.
  ObjectEffectCommands commands;
  UpdateObjectAmbience(&o, AmbienceContext(world), commands);
  for (const ObjectEffectCommand& command : commands) RunObjectEffectCommand(o, command);
  HideObjectModelsByWorld(o, world);

  if (world == 4 && (o.Type == 38 || o.Type == 39)) {
    GetEffectSpawner().PushObjectByHero(o);
    return;
  }
  if (!UsesObjectHookChain(world)) return;
  // A hook that returns true has handled the object; otherwise the module chain gets it.
  if (RunMapObjectModelHooks(GetObjectHookChains().update, o, *model)) return;
  ChainUpdateObject(o);
}

void MoveObjects() {
  int32_t trigger = 0;
  // Must run before the counter is cleared on the next line, since the flash draws its trigger
  // from the count of the previous step.
  UpdateWorldAmbience(&trigger);
  g_ambienceCounter = 0;
  const int world = CurrentWorld();
  const ObjectHookChains& chains = GetObjectHookChains();
  // Blocks in the draw pass's order: x-major, as the block array is laid out.
  for (ObjectBlock& block : ObjectBlocks) {
    // Objects of a hidden block get no update but are marked not visible, and live ones still
    // advance their fall sequence, so an object event goes on out of sight.
    if (block.Visible == 0) {
      for (OBJECT* o = block.Head; o != nullptr; o = o->NextInBlock) {
        if (o->Live != 0) UpdateObjectFallSequence(*o);
        o->Visible = 0;
      }
      continue;
    }
    // The next pointer is read after the body, so nothing called for an object may free it or
    // unlink it from its block.
    for (OBJECT* o = block.Head; o != nullptr; o = o->NextInBlock) {
      if (o->Live == 0 || o->Visible == 0) continue;
      UpdateWorldObject(o);
      if (world == 10) {
        ++g_ambienceCounter;
        // With a trigger only the objects that sparked stay counted. Six visible objects leave 6
        // in a step without a trigger; if two of them spark in a step with one, it leaves 2.
        if (trigger != 0 && !SparkWorldTenObject(*o)) --g_ambienceCounter;
      } else {
        if (!RunMapObjectHooks(chains.objectAmbience, *o)) ChainUpdateObjectAmbient(*o, trigger, g_ambienceCounter);
      }
      UpdateObjectFallSequence(*o);
    }
  }
  // Lowered once after all blocks, so every object in the step sees the same countdown.
  DecrementObjectFallCountdown();
}

}  // namespace qx::world
