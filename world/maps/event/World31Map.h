// The module of world 31: its seven monster kinds and the cursed knight with
// their linked effects, sounds and meshes, a few animated scenery objects,
// the world's ambient sound every five minutes and the clouds that drift
// round the hero over one area of the world.
#pragma once

#include <cstdint>

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::assets {
struct BMD;
}

namespace qx::world {
struct WeatherParticle;
}

namespace qx::world::World31Map {

inline constexpr int kWorld = 31;
inline constexpr int kAmbientSound = 495;
inline constexpr uint32_t kAmbientPeriodMs = 300000;

bool IsCurrentWorld();

// Any world: the roster's monsters; null for other types.
CHARACTER* CreateMonster(int type, int x, int y, int key);
// World 31: types 291..293, 295 and 303 have no attack effect (true).
bool AttackEffect(CHARACTER& character, OBJECT& object, assets::BMD& model);
// World 31: the fire golem (291) attacks with action 3 for skill 50, else 4.
bool MonsterActionStart(CHARACTER& character, OBJECT& object);

// World 31 only; true for every object of the world.
bool SetupObject(OBJECT& object);
bool UpdateObject(OBJECT& object);
bool RenderObjectVisual(OBJECT& object, assets::BMD& model);
// The world's glowing objects; every other object goes to RenderMonsterMesh.
bool RenderObjectMesh(OBJECT& object, assets::BMD& model, int flag);
// Any world: the fissure models and models 858..864.
bool RenderMonsterMesh(OBJECT& object, assets::BMD& model, int flag);

// Any world, always false: the glow of 859, and the effects and sounds.
bool UpdateMonsterVisual(OBJECT& object, assets::BMD& model);
bool RenderMonsterVisual(CHARACTER& character, OBJECT& object, assets::BMD& model);
// Any world: the weapon trails of model 862.
void UpdateMonsterMove(CHARACTER& character, OBJECT& object, assets::BMD& model);

// World 31: a cloud near the hero inside the world's cloud area.
bool UpdateLeaf(WeatherParticle& particle);

// The time of the last ambient sound back to 0 (a fresh client).
void ResetAmbientClock();

}  // namespace qx::world::World31Map
