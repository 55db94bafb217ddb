// The health-bar driver over recorded panel calls: the party members in view
// and the monster the hero hit get bars in order, the hero and members out
// of view or without a maximum none, a lost monster's bar and every bar on
// leaving the game scene lose "show", and a closed panel asks nothing.
#include "game/HealthBarRefresh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/HeroStateService.h"
#include "game/WorldPopulationService.h"
#include "net/SocialState.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "ui/hud/HealthBarOverlay.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {
namespace health_bar_refresh_test {

// Each refresh is run with a callback that writes down the bars it is asked to place, while a
// recording panel keeps the calls made to the document. The driver reads its input from
// process-wide state: the character pool, the hero pointer, the party table and the one
// target-monster record. The fixture fills these before each test and puts them back after it.
// Later tests change the target record through the game's services instead, to check how blows,
// bar records and deaths work together.
struct PlacedBar {
  int slot;
  int characterIndex;
  bool enemy;
  uint64_t hp, maxHp;
  // The defaulted comparison lets whole lists of bars be compared, so order, slot and values are
  // checked at once.
  bool operator==(const PlacedBar&) const = default;
};

class HealthBarRefreshTest : public ::testing::Test {
 protected:
  // Builds a scene worth exactly four bars. Character 20 is given key 4321, the same key as the
  // target record, which is how the driver finds the monster to mark.
  void SetUp() override {
    panels_.panelsOn = true;
    refresher_.Reset();
    for (int i : {10, 11, 12, 13, 20}) Show(i, true);
    world::GetCharacter(20)->Key = 4321;
    savedHero_ = world::Hero;
    world::Hero = world::GetCharacter(13);
    savedCount_ = network::g_nPartyCount;
    network::g_nPartyCount = 5;
    // Three members in view, the hero's own record, and one out of view.
    const int views[] = {10, 11, 12, 13, -1};
    // Each life differs by one, from 100 to 104, so a bar shows by its value which party entry it
    // came from.
    for (int i = 0; i < 5; ++i) {
      network::PartyMemberEntry& member = network::g_PartyMembers[static_cast<size_t>(i)];
      member = {};
      member.viewportIndex = views[i];
      member.life = 100u + static_cast<uint32_t>(i);
      member.maxLife = 200;
    }
    GetTargetMonsterHealth() = {4321, 70, 90};
  }
  // Also called in the middle of a test, to start a case afresh; it must therefore leave the
  // globals ready for another SetUp.
  void TearDown() override {
    for (int i : {10, 11, 12, 13, 20}) Show(i, false);
    world::GetCharacter(20)->Key = 0;
    world::Hero = savedHero_;
    network::g_nPartyCount = savedCount_;
    for (network::PartyMemberEntry& member : network::g_PartyMembers) member = {};
    GetTargetMonsterHealth() = {};
  }
  // Live and Visible are switched together, so a character turned off here is both absent and
  // unseen.
  static void Show(int index, bool on) {
    world::CHARACTER* c = world::GetCharacter(index);
    c->Object.Live = on ? 1 : 0;
    c->Object.Visible = on ? 1 : 0;
  }
  // The callback returns true for each bar, so a placement is never refused here. The character
  // arrives by reference and is turned into its pool index, which makes the expected lists
  // readable.
  std::vector<PlacedBar> Refresh(bool show) {
    std::vector<PlacedBar> placed;
    refresher_.Refresh(show, panels_, [&placed](int slot, const world::CHARACTER& c, bool enemy, uint64_t hp,
                                                uint64_t maxHp) {
      placed.push_back({slot, world::GetCharacterIndex(&c), enemy, hp, maxHp});
      return true;
    });
    return placed;
  }
  // A match at position 0 means the call starts with the class change of a health bar; other
  // recorded calls, such as the opening of the document, are left out.
  std::vector<std::string> ShowOffs() const {
    std::vector<std::string> out;
    for (const std::string& call : panels_.calls)
      if (call.rfind("class HealthBar ", 0) == 0) out.push_back(call);
    return out;
  }

