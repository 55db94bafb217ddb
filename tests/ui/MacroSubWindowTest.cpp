// The helper's sub-settings window over the window system: its controls show
// the record (a threshold of 55 as bar 5), apply writes every control back
// and saves, the class chooses the party-buff copy, the reset of a page writes
// nothing, and the apply and close buttons and Escape close the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputState.h"
#include "platform/VirtualKeys.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/hud/HelperSettingsAccess.h"
#include "ui/hud/MacroSubWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::kittest {
namespace macro_sub_window_test {

using hud::CNewUIMacroSub;
using hud::HelperSubSettings;
using hud::kMacroSubWindowId;

// Stands in for the hero's saved settings with one plain record in memory. WriteSub and Save are
// counted separately, so a test can tell a button that wrote nothing from one that wrote the same
// values back.
class RecordingAccess final : public hud::IHelperSettingsAccess {
 public:
  HelperSubSettings ReadSub() override { return record; }
  void WriteSub(const HelperSubSettings& s) override {
    record = s;
    ++writes;
  }
  void Save() override { ++saves; }
  int HeroBaseClass() override { return heroClass; }
  HelperSubSettings record;
  int writes = 0, saves = 0, heroClass = 1;
};

class MacroSubWindowTest : public ShopWindowFixture {
 protected:
  // The assert wrapper is needed because a fatal failure inside SetUpShopWindows ends only that
  // helper; without it the set-up would go on with windows that may not exist.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    hud::SetHelperSettingsAccess(&access_);
    ASSERT_NE(Sub(), nullptr);
  }
  // The registered access is a raw pointer to a member of this fixture, so it is taken back before
  // the windows are torn down and the fixture dies.
  void TearDown() override {
    hud::SetHelperSettingsAccess(nullptr);
    TearDownShopWindows();
  }
  static CNewUIMacroSub* Sub() { return hud::GetMacroSub(); }
  // Shows the window first and picks the page second. Tests fill the record before calling this,
  // because the controls are expected to show its values right afterwards.
  void Open(int page) {
    System().Show(kMacroSubWindowId);
    Sub()->SetPage(page);
  }
  static void ClickButton(const CNewUIButton& button) {
    ClickAt(button.GetX() + button.GetWidth() / 2, button.GetY() + button.GetHeight() / 2);
  }
  RecordingAccess access_;
};

// Thresholds are percentages shown in tenths with the remainder dropped: 55 gives bar 5, and 100
// gives bar 10, the top value checked here.
TEST_F(MacroSubWindowTest, TheControlsShowTheRecordAndApplyWritesThemBackAndSaves) {
  access_.record.potionThreshold = 55;
  access_.record.healThreshold = 30;
  access_.record.partyHealThreshold = 70;
  access_.record.drainLifeThreshold = 100;
  access_.record.partyBuff = true;
  access_.record.partyBuffInterval = 12;
  access_.record.skill2Count = 3;
  access_.record.skill3Kind = 1;
  access_.record.skill3Count = 9;  // outside its group: the first option
  Open(1);
  EXPECT_EQ(Sub()->PotionBar().GetValue(), 5);
  EXPECT_EQ(Sub()->HealBar().GetValue(), 3);
  EXPECT_EQ(Sub()->PartyHealBar().GetValue(), 7);
  EXPECT_EQ(Sub()->DrainLifeBar().GetValue(), 10);
  EXPECT_TRUE(Sub()->PartyBuffBox().IsChecked());
  EXPECT_EQ(Sub()->IntervalInput().GetTextAsInt(), 12);
  EXPECT_EQ(Sub()->Skill2Count().GetIndex(), 3);
  EXPECT_EQ(Sub()->Skill3Kind().GetIndex(), 1);
  EXPECT_EQ(Sub()->Skill3Count().GetIndex(), 0);

  // This changes a control and leaves the record alone, so the 1 found in the record after Apply
  // must have come from the window.
  Sub()->Skill2Kind().SetIndex(1);
  Sub()->Apply();
  EXPECT_EQ(access_.saves, 1);
  EXPECT_EQ(access_.record.potionThreshold, 50) << "55 shows as 5 and is saved back as 50";
  EXPECT_EQ(access_.record.healThreshold, 30) << "every threshold is written, whatever the page";
  EXPECT_EQ(access_.record.drainLifeThreshold, 100);
  EXPECT_EQ(access_.record.skill2Kind, 1);
  // The stored 9 is not kept: the group fell back to option 0 when the window opened, and Apply
  // writes what the group shows.
  EXPECT_EQ(access_.record.skill3Count, 0);
  EXPECT_EQ(access_.record.partyBuffInterval, 12);
}

