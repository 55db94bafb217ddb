/*
 * Routes the per-world behaviour of monsters, objects, weather, music and screen layers to hook
 * sets, one slot per WorldModule. Each Chain function walks a fixed list of modules, skips empty
 * hooks, and then, in most chains, turns to the map process. Depending on the chain, a true answer
 * stops the walk, is only collected, or plays no part. The slots are shared by all chains, so a
 * hook replaced through SetWorldModuleHooks takes effect at the next call.
 */
#include "world/maps/WorldModuleChains.h"

#include <array>
#include <initializer_list>
#include <string>

#include "graphics/BatchState.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "world/maps/MapManager.h"
#include "world/maps/MapProcess.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/event/CursedTempleModule.h"
#include "world/maps/event/EmpireGuardian1Map.h"
#include "world/maps/event/NewTownMap.h"
#include "world/maps/event/ReravorModules.h"
#include "world/maps/special/SpecialWorldModules.h"
#include "world/maps/event/SwampOfQuietMap.h"
#include "world/maps/event/ThornvaleMap.h"
#include "world/maps/event/SeaWorldModules.h"

namespace qx::world {

namespace {

using M = WorldModule;
using Order = std::initializer_list<WorldModule>;

constexpr size_t kModuleCount = static_cast<size_t>(WorldModule::kCount);

// Builds a module's default set. Most of the assignments below replace the whole set from
// SpecialWorldModuleHooks, while kRirUraz keeps that set and changes only its music and weather
// entries.
WorldModuleHooks StartHooks(WorldModule module) {
  WorldModuleHooks hooks = SpecialWorldModuleHooks(module);
  if (module == WorldModule::kQuestWorlds) hooks = NewTownHooks();
  if (module == WorldModule::kWorld56) hooks = SwampOfQuietHooks();
  if (module == WorldModule::kCursedTemple) hooks = CursedTempleModuleHooks();
  if (module == WorldModule::kRuzoru || module == WorldModule::kWorld31) hooks = SeaWorldModuleHooks(module);
  if (module == WorldModule::kRirUraz) {
    hooks.playWorldMusic = PlayRirUrazWorldMusic;
    hooks.createWeather = CreateRirUrazWeather;
  }
  return hooks;
}

// Built on first use, so a set registered early still lands on top of finished defaults. The
// reference is to the live table, which the setters below write into.
std::array<WorldModuleHooks, kModuleCount>& Slots() {
  static std::array<WorldModuleHooks, kModuleCount> slots = [] {
    std::array<WorldModuleHooks, kModuleCount> s;
    for (size_t i = 0; i < kModuleCount; ++i) s[i] = StartHooks(static_cast<WorldModule>(i));
    return s;
  }();
  return slots;
}

// The index isn't tested here, so module must be below kCount; the lists and the front pass name
// real modules only.
const WorldModuleHooks& Hooks(WorldModule module) { return Slots()[static_cast<size_t>(module)]; }

// The chains, first asked first; the map registry follows each.
const Order kCreateMonster = {M::kCursedTemple, M::kRuzoru,        M::kSiege,   M::kWorld31,     M::kWorld35,
                              M::kRirUraz,      M::kWorlds33And54, M::kWorlds37And40, M::kWorld38, M::kWorld39,
                              M::kThirdChangeUp, M::kNewYear,      M::kQuestWorlds, M::kWorld56, M::kUmbrella};
// The lists differ in order as well as in members: here kCursedTemple comes near the end, while
// kCreateMonster asks it first. Where a true ends the walk, moving an entry can change which
// module answers.
const Order kAttackEffect = {M::kRuzoru,   M::kWorld31,  M::kSiege,         M::kWorlds33And54, M::kWorld35,
                             M::kWorlds37And40, M::kWorld38, M::kWorld39,   M::kRirUraz,       M::kThirdChangeUp,
                             M::kCursedTemple, M::kQuestWorlds, M::kWorld56};
// A module missing from a list isn't asked in that chain, even if its hook is set. Here that holds
// for kRuzoru and kSiege, among others.
const Order kUpdateMonsterMove = {M::kWorld31,       M::kWorld35, M::kRirUraz, M::kWorlds33And54,
                                  M::kWorlds37And40, M::kWorld38, M::kWorld39, M::kThirdChangeUp,
                                  M::kCursedTemple,  M::kQuestWorlds, M::kWorld56};
const Order kUpdateMonsterVisual = {M::kRuzoru,  M::kSiege,   M::kWorld31,       M::kWorld35,      M::kRirUraz,
                                    M::kWorlds33And54, M::kWorlds37And40, M::kWorld38, M::kWorld39,
                                    M::kThirdChangeUp, M::kNewYear, M::kCursedTemple, M::kQuestWorlds,
                                    M::kWorld56, M::kUmbrella};
// Unlike the update list above, this one has no kNewYear and no kUmbrella, so those two can act in
// the visual update but get no call when the visual is drawn.
const Order kRenderMonsterVisual = {M::kRuzoru,  M::kSiege,         M::kWorld31,       M::kWorld35,
                                    M::kRirUraz, M::kWorlds33And54, M::kWorlds37And40, M::kWorld38,
                                    M::kWorld39, M::kThirdChangeUp, M::kCursedTemple,  M::kQuestWorlds,
                                    M::kWorld56};
const Order kMonsterActionStart = {M::kRuzoru,        M::kSiege,   M::kWorld31, M::kWorlds33And54,
                                   M::kRirUraz,       M::kWorlds37And40, M::kWorld38, M::kWorld39,
                                   M::kThirdChangeUp, M::kCursedTemple, M::kQuestWorlds, M::kWorld56};
// A true from one of these ends the set-up chain.
const Order kSetupObjectLeading = {M::kRazozUdezov, M::kRuzoru};
// Asked only when both leading modules declined. These are all called, whatever each of them
// answers.
const Order kSetupObject = {M::kSiege,   M::kWorld31,       M::kWorld35,     M::kWorlds33And54,
                            M::kRirUraz, M::kWorlds37And40, M::kWorld38,     M::kWorld39,
                            M::kThirdChangeUp, M::kCursedTemple, M::kQuestWorlds, M::kWorld56};
const Order kUpdateObject = {M::kRuzoru,  M::kSiege,         M::kWorld31,       M::kWorld35,
                             M::kWorlds33And54, M::kRirUraz, M::kWorlds37And40, M::kWorld38,
                             M::kWorld39, M::kThirdChangeUp, M::kCursedTemple,  M::kQuestWorlds,
                             M::kWorld56};
// Copying an initializer_list copies no elements, so both names view one array. It lives as long
// as kUpdateObject, and an edit to that list changes the mesh chain too.
const Order kRenderObjectMesh = kUpdateObject;
const Order kRenderObjectVisual = {M::kRazozUdezov, M::kRuzoru,       M::kSiege,         M::kWorld31,
                                   M::kWorld35,     M::kWorlds33And54, M::kRirUraz,      M::kWorlds37And40,
                                   M::kWorld38,     M::kWorld39,      M::kThirdChangeUp, M::kCursedTemple,
                                   M::kQuestWorlds, M::kWorld56};
const Order kRenderObjectAfter = {M::kWorlds37And40, M::kWorld38,     M::kWorld39,     M::kThirdChangeUp,
                                  M::kCursedTemple,  M::kQuestWorlds, M::kWorld56};
const Order kPlayWorldMusic = {M::kRirUraz, M::kWorld39, M::kWorld38, M::kThirdChangeUp, M::kCursedTemple};
const Order kUpdateWorldAmbient = {M::kRazozUdezov, M::kRuzoru, M::kSiege};
const Order kUpdateObjectAmbient = {M::kRazozUdezov, M::kSiege};
const Order kCreateWeatherBefore = {M::kSiege, M::kWorld31, M::kWorlds33And54};
// The Riruraz module sits between these, asked only in weather kind 2.
const Order kCreateWeatherAfter = {M::kThirdChangeUp};
constexpr int kRirUrazCloudWeather = 2;

// Asks the entry of each module in order; true at the first that answers true.
template <typename Entry, typename... Args>
bool FirstTrue(const Order& order, Entry WorldModuleHooks::*entry, Args&... args) {
  // The arguments travel as references to the chain function's own variables, so a hook that takes
  // one by reference can change what later hooks see. An empty list gives false.
  for (WorldModule module : order) {
    // The member pointer selects one entry of the set, which lets this loop serve hooks of any
    // signature. An unset hook counts as a false answer.
    const auto& hook = Hooks(module).*entry;
    if (hook && hook(args...)) return true;
  }
  return false;
}

// Asks every module's entry; true when any answered true.
template <typename Entry, typename... Args>
bool AnyTrue(const Order& order, Entry WorldModuleHooks::*entry, Args&... args) {
  // There is no early return, because later modules must still get their call after an earlier one
  // answered true.
  bool any = false;
  for (WorldModule module : order) {
    const auto& hook = Hooks(module).*entry;
    if (hook && hook(args...)) any = true;
  }
  return any;
}

// For entries whose answer doesn't matter or that have none; nothing a hook does short of throwing
// stops the walk.
template <typename Entry, typename... Args>
void CallEach(const Order& order, Entry WorldModuleHooks::*entry, Args&... args) {
  for (WorldModule module : order) {
    const auto& hook = Hooks(module).*entry;
    if (hook) hook(args...);
  }
}

int ActiveWorld() { return GetMapManager().WorldActive; }

// The worlds whose map classes place weather of their own.
bool IsWeatherMapWorld(int world) {
  switch (world) {
    case 57: case 58: case 65: case 62: case 63: case 66: case 79: return true;
    default: return WorldIn(world, 69, 74);
  }
}

}  // namespace

const char* WorldModuleName(WorldModule module) {
  // The position is the enum value, so a new module needs its name at the same place. A name left
  // out would leave a null at the end, which ChainCreateMonster would then join into a string.
  static constexpr const char* kNames[kModuleCount] = {
      "RazozUdezov", "CursedTemple", "Ruzoru",     "Siege",   "World31",   "World35",
      "RirUraz",     "Worlds33And54", "Worlds37And40", "World38", "World39", "ThirdChangeUp",
      "NewYear",     "QuestWorlds",  "World56",    "Umbrella"};
  const size_t i = static_cast<size_t>(module);
  return i < kModuleCount ? kNames[i] : "none";
}

// Touches the Riruraz state alone; the registered hooks stay as they are.
void ResetWorldModuleState() { ResetRirUrazState(); }

void SetWorldModuleHooks(WorldModule module, WorldModuleHooks hooks) {
  const size_t i = static_cast<size_t>(module);
  // Replaces the whole set rather than merging, so an entry left empty in the new one is no longer
  // asked. A module out of range is ignored without a sign.
  if (i < kModuleCount) Slots()[i] = std::move(hooks);
}

void ResetWorldModuleHooks() {
  // Rebuilds every slot from StartHooks, which drops whatever SetWorldModuleHooks put there.
  for (size_t i = 0; i < kModuleCount; ++i) Slots()[i] = StartHooks(static_cast<WorldModule>(i));
}

// The first module to return a character wins, and its name is noted together with the monster
// type. A monster made by the map process isn't noted here. The result is null when nobody makes
// one, so callers must test it.
CHARACTER* ChainCreateMonster(int type, int x, int y, int key) {
  for (WorldModule module : kCreateMonster) {
    const auto& hook = Hooks(module).createMonster;
    if (!hook) continue;
    if (CHARACTER* made = hook(type, x, y, key)) {
      NoteWorldMaker(std::string("module ") + WorldModuleName(module), type);
      return made;
    }
  }
  MapProcess* maps = GetMapProcess();
  return maps != nullptr ? maps->CreateMonster(type, x, y, key) : nullptr;
}

// True means a module handled the attack and the maps weren't asked. After the maps' own
// AttackEffect the answer is still false, so false doesn't mean that nothing happened.
bool ChainAttackEffect(CHARACTER& character, OBJECT& object, assets::BMD& model) {
  if (FirstTrue(kAttackEffect, &WorldModuleHooks::attackEffect, character, object, model)) return true;
  if (MapProcess* maps = GetMapProcess()) maps->AttackEffect(&character, &object, &model);
  return false;
}

void ChainUpdateMonsterMove(CHARACTER& character, OBJECT& object, assets::BMD& model) {
  // Modules come first and can't hold the maps back: the map process gets its call whatever they
  // did.
  CallEach(kUpdateMonsterMove, &WorldModuleHooks::updateMonsterMove, character, object, model);
  if (MapProcess* maps = GetMapProcess()) maps->UpdateMonsterMove(&character, &object, &model);
}

bool ChainUpdateMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model) {
  if (FirstTrue(kUpdateMonsterVisual, &WorldModuleHooks::updateMonsterVisual, character, object, model)) return true;
  MapProcess* maps = GetMapProcess();
  if (maps == nullptr) return false;
  // Sits between the modules and the maps: it runs only when no module answered true and a map
  // process exists, and its own true keeps UpdateMonsterVisual from being called.
  if (MoveEmpireGuardianMonsterEffects(character, object, model)) return true;
  return maps->UpdateMonsterVisual(&object, &model);
}

