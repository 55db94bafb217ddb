// The module of the Reravor relics (world 38): the three relic monsters
// (which also fight in world 39), the trap cannon, the entry device and its
// opening sequence, and the world's music.
#pragma once

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::assets {
struct BMD;
}

namespace qx::world {

bool IsReravor2World();

namespace Reravor2ndMap {

inline constexpr int kWorld = 38;

CHARACTER* CreateMonster(int type, int x, int y, int key);
bool AttackEffect(CHARACTER& character, OBJECT& object, assets::BMD& model);
void UpdateMonsterMove(CHARACTER& character, OBJECT& object, assets::BMD& model);
bool UpdateMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model);
bool RenderMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model);
// Worlds 38 and 39: the relic monsters' attack from the skill table.
bool MonsterActionStart(CHARACTER& character, OBJECT& object);
// The trap cannon's model, read when world 38 is loaded.
void LoadAssets();
void RenderTrapCannonGlow(CHARACTER& character, OBJECT& object, assets::BMD& model);
// The relic models' body passes, in any world.
bool RenderMonsterBody(OBJECT& object, assets::BMD& model);
// Scenery of world 38.
bool SetupObject(OBJECT& object);
bool UpdateObject(OBJECT& object);
// World 38's own object passes; everything else goes to RenderMonsterBody.
bool RenderObjectMesh(OBJECT& object, assets::BMD& model, int flag);
void RenderObjectAfter(OBJECT& object, assets::BMD& model, int flag);
// True for every object of world 38.
bool RenderObjectVisual(OBJECT& object, assets::BMD& model);
// The relic track in world 38, stopped elsewhere.
void PlayMusic();

}  // namespace Reravor2ndMap

}  // namespace qx::world
