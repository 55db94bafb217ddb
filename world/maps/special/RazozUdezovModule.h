// The Razoz Udezov arena (worlds 18..23 and 53): a ring-shaped platform whose
// outer rings fall away in three stages while the match runs. The module
// hides and shows the platform's objects per stage, lets the falling ring
// sink, throws dust over the ring that falls next, strikes the lightning
// posts and dresses every character in the arena's plain look.
#pragma once

#include <cstdint>
#include <functional>

#include "world/maps/WorldModuleChains.h"

namespace qx::world {

// The match system's collapse stage (0..8) and its one-shot strike flag.
// 0, 3 and 6: the next ring is about to fall; 1, 4 and 7: it falls; 2, 5 and
// 8: it has fallen. The match system sets 0/3/6 and 1/4/7; the fall sets
// 2, 5 and 8.
struct RazozUdezovMatch {
  uint8_t Stage = 0;
  bool Strike = false;
};
RazozUdezovMatch& GetRazozUdezovMatch();

// Strips wings, helper, weapons and extra parts and gives the standard
// weapon of the base class: the player-shaped NPC (IsAngelPlayerNpc) in any
// world, everyone in the arena and in world 190 (IsAngelNpcContext).
void ApplyChaosCastleLook(CHARACTER* character);
// Closes the older friend windows' chat when the look is applied in the
// arena; nothing until the social windows register it.
void SetChaosCastleWindowCloser(std::function<void()> closer);

// The module's entries; each answers false at once outside the arena.
bool ChaosCastleSetupObject(OBJECT& object);
bool ChaosCastleObjectFall(OBJECT& object);
bool ChaosCastleUpdateObjectAmbient(OBJECT& object, int32_t& countdown, int32_t& counter);
bool ChaosCastleUpdateWorldAmbient(int32_t& chosen, int32_t counted);
bool ChaosCastleRenderObjectVisual(OBJECT& object, assets::BMD& model);
void ChaosCastleTileDust(int x, int y);

WorldModuleHooks RazozUdezovModuleHooks();

}  // namespace qx::world
