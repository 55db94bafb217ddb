// The castle siege world (30): which walls, gates, banners and fires stand
// in and out of a battle, the flickering fire lights and scrolling banners,
// the siege music and battle sounds, and the five castle gate objects placed
// when the world loads.
#pragma once

#include <functional>

#include "world/maps/WorldModuleChains.h"

namespace qx::world {

// True while the siege world is the active one.
bool InCastleSiegeWorld();

// Battle-only types show in a battle and vanish after it; peace-only types
// the other way round; other types keep their state.
void ApplySiegeObjectVisibility(OBJECT& object);

// After the world's terrain files: the music is chosen again, the world
// entry request leaves through sendEntryRequest and the five castle gate
// objects are placed.
void LoadSiegeWorldObjects(const std::function<void()>& sendEntryRequest);

// A landing catapult stone: the hero within the range (2D) of the point is
// put into the action (a rider of item model 7997 knocked down stands
// instead) and the action request leaves once; players within the range
// take the action.
void KnockBackHero(const float point[3], float range, int action);
void KnockBackPlayers(const float point[3], float range, int action);

// While a battle runs in the siege world: drifting smoke and a faint cloud
// layer over the whole screen.
void RenderSiegeBattleOverlay();
// The mesh passes and particles of the walls, banners, fires and waterfalls
// (other types go to the siege characters' passes) and the battle overlay.
void AddSiegeSceneryDrawingHooks(WorldModuleHooks& hooks);

WorldModuleHooks SiegeWorldModuleHooks();

}  // namespace qx::world
