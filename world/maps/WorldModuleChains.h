// The class-less world modules of the event and special worlds and the fixed
// order in which the world code asks them at each hook. A module registers
// the entries it has under its slot; an entry tests its own world (or the
// monster or object type) and answers false or null for anything else. Each
// chain below walks the modules of its hook in their order under the hook's
// rule and ends at the map registry's forwarder of the same name.
#pragma once

#include <cstdint>
#include <functional>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class CHARACTER;
class OBJECT;
struct WeatherParticle;

enum class WorldModule : uint8_t {
  kRazozUdezov,
  kCursedTemple,
  kRuzoru,
  kSiege,
  kWorld31,
  kWorld35,
  kRirUraz,
  kWorlds33And54,
  kWorlds37And40,
  kWorld38,
  kWorld39,
  kThirdChangeUp,
  kNewYear,
  kQuestWorlds,  // worlds 51, 73, 74, 77 and 78
  kWorld56,
  kUmbrella,
  kCount,
};

const char* WorldModuleName(WorldModule module);

// A module's entries; an empty one is a module without that hook.
struct WorldModuleHooks {
  std::function<CHARACTER*(int type, int x, int y, int key)> createMonster;
  std::function<bool(CHARACTER&, OBJECT&, assets::BMD&)> attackEffect;
  std::function<void(CHARACTER&, OBJECT&, assets::BMD&)> updateMonsterMove;
  std::function<bool(CHARACTER&, OBJECT&, assets::BMD&)> updateMonsterVisual;
  std::function<bool(CHARACTER&, OBJECT&, assets::BMD&)> renderMonsterVisual;
  std::function<bool(CHARACTER&, OBJECT&)> monsterActionStart;
  std::function<bool(OBJECT&)> setupObject;
  std::function<bool(OBJECT&)> updateObject;
  std::function<bool(OBJECT&, assets::BMD&, int flag)> renderObjectMesh;
  std::function<bool(OBJECT&, assets::BMD&)> renderObjectVisual;
  std::function<void(OBJECT&, assets::BMD&, int flag)> renderObjectAfter;
  std::function<void(int world)> playWorldMusic;
  std::function<void()> renderFrontPass;
  // The frame's world ambience: may choose the object the sparks go to.
  std::function<bool(int32_t& trigger, int32_t objectCount)> updateWorldAmbient;
  // One visible object's ambience, with the frame's trigger and object counter.
  std::function<bool(OBJECT&, int32_t& trigger, int32_t& objectCount)> updateObjectAmbient;
  // Places a free weather record of a world whose weather the weather step
  // does not place itself.
  std::function<bool(WeatherParticle&)> createWeather;
};

// After a log-out: the state the modules keep across worlds goes (the
// Riruraz event's values).
void ResetWorldModuleState();

// Puts the module's entries in its slot (empty hooks clear it).
void SetWorldModuleHooks(WorldModule module, WorldModuleHooks hooks);
// Every slot back to its start: the Riruraz module plays its track and
// places its clouds.
void ResetWorldModuleHooks();

// The first character a module or a map makes, or null.
CHARACTER* ChainCreateMonster(int type, int x, int y, int key);
// Stop at the first module that handled the attack, otherwise every map is asked.
bool ChainAttackEffect(CHARACTER& character, OBJECT& object, assets::BMD& model);
// Every module, then the maps serving the world.
void ChainUpdateMonsterMove(CHARACTER& character, OBJECT& object, assets::BMD& model);
// Stop at the first true: the modules, the per-frame effects of the fort
// maps of worlds 69..72, then every map.
bool ChainUpdateMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model);
// Stop at the first module that handled it, otherwise every map is called.
bool ChainRenderMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model);
// Every module and the maps are asked whatever each answers; true when one
// of them chose the attack action (the caller then keeps its default off).
bool ChainMonsterActionStart(CHARACTER& character, OBJECT& object);
// The first two modules (Razoz Udezov, Ruzoru) end the chain with a true;
// every later module and the maps are asked whatever they answer.
void ChainSetupObject(OBJECT& object);
// Stop at the first true, the maps of the world last.
bool ChainUpdateObject(OBJECT& object);
bool ChainRenderObjectMesh(OBJECT& object, assets::BMD& model, int flag);
bool ChainRenderObjectVisual(OBJECT& object, assets::BMD& model);
// Every module, then every map serving the world.
void ChainRenderObjectAfter(OBJECT& object, assets::BMD& model, int flag);
// Every module plays its own track in its world and stops it elsewhere.
void ChainPlayWorldMusic(int world);
// Stop at the first true (no map follows): Razoz Udezov, Ruzoru, the siege.
bool ChainUpdateWorldAmbient(int32_t& trigger, int32_t objectCount);
// Stop at the first true (no map follows): Razoz Udezov, the siege.
bool ChainUpdateObjectAmbient(OBJECT& object, int32_t& trigger, int32_t& objectCount);
// Stop at the first true: the siege, world 31, worlds 33/54, Riruraz (only
// while the weather kind is 2) and the Balgas modules, then the map of the
// current world when it is one of the weather maps (57, 58 and 65, 62, 63,
// 66, 69..74, 79, in that order of their classes; 65 asks world 57's).
bool ChainCreateWeather(WeatherParticle& particle, int weatherKind);
// The world-79 map's mover: true when it moved the record.
bool ChainMoveWeather(WeatherParticle& particle);
// One module chosen by the world (34 Riruraz, 56, Thornvale's drifting layer
// in 57, 58 and 65, otherwise the siege module), then every map serving the
// world.
void ChainRenderFrontPass();

}  // namespace qx::world
