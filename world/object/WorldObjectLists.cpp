/*
 * Parses a world's object file and hands its records to CreateObjectFromRecord or to an installed
 * replacement. The replacement functions and the object count are file-level state that outlives a
 * load.
 */
#include "world/object/WorldObjectLists.h"

#include <string>

#include "world/ObjectBlocks.h"
#include "world/RuntimeSystems.h"
#include "world/WorldObjectFile.h"

namespace qx::world {

namespace {

WorldObjectCreator g_worldObjectCreator = nullptr;
WorldObjectLightSetter g_worldObjectLightSetter = nullptr;
int g_worldObjectCount = 0;

// The world whose version-3 lists also carry each object's own light.
constexpr int kLitObjectWorld = 132;

}  // namespace

void SetWorldObjectCreator(WorldObjectCreator creator, WorldObjectLightSetter lightSetter) {
  g_worldObjectCreator = creator;
  g_worldObjectLightSetter = lightSetter;
}

int WorldObjectCount() { return g_worldObjectCount; }

int LoadWorldObjects(const char* path) {
  WorldObjectList list;
  if (!LoadScrambledWorldObjectData(path != nullptr ? path : "", list)) return -1;
  // Counts the records skipped below as well; a failed load returns earlier and keeps the previous
  // count.
  g_worldObjectCount = list.Count;
  // The active world must already be set when the list is loaded, or the lights of world 132 are
  // missed.
  const bool ownLight = GetMapManager().WorldActive == kLitObjectWorld && list.Version == 3;
  for (const WorldObjectRecord& record : list.Records) {
    if (record.Type > kMaxWorldObjectType) continue;
    if (g_worldObjectCreator == nullptr) {
      CreateObjectFromRecord(record, ownLight);
    } else if (g_worldObjectCreator(record) && ownLight && g_worldObjectLightSetter != nullptr) {
      g_worldObjectLightSetter(record);
    }
  }
  return list.MapNumber;
}

}  // namespace qx::world
