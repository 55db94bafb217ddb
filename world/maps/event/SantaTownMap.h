// The winter village of world 62: Santa and the snowman, snow around the
// hero, the coloured lamp lights, one lit object and the village track.
#pragma once

#include <memory>

#include "world/maps/BaseMap.h"

namespace qx::world {

class CGMSantaTown : public BaseMap {
 public:
  // Any world: the culling margin of the village's large objects.
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  // Any world: the lamp lights of objects 26..28.
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  // Any world: the two village figures, null for other types.
  CHARACTER* CreateMonster(int type, int x, int y, int key) override;
  bool RenderMonsterVisual(CHARACTER*, OBJECT*, assets::BMD*) override { return true; }
  // World 62: a free weather record becomes a snow flake around the hero.
  bool CreateWeatherParticle(WeatherParticle& particle) override;

  // Every frame: the village track in world 62; elsewhere nothing (the next
  // world's music replaces or stops it).
  static void PlayBackgroundMusic();
};

std::shared_ptr<BaseMap> CreateSantaTownMap();
bool IsSantaTownWorld();

}  // namespace qx::world