bool ChainRenderMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model) {
  if (FirstTrue(kRenderMonsterVisual, &WorldModuleHooks::renderMonsterVisual, character, object, model)) return true;
  // The maps' drawing isn't reported back; as in ChainAttackEffect, only a module can make the
  // result true.
  if (MapProcess* maps = GetMapProcess()) maps->RenderMonsterVisual(&character, &object, &model);
  return false;
}

bool ChainMonsterActionStart(CHARACTER& character, OBJECT& object) {
  // The modules and the maps are all asked even once an action was chosen, so a later one can
  // still act on the same character.
  bool chosen = AnyTrue(kMonsterActionStart, &WorldModuleHooks::monsterActionStart, character, object);
  if (MapProcess* maps = GetMapProcess(); maps != nullptr && maps->MonsterActionStart(&character, &object))
    chosen = true;
  return chosen;
}

void ChainSetupObject(OBJECT& object) {
  if (FirstTrue(kSetupObjectLeading, &WorldModuleHooks::setupObject, object)) return;
  // The combined answer is dropped on purpose of the order: whatever these modules return, the map
  // process still sets the object up.
  AnyTrue(kSetupObject, &WorldModuleHooks::setupObject, object);
  if (MapProcess* maps = GetMapProcess()) maps->SetupObject(&object);
}

