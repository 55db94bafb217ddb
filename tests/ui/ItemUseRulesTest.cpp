// The right-click use table: which row decides for an item and the hero's state.
#include "ui/inventory/ItemUseRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/InventoryItem.h"
#include "tests/support/TestCaseName.h"

namespace qx::ui {
namespace item_use_rules_test {

// Builds an item from the three fields the table rows vary. Anything else a rule reads, such as
// RequireLevel or RequireEnergy, has to be set by the test on the returned item.
assets::ITEM Item(int type, int level = 0, int durability = 1) {
  assets::ITEM item;
  item.Type = static_cast<int16_t>(type);
  // The level sits above the low three bits of the field, so level 2 is stored as 16 and level 3
  // as 24, with those low bits left zero. Storing the plain number would make a rule that shifts
  // it back down see level 0.
  item.Level = level << 3;
  item.Durability = static_cast<uint8_t>(durability);
  return item;
}

// A Dark Knight (base class 1) of level 60 with its starting stats plus 10 each.
ItemUseHero Knight() {
  ItemUseHero hero;
  hero.baseClass = 1;
  hero.level = 60;
  // Ten points above the start is a boundary the rows depend on: the durability 1 agility fruit is
  // used at exactly this margin and asks first at one point less. Changing the 10 shifts those
  // results and the energy check in the skill book test.
  for (int s = 0; s < 5; ++s) hero.stats[s] = StartingStat(1, s) + 10;
  return hero;
}

// One row of the table: the item clicked, an optional change to the standard knight, and the
// expected decision. A text of 0 means the message number is not compared, so such a row still
// passes if the decision carries one.
struct UseCase {
  std::string name;
  assets::ITEM item;
  std::function<void(ItemUseHero&)> change;
  ItemUseAction action;
  bool handled;
  int text = 0;
};

class ItemUseTableTest : public ::testing::TestWithParam<UseCase> {};

// Starts from a fresh knight for each row, so a change made by one row cannot leak into another.
// The checks are EXPECT rather than ASSERT, so a wrong action does not hide a wrong handled flag
// or text.
TEST_P(ItemUseTableTest, TheFirstMatchingRowDecides) {
  ItemUseHero hero = Knight();
  // An empty std::function throws std::bad_function_call when called, so rows without a change
  // must be skipped here.
  if (GetParam().change) GetParam().change(hero);
  const ItemUseDecision d = DecideItemUse(hero, GetParam().item);
  EXPECT_EQ(d.action, GetParam().action);
  EXPECT_EQ(d.handled, GetParam().handled);
  if (GetParam().text != 0) {
    EXPECT_EQ(d.text, GetParam().text);
  }
}

const auto kNoChange = std::function<void(ItemUseHero&)>();

// Many rows come in pairs that differ in one condition, which pins the row order as well as the
// result. The handled flag has to be spelled out because the action does not imply it: kEventUse
// is handled for the level 2 invitation but not for the ticket in the safe zone.
INSTANTIATE_TEST_SUITE_P(
    Rows, ItemUseTableTest,
    ::testing::Values(
        UseCase{"HealingPotion", Item(7168), kNoChange, ItemUseAction::kUse, true},
        UseCase{"LargeManaPotion", Item(7174), kNoChange, ItemUseAction::kUse, true},
        UseCase{"MountHorn", Item(6693), kNoChange, ItemUseAction::kUse, true},
        UseCase{"TownScroll", Item(7178), kNoChange, ItemUseAction::kUse, true},
        UseCase{"TownScrollWhileATeleportWaitsFallsToTheQuickMove", Item(7178),
                [](ItemUseHero& h) { h.teleportPending = true; }, ItemUseAction::kQuickMove, false},
        UseCase{"TwistedScrollAtLevel0", Item(7188, 0), kNoChange, ItemUseAction::kUse, true},
        UseCase{"TwistedScrollAtLevel1IsNoUse", Item(7188, 1), kNoChange, ItemUseAction::kQuickMove, false},
        UseCase{"ElixirWithoutItsBuff", Item(7246), kNoChange, ItemUseAction::kUse, true},
        UseCase{"ElixirOverItsBuffWarns", Item(7246), [](ItemUseHero& h) { h.carriesBuff50To54 = true; },
                ItemUseAction::kMessageBox, false, 2530},
        // Agility fruit of durability 1: 10 points above the start use it at once, 9 ask first.
        UseCase{"FruitWithRoomForItsPoints", Item(6711, 0, 1), kNoChange, ItemUseAction::kUse, true},
        UseCase{"FruitOnePointShortAsks", Item(6711, 0, 1), [](ItemUseHero& h) { h.stats[1] -= 1; },
                ItemUseAction::kPartChargeFruitBox, false},
        UseCase{"CommandFruitOfAnotherClass", Item(6714), kNoChange, ItemUseAction::kMessageBox, false, 1905},
        UseCase{"CommandFruitOfTheLord", Item(6714, 0, 1),
                [](ItemUseHero& h) {
                  h.baseClass = 4;
                  // The knight's stats were filled from class 1, so switching the class alone
                  // would leave a command value worked out from the wrong starting stats.
                  h.stats[4] = 35;
                },
                ItemUseAction::kUse, true},
        UseCase{"NewFruitBelowLevel10", Item(6671), [](ItemUseHero& h) { h.level = 9; },
                ItemUseAction::kMessageBox, false, 749},
        UseCase{"NewFruitWithEquipment", Item(6671), [](ItemUseHero& h) { h.equipmentEmpty = false; },
                ItemUseAction::kMessageBox, false, 1909},
        UseCase{"NewFruitAsks", Item(6671), kNoChange, ItemUseAction::kFruitBox, false},
        UseCase{"TicketOutsideTheSafeZone", Item(6685), kNoChange, ItemUseAction::kMessageBox, false, 2330},
        UseCase{"TicketInTheMarketWorld", Item(6685), [](ItemUseHero& h) { h.world = 79; },
                ItemUseAction::kMessageBox, false, 3014},
        UseCase{"TicketInTheSafeZone", Item(6685, 3), [](ItemUseHero& h) { h.safeZone = true; },
                ItemUseAction::kEventUse, false},
        UseCase{"SealInTheSafeZone", Item(6704), [](ItemUseHero& h) { h.safeZone = true; },
                ItemUseAction::kChatLine, false, 1238},
        UseCase{"InvitationAtLevel0", Item(6674, 0), kNoChange, ItemUseAction::kChatLine, false, 2089},
        UseCase{"InvitationAtLevel2", Item(6674, 2), kNoChange, ItemUseAction::kEventUse, true},
        UseCase{"ReviveCharm", Item(6725), [](ItemUseHero& h) { h.reviveCharmActive = true; },
                ItemUseAction::kReviveCharmBox, false},
        UseCase{"PortalCharmWithAPlaceSaved", Item(6726, 0, 2), [](ItemUseHero& h) { h.portalSaved = true; },
                ItemUseAction::kMessageBox, false, 2610},
        UseCase{"PortalCharmSaves", Item(6726, 0, 2), kNoChange, ItemUseAction::kPortalCharmBox, false},
        UseCase{"PortalCharmReturns", Item(6726, 0, 1), kNoChange, ItemUseAction::kReturnCharmBox, false},
        UseCase{"PortalCharmThatMayNotBeUsed", Item(6726, 0, 1), [](ItemUseHero& h) { h.portalCharmUsable = false; },
                ItemUseAction::kMessageBox, false, 2608},
        UseCase{"SantaInvitation", Item(6722), kNoChange, ItemUseAction::kSantaInvitationBox, false},
        UseCase{"ToggleItemSwitchesOff", Item(6784, 0, 255), kNoChange, ItemUseAction::kToggle, true},
        UseCase{"ToggleItemWornOutSendsNothing", Item(6784, 0, 0), kNoChange, ItemUseAction::kNotHandled, false},
        UseCase{"ToggleItemDuringADrag", Item(6784, 0, 255), [](ItemUseHero& h) { h.dragOrClickFlags = true; },
                ItemUseAction::kNotHandled, false},
        UseCase{"PlainItemWithShiftIsInspected", Item(1), [](ItemUseHero& h) { h.shiftHeld = true; },
                ItemUseAction::kInspect, true},
        UseCase{"PlainItemQuickMoves", Item(1), kNoChange, ItemUseAction::kQuickMove, false},
        UseCase{"PlainItemWithSomethingOnTheCursor", Item(1), [](ItemUseHero& h) { h.cursorEmpty = false; },
                ItemUseAction::kNotHandled, false}),
    test::CaseName());

// The knight's level 60 already covers the required 50, so energy alone decides the first two
// checks: 20 meets the requirement exactly and 19 misses it.
TEST(ItemUseTableExtrasTest, SkillBooksCheckTheirRequirementsAndQuest) {
  assets::ITEM book = Item(7680);
  book.RequireLevel = 50;
  book.RequireEnergy = 20;
  ItemUseHero hero = Knight();
  EXPECT_EQ(DecideItemUse(hero, book).action, ItemUseAction::kUse) << "energy 20 reaches 20";
  hero.stats[3] = 19;
  EXPECT_EQ(DecideItemUse(hero, book).action, ItemUseAction::kNotHandled);
  // 7698 needs quest 2 finished.
  assets::ITEM questBook = Item(7698);
  // Restores the energy lowered to 19 above, so the refusal that follows comes from the quest
  // state and not from a leftover stat.
  hero = Knight();
  EXPECT_EQ(DecideItemUse(hero, questBook).action, ItemUseAction::kNotHandled);
  hero.quest2State = 2;
  EXPECT_EQ(DecideItemUse(hero, questBook).action, ItemUseAction::kUse);
}

TEST(ItemUseTableExtrasTest, TheToggleStateAndEventBracketsGoIntoTheRequest) {
  ItemUseHero hero = Knight();
  // The decision carries the state to switch to, not the current one: durability 255 asks for 254,
  // and 254 asks for 255.
  EXPECT_EQ(DecideItemUse(hero, Item(6784, 0, 255)).toggleState, 254);
  EXPECT_EQ(DecideItemUse(hero, Item(6784, 0, 254)).toggleState, 255);
  // The brackets are indexed from zero while the decision's eventKind is one higher, so index 1
  // goes with eventKind 2. The item is level 0, which shows that the 4 comes from the hero's
  // bracket and not from the item.
  hero.eventBracket[1] = 4;
  const ItemUseDecision d = DecideItemUse(hero, Item(6703));
  EXPECT_EQ(d.eventKind, 2);
  EXPECT_EQ(d.eventLevel, 4) << "6703 takes the bracket of event kind 1";
  const ItemUseDecision red = DecideItemUse([] {
    ItemUseHero h = Knight();
    h.carriesBuff50To54 = true;
    return h;
  }(), Item(7248));
  // Red is in the lowest byte: 0xFF is 255, then 0x1E is 30 for green, 0x00 for blue, and the top
  // 0xFF is alpha. Reading the constant as ARGB would swap red and blue.
  EXPECT_EQ(red.color, 0xFF001EFFu) << "red 255, green 30, blue 0";
}

}  // namespace item_use_rules_test
}  // namespace qx::ui
