// The skill bar's map rule: the siege skills only in the siege world while
// its battle runs, every other skill anywhere.
#include <gtest/gtest.h>

#include "ui/hud/HudNeighbours.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"

namespace qx::ui::hud {
namespace {

TEST(SiegeSkillRuleTest, SiegeSkillsNeedTheBattleInTheSiegeWorld) {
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

}  // namespace
}  // namespace qx::ui::hud
