// The fort map of world 72, the boss's hall, whose world test also passes in
// worlds 73 and 74 (the login and character-selection worlds): the boss
// (type 504) with his five swords, the knights of model 942 (types 505 and
// 522), the weekend gates (527, 528) and the hall's objects. The registry
// calls its object hooks in world 72 only; a map of world 73 or 74 may
// forward its own to this one (GetMap(72)): every hook answers wherever the
// world test passes (72..74), and each asks the hub map of world 69 first.
#pragma once

#include <memory>

#include "world/maps/event/EmpireGuardianWing.h"

namespace qx::world {

class GMEmpireGuardian4 : public GMEmpireGuardianWing {
 public:
  GMEmpireGuardian4();

  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  // The weekend gate's death.
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model) override;
  void UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool AttackEffect(CHARACTER*, OBJECT*, assets::BMD*) override { return false; }

  bool MoveMonsterEffects(CHARACTER* character, OBJECT* object, assets::BMD* model);
};

std::shared_ptr<BaseMap> CreateEmpireGuardian4Map();

}  // namespace qx::world
