// What the HUD and chat hooks ask of the current world: the skill bar's map
// rule (the siege skills only in the siege world while its battle runs) and
// the event world kinds.
#include <gtest/gtest.h>

#include "ui/ChatNeighbours.h"
#include "ui/hud/HudNeighbours.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::ui::hud {
namespace {

TEST(WorldKindHooksTest, SiegeSkillsNeedTheBattleInTheSiegeWorld) {
  ResetHudNeighbourHooks();
  world::CMapManager& maps = world::GetMapManager();
  const struct {
    int world;
    bool battle;
    int skill;
    bool allowed;
  } kCases[] = {
      {30, true, 44, true},  {30, true, 269, true}, {30, false, 45, false}, {31, true, 57, false},
      {0, true, 73, false},  {0, false, 1, true},   {30, false, 47, true},  {30, true, 74, true},
  };
  for (const auto& c : kCases) {
    maps.WorldActive = 1;  // the flag alone, without the siege world's files
    world::SetSiegeBattleState(c.battle);
    maps.WorldActive = c.world;
    EXPECT_EQ(GetHudNeighbourHooks().skillAllowedOnMap(c.skill), c.allowed)
        << "skill " << c.skill << " in world " << c.world << (c.battle ? " during" : " outside") << " the battle";
  }
  world::ResetSiegeState();
  maps.WorldActive = -1;
}

TEST(WorldKindHooksTest, EventWorldKindsFollowTheCurrentWorld) {
  ResetHudNeighbourHooks();
  ResetChatNeighbourHooks();
  world::CMapManager& maps = world::GetMapManager();
  const struct {
    int world;
    bool doppelganger;
    bool razozUdezov;
  } kCases[] = {{64, false, false}, {65, true, false}, {68, true, false}, {69, false, false},
                {17, false, false}, {18, false, true},  {23, false, true},  {53, false, true}, {-1, false, false}};
  for (const auto& c : kCases) {
    maps.WorldActive = c.world;
    EXPECT_EQ(GetHudNeighbourHooks().doppelgangerWorld(), c.doppelganger) << c.world;
    EXPECT_EQ(GetHudNeighbourHooks().razozUdezovWorld(), c.razozUdezov) << c.world;
    EXPECT_EQ(GetChatNeighbourHooks().razozUdezovWorld(), c.razozUdezov) << c.world;
  }
  maps.WorldActive = -1;
}

}  // namespace
}  // namespace qx::ui::hud
