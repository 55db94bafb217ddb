// The window a looked-at pet item lies in, as the pet status request names
// it: the open windows are asked in their order for an item under the mouse,
// each answers its source code and its index of the item, and a window that
// is shut or has nothing under the mouse passes the question on.
#include "ui/itemwindows/PetItemSource.h"

#include <gtest/gtest.h>

#include "tests/ui/ShopTestSupport.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/shop/PurchaseShopWindow.h"
#include "ui/shop/ShopWindowServices.h"
#include "ui/vault/StorageInventory.h"

namespace qx::ui::kittest {
namespace pet_item_source_test {

constexpr int kPotion = 14 * 512 + 3;

class PetItemSourceTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    SetSize(kPotion, 1, 1);
  }
  void TearDown() override { TearDownShopWindows(); }
  static void MoveOver(const CNewUIInventoryCtrl& grid, int cell) {
    MoveMouse(static_cast<float>(grid.X() + 20 * (cell % 8) + 10), static_cast<float>(grid.Y() + 20 * (cell / 8) + 10));
  }
  static bool Find(int& source, int& position) {
    source = -9;
    position = -9;
    return FindPetItemSource(assets::ITEM{}, source, position);
  }
};

TEST_F(PetItemSourceTest, TheFirstOpenWindowWithAnItemUnderTheMouseNamesItsSourceAndIndex) {
  const test::ItemBytes12 potion = test::MakeItemBytes(kPotion, 0, 1);
  int source = 0, position = 0;

  // The merchant's goods: source 6 and the cell.
  System().Show(kNpcShopWindowId);
  ASSERT_TRUE(GetNpcShopWindow()->AddItem(10, potion.data()));
  MoveOver(*GetNpcShopWindow()->GetInventoryCtrl(), 11);
  EXPECT_FALSE(Find(source, position)) << "an empty cell";
  MoveOver(*GetNpcShopWindow()->GetInventoryCtrl(), 10);
  ASSERT_TRUE(Find(source, position));
  EXPECT_EQ(source, 6);
  EXPECT_EQ(position, 10);
  System().Hide(kNpcShopWindowId);
  EXPECT_FALSE(Find(source, position)) << "a shut window is not asked";

  // Another player's shop: source 5 and 214 + the cell.
  ShopWindowServices services;
  System().Show(kPurchaseShopWindowId);
  services.PurchaseShopInsertItem(3, potion.data());
  MoveOver(*GetPurchaseShopWindow()->GetInventoryCtrl(), 3);
  ASSERT_TRUE(Find(source, position));
  EXPECT_EQ(source, 5);
  EXPECT_EQ(position, 217);

  // The inventory comes first: source 0 and its wire position.
  System().Show(kInventoryWindowId);
  Inventory()->InsertItem(9, potion.data());
  MoveOver(*Inventory()->GetInventoryCtrl(0), 9);
  ASSERT_TRUE(Find(source, position));
  EXPECT_EQ(source, 0);
  EXPECT_EQ(position, 22 + 9);
  System().Hide(kPurchaseShopWindowId);
}

TEST_F(PetItemSourceTest, TheVaultsExpansionPageCountsFrom120OnlyWhileItIsShown) {
  const test::ItemBytes12 potion = test::MakeItemBytes(kPotion, 0, 1);
  System().Show(kStorageWindowId);
  CNewUIStorageInventory& vault = *GetStorageWindow();
  ShopWindowServices services;
  services.StorageInsertItem(4, potion.data());
  services.StorageInsertItem(120 + 2, potion.data());
  int source = 0, position = 0;
  MoveOver(*vault.GetInventoryCtrl(0), 4);
  ASSERT_TRUE(Find(source, position));
  EXPECT_EQ(source, 1);
  EXPECT_EQ(position, 4);

  CNewUIInventoryCtrl& expansion = *vault.GetInventoryCtrl(1);
  expansion.Hide();
  MoveOver(expansion, 2);
  EXPECT_FALSE(Find(source, position) && source == 1 && position == 122) << "a hidden page holds nothing under the mouse";
  expansion.Show();
  ASSERT_TRUE(Find(source, position));
  EXPECT_EQ(source, 1);
  EXPECT_EQ(position, 122);
  System().Hide(kStorageWindowId);
}

}  // namespace pet_item_source_test
}  // namespace qx::ui::kittest
