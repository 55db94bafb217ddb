// The cloth step and drawing that the map props' and item parts' cloths go
// through (ObjectClothHooks): five iterations of 0.005 per draw, drawn white.
#pragma once

#include "world/ObjectRenderer.h"

namespace qx::world {

ObjectClothHooks MakeObjectClothHooks();

}  // namespace qx::world
