// The demo's catalogue loaded into the shop's data root from a version
// folder of a temporary game folder, with balances the tests choose.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "net/InGameShopSystem.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/ShopCatalogueWriter.h"
#include "ui/TextRowWrap.h"

namespace qx::ui::kittest {

// The root's balance slots hold the message's values 1, 4, 5, 2, 3.
inline void SetShopBalances(double gold508, double silver509, double other) {
  network::CInGameShopSystem::Instance().SetBalances({0.0, 0.0, other, gold508, silver509});
}

// The three catalogue files as given, loaded as version 1.0.0.
inline void LoadShopCatalogue(test::TempGameFolder& folder, const std::string& categories,
                              const std::string& packages, const std::string& products) {
  folder.WriteText("Data/InGameShopScript/001.0000.000/IBSCategory.txt", categories);
  folder.WriteText("Data/InGameShopScript/001.0000.000/IBSPackage.txt", packages);
  folder.WriteText("Data/InGameShopScript/001.0000.000/IBSProduct.txt", products);
  network::CInGameShopSystem& shop = network::CInGameShopSystem::Instance();
  shop.Reset();
  shop.SetDataFolder(folder.PathOf("Data"));
  shop.SetScriptVersion({1, 0, 0});
  shop.SetReady();
  ASSERT_TRUE(shop.DownloadScript());
}

inline void LoadDemoShopCatalogue(test::TempGameFolder& folder) {
  LoadShopCatalogue(folder, test::DemoShopCategoryText(), test::DemoShopPackageText(), test::DemoShopProductText());
}

// Rows of width / 8 characters (the fake text's advance); null restores the real cutter.
inline void InstallShopRowCutter(bool on = true) {
  if (!on) {
    SetTextRowCutter(nullptr);
    return;
  }
  SetTextRowCutter([](const char* source, char* rows, int width, int maxRows, int rowSize) {
    const std::string all(source);
    const size_t per = static_cast<size_t>(width / 8);
    int count = 0;
    for (size_t at = 0; at < all.size() && count < maxRows; at += per, ++count) {
      const std::string row = all.substr(at, per);
      std::memcpy(rows + static_cast<size_t>(count) * rowSize, row.c_str(), row.size() + 1);
    }
    return count;
  });
}

inline void UnloadShopCatalogue() {
  network::CInGameShopSystem::Instance().Reset();
  network::CInGameShopSystem::Instance().SetDataFolder("");
}

}  // namespace qx::ui::kittest
