// The desert region of worlds 80 and 81: its eight monsters (the two golems
// break into stone pieces when they die), their sounds, weapon trails and
// glows, the region's map objects, one ambient object sound and the two
// region tracks. The map holds no state of its own.
#pragma once

#include <memory>

#include "world/maps/BaseMap.h"

namespace qx::world {

class CGMVashmir1 : public BaseMap {
 public:
  bool SetupObject(OBJECT*) override { return false; }
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
  // Any world: the region's monsters, null for other types.
  CHARACTER* CreateMonster(int type, int x, int y, int key) override;
  bool UpdateMonsterVisual(OBJECT* object, assets::BMD* model) override;
  // Any world: the weapon trails of the Orcus and the Crypos.
  void UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool RenderMonsterVisual(CHARACTER*, OBJECT*, assets::BMD*) override { return false; }
  bool AttackEffect(CHARACTER* character, OBJECT* object, assets::BMD* model) override;
  bool MonsterActionStart(CHARACTER*, OBJECT*) override { return false; }
  // Worlds 80/81; nothing plays (true) beyond 600 units from the hero.
  bool PlayMonsterSound(OBJECT* object) override;
  // Any world: the insect sound of objects 58 and 66.
  void ObjectAmbientSound(OBJECT* object) override;

  // Every frame, every world: track A in world 80, track B in world 81,
  // each stopped elsewhere.
  static void PlayBackgroundMusic();
  // The desert haze over the world view, under the interface; nothing
  // outside worlds 80 and 81.
  static void RenderFogLayer();
};

std::shared_ptr<BaseMap> CreateVashmirMap();
bool IsVashmirWorld();

}  // namespace qx::world
