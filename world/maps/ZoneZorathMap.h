// The map of the custom worlds based on worlds 110 and 111: a sky plane,
// flickering terrain lights, streaming and chrome-lit objects, and two
// scrolling layers over the screen while the hero stands in a dust zone.
#pragma once

#include "world/maps/BaseMap.h"

namespace qx::world {

class CGMZoneZorath : public BaseMap {
 public:
  // The two screen layers' textures (nothing else of the world loads them
  // for a custom map); true even when files are missing.
  bool LoadAssets() override;
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderObjectAfter(OBJECT* object, assets::BMD* model, int flag) override;
  void RenderFrontPass() override;
};

}  // namespace qx::world
