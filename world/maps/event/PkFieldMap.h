// The map of world 63, the field for fights between players: its track,
// its emitter objects (hidden models) and its seven monster kinds. Every
// hook answers only in world 63.
#pragma once

#include "world/maps/BaseMap.h"

namespace qx::world {

class CGM_PK_Field : public BaseMap {
 public:
  static constexpr int kWorld = 63;

  // Object types 0..6 are effect emitters: their models are not drawn.
  bool UpdateObject(OBJECT* object) override;
  CHARACTER* CreateMonster(int type, int x, int y, int key) override;
  // Once a frame: the field's track in world 63, stopped elsewhere.
  void PlayBackgroundMusic();
};

// World 63's map in the registry; null when there is none of this class.
CGM_PK_Field* FindPkFieldMap();

}  // namespace qx::world
