// The 16 x 16 object blocks that own every static map object, the clickable
// object slots, the creation and removal of map objects and the per-map rules
// that draw objects late or keep them in view.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "world/CharacterLookup.h"
#include "world/MapObjectSpawn.h"

namespace qx::world {

class OBJECT;

struct WorldObjectRecord;

struct ObjectBlock {
  uint8_t Visible = 0;
  OBJECT* Head = nullptr;
  OBJECT* Tail = nullptr;
};

struct InteractiveObjectSlot {
  uint8_t Used = 0;
  OBJECT* Object = nullptr;
};

inline constexpr int kInteractiveObjectCount = 200;

extern ObjectBlock ObjectBlocks[kObjectBlockCount];
extern InteractiveObjectSlot InteractiveObjects[kInteractiveObjectCount];

// The per-map set-up of a new object. The leading hooks (the first two of the
// chain) end it by returning true; the return of the others is ignored.
using ObjectSetupHook = std::function<bool(OBJECT& object)>;
void SetObjectSetupHooks(std::vector<ObjectSetupHook> hooks, size_t leadingHooks = 2);

// World tests of the event maps the visibility rules ask; false until those
// maps register theirs.
struct ObjectVisibilityWorldTests {
  std::function<bool()> IsSkyLikeStage;
  std::function<bool()> IsPkFieldWorld;
  std::function<bool()> IsDoppelGanger2World;
};
void SetObjectVisibilityWorldTests(ObjectVisibilityWorldTests tests);
// All three tests are registered.
bool ObjectVisibilityWorldTestsRegistered();

// Creates a map object of the current world and scene with its effects,
// registration and set-up hooks; null when the position has no block.
OBJECT* CreateObject(int type, const float position[3], const float angle[3], float scale);
// The object-file path: a record whose position, angle or scale is not
// finite is refused with one log line. Version-3 records of the lit world
// also carry the object's light.
OBJECT* CreateObjectFromRecord(const WorldObjectRecord& record, bool ownLight);

// Takes the first free slot; a full list drops the registration.
void RegisterInteractiveObject(OBJECT* object);
// Unlinks the object from its block, frees the slots that point at it and
// destroys it. An object not in this block's list is left alone.
void RemoveObjectFromBlock(OBJECT* object, ObjectBlock& block);
// Destroys every object of every block (tail first) and frees every slot.
void ClearObjectBlocks();

bool IsObjectDrawnLate(const OBJECT& object);
bool IsObjectForcedVisible(OBJECT& object);

}  // namespace qx::world
