// What the inventory's item actions learn from the hero control and the
// session once the hooks are registered: a drop on the ground spends the
// press and restarts the click delay, and the right-click use table reads
// the pending teleport and the quest state.
#include "game/InventoryHeroHooks.h"

#include <gtest/gtest.h>

#include "app/InputState.h"
#include "assets/InventoryItem.h"
#include "game/HeroControl.h"
#include "net/requests/MoveCombatRequests.h"
#include "ui/inventory/InventoryActionHooks.h"
#include "ui/inventory/ItemUseRules.h"
#include "world/session/ClassicQuests.h"

namespace qx::game {
namespace {

class InventoryHeroHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ui::GetInventoryActionHooks();
    RegisterInventoryHeroHooks();
    ResetHeroControl();
    world::CSQuest::Instance().Reset();
  }
  void TearDown() override {
    ui::GetInventoryActionHooks() = saved_;
    network::SetTeleportPending(false);
    world::CSQuest::Instance().Reset();
    ResetHeroControl();
    client::LeftButtonPressed = client::LeftButtonDown = 0;
  }
  static ui::ItemUseHero FilledHero() {
    ui::ItemUseHero hero;
    ui::GetInventoryActionHooks().fillUseHero(hero);
    return hero;
  }

  ui::InventoryActionHooks saved_;
};

TEST_F(InventoryHeroHooksTest, ADropSpendsThePressAndRestartsTheClickDelay) {
  HeroControlState& control = HeroControl();
  control.ClickDelay = 40;  // after a long walk
  control.ClickFrames = 12;
  client::LeftButtonPressed = client::LeftButtonDown = 1;
  ui::GetInventoryActionHooks().afterGroundDrop();
  EXPECT_EQ(client::LeftButtonPressed, 0);
  EXPECT_EQ(client::LeftButtonDown, 0);
  EXPECT_EQ(control.ClickFrames, 0);
  EXPECT_EQ(control.ClickDelay, 6);
}

TEST_F(InventoryHeroHooksTest, ATeleportScrollWaitsForThePendingTeleport) {
  assets::ITEM scroll;
  scroll.Type = 7178;
  EXPECT_EQ(ui::DecideItemUse(FilledHero(), scroll).action, ui::ItemUseAction::kUse);
  network::SetTeleportPending(true);
  EXPECT_TRUE(FilledHero().teleportPending);
  EXPECT_NE(ui::DecideItemUse(FilledHero(), scroll).action, ui::ItemUseAction::kUse)
      << "a second teleport waits for the answer of the first";
}

TEST_F(InventoryHeroHooksTest, TheUseTableReadsTheSecondQuestsState) {
  EXPECT_EQ(FilledHero().quest2State, 0);
  // Quests 0 to 3 share a state byte, two bits each: quest 2 finished is 2 in bits 4 and 5.
  world::CSQuest::Instance().SetQuestState(2, 0x20);
  EXPECT_EQ(FilledHero().quest2State, 2);
}

}  // namespace
}  // namespace qx::game
