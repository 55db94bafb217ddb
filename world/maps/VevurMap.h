// The map of the custom worlds based on world 112: hidden emitter objects,
// lit and scrolling objects, mesh-by-mesh drawing with glowing layers, and
// fire, smoke, cloud, waterfall and light effects.
#pragma once

#include "world/maps/BaseMap.h"

namespace qx::world {

class CGMVevur : public BaseMap {
 public:
  // The ghost cloud texture; true even when the file is missing.
  bool LoadAssets() override;
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  // Draws only in a world this map serves.
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
};

}  // namespace qx::world
