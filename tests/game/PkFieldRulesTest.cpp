// The PK field (world 63) of a PvP server, as each system that asks about it
// reads it from the world and the selected server's flags: the hot-key
// router's restricted PvP world, the chat commands' trade-restricted world,
// the faction answers' gens battle zone and the attack rules' context. A
// server the list marks as no PvP server (bit 0 of its flags), or any other
// world, lifts them all.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/AttackPermission.h"
#include "game/CastleDuelAnswerServiceRegistration.h"
#include "game/HeroStateService.h"
#include "game/chat/ChatCommandRegistration.h"
#include "game/chat/ChatCommandServices.h"
#include "answers/FactionAnswers.h"
#include "ui/ChatNeighbours.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "world/maps/MapManager.h"

namespace qx::game {
namespace pk_field_rules_test {

uint8_t g_serverFlags = 0;

class PkFieldRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    keptWorld_ = world::GetMapManager().WorldActive;
    SetSelectedServerFlagsReader([] { return g_serverFlags; });
    RegisterChatCommands();
    RegisterCastleDuelAnswerServices();
  }
  void TearDown() override {
    SetSelectedServerFlagsReader(nullptr);
    SetChatCommandServices(nullptr);
    ui::ResetChatNeighbourHooks();
    network::SetFactionAnswerServices(nullptr);
    world::GetMapManager().WorldActive = keptWorld_;
  }

 private:
  int keptWorld_ = -1;
};

TEST_F(PkFieldRulesTest, OnlyThePkFieldOfAPvpServerRestrictsPlayers) {
  struct Case {
    const char* name;
    int world;
    uint8_t flags;
    bool restricted;
  };
  const Case cases[] = {
      {"PK field of a PvP server", 63, 0x00, true},
      {"PK field, other flag bits", 63, 0xFE, true},
      {"PK field of a no-PvP server", 63, 0x01, false},
      {"the valley", 1, 0x00, false},
      {"the world before it", 62, 0x00, false},
  };
  ui::hud::IHotKeyNeighbours hotKeys;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world::GetMapManager().WorldActive = c.world;
    g_serverFlags = c.flags;
    EXPECT_EQ(hotKeys.IsRestrictedPvpWorld(), c.restricted) << "the hot-key router's D key and Shift click";
    EXPECT_EQ(ChatCommandServices().IsTradeRestrictedWorld(), c.restricted) << "trade and purchase commands";
    EXPECT_EQ(network::FactionAnswerServices().InGensBattleZone(), c.restricted) << "the gens markers";
    EXPECT_EQ(GatherAttackRuleContext().tradeRestrictedWorld, c.restricted) << "the attack rules";
  }
}

}  // namespace pk_field_rules_test
}  // namespace qx::game
