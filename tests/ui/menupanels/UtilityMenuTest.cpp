// The utility menu (window 85): its buttons from the five switches, their
// column, and a click opening its panel through the window system, which
// closes the menu; Escape closes it without opening anything.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/ClientCustomData.h"
#include "platform/VirtualKeys.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/menupanels/UtilityMenu.h"

namespace qx::ui::menupanels {
namespace utility_menu_test {

// Checks the menu in two settings: on its own, with the switches passed straight to Create, and
// inside the running window system, where they come from the client's feature block. The second
// fixture writes that block, rebuilds the system and drives the menu with pointer and key frames,
// then asks the system which windows are visible. The block, the window maker and the system are
// global, so TearDown has to put them back for later tests.
class UtilityMenuTest : public kittest::KitFixture {};

TEST_F(UtilityMenuTest, TheSwitchesPickTheButtonsInTheirColumn) {
  CNewUIObjManager manager;
  CNewUIUtilityMenu menu;
  // The second and fourth switches are on, giving windows 86 and 87. Their buttons close up
  // instead of keeping gaps: they stand 32 apart, at 50 + 45 = 95 and 50 + 77 = 127.
  ASSERT_TRUE(menu.Create(&manager, 100, 50, {0, 1, 0, 1, 0}));
  ASSERT_EQ(menu.Buttons().size(), 2u);
  EXPECT_EQ(menu.Entries()[0].windowId, 86u);
  EXPECT_EQ(menu.Entries()[1].windowId, 87u);
  EXPECT_EQ(menu.Buttons()[0].x, 151);
  EXPECT_EQ(menu.Buttons()[0].y, 95);
  EXPECT_EQ(menu.Buttons()[1].y, 127);
  EXPECT_EQ(menu.Buttons()[1].width, 88);
  EXPECT_EQ(menu.Buttons()[1].height, 28);
  menu.SetPos(10, 20);
  EXPECT_EQ(menu.Buttons()[1].x, 61);
  EXPECT_EQ(menu.Buttons()[1].y, 97) << "the buttons move with the menu";

  CNewUIObjManager other;
  CNewUIUtilityMenu empty;
  // With every switch off the menu still creates and renders, just without buttons. A null
  // manager, below, makes Create fail.
  ASSERT_TRUE(empty.Create(&other, 0, 0, {0, 0, 0, 0, 0}));
  EXPECT_TRUE(empty.Buttons().empty());
  EXPECT_TRUE(empty.Render());
  EXPECT_FALSE(CNewUIUtilityMenu().Create(nullptr, 0, 0, {1, 1, 1, 1, 1}));
  EXPECT_EQ(EnabledUtilityEntries({1, 1, 1, 1, 1}).size(), 5u);
}

class UtilityMenuInSystem : public kittest::KitFixture {
 protected:
  void SetUp() override {
    // Copied before the change, so that TearDown can restore the exact block.
    kept_ = client::GetClientCustomData().FeatureBlock();
    auto block = kept_;
    for (int i = 0; i < 5; ++i)
      block[client::ClientCustomData::kFeatureByteOffset + kUtilityMenuFirstFeature + i] = 1;
    client::GetClientCustomData().SetFeatureBlock(block);
    CNewUISystem::Destroy();
    // The maker is registered before the system is created and loads its windows, since the lookup
    // below expects the menu to be among them.
    RegisterUtilityMenu();
    CNewUISystem::Create();
    ASSERT_TRUE(System().LoadMainSceneInterface());
    menu_ = dynamic_cast<CNewUIUtilityMenu*>(System().GetWindow(kUtilityMenuWindowId));
    ASSERT_NE(menu_, nullptr);
  }
  // The system goes first, and menu_ points at nothing valid from then on.
  void TearDown() override {
    CNewUISystem::Destroy();
    SetWindowMaker(kUtilityMenuWindowId, nullptr);
    client::GetClientCustomData().SetFeatureBlock(kept_);
  }
  static CNewUISystem& System() { return *CNewUISystem::GetInstance(); }
  // A click takes two frames, press and then release, with an update after each. The action comes
  // with the release, so leaving out the second frame would open nothing.
  void ClickButton(size_t index) {
    const CNewUIButtonBasic& button = menu_->Buttons()[index];
    MoveMouse(static_cast<float>(button.x + 10), static_cast<float>(button.y + 10));
    LeftFrame(true);
    menu_->UpdateMouseEvent();
    LeftFrame(false);
    menu_->UpdateMouseEvent();
  }
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> kept_{};
  // Belongs to the window system; the fixture just borrows it.
  CNewUIUtilityMenu* menu_ = nullptr;
};

TEST_F(UtilityMenuInSystem, TheRankingButtonOpensItsPanelAndClosesTheMenu) {
  ASSERT_EQ(menu_->Buttons().size(), 5u);
  System().Show(kUtilityMenuWindowId);
  ASSERT_TRUE(System().IsVisible(kUtilityMenuWindowId));
  ClickButton(2);
  EXPECT_TRUE(System().IsVisible(89));
  EXPECT_FALSE(System().IsVisible(kUtilityMenuWindowId)) << "the other menu panels close";
}

TEST_F(UtilityMenuInSystem, TheOptionsButtonClosesTheMenuItself) {
  System().Show(kUtilityMenuWindowId);
  ClickButton(4);
  EXPECT_TRUE(System().IsVisible(35));
  EXPECT_FALSE(System().IsVisible(kUtilityMenuWindowId));
}

TEST_F(UtilityMenuInSystem, APressReleasedOutsideOpensNothingAndEscapeCloses) {
  System().Show(kUtilityMenuWindowId);
  const CNewUIButtonBasic& button = menu_->Buttons()[0];
  MoveMouse(static_cast<float>(button.x + 10), static_cast<float>(button.y + 10));
  LeftFrame(true);
  menu_->UpdateMouseEvent();
  // This point is inside the menu but left of and above the buttons, which begin 51 across and 45
  // down.
  MoveMouse(static_cast<float>(menu_->X() + 5), static_cast<float>(menu_->Y() + 5));
  LeftFrame(false);
  menu_->UpdateMouseEvent();
  EXPECT_FALSE(System().IsVisible(88));
  EXPECT_TRUE(System().IsVisible(kUtilityMenuWindowId));

  client::GetInputState().SetKey(client::platform::VK_ESCAPE, true);
  UpdateKeyStates();
  EXPECT_FALSE(menu_->UpdateKeyEvent());
  client::GetInputState().SetKey(client::platform::VK_ESCAPE, false);
  // The release is passed on to the key states too, so Escape does not stay held for the next
  // test.
  UpdateKeyStates();
  EXPECT_FALSE(System().IsVisible(kUtilityMenuWindowId));
  EXPECT_FALSE(System().IsVisible(88));
}

}  // namespace utility_menu_test
}  // namespace qx::ui::menupanels
