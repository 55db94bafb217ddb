// The trading town of world 79: falling rain with its splashes, lamps and
// fires that light the terrain, the scrolling fountain, one NPC model's
// effects and the suppressions of the generic monster hooks for its NPCs.
#pragma once

#include <memory>

#include "world/maps/BaseMap.h"

namespace qx::world {

class GMUnitedMarketPlace : public BaseMap {
 public:
  // Any world: the town's interactive object 67.
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model) override;
  // Any world: the effects of model 1287 (true for 1286 and 1287).
  bool RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool MonsterActionStart(CHARACTER* character, OBJECT* object) override;
  // World 79: true (no sound) beyond 500 units from the hero, else false.
  bool PlayMonsterSound(OBJECT* object) override;
  // World 79: a free record becomes a rain drop around the hero.
  bool CreateWeatherParticle(WeatherParticle& particle) override;
  // World 79: drops fall and splash below the terrain; other records drift
  // (GMUnitedMarketPlace::MoveRain).
  bool MoveWeatherParticle(WeatherParticle& particle) override;
};

std::shared_ptr<BaseMap> CreateUnitedMarketPlaceMap();
bool IsUnitedMarketPlaceWorld();

}  // namespace qx::world