// A true from a module keeps the remaining modules and the maps from updating the object.
// Otherwise the maps' answer is the result, and without a map process it is false.
bool ChainUpdateObject(OBJECT& object) {
  if (FirstTrue(kUpdateObject, &WorldModuleHooks::updateObject, object)) return true;
  MapProcess* maps = GetMapProcess();
  return maps != nullptr && maps->UpdateObject(&object);
}

bool ChainRenderObjectMesh(OBJECT& object, assets::BMD& model, int flag) {
  // Asks the same modules in the same order as ChainUpdateObject, but through their mesh entry.
  if (FirstTrue(kRenderObjectMesh, &WorldModuleHooks::renderObjectMesh, object, model, flag)) return true;
  MapProcess* maps = GetMapProcess();
  return maps != nullptr && maps->RenderObjectMesh(&object, &model, flag);
}

bool ChainRenderObjectVisual(OBJECT& object, assets::BMD& model) {
  if (FirstTrue(kRenderObjectVisual, &WorldModuleHooks::renderObjectVisual, object, model)) return true;
  MapProcess* maps = GetMapProcess();
  return maps != nullptr && maps->RenderObjectVisual(&object, &model);
}

// Nothing here can claim the object: each listed module with a hook draws, and then the maps do.
void ChainRenderObjectAfter(OBJECT& object, assets::BMD& model, int flag) {
  CallEach(kRenderObjectAfter, &WorldModuleHooks::renderObjectAfter, object, model, flag);
  if (MapProcess* maps = GetMapProcess()) maps->RenderObjectAfter(&object, &model, flag);
}