  test::RecordingPanelDocuments panels_;
  HealthBarRefresher refresher_;
  world::CHARACTER* savedHero_ = nullptr;
  int savedCount_ = 0;
};

TEST_F(HealthBarRefreshTest, ThreeMembersAndTheMonsterShowFourBarsAndALostMonsterLosesItsShow) {
  // Slots are handed out without gaps: members 10, 11 and 12 take 0 to 2, and the monster takes
  // the next free one, 3. The entries with lives 103 and 104 are the hero and the member at view
  // -1, so neither uses up a slot.
  const std::vector<PlacedBar> expected = {
      {0, 10, false, 100, 200}, {1, 11, false, 101, 200}, {2, 12, false, 102, 200}, {3, 20, true, 70, 90}};
  EXPECT_EQ(Refresh(true), expected) << "the hero's record and the member out of view get no bar";
  EXPECT_EQ(panels_.opens, 1) << "the hidden document is opened";
  EXPECT_EQ(refresher_.ShownCount(), 4);
  EXPECT_TRUE(ShowOffs().empty());

  // With the monster gone, the driver has three bars where it had four, so only the slot left
  // over, 3, must lose its class.
  Show(20, false);
  panels_.calls.clear();
  EXPECT_EQ(Refresh(true).size(), 3u);
  EXPECT_EQ(panels_.opens, 1) << "a shown document is not opened again";
  EXPECT_EQ(ShowOffs(), std::vector<std::string>{"class HealthBar hb3 show off"});

  // Slot 3 was already turned off by the refresh before, so leaving the scene touches only slots 0
  // to 2.
  panels_.calls.clear();
  EXPECT_TRUE(Refresh(false).empty()) << "outside the game scene no bar is placed";
  EXPECT_EQ(ShowOffs(), (std::vector<std::string>{"class HealthBar hb0 show off", "class HealthBar hb1 show off",
                                                  "class HealthBar hb2 show off"}));
  EXPECT_EQ(refresher_.ShownCount(), 0);
}

// Each case spoils one condition of the full scene of four bars, so three must remain.
TEST_F(HealthBarRefreshTest, MembersWithoutAMaximumAndMonstersWithoutATargetGetNoBar) {
  struct Case {
    const char* why;
    void (*change)();
    size_t bars;
  };
  const Case cases[] = {
      {"a member without a maximum life", [] { network::g_PartyMembers[0].maxLife = 0; }, 3},
      {"no monster hit", [] { GetTargetMonsterHealth().key = kNoTargetMonster; }, 3},
      {"the target's maximum is unknown", [] { GetTargetMonsterHealth().maxHp = 0; }, 3},
      {"a dying monster", [] { world::GetCharacter(20)->DieTimer = {5.0, 0.0}; }, 3},
  };
  for (const Case& c : cases) {
    // The scene is rebuilt for each case so that changes don't add up; two spoiled conditions at
    // once would give fewer than three bars.
    TearDown();
    SetUp();
    c.change();
    EXPECT_EQ(Refresh(true).size(), c.bars) << c.why;
    // SetUp doesn't touch the death timer, so it is cleared here or the monster would still be
    // dying in a later case or test.
    world::GetCharacter(20)->DieTimer = {};
  }
}

TEST_F(HealthBarRefreshTest, AClosedPanelOrADocumentThatFailsToOpenChangesNothing) {
  panels_.panelsOn = false;
  EXPECT_TRUE(Refresh(true).empty());
  EXPECT_TRUE(panels_.calls.empty()) << "a panel switched off asks the host nothing";
  panels_.panelsOn = true;
  ASSERT_EQ(Refresh(true).size(), 4u);
  // After a successful refresh the document is made to look hidden, and opening it again fails.
  // The driver must then stop before it places bars or takes classes away.
  panels_.visible["HealthBar"] = false;
  panels_.openSucceeds = false;
  panels_.calls.clear();
  EXPECT_TRUE(Refresh(true).empty());
  EXPECT_EQ(refresher_.ShownCount(), 4) << "the count of the last refresh is kept";
  EXPECT_TRUE(ShowOffs().empty());
}

// The first blow makes 4321 the target, and the record after it sets 60 of 90. Removing the bar at
// death must also drop the target; otherwise the same key would get its old bar back when the
// monster stands up.
TEST_F(HealthBarRefreshTest, AStruckMonsterThatDiedStandsUpAgainWithoutTheBarItDiedWith) {
  WorldPopulationService population;
  ui::hud::HealthBarOverlay::GetInstance().Clear();
  GetTargetMonsterHealth() = {};
  population.ApplyMonsterBarDamage(4321, 30);
  NoteMonsterBar(4321, 60, 90);
  ASSERT_EQ(Refresh(true).back(), (PlacedBar{3, 20, true, 60, 90})) << "the struck monster carries its bar";
  population.ApplyMonsterBarDamage(4321, 30);
  NoteMonsterBar(4321, 30, 90);
  // The death answer; the monster stands up again under its key, shown and alive.
  population.RemoveHealthBar(4321);
  // Clearing the timer rules out the dying state as the reason for the missing bar, so only the
  // dropped target can explain it.
  world::GetCharacter(20)->DieTimer = {};
  EXPECT_EQ(Refresh(true).size(), 3u) << "the monster standing up again is not hit yet";
  GetTargetMonsterHealth() = {4999, 5, 25};
  population.RemoveHealthBar(4321);
  EXPECT_EQ(GetTargetMonsterHealth().key, 4999) << "another's death leaves the target";
  ui::hud::HealthBarOverlay::GetInstance().Clear();
}

// One read of the socket holds a blow's damage answer and the bar record
// after it, in either order, on the first blow or a later one.
TEST_F(HealthBarRefreshTest, TheBlowAndItsBarInOneReadShowTheBarInEitherOrder) {
  WorldPopulationService population;
  HeroStateService heroState;
  const auto hit = [&population] { population.ApplyMonsterBarDamage(4321, 30); };
  const auto bar = [&heroState] {
    network::HealthBarEntry entry;
    entry.key = 4321;
    entry.lifePercent = 66;
    entry.life = 60;
    entry.maximumLife = 90;
    heroState.SetHealthBar(entry);
  };
  struct Case {
    const char* why;
    bool barFirst;
    bool targetBefore;
  };
  const Case cases[] = {
      {"the first blow, then its bar", false, false},
      {"the first blow's bar, then the blow", true, false},
      {"a later blow, then its bar", false, true},
      {"a later blow's bar, then the blow", true, true},
  };
  for (const Case& c : cases) {
    ui::hud::HealthBarOverlay::GetInstance().Clear();
    // A later blow starts from a full target of 90 of 90, a first blow from no target at all.
    GetTargetMonsterHealth() = c.targetBefore ? TargetMonsterHealth{4321, 90, 90} : TargetMonsterHealth{};
    if (c.barFirst) {
      bar();
      hit();
    } else {
      hit();
      bar();
    }
    const std::vector<PlacedBar> placed = Refresh(true);
    ASSERT_EQ(placed.size(), 4u) << c.why;
    EXPECT_EQ(placed.back().characterIndex, 20) << c.why;
    EXPECT_EQ(placed.back().maxHp, 90u) << c.why;
    EXPECT_GT(placed.back().hp, 0u) << c.why;
    // The range accepts the record's 60 as well as a value the blow has lowered further, since the
    // two orders need not end on the same number.
    EXPECT_LE(placed.back().hp, 60u) << c.why;
  }
  ui::hud::HealthBarOverlay::GetInstance().Clear();
}

// The record for key 8 is ignored while 7 is the target. The one for key 7 replaces both values,
// so the maximum also moves, from 20 to 25.
TEST(TargetMonsterHealthTest, ABarRecordUpdatesOnlyTheTarget) {
  GetTargetMonsterHealth() = {7, 10, 20};
  NoteMonsterBar(8, 1, 2);
  EXPECT_EQ(GetTargetMonsterHealth().hp, 10);
  NoteMonsterBar(7, 5, 25);
  EXPECT_EQ(GetTargetMonsterHealth().hp, 5);
  EXPECT_EQ(GetTargetMonsterHealth().maxHp, 25);
  GetTargetMonsterHealth() = {};
}

}  // namespace health_bar_refresh_test
}  // namespace qx::game
