// The fort map of world 71: its captain (type 510), the assassin master
// (516) and the cavalry leader (517); everything else it asks of the hub map
// of world 69 first. Its own monsters keep the character renderer's body pass.
#pragma once

#include <cstdint>
#include <memory>

#include "world/maps/BaseMap.h"

namespace qx::world {

class GMEmpireGuardian3 : public BaseMap {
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
  bool AttackEffect(CHARACTER*, OBJECT*, assets::BMD*) override { return false; }
  bool MonsterActionStart(CHARACTER* character, OBJECT* object) override;
  bool PlayMonsterSound(OBJECT* object) override;
  void ObjectAmbientSound(OBJECT* object) override;
  bool CreateWeatherParticle(WeatherParticle& particle) override { return CreateRain(particle); }

  bool MoveMonsterEffects(CHARACTER* character, OBJECT* object, assets::BMD* model);
  bool CreateRain(WeatherParticle& particle);
  void PlayBackgroundMusic();
  uint8_t* RageFlags() { return rage_; }

 private:
  uint8_t rage_[1] = {};
};

std::shared_ptr<BaseMap> CreateEmpireGuardian3Map();

}  // namespace qx::world
