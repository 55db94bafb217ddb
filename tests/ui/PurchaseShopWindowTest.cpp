// Another player's shop over the window system: the list fills the locked
// grid and puts the inventory's shop button back, a press on an item raises
// the buy box whose OK asks the seller for position 214 + cell, a press on an
// empty cell changes nothing and never reaches the world, Escape leaves the
// window open, and closing forgets the seller.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/NewUIManager.h"
#include "ui/shop/PurchaseShopWindow.h"
#include "ui/shop/ShopWindowServices.h"
#include "world/CharacterLookup.h"
#include "world/items/NewUIItemMng.h"

namespace qx::ui::kittest {
namespace purchase_shop_window_test {

constexpr int kPotion = 14 * 512 + 3;
constexpr int kShield = 6 * 512 + 4;  // 2 × 2
constexpr uint8_t kPersonalShopHead = 0x3F;
constexpr int kSellerIndex = 7;

class PurchaseShopWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    SetSize(kPotion, 1, 1);
    SetSize(kShield, 2, 2);
    ASSERT_NE(Shop(), nullptr);
    seller_ = world::GetCharacter(kSellerIndex);
    seller_->Initialize();
    seller_->Key = 0x0123;
    std::strncpy(seller_->Name, "Vendedor", sizeof(seller_->Name) - 1);
  }
  void TearDown() override {
    seller_->Initialize();
    TearDownShopWindows();
  }
  static CNewUIPurchaseShopInventory* Shop() { return GetPurchaseShopWindow(); }
  // The item list answer: title, grid emptied, window shown, items, seller.
  void OpenShop() {
    services_.PurchaseShopSetTitle("Armas baratas");
    services_.PurchaseShopRemoveAllItems();
    System().Show(kPurchaseShopWindowId);
    services_.InventoryResetShopButton();
    const test::ItemBytes12 potion = test::MakeItemBytes(kPotion, 0, 1);
    const test::ItemBytes12 shield = test::MakeItemBytes(kShield, 0, 20);
    services_.PurchaseShopInsertItem(0, potion.data());
    services_.PurchaseShopInsertItem(10, shield.data());
    services_.PurchaseShopInsertItem(32, potion.data());  // no such cell
    services_.PurchaseShopSetOwner(kSellerIndex);
  }
  float CellX(int cell) const {
    return static_cast<float>(Shop()->GetInventoryCtrl()->X() + (cell % 8) * 20 + 10);
  }
  float CellY(int cell) const {
    return static_cast<float>(Shop()->GetInventoryCtrl()->Y() + (cell / 8) * 20 + 10);
  }

  ShopWindowServices services_;
  world::CHARACTER* seller_ = nullptr;
};

TEST_F(PurchaseShopWindowTest, APressOnAnItemRaisesTheBuyBoxWhoseOkAsksTheSeller) {
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  EXPECT_EQ(services_.PurchaseShopItemCount(), 2);
  // Any cell of the shield names its top-left cell.
  ClickAt(CellX(19), CellY(19));
  EXPECT_EQ(Shop()->SelectedCell(), 10);
  EXPECT_EQ(GetPickedItem(), nullptr) << "the grid is locked";
  ASSERT_EQ(OpenBoxCount(), 1u);
  CNewUIMessageBoxBase* box = CNewUIMessageBoxMng::GetInstance().OpenBoxes().back();
  box->FindCallback(kMsgBoxEventOk)(box, nullptr);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kPersonalShopHead});
  // Sub-code, seller key high byte first, the 10 name bytes, 214 + cell high byte first.
  ASSERT_EQ(sent[0].data.size(), 15u);
  EXPECT_EQ(sent[0].data[1], 0x01);
  EXPECT_EQ(sent[0].data[2], 0x23);
  EXPECT_EQ(std::string(sent[0].data.begin() + 3, sent[0].data.begin() + 11), "Vendedor");
  EXPECT_EQ(sent[0].data[13], 0);
  EXPECT_EQ(sent[0].data[14], 214 + 10);
  // The purchase answer takes the sold item away.
  services_.PurchaseShopDeleteItem(services_.PurchaseShopSelectedCell());
  EXPECT_EQ(services_.PurchaseShopItemCount(), 1);
}

TEST_F(PurchaseShopWindowTest, BrowsingAShopPutsTheInventorysShopButtonBackToClosed) {
  Inventory()->SetPersonalShopOpen();
  ASSERT_EQ(Inventory()->PersonalShopState(), 1);
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  EXPECT_EQ(Inventory()->PersonalShopState(), 0);
}

TEST_F(PurchaseShopWindowTest, AnEmptyCellChangesNothingAndEscapeLeavesTheShopOpen) {
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  Shop()->SetSelectedCell(0);
  MoveMouse(CellX(5), CellY(5));
  MouseFrame(false);
  MouseFrame(true);
  EXPECT_EQ(System().GetWindowManager()->GetActiveMouseUIObj(), Shop()) << "the press stays with the shop";
  MouseFrame(false);
  EXPECT_EQ(Shop()->SelectedCell(), 0);
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_TRUE(Sent().empty());
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), true);
  Frame();
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), false);
  Frame();
  EXPECT_TRUE(System().IsVisible(kPurchaseShopWindowId));
}

TEST_F(PurchaseShopWindowTest, TheGridMovesToTheNewLooksPlaceOnRescaleAndClosingForgetsTheSeller) {
  CNewUIObjManager manager;
  world::CNewUIItemMng items;
  CNewUIPurchaseShopInventory shop;
  ASSERT_TRUE(shop.Create(&manager, nullptr, &items, 100, 40));
  EXPECT_EQ(shop.GetInventoryCtrl()->X(), 116);
  EXPECT_EQ(shop.GetInventoryCtrl()->Y(), 130);
  shop.SetPos(120, 40);
  EXPECT_EQ(shop.GetInventoryCtrl()->X(), 116) << "SetPos leaves the grid";
  shop.Rescale(640, 480);
  EXPECT_EQ(shop.GetInventoryCtrl()->X(), shop.X() + 15);
  EXPECT_EQ(shop.GetInventoryCtrl()->Y(), shop.Y() + 110);

  ASSERT_NO_FATAL_FAILURE(OpenShop());
  System().Hide(kPurchaseShopWindowId);
  EXPECT_EQ(Shop()->ShopOwnerIndex(), -1);
  EXPECT_EQ(services_.PurchaseShopItemCount(), 0);
}

}  // namespace purchase_shop_window_test
}  // namespace qx::ui::kittest