TEST_F(MacroSubWindowTest, TheHerosClassChoosesThePartyBuffCopyTheOtherIsIgnored) {
  for (int heroClass : {0, 3}) {
    SCOPED_TRACE(heroClass);
    access_.heroClass = heroClass;
    // The first pass leaves the party buff on and the interval at 0, so the record starts fresh
    // and the second class can't pass on leftovers.
    access_.record = {};
    Open(heroClass == 0 ? 7 : 6);
    Sub()->PartyBuffBox().SetChecked(true);
    Sub()->IntervalInput().SetText("7x");
    Sub()->Apply();
    EXPECT_TRUE(access_.record.partyBuff);
    EXPECT_EQ(access_.record.partyBuffInterval, 7) << "leading digits";
    Sub()->IntervalInput().SetText("x7");
    Sub()->Apply();
    EXPECT_EQ(access_.record.partyBuffInterval, 0) << "no leading digits";
  }
}

// In the table 9, true and kind 1 mean "as opened" (a threshold of 90 shows as 9), while 5, false
// and kind 0 are the defaults a reset puts in. Page 3, for example, moves the potion and heal bars
// to 5 and leaves the other two at 9. The record keeps its values from case to case because a
// reset writes nothing, so each Open starts from the same controls.
TEST_F(MacroSubWindowTest, AResetSetsThePagesDefaultsAndWritesNothing) {
  access_.record.potionThreshold = access_.record.healThreshold = access_.record.partyHealThreshold = 90;
  access_.record.drainLifeThreshold = 90;
  access_.record.partyHealFirst = access_.record.partyBuff = true;
  access_.record.partyBuffInterval = 30;
  access_.record.skill2Kind = 1;
  access_.record.skill2Count = 2;
  const struct {
    int page;
    int potion, heal, partyHeal, drain;
    bool boxes;
    int skill2Kind;
  } cases[] = {{1, 9, 9, 9, 9, true, 0}, {3, 5, 5, 9, 9, true, 1}, {4, 5, 9, 9, 5, true, 1},
               {5, 5, 9, 9, 9, true, 1}, {6, 9, 9, 5, 9, false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    Open(c.page);
    // Taken after Open, so that the comparison covers ResetPage alone.
    const int writes = access_.writes;
    Sub()->ResetPage();
    EXPECT_EQ(access_.writes, writes);
    EXPECT_EQ(Sub()->PotionBar().GetValue(), c.potion);
    EXPECT_EQ(Sub()->HealBar().GetValue(), c.heal);
    EXPECT_EQ(Sub()->PartyHealBar().GetValue(), c.partyHeal);
    EXPECT_EQ(Sub()->DrainLifeBar().GetValue(), c.drain);
    EXPECT_EQ(Sub()->PartyHealFirstBox().IsChecked(), c.boxes);
    EXPECT_EQ(Sub()->PartyBuffBox().IsChecked(), c.boxes);
    // The interval has no column of its own: page 6, which clears both boxes, also empties it to
    // 0, and the other pages leave it at 30.
    EXPECT_EQ(Sub()->IntervalInput().GetTextAsInt(), c.boxes ? 30 : 0);
    EXPECT_EQ(Sub()->Skill2Kind().GetIndex(), c.skill2Kind);
  }
}

TEST_F(MacroSubWindowTest, TheApplyAndCloseButtonsAndEscapeCloseTheWindow) {
  Open(3);
  ASSERT_TRUE(System().IsVisible(kMacroSubWindowId));
  ClickButton(Sub()->ApplyButton());
  EXPECT_FALSE(System().IsVisible(kMacroSubWindowId));
  EXPECT_EQ(access_.saves, 1);

  Open(3);
  ClickButton(Sub()->CloseButton());
  EXPECT_FALSE(System().IsVisible(kMacroSubWindowId));
  EXPECT_EQ(access_.saves, 1) << "the close button writes nothing";

  Open(3);
  // A value other than the default of 5, so that the 5 read below proves the reset ran. Unlike the
  // other two buttons, reset leaves the window open.
  Sub()->PotionBar().SetValue(2);
  ClickButton(Sub()->ResetButton());
  EXPECT_TRUE(System().IsVisible(kMacroSubWindowId));
  EXPECT_EQ(Sub()->PotionBar().GetValue(), 5);

  // The key is held for one frame and released for the next. The input state is global, so a key
  // left down would still be down for later tests. The count of one save at the end shows that
  // neither the reset nor Escape saved.
  client::GetInputState().SetKey(client::platform::VK_ESCAPE, true);
  Frame();
  client::GetInputState().SetKey(client::platform::VK_ESCAPE, false);
  Frame();
  EXPECT_FALSE(System().IsVisible(kMacroSubWindowId));
  EXPECT_EQ(access_.saves, 1);
}

}  // namespace macro_sub_window_test
}  // namespace qx::ui::kittest
