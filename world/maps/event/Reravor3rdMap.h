// The module of the Reravor boss world (world 39): Nightmare, Maya and her
// two hands, the world's objects with Maya's body among them (type 0), and
// Maya's storm, meteors and death sequence in step with the direction.
#pragma once

#include "world/maps/event/ReravorEventState.h"

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::assets {
struct BMD;
}

namespace qx::world::Reravor3rdMap {

// True while the boss world is the active one.
bool InWorld();

inline constexpr int kMayaObject = 0;
inline constexpr int kMayaType = 364;
inline constexpr int kLeftHandModel = 895;
inline constexpr int kRightHandModel = 896;
inline constexpr int kMayaModel = 897;
inline constexpr int kNightmareModel = 898;

// World 39 only.
CHARACTER* CreateMonster(int type, int x, int y, int key);
bool AttackEffect(CHARACTER& character, OBJECT& object, assets::BMD& model);
// World 39: Nightmare's sword trail.
void UpdateMonsterMove(CHARACTER& character, OBJECT& object, assets::BMD& model);
// Sounds of the Nightmare, the hands' death and the smelting NPC's hover;
// always false.
bool UpdateMonsterVisual(OBJECT& object, assets::BMD& model);
bool MonsterActionStart(CHARACTER& character, OBJECT& object);

// World 39: Maya's body sinks out of sight; the storm stones are hidden.
bool SetupObject(OBJECT& object);
// World 39: Maya's object rises, sinks and runs her effects; true for every
// object of the world.
bool RenderObjectVisual(OBJECT& object, assets::BMD& model);
// World 39: the objects' sounds, ground lights and hidden meshes; true for
// every object of the world.
bool UpdateObject(OBJECT& object);
// World 39's own passes, Maya's body among them; everything else, in any
// world, goes to RenderMonsterBody.
bool RenderObjectMesh(OBJECT& object, assets::BMD& model, int flag);
void RenderObjectAfter(OBJECT& object, assets::BMD& model, int flag);
// The storm and summon effect models, the relic bodies, Maya's hands and
// Nightmare, in any world.
bool RenderMonsterBody(OBJECT& object, assets::BMD& model);
// World 39: the hands' and Nightmare's flares and particles.
bool RenderMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model);
// The effects of world 39's objects other than Maya's body.
void RenderSceneryVisual(OBJECT& object, assets::BMD& model);
// One frame of Maya's effect stage: the storm, the meteor bursts and the
// death sequence.
void UpdateMayaEffects(OBJECT& object, assets::BMD& model);

}  // namespace qx::world::Reravor3rdMap
