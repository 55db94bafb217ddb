/*
 * Both hooks work on the cloth alone and ignore its object; the step calls CaptureClothFrame
 * before it simulates.
 */
#include "world/ClothObjectHooks.h"

#include "world/PhysicsCloth.h"

namespace qx::world {

ObjectClothHooks MakeObjectClothHooks() {
  ObjectClothHooks hooks;
  hooks.step = [](CPhysicsCloth& cloth, OBJECT&) {
    CaptureClothFrame();
    return cloth.Simulate(0.005f, 5);
  };
  hooks.draw = [](CPhysicsCloth& cloth, OBJECT&) { cloth.Render(nullptr); };
  return hooks;
}

}  // namespace qx::world
