// The map of the custom worlds based on world 113, a frozen lake: objects
// drawn mesh by mesh with chrome-mapped ice, additive glow layers and
// wind-blown textures, and a scrolling smoke layer over the screen while the
// hero stands in a fog zone.
#pragma once

#include "world/maps/BaseMap.h"

namespace qx::world {

class CGMNixiesLake : public BaseMap {
 public:
  // The lake's nine textures of its own folders and the smoke layer; true
  // even when files are missing.
  bool LoadAssets() override;
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderFrontPass() override;
};

}  // namespace qx::world
