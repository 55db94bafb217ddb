// The fort map of world 70: its knights, the commander (type 514) and the
// grand wizard (type 515) with his attack effects; everything else it asks of
// the hub map of world 69 first.
#pragma once

#include <cstdint>
#include <memory>

#include "world/maps/BaseMap.h"

namespace qx::world {

class GMEmpireGuardian2 : public BaseMap {
 public:
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderFrontPass() override;
  CHARACTER* CreateMonster(int type, int x, int y, int key) override;
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model) override;
  void UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  // The grand wizard's fire rain, flame and fire shot (world 70).
  bool AttackEffect(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool MonsterActionStart(CHARACTER* character, OBJECT* object) override;
  bool PlayMonsterSound(OBJECT* object) override;
  void ObjectAmbientSound(OBJECT* object) override;
  bool CreateWeatherParticle(WeatherParticle& particle) override { return CreateRain(particle); }

  bool MoveMonsterEffects(CHARACTER* character, OBJECT* object, assets::BMD* model);
  void RenderMonsterMesh(OBJECT& object, assets::BMD& model);
  bool CreateRain(WeatherParticle& particle);
  void PlayBackgroundMusic();
  uint8_t* RageFlags() { return rage_; }

 private:
  uint8_t rage_[1] = {};
};

std::shared_ptr<BaseMap> CreateEmpireGuardian2Map();

}  // namespace qx::world
