// The maps of the two scenes before the game: the character-select world 93
// and the login world 94. They animate their objects' textures, hide the
// meshes their particles stand for, and give the objects their glows,
// sparks, clouds, smoke and water spray.
#pragma once

#include "world/maps/BaseMap.h"

namespace qx::world {

// The scene worlds' objects drawn again after every object was drawn:
// world 93's of types 4, 7, 8, 12, 24..26, 31, 33, 36, 60, 61 and 71 and
// world 94's of types 5 and 13.
bool SceneMapDrawsAfter(int world, int type);

// The glows at the bones of type 31 and the cloud, water and smoke of types
// 38, 54..56, 69 and 80: the character scene's and the jungle worlds' alike.
// False for any other type.
bool RenderSceneEmitterVisual(OBJECT& object, assets::BMD* model);

class CGMCharacterScene : public BaseMap {
 public:
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
};

class CGMLogInScene : public BaseMap {
 public:
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  // Type 5 is drawn with its gold chrome passes both here and after.
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
};

}  // namespace qx::world