// The map process isn't asked in this chain. All five modules may be called for the same world
// number, so a hook has to judge from it whether to play.
void ChainPlayWorldMusic(int world) { CallEach(kPlayWorldMusic, &WorldModuleHooks::playWorldMusic, world); }

// trigger is the caller's own variable, while objectCount is a copy: a hook's change to the count
// reaches later hooks at most, not the caller. ChainUpdateObjectAmbient takes both by reference.
bool ChainUpdateWorldAmbient(int32_t& trigger, int32_t objectCount) {
  return FirstTrue(kUpdateWorldAmbient, &WorldModuleHooks::updateWorldAmbient, trigger, objectCount);
}

bool ChainUpdateObjectAmbient(OBJECT& object, int32_t& trigger, int32_t& objectCount) {
  return FirstTrue(kUpdateObjectAmbient, &WorldModuleHooks::updateObjectAmbient, object, trigger, objectCount);
}

// Tries the siege, World31 and Worlds33And54 modules, then Riruraz in kind 2, then ThirdChangeUp,
// and last the active world's map. With kind 1 the Riruraz hook is passed over even in world 34.
// True means the particle was placed.
bool ChainCreateWeather(WeatherParticle& particle, int weatherKind) {
  if (FirstTrue(kCreateWeatherBefore, &WorldModuleHooks::createWeather, particle)) return true;
  if (weatherKind == kRirUrazCloudWeather) {
    const auto& hook = Hooks(WorldModule::kRirUraz).createWeather;
    if (hook && hook(particle)) return true;
  }
  if (FirstTrue(kCreateWeatherAfter, &WorldModuleHooks::createWeather, particle)) return true;
  const int world = ActiveWorld();
  // Outside these worlds the answer is false without a look at the map process, even if the world
  // has a map class.
  if (!IsWeatherMapWorld(world)) return false;
  MapProcess* maps = GetMapProcess();
  // World 65 falls in Thornvale's flakes.
  BaseMap* map = maps != nullptr ? maps->GetMap(world == 65 ? 57 : world) : nullptr;
  return map != nullptr && map->CreateWeatherParticle(particle);
}

