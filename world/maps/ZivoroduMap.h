// The map of the custom worlds based on worlds 95 and 96: one animated
// object with two energy ribbons from set-up on, two creatures that play
// their idle a few times and then their second action, a pulsing terrain
// light, scrolling textures and smoke, cloud and fire particles.
#pragma once

#include "world/maps/BaseMap.h"

namespace qx::world {

class CGMZivorodu : public BaseMap {
 public:
  bool LoadAssets() override;
  bool SetupObject(OBJECT* object) override;
  bool UpdateObject(OBJECT* object) override;
  bool RenderObjectVisual(OBJECT* object, assets::BMD* model) override;
  bool RenderObjectMesh(OBJECT* object, assets::BMD* model, int flag) override;
};

// The repeat counter of the creatures: how many more idles they play before
// their second action (kept in the object's map state).
int32_t& ZivoroduIdleCounter(OBJECT& object);

}  // namespace qx::world
