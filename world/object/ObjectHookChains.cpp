/*
 * Holds the one set of hook chains and walks a chain in order until a hook reports the object as
 * handled.
 */
#include "world/object/ObjectHookChains.h"

namespace qx::world {

ObjectHookChains& GetObjectHookChains() {
  static ObjectHookChains chains;
  return chains;
}

bool RunMapObjectHooks(const std::vector<MapObjectHook>& chain, OBJECT& object) {
  // Empty hooks are skipped, as calling one would throw.
  for (const MapObjectHook& hook : chain)
    if (hook && hook(object)) return true;
  return false;
}

bool RunMapObjectModelHooks(const std::vector<MapObjectModelHook>& chain, OBJECT& object, assets::BMD& model) {
  for (const MapObjectModelHook& hook : chain)
    if (hook && hook(object, model)) return true;
  return false;
}

}  // namespace qx::world
