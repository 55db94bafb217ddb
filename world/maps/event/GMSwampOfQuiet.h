// The module of the dark marsh of world 56: the Sapi beasts, the shadow
// pawn, knight, rook and master, the three Napin spirits and the boss, their
// claw trails, glows, attack impacts, break-apart deaths and sounds, the
// marsh objects' fires, smoke and clouds, and the smoke layer over the
// screen. The module keeps no state.
#pragma once

#include "world/maps/WorldModuleChains.h"

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::assets {
struct BMD;
}

namespace qx::world::GMSwampOfQuiet {

inline constexpr int kWorld = 56;

bool IsSwampWorld();
// Any world: the marsh monsters, null for other types.
CHARACTER* CreateMonster(int type, int x, int y, int key);
// World 56; nothing plays (true) beyond 500 units from the hero.
bool PlayMonsterSound(OBJECT& object);
// Any world: the claw trails of the Sapi.
void UpdateMonsterMove(CHARACTER& character, OBJECT& object, assets::BMD& model);
// World 56: the Napin impacts and the boss's smoke and fires; answers false.
bool UpdateMonsterVisual(OBJECT& object, assets::BMD& model);
// World 56: glows, smoke and the shadows' break-apart; answers false.
bool RenderMonsterVisual(OBJECT& object, assets::BMD& model);
// World 56: the action a server skill starts.
bool MonsterActionStart(CHARACTER& character, OBJECT& object);
// Any world: the passes of the shadow pawn, knight and rook.
bool RenderObjectMesh(OBJECT& object, assets::BMD& model, int flag);
// World 56: true for every object.
bool UpdateObject(OBJECT& object);
bool RenderObjectVisual(OBJECT& object, assets::BMD& model);
// World 56: the drifting smoke over the whole screen.
void RenderFrontPass();

}  // namespace qx::world::GMSwampOfQuiet

namespace qx::world {

// The module's entries in the world module chains (its slot kWorld56).
WorldModuleHooks SwampOfQuietHooks();

}  // namespace qx::world
