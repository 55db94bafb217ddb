// The menus that lead into the mix windows, clicked as a person clicks them
// over the window system: the chaos mix menu the mix window raises when it
// opens with the chaos mix, and the seed and lucky trade menus an NPC's talk
// raises; which mix type or lucky-item mode each choice leaves, which window
// stays open and what the close button sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputState.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/mix/MixMenuMsgBoxes.h"
#include "ui/mix/NewUILuckyItemWnd.h"
#include "ui/mix/NewUIMixInventory.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::ui::kittest {
namespace mix_menu_msg_boxes_test {

constexpr uint8_t kMixExit = 0x87, kMixOpened = 0xBD;

class MixMenuMsgBoxesTest : public ShopWindowFixture {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetUpShopWindows()); }
  void TearDown() override {
    DiscardBoxes();
    world::GetMixRecipeMgr().SetMixType(0);
    if (CNewUILuckyItemWnd* lucky = GetLuckyItemWnd()) lucky->SetMode(0);
    TearDownShopWindows();
  }
  static CMixMenuMsgBox* Menu() {
    return dynamic_cast<CMixMenuMsgBox*>(CNewUIMessageBoxMng::GetInstance().GetTopBox());
  }
  // A click on the open menu's button (the close button is the last).
  static void Choose(int button) {
    ASSERT_NE(Menu(), nullptr);
    ClickBoxButton(Menu()->GetButton(button));
  }
};

TEST_F(MixMenuMsgBoxesTest, TheChaosMixOpensWithItsMenuAndEachChoiceKeepsTheWindowWithItsType) {
  for (int choice : {0, 1, 2}) {
    SCOPED_TRACE(choice);
    world::GetMixRecipeMgr().SetMixType(0);
    System().Show(kMixInventoryWindowId);
    ASSERT_NE(Menu(), nullptr) << "the chaos mix asks which mix first";
    EXPECT_EQ(Menu()->Menu(), MixMenu::kChaosMix);
    EXPECT_EQ(Menu()->MenuButtonCount(), 3);
    Sent();
    ASSERT_NO_FATAL_FAILURE(Choose(choice));
    EXPECT_EQ(OpenBoxCount(), 0u);
    EXPECT_EQ(world::GetMixRecipeMgr().GetMixType(), choice);
    EXPECT_TRUE(System().IsVisible(kMixInventoryWindowId));
    EXPECT_TRUE(Sent().empty()) << "a choice sends nothing";
    System().Hide(kMixInventoryWindowId);
  }
  // Another mix type opens straight into its window.
  world::GetMixRecipeMgr().SetMixType(6);
  System().Show(kMixInventoryWindowId);
  EXPECT_EQ(OpenBoxCount(), 0u);
}

TEST_F(MixMenuMsgBoxesTest, TheChaosMenusCloseButtonClosesTheMixWindowAgain) {
  world::GetMixRecipeMgr().SetMixType(0);
  System().Show(kMixInventoryWindowId);
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kMixOpened});
  ASSERT_NO_FATAL_FAILURE(Choose(3));
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_FALSE(System().IsVisible(kMixInventoryWindowId));
  EXPECT_EQ(world::GetMixRecipeMgr().GetMixType(), 0);
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kMixExit}) << "the mix window's own closing step";
}

TEST_F(MixMenuMsgBoxesTest, TheNpcMenusOpenTheirMixTypeOrLuckyModeAndTheirCloseLeavesTheMix) {
  struct Case {
    const char* name;
    MixMenu menu;
    int button;
    unsigned window;
    int mixType, luckyMode;
  };
  const Case cases[] = {
      {"seed master, first", MixMenu::kSeedMaster, 0, kMixInventoryWindowId, 10, 0},
      {"seed master, second", MixMenu::kSeedMaster, 1, kMixInventoryWindowId, 11, 0},
      {"seed investigator, first", MixMenu::kSeedInvestigator, 0, kMixInventoryWindowId, 12, 0},
      {"seed investigator, second", MixMenu::kSeedInvestigator, 1, kMixInventoryWindowId, 13, 0},
      {"lucky trade, first", MixMenu::kLuckyTrade, 0, kLuckyItemWindowId, 0, 1},
      {"lucky trade, second", MixMenu::kLuckyTrade, 1, kLuckyItemWindowId, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(RaiseMixMenuBox(c.menu));
    ASSERT_EQ(Menu()->MenuButtonCount(), 2);
    ASSERT_NO_FATAL_FAILURE(Choose(c.button));
    EXPECT_EQ(OpenBoxCount(), 0u);
    EXPECT_TRUE(System().IsVisible(c.window));
    EXPECT_EQ(world::GetMixRecipeMgr().GetMixType(), c.mixType);
    EXPECT_EQ(GetLuckyItemWnd()->Mode(), c.luckyMode);
    System().Hide(c.window);
    GetLuckyItemWnd()->SetMode(0);
    Sent();

    ASSERT_TRUE(RaiseMixMenuBox(c.menu));
    ASSERT_NO_FATAL_FAILURE(Choose(2));
    EXPECT_EQ(OpenBoxCount(), 0u);
    EXPECT_FALSE(System().IsVisible(c.window));
    EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kMixExit}) << "the close button leaves the NPC's mix";
  }
}

}  // namespace mix_menu_msg_boxes_test
}  // namespace qx::ui::kittest
