// The map of the custom worlds based on worlds 91 and 92: tree and jungle
// textures of its own folder, hidden emitters, flowing textures, objects
// drawn again after the others with streaming and chrome layers, and glow
// sprites with water, cloud and smoke particles.
#pragma once

#include "world/maps/BaseMap.h"

namespace qx::world {

class CGMVariziz : public BaseMap {
 public:
  bool LoadAssets() override;
  // Set-up, update, mesh and after hooks act only in a world this map serves.
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
};

}  // namespace qx::world
