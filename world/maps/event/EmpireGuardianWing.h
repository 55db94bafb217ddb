// What the fort maps of worlds 70, 71 and 72 share: the fort objects in the
// map's worlds, the hub map of world 69 asked first and then the class's own
// monsters (creation, action choice, sounds), and the weather overlay, rain,
// ambience and music taken from the hub. Each map gives its class number,
// world test and object rules.
#pragma once

#include <cstdint>

#include "world/maps/BaseMap.h"

namespace qx::world {

class GMEmpireGuardianWing : public BaseMap {
 public:
  // The fort objects (set-up in any world, the rest in the map's worlds).
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderFrontPass() override;
  CHARACTER* CreateMonster(int type, int x, int y, int key) override;
  // In the class's worlds: the hub's choice, then the class's own.
  bool MonsterActionStart(CHARACTER* character, OBJECT* object) override;
  bool PlayMonsterSound(OBJECT* object) override;
  void ObjectAmbientSound(OBJECT* object) override;

  // The hub's rain, in any fort world.
  bool CreateRain(WeatherParticle& particle);
  void PlayBackgroundMusic();
  uint8_t* RageFlags() { return rage_; }

 protected:
  // hall: the objects of worlds 72..74; slowFan: the slower type-64 fans of world 71.
  GMEmpireGuardianWing(int mapClass, bool (*inWorld)(), bool hall, bool slowFan)
      : mapClass_(mapClass), inWorld_(inWorld), hall_(hall), slowFan_(slowFan) {}
  bool InWorld() const { return inWorld_(); }

  // Class 4 uses both (the boss, then types 505 and 522); 2 and 3 the first.
  uint8_t rage_[2] = {};

 private:
  int mapClass_;
  bool (*inWorld_)();
  bool hall_;
  bool slowFan_;
  // The one animation frame of the map's type-20 objects.
  float sharedFrame_ = 0.0f;
};

}  // namespace qx::world
