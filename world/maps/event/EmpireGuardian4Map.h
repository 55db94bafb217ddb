// The fort map of world 72, the boss's hall, whose world test also passes in
// worlds 73 and 74 (the login and character-selection worlds): the boss
// (type 504) with his five swords, the knights of model 942 (types 505 and
// 522), the weekend gates (527, 528) and the hall's objects. Other maps may
// forward their hooks to this one: its object hooks work in whatever world
// they are called, its monster hooks test worlds 72..74 themselves, and every
// hook first asks the hub map of world 69.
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
