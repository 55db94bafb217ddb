// The demo's catalogue loaded into the shop's data root from a version
// folder of a temporary game folder, with balances the tests choose.
#pragma once

#include <gtest/gtest.h>

#include "net/InGameShopSystem.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/ShopCatalogueWriter.h"

namespace qx::ui::kittest {

// The root's balance slots hold the message's values 1, 4, 5, 2, 3.
inline void SetShopBalances(double gold508, double silver509, double other) {
  network::CInGameShopSystem::Instance().SetBalances({0.0, 0.0, other, gold508, silver509});
}

inline void LoadDemoShopCatalogue(test::TempGameFolder& folder) {
  folder.WriteText("Data/InGameShopScript/001.0000.000/IBSCategory.txt", test::DemoShopCategoryText());
  folder.WriteText("Data/InGameShopScript/001.0000.000/IBSPackage.txt", test::DemoShopPackageText());
  folder.WriteText("Data/InGameShopScript/001.0000.000/IBSProduct.txt", test::DemoShopProductText());
  network::CInGameShopSystem& shop = network::CInGameShopSystem::Instance();
  shop.Reset();
  shop.SetDataFolder(folder.PathOf("Data"));
  shop.SetScriptVersion({1, 0, 0});
  shop.SetReady();
  ASSERT_TRUE(shop.DownloadScript());
}

inline void UnloadShopCatalogue() {
  network::CInGameShopSystem::Instance().Reset();
  network::CInGameShopSystem::Instance().SetDataFolder("");
}

}  // namespace qx::ui::kittest
