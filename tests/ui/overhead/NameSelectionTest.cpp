// Which characters get a name plate in a frame: the names option, the NPC
// and the character under the mouse, the refusals (monsters, open shops,
// the dying, the other team where trading is off) and the chaos castle
// worlds, on a scene of pool characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/overhead/OverheadTestSupport.h"
#include "ui/overhead/NameSelection.h"
#include "ui/overhead/OverheadPass.h"
#include "world/maps/MapManager.h"

namespace qx::ui::overhead {
namespace name_selection_test {

// Builds a scene of seven pool characters, one for each reason to give or refuse a plate, and
// checks who gets one. The table test calls the selection directly, setting the option, the world
// and the neighbour hooks anew for each case, so no case depends on the one before. The second
// test goes through the whole overhead pass and looks for the speech entry it leaves behind. The
// enumerators are pool indices, and kNobody (-1) stands for nothing under the mouse.
enum Pool { kAnn = 20, kBob, kOrc, kSmith, kDan, kHero, kFoe, kNobody = -1 };

class NameSelectionTest : public overheadtest::OverheadFixture {
 protected:
  NameSelectionTest() {
    Place(kAnn, kPlateKindPlayer, "Ann");
    world::CHARACTER& bob = Place(kBob, kPlateKindPlayer, "Bob");
    // The title is registered under Bob's key, 100 + 21 = 121, which Place has just set.
    EXPECT_TRUE(CPersonalShopTitleMap::GetInstance()->AddShopTitle(bob.Key, &bob, "Espadas"));
    Place(kOrc, kPlateKindMonster, "Orc");
    Place(kSmith, kPlateKindNpc, "Smith");
    Place(kDan, kPlateKindPlayer, "Dan").DieTimer.current = 5;
    // Hero and Foe differ in team, which changes the outcome only in the cases with
    // tradeRestricted set.
    Place(kHero, kPlateKindPlayer, "Hero").BattleTeam = 1;
    Place(kFoe, kPlateKindPlayer, "Foe").BattleTeam = 2;
    world::Hero = world::GetCharacter(kHero);
    savedWorld_ = world::GetMapManager().WorldActive;
  }
  // Runs before the base destructor, which restores the hero, the hooks and the names option but
  // not the active world.
  ~NameSelectionTest() override {
    SetCharacterNamesShown(false);
    world::GetMapManager().WorldActive = savedWorld_;
  }

  int savedWorld_ = 0;
};

TEST_F(NameSelectionTest, TheOptionThePointedOnesAndTheRefusalsChooseThePlates) {
  struct Case {
    const char* what;
    bool option;
    int world;
    bool tradeRestricted;
    int pointedCharacter, pointedNpc;
    // Compared as a vector, so order counts: Ann (20), Smith (23), Hero (25), Foe (26) come in
    // pool order.
    std::vector<std::string> named;
    // The expected return value: true whenever something is pointed at, even if it is refused a
    // plate, as with the orc.
    bool pointed;
  };
  const Case cases[] = {
      {"option on: players and NPCs without a shop, alive", true, 0, false, kNobody, kNobody,
       {"Ann", "Smith", "Hero", "Foe"}, false},
      {"option off, nothing pointed", false, 0, false, kNobody, kNobody, {}, false},
      {"option off, a player pointed", false, 0, false, kAnn, kNobody, {"Ann"}, true},
      {"the pointed NPC wins over the pointed player", false, 0, false, kAnn, kSmith, {"Smith"}, true},
      {"a pointed monster: its life bar names it", false, 0, false, kOrc, kNobody, {}, true},
      {"a pointed player with an open shop", false, 0, false, kBob, kNobody, {}, true},
      {"a pointed dying player", false, 0, false, kDan, kNobody, {}, true},
      {"the other team where trading is off", false, 0, true, kFoe, kNobody, {}, true},
      {"the other team where trading is on", false, 0, false, kFoe, kNobody, {"Foe"}, true},
      {"the hero's own team where trading is off", false, 0, true, kHero, kNobody, {"Hero"}, true},
      {"chaos castle: the option names nobody", true, 18, false, kNobody, kNobody, {}, false},
      {"chaos castle: the pointed player still", true, 53, false, kAnn, kNobody, {"Ann"}, true},
  };
  for (const Case& c : cases) {
    SetCharacterNamesShown(c.option);
    world::GetMapManager().WorldActive = c.world;
    // The hooks refer to the case in the local table; the base fixture resets them once the test
    // body has ended.
    GetOverheadNeighbourHooks().tradeRestrictedWorld = [&c] { return c.tradeRestricted; };
    GetOverheadNeighbourHooks().pointedCharacter = [&c] { return c.pointedCharacter; };
    GetOverheadNeighbourHooks().pointedNpc = [&c] { return c.pointedNpc; };
    std::vector<std::string> named;
    const bool pointed = SelectNamePlates([&named](world::CHARACTER& ch) { named.emplace_back(ch.Name); });
    EXPECT_EQ(named, c.named) << c.what;
    EXPECT_EQ(pointed, c.pointed) << c.what;
  }
}

TEST_F(NameSelectionTest, WithTheOptionToggledOnThePassGivesPlayersTheirPlates) {
  ASSERT_FALSE(CharacterNamesShown()) << "the names start off";
  ToggleCharacterNames();
  RenderOverheadTexts();
  // Nobody has spoken and the fixture cleared the chat, so Ann's entry can only come from the
  // pass.
  EXPECT_NE(CGMHeadChat::GetInstance()->FindEntry(world::GetCharacter(kAnn)), nullptr);
  ToggleCharacterNames();
  EXPECT_FALSE(CharacterNamesShown());
}

}  // namespace name_selection_test
}  // namespace qx::ui::overhead
