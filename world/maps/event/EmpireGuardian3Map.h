// The fort map of world 71: its captain (type 510), the assassin master
// (516) and the cavalry leader (517); everything else it asks of the hub map
// of world 69 first. Its own monsters keep the character renderer's body pass.
#pragma once

#include <memory>

#include "world/maps/event/EmpireGuardianWing.h"

namespace qx::world {

class GMEmpireGuardian3 : public GMEmpireGuardianWing {
 public:
  GMEmpireGuardian3();

  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model) override;
  void UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool AttackEffect(CHARACTER*, OBJECT*, assets::BMD*) override { return false; }
  bool CreateWeatherParticle(WeatherParticle& particle) override { return CreateRain(particle); }

  bool MoveMonsterEffects(CHARACTER* character, OBJECT* object, assets::BMD* model);
};

std::shared_ptr<BaseMap> CreateEmpireGuardian3Map();

}  // namespace qx::world
