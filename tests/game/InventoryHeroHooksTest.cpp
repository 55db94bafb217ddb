// What the inventory's item actions learn from the hero control and the
// session once the hooks are registered: a drop on the ground spends the
// press and restarts the click delay, and the right-click use table reads
// the pending teleport and the quest state.
#include "game/InventoryHeroHooks.h"

#include <gtest/gtest.h>

#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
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

TEST_F(InventoryHeroHooksTest, TheEventTicketsAskWithTheHerosEntryLevel) {
  assets::CharacterAttribute* const kept = assets::CharacterAttr;
  assets::CharacterAttribute hero;
  assets::CharacterAttr = &hero;
  const struct {
    int classCode, level;
    int type, kind, bracket;
  } cases[] = {
      {0x01, 200, 6702, 1, 2},  // 181..230 of the other classes
      {0x03, 200, 6702, 1, 2},  // 161..210 of base class 3
      {0x01, 90, 6703, 2, 1},   // 81..130
      {0x03, 90, 6703, 2, 1},   // 61..110
      {0x01, 50, 6702, 1, 0},   // below every band
      {0x01, 300, 6717, 5, 0},  // no entry window reports a level
  };
  for (const auto& c : cases) {
    hero.class_code = static_cast<uint8_t>(c.classCode);
    hero.level = static_cast<uint16_t>(c.level);
    assets::ITEM ticket;
    ticket.Type = static_cast<int16_t>(c.type);
    const ui::ItemUseDecision decision = ui::DecideItemUse(FilledHero(), ticket);
    EXPECT_EQ(decision.action, ui::ItemUseAction::kEventUse) << c.type;
    EXPECT_EQ(decision.eventKind, c.kind) << c.type;
    EXPECT_EQ(decision.eventLevel, c.bracket) << "ticket " << c.type << " class " << c.classCode << " level " << c.level;
  }
  assets::CharacterAttr = kept;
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