// Only world 79 moves weather by its own map; elsewhere the answer is false and the particle is
// left untouched.
bool ChainMoveWeather(WeatherParticle& particle) {
  constexpr int kMarketWorld = 79;
  if (ActiveWorld() != kMarketWorld) return false;
  MapProcess* maps = GetMapProcess();
  BaseMap* map = maps != nullptr ? maps->GetMap(kMarketWorld) : nullptr;
  return map != nullptr && map->MoveWeatherParticle(particle);
}

// The world's screen layers: its module's (or Thornvale's drifting layer), then its maps'.
static void RunFrontPassLayers();

void ChainRenderFrontPass() {
  // The screen layers draw in blend modes and colours of their own; the
  // interface drawn over them finds the blend mode it left and white.
  client::graphics::GLStateCache& cache = client::graphics::GetGLStateCache();
  // Copies taken before the layers run. cache is a reference, so reading cache.blendMode
  // afterwards gives the mode the layers left behind.
  const int32_t blend = cache.blendMode;
  const bool depthWrite = cache.depthWrite;
  RunFrontPassLayers();
  client::graphics::CompatColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // An unknown mode can't be applied again, and an unchanged one needs no call. When the mode is
  // restored, the saved depth-write flag goes with it.
  if (blend != client::graphics::kBlendModeUnknown && cache.blendMode != blend)
    client::graphics::ApplyBlendMode(blend, depthWrite);
}

static void RunFrontPassLayers() {
  const int world = ActiveWorld();
  // Worlds 57, 58 and 65 draw Thornvale's drifting layer.
  if (IsThornvaleOrDoppelGanger1World()) {
    TALVEN4A::CGM_Thornvale::RenderSmokeOverlay();
  } else {
    // World 34 asks Riruraz and 56 asks World56, while any other number, such as 0, falls to the
    // siege module. Its hook is therefore called outside the siege world too and has to decide for
    // itself whether to draw.
    const WorldModule module = world == 34   ? WorldModule::kRirUraz
                               : world == 56 ? WorldModule::kWorld56
                                             : WorldModule::kSiege;
    if (const auto& hook = Hooks(module).renderFrontPass) hook();
  }
  // Comes last, so the maps' layers are drawn after, and thus over, the module's layer or the
  // smoke.
  if (MapProcess* maps = GetMapProcess()) maps->RenderFrontPass();
}

}  // namespace qx::world
