// The fort map of world 70: its knights, the commander (type 514) and the
// grand wizard (type 515) with his attack effects; everything else it asks of
// the hub map of world 69 first.
#pragma once

#include <memory>

#include "world/maps/event/EmpireGuardianWing.h"

namespace qx::world {

class GMEmpireGuardian2 : public GMEmpireGuardianWing {
 public:
  GMEmpireGuardian2();

  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model) override;
  void UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  // The grand wizard's fire rain, flame and fire shot (world 70).
  bool AttackEffect(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool CreateWeatherParticle(WeatherParticle& particle) override { return CreateRain(particle); }

  bool MoveMonsterEffects(CHARACTER* character, OBJECT* object, assets::BMD* model);
  void RenderMonsterMesh(OBJECT& object, assets::BMD& model);
};

std::shared_ptr<BaseMap> CreateEmpireGuardian2Map();

}  // namespace qx::world
