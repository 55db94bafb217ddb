// The module of the Reravor ruins (world 37; world 40 borrows its scenery):
// the twelve ruin monsters, their attack effects, sounds and particles and
// the attack-action choice.
#pragma once

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::assets {
struct BMD;
}

namespace qx::world::Reravor1stMap {

inline constexpr int kWorld = 37;

// Any world: the ruin monsters of the roster, null for other types.
CHARACTER* CreateMonster(int type, int x, int y, int key);
// World 37: arrows, blade and smoke of the ruin models.
bool AttackEffect(CHARACTER& character, OBJECT& object, assets::BMD& model);
// Any world: the weapon trails of the attacking ruin models.
void UpdateMonsterMove(CHARACTER& character, OBJECT& object, assets::BMD& model);
// Any world: the ruin models' sounds, particles and sprites.
bool RenderMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model);
// World 37: a random attack for the plain fighters, the skill action for
// the skill monsters (whose answer stays false).
bool MonsterActionStart(CHARACTER& character, OBJECT& object);

// The ruin monsters' body passes, in any world; false for other models.
bool RenderMonsterBody(OBJECT& object, assets::BMD& model);

// Scenery of worlds 37 and 40 (the set-up answers only for world 37).
bool SetupObject(OBJECT& object);
bool UpdateObject(OBJECT& object);
// The ruins' own object passes; every other object, in any world, goes to
// RenderMonsterBody.
bool RenderObjectMesh(OBJECT& object, assets::BMD& model, int flag);
void RenderObjectAfter(OBJECT& object, assets::BMD& model, int flag);
// True for every object of worlds 37 and 40.
bool RenderObjectVisual(OBJECT& object, assets::BMD& model);

}  // namespace qx::world::Reravor1stMap
