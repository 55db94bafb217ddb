// The map of the custom worlds based on worlds 100 and 101: mountain objects
// drawn mesh by mesh with streaming lava and pulsing glow layers, and a
// flickering fire light.
#pragma once

#include "world/maps/BaseMap.h"

namespace qx::world {

class CGMKorvathMountain : public BaseMap {
 public:
  // Loads nothing: the registry reports no map assets for these worlds.
  bool LoadAssets() override { return false; }
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
};

}  // namespace qx::world
