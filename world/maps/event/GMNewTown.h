// The module of the town region (world 51) and the two scenery worlds 77
// and 78: the town's monsters and NPCs, their sounds, trails and effects,
// the map objects' sounds, lights and effects, and the eagles it places in
// the boid pool. Worlds 73 and 74 borrow the object handling of the world-72
// fort map. Each hook tests the world itself.
#pragma once

#include "world/maps/WorldModuleChains.h"

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::assets {
struct BMD;
}

namespace qx::world::GMNewTown {

// Worlds 51, 73, 74, 77 and 78.
bool IsNewTownWorld();
// Any world: the town's monsters and NPCs, null for other types.
CHARACTER* CreateMonster(int type, int x, int y, int key);
// False outside the worlds; true (no sound) beyond 500 units from the hero;
// true for models 905..912.
bool PlayMonsterSound(OBJECT& object);
// Any world: the werewolf's claw trail.
void UpdateMonsterMove(CHARACTER& character, OBJECT& object, assets::BMD& model);
// The town's monster effects; answers false.
bool RenderMonsterVisual(OBJECT& object, assets::BMD& model);

// Worlds 73/74 ask the world-72 map; worlds 51, 77 and 78 their own table.
bool SetupObject(OBJECT& object);
bool UpdateObject(OBJECT& object);
bool RenderObjectMesh(OBJECT& object, assets::BMD& model, int flag);
void RenderObjectAfter(OBJECT& object, assets::BMD& model, int flag);
bool RenderObjectVisual(OBJECT& object, assets::BMD& model);

// The mouse test of the world-78 object that reacts to the pointer (a
// rectangle in UI units); unset, the pointer is never over it.
using MouseInTest = bool (*)(float x, float y, float width, float height);
void SetMouseInTest(MouseInTest test);
// Sets the hover flag from the two rectangles of the world-78 object (the
// first starts its action 2, the second action 0); true when over one.
bool CheckObjectHover(OBJECT& object);
// 1 while the pointer is over that object.
bool IsObjectHovered();

}  // namespace qx::world::GMNewTown

namespace qx::world {

// The module's entries in the world module chains (its slot kQuestWorlds).
WorldModuleHooks NewTownHooks();

}  // namespace qx::world
