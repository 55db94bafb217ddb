// The ordered chains through which the map modules take over the per-frame
// step and the visuals of their own map objects, and the log-in camera the
// object step reads. The chains start empty; MapProcess is asked
// after them by the callers.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class OBJECT;

// A map module's hook over one object; true when it handled it.
using MapObjectHook = std::function<bool(OBJECT&)>;
using MapObjectModelHook = std::function<bool(OBJECT&, assets::BMD&)>;
// The world ambience of one frame: may write the trigger; true ends the ambience step.
using MapAmbienceHook = std::function<bool(int32_t& trigger, int32_t ambienceCounter)>;

struct ObjectHookChains {
  // The frame's world ambience (event castle worlds, the floating worlds, the siege world).
  std::vector<MapAmbienceHook> worldAmbience;
  // The ambience of one visible object outside world 10 (event castle worlds, the siege world).
  std::vector<MapObjectHook> objectAmbience;
  // The per-world update of one object in the worlds without their own rules.
  std::vector<MapObjectModelHook> update;
  // The per-map visuals of one drawn object in the worlds without their own rules.
  std::vector<MapObjectModelHook> visual;
  // The log-in scene camera: its phase (0 during the opening walk) and the
  // logic ticks the walk counted; phase 1 until the scene registers.
  std::function<void(int32_t& phase, int32_t& ticks)> loginCamera;
};
ObjectHookChains& GetObjectHookChains();

// Asks the hooks in order; true at the first that handled the object.
bool RunMapObjectHooks(const std::vector<MapObjectHook>& chain, OBJECT& object);
bool RunMapObjectModelHooks(const std::vector<MapObjectModelHook>& chain, OBJECT& object, assets::BMD& model);

}  // namespace qx::world
