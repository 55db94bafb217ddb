// The fort map of world 72, the boss's hall, whose world test also passes in
// worlds 73 and 74 (the login and character-selection worlds): the boss
// (type 504) with his five swords, the knights of model 942 (types 505 and
// 522), the weekend gates (527, 528) and the hall's objects. Other maps may
// forward their hooks to this one: its object hooks work in whatever world
// they are called, its monster hooks test worlds 72..74 themselves, and every
// hook first asks the hub map of world 69.
#pragma once

#include <cstdint>
#include <memory>

#include "world/maps/BaseMap.h"

namespace qx::world {

class GMEmpireGuardian4 : public BaseMap {
 public:
  // The boss's flag, then the flag of types 505 and 522.
  static constexpr int kRageFlags = 2;

  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderFrontPass() override;
  CHARACTER* CreateMonster(int type, int x, int y, int key) override;
  // The weekend gate's death.
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model) override;
  void UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool RenderMonsterVisual(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool AttackEffect(CHARACTER*, OBJECT*, assets::BMD*) override { return false; }
  bool MonsterActionStart(CHARACTER* character, OBJECT* object) override;
  bool PlayMonsterSound(OBJECT* object) override;
  void ObjectAmbientSound(OBJECT* object) override;

  bool MoveMonsterEffects(CHARACTER* character, OBJECT* object, assets::BMD* model);
  void PlayBackgroundMusic();
  uint8_t* RageFlags() { return rage_; }

 private:
  uint8_t rage_[kRageFlags] = {};
};

std::shared_ptr<BaseMap> CreateEmpireGuardian4Map();

}  // namespace qx::world
