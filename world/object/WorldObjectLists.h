// The loading of a world's object list: every listed static object is placed
// into the object blocks through the object creation, with the world-132
// lights of version-3 lists.
#pragma once

#include <cstdint>

namespace qx::world {

struct WorldObjectRecord;

// Replaces the object creation (tests); null restores CreateObjectFromRecord.
// Creates one map object; the object blocks register it. Returns whether an
// object was made (the light of version-3 records of world 132 is then set
// through the setter below).
using WorldObjectCreator = bool (*)(const WorldObjectRecord& record);
using WorldObjectLightSetter = void (*)(const WorldObjectRecord& record);
void SetWorldObjectCreator(WorldObjectCreator creator, WorldObjectLightSetter lightSetter);

// Types above this have no map-object model and are skipped.
inline constexpr uint16_t kMaxWorldObjectType = 12032;

// The number of objects the last loaded list named.
int WorldObjectCount();
// Reads the object list file (a null path is the empty path); -1 with
// nothing created when it cannot be read or parsed. Otherwise every record
// of type 12032 or less is created in file order and the list's map number
// is returned.
int LoadWorldObjects(const char* path);

}  // namespace qx::world
