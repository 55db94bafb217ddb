// The Balgas worlds module (worlds 41 and 42, the barracks and the refuge of
// the third class change): the four monster kinds (also made in world 9),
// their trails, dust, sounds, glows and bodies, the two worlds' object
// sounds, lights, emitters and scrolling, pulsing and deferred bodies, the
// refuge's falling ash and the two worlds' music. The monster bodies,
// trails and dust follow the models into any world.
#pragma once

#include <cstdint>

#include "world/maps/WorldModuleChains.h"

namespace qx::world {

// True while the barracks or the refuge (worlds 41 and 42) is the active world.
bool InBalgasWorlds();

// The glow of model 870 at its two "Monster94" links (the Riruraz module
// draws the same glow).
void RenderMonster94Glow(OBJECT& object);

// The body of the object drawn by the rules of model as (868, 870, 871 or
// 903, in any world); false for any other model. The Riruraz module draws
// the first three the same way.
bool RenderBalgasMonsterBody(OBJECT& object, assets::BMD& model, int as);

namespace TALVEN3A {

class CGM3rdChangeUp {
 public:
  virtual ~CGM3rdChangeUp() = default;

  CHARACTER* CreateMonster(int type, int x, int y, int key);
  bool AttackEffect(CHARACTER& character, OBJECT& object, assets::BMD& model);
  void UpdateMonsterMove(CHARACTER& character, OBJECT& object, assets::BMD& model);
  bool UpdateMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model);
  bool RenderMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model);
  bool MonsterActionStart(CHARACTER& character, OBJECT& object);
  bool IsBalgasBarrackWorld() const;
  bool IsBalgasRefugeWorld() const;
  bool UpdateObject(OBJECT& object);
  bool RenderObjectMesh(OBJECT& object, assets::BMD& model, int flag);
  void RenderObjectAfter(OBJECT& object, assets::BMD& model, int flag);
  bool RenderObjectVisual(OBJECT& object, assets::BMD& model);
  bool CreateWeather(WeatherParticle& particle);
  void PlayWorldMusic();

  // Set when the boss (monster 412) is made, cleared once its arrival shows.
  uint8_t BossAppeared = 0;
};

CGM3rdChangeUp& Get3rdChangeUpMap();

}  // namespace TALVEN3A

WorldModuleHooks BalgasModuleHooks();

}  // namespace qx::world
