// The extension panel makes room for itself: opening it moves the first open
// window of its companion list (vault, trade, shops, mix window) one panel
// further left with its grids, closing it moves them back beside the
// inventory, and the HUD boxes that would stand under the three columns stay
// hidden meanwhile.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/ui/WindowStepLog.h"
#include "app/ClientCustomData.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/inventory/NewUIInvenExpansion.h"
#include "ui/mix/NewUIMixInventory.h"
#include "ui/shop/MyShopWindow.h"
#include "ui/shop/TradeWindow.h"
#include "ui/vault/StorageInventory.h"

namespace qx::ui::kittest {
namespace inven_expansion_companions_test {

// Window places are counted back from this right edge in columns of 190: 380 is the place beside
// the inventory, 570 one column further left and 760 two. A grid stands 15 inside its window,
// hence 555 and 365.
constexpr int kWidth = 1024;
// Window ids. The tests write the companions' ids as plain numbers: 7 trade, 8 vault, 9 mix
// window, 14 own shop, 16 character sheet.
constexpr unsigned kInventory = 13, kPanel = 77, kHeroPosition = 47, kPartyList = 42;

class InvenExpansionCompanionsTest : public KitFixture {
 protected:
  // The hooks, the neighbours and the window system are global, so each test starts by clearing
  // what an earlier one may have left. The feature block is kept first, because Start() changes
  // it.
  InvenExpansionCompanionsTest() {
    savedFeatures_ = client::GetClientCustomData().FeatureBlock();
    SetWindowSystemNeighbours(nullptr);
    GetWindowSystemHooks() = WindowSystemHooks{};
    CNewUISystem::Destroy();
  }
  ~InvenExpansionCompanionsTest() override {
    CNewUISystem::Destroy();
    GetWindowSystemHooks() = WindowSystemHooks{};
    // The registration holds a pointer to a member of this fixture, so it has to end before the
    // member is destroyed.
    client::UnregisterUiMetrics(&metrics_);
    client::GetClientCustomData().SetFeatureBlock(savedFeatures_);
    StubWindowStepLog().clear();
  }
  // The windows made in the HUD look, with the extension pages on.
  void Start(int look) {
    metrics_.width = kWidth;
    metrics_.height = 768;
    client::RegisterUiMetrics(&metrics_);
    // Building on the saved block rather than the current one lets a test call Start() again with
    // another look and carry nothing over.
    auto block = savedFeatures_;
    block[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(look);
    block[client::ClientCustomData::kFeatureByteOffset + 20] = 1;
    block[client::ClientCustomData::kFeatureByteOffset + 21] = 2;
    client::GetClientCustomData().SetFeatureBlock(block);
    CNewUISystem::Create();
    ASSERT_TRUE(System().LoadMainSceneInterface());
    ASSERT_NE(GetInvenExpansion(), nullptr);
  }
  // There is an instance to dereference only between Start() and the next Destroy().
  static CNewUISystem& System() { return *CNewUISystem::GetInstance(); }
  // Open as the window system leaves them, without their opening steps.
  static void Flag(const std::vector<unsigned>& ids) {
    // This goes past System().Show(), so a companion flagged here has not been moved yet; opening
    // the panel afterwards is what moves it.
    for (unsigned id : ids) System().GetWindowManager()->ShowInterface(id, true);
  }

 private:
  client::UiMetrics metrics_;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedFeatures_{};
};

TEST_F(InvenExpansionCompanionsTest, TheOpenVaultMovesOnePanelLeftWithItsGridInEitherLook) {
  struct Case {
    const char* name;
    int look, gridY;
  };
  for (const Case& c : {Case{"classic look", 6, 36}, Case{"HUD look", 1, 50}}) {
    SCOPED_TRACE(c.name);
    Start(c.look);
    Flag({kInventory, 8});
    System().Show(kPanel);
    const CNewUIStorageInventory* vault = GetStorageWindow();
    ASSERT_NE(vault, nullptr);
    // 1024 - 570 = 454, with the grid 15 further in at 469. Only the grid's height differs between
    // the looks.
    EXPECT_EQ(vault->X(), kWidth - 570);
    EXPECT_EQ(GetStorageWindow()->GetInventoryCtrl(0)->X(), kWidth - 555);
    EXPECT_EQ(GetStorageWindow()->GetInventoryCtrl(0)->Y(), c.gridY);
    EXPECT_EQ(GetInvenExpansion()->X(), kWidth - 380) << "the panel stands directly left of the inventory";
    EXPECT_TRUE(GetInvenExpansion()->CompanionOpen());
    EXPECT_TRUE(System().IsVisible(8) && System().IsVisible(kInventory));
    // The next case needs windows made afresh, since Start() sets the look before it creates them.
    CNewUISystem::Destroy();
  }
}

TEST_F(InvenExpansionCompanionsTest, ClosingThePanelPutsTheMixWindowBackBesideTheInventory) {
  Start(6);
  Flag({kInventory, 9});
  System().Show(kPanel);
  CNewUIMixInventory* mix = GetMixInventory();
  ASSERT_NE(mix, nullptr);
  EXPECT_EQ(mix->X(), kWidth - 570);
  EXPECT_EQ(mix->GetInventoryCtrl()->X(), kWidth - 555);
  EXPECT_FALSE(System().IsVisible(kHeroPosition)) << "three columns wide, the hero's position box makes room";
  EXPECT_FALSE(System().IsVisible(kPartyList));

  // Hide() runs the closing steps: the mix window goes from 454 to 644 and its grid from 469 to
  // 659, so the grid keeps its 15 from the window's edge.
  System().Hide(kPanel);
  EXPECT_EQ(mix->X(), kWidth - 380);
  EXPECT_EQ(mix->GetInventoryCtrl()->X(), kWidth - 365);
  EXPECT_EQ(mix->GetInventoryCtrl()->Y(), 110);
  EXPECT_FALSE(GetInvenExpansion()->CompanionOpen());
  EXPECT_TRUE(System().IsVisible(kHeroPosition));
  EXPECT_TRUE(System().IsVisible(9)) << "closing the panel leaves the mix window open";
}

TEST_F(InvenExpansionCompanionsTest, TheTradeTakesBothGridsAndTheFirstCompanionInTheListWins) {
  Start(1);
  // The own shop (14) comes before the trade (7) in the list, so it alone moves.
  Flag({kInventory, 7, 14});
  System().Show(kPanel);
  EXPECT_EQ(GetMyShopWindow()->X(), kWidth - 570);
  EXPECT_EQ(GetMyShopWindow()->GetInventoryCtrl()->Y(), 110);
  EXPECT_EQ(GetTradeWindow()->X(), kWidth - 380);
  // Clearing the flag directly runs no closing steps, so the trade stays at 644 until the
  // placement is asked for again.
  System().GetWindowManager()->ShowInterface(14, false);
  // Id 0 names no window: the panel takes the first open one in its list, which is now the trade.
  ASSERT_TRUE(GetInvenExpansion()->PlaceCompanionWindow(0));
  const CNewUITrade* trade = GetTradeWindow();
  EXPECT_EQ(trade->X(), kWidth - 570);
  // The grid getters are not const, so the cast is needed to call them through the const pointer;
  // the grids are only read.
  const CNewUIInventoryCtrl* mine = const_cast<CNewUITrade*>(trade)->GetMyInventoryCtrl();
  const CNewUIInventoryCtrl* partner = const_cast<CNewUITrade*>(trade)->GetPartnerInventoryCtrl();
  EXPECT_EQ(mine->X(), kWidth - 555);
  // These heights belong to look 1; in look 6 the last test reads 274 and 68 for the same two
  // grids.
  EXPECT_EQ(mine->Y(), 270);
  EXPECT_EQ(partner->X(), kWidth - 555);
  EXPECT_EQ(partner->Y(), 70);
}

TEST_F(InvenExpansionCompanionsTest, WithoutACompanionThePanelPlacesItselfAndTheBoxesStay) {
  Start(6);
  Flag({kInventory});
  System().Show(kPanel);
  EXPECT_TRUE(System().IsVisible(kPanel));
  EXPECT_TRUE(System().IsVisible(kInventory));
  // The inventory does not count as a companion. With two columns open the panel takes the same
  // place as with one, and the hero's position box has room to stay.
  EXPECT_FALSE(GetInvenExpansion()->CompanionOpen());
  EXPECT_EQ(GetInvenExpansion()->X(), kWidth - 380);
  EXPECT_TRUE(System().IsVisible(kHeroPosition));
  // Opening the own shop while the panel is open puts the shop beside it.
  System().Show(14);
  EXPECT_TRUE(System().IsVisible(14));
  EXPECT_EQ(GetMyShopWindow()->X(), kWidth - 570);
  EXPECT_TRUE(System().IsVisible(kPanel));
}

TEST_F(InvenExpansionCompanionsTest, TheCharacterSheetPushesThePanelTwoColumnsAndTheLuckyWindowStays) {
  Start(6);
  CNewUIInvenExpansion& panel = *GetInvenExpansion();
  Flag({16});
  ASSERT_TRUE(panel.PlaceCompanionWindow(0));
  // Here the panel itself moves, two columns left of its usual 644, to 264.
  EXPECT_EQ(panel.X(), kWidth - 760);
  System().GetWindowManager()->ShowInterface(16, false);
  // With the sheet's flag cleared and the panel's list showing nothing open, the search finds no
  // window and answers false, as does an id that is not in the list.
  EXPECT_FALSE(panel.PlaceCompanionWindow(0)) << "no window to place";
  EXPECT_FALSE(panel.PlaceCompanionWindow(5)) << "an id outside the companions";
  EXPECT_TRUE(panel.PlaceCompanionWindow(76));
  // The test flagged neither window, so placing a companion by its id also leaves it and the
  // inventory visible.
  EXPECT_TRUE(System().IsVisible(76) && System().IsVisible(kInventory));
}

TEST_F(InvenExpansionCompanionsTest, GridOffsetsComeFromTheTableAndAnUnknownIdRepeatsTheLastOne) {
  struct Case {
    unsigned id;
    bool second;
    float x, y;
  };
  Start(6);
  CNewUIInvenExpansion& panel = *GetInvenExpansion();
  // The order of the cases matters, because the panel remembers its last offset. Id 90 answers 0,
  // 0 as an entry of its own, so id 9 is asked again after it; the unknown id 3 then repeats 15,
  // 110. Put straight after 90, it would repeat the zeros.
  for (const Case& c : {Case{14, false, 15, 90}, Case{8, false, 15, 36}, Case{7, false, 15, 274},
                        Case{7, true, 15, 68}, Case{12, false, 15, 50}, Case{9, false, 15, 110},
                        Case{76, false, 15, 110}, Case{90, false, 0, 0}, Case{9, false, 15, 110},
                        Case{3, false, 15, 110}}) {
    SCOPED_TRACE(std::to_string(c.id) + (c.second ? " second" : " first"));
    const GridOffsetPair offset = panel.GetGridOffset(c.id, c.second);
    EXPECT_FLOAT_EQ(offset.x, c.x);
    EXPECT_FLOAT_EQ(offset.y, c.y);
  }
}

}  // namespace inven_expansion_companions_test
}  // namespace qx::ui::kittest
