// Lines of the shop's catalogue files (IBSCategory.txt, IBSPackage.txt,
// IBSProduct.txt) and banner file (IBSBanner.txt), '@'-separated, and the
// demo's small catalogue written with them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

struct ShopCategoryLine {
  int id = 0;
  std::string name;
  int kind = 0;  // 199: the server names the packages
  int parentId = 0;
  int root = 0;  // 1: a zone
};
// 7 columns.
std::string WriteShopCategoryLine(const ShopCategoryLine& c);

// The demo catalogue's currencies as the sample folder's coin labels name
// them (texts 2883, 3145 and 2884): a package's price unit is the name of
// its currency code.
inline constexpr int kDemoShopCashCurrency = 508;
inline constexpr int kDemoShopSilverCurrency = 509;
inline constexpr char kDemoShopCashName[] = "Cash";     // 508, the first coin
inline constexpr char kDemoShopSilverName[] = "Prata";  // 509, the second coin
inline constexpr char kDemoShopGoldName[] = "Ouro";     // any other code, the third coin
// The name of a currency code.
const char* DemoShopCurrencyName(int currencyCode);

struct ShopPackageLine {
  int categoryId = 0;
  int packageId = 0;
  std::string name;
  int price = 0;
  std::string description;
  int giftFlag = 0;
  std::string startTime = "20260101000000";
  std::string endTime = "20301231235959";
  std::string priceUnit = kDemoShopCashName;
  int packageKind = 0;  // 199: hot
  std::string productIds;  // "11|12"
  std::string itemType;
  int optionMode = 0;
  std::string priceIds;  // "101|102"
  int currencyCode = kDemoShopCashCurrency;
};
// 27 columns.
std::string WriteShopPackageLine(const ShopPackageLine& p);

struct ShopProductLine {
  int productId = 0;
  std::string name;
  std::string amount;
  std::string amountUnit;
  int price = 0;
  int priceId = 0;
  std::string itemType;
  int amountKind = 0;
  int durationUnit = 0;
};
// 17 columns.
std::string WriteShopProductLine(const ShopProductLine& p);

struct ShopBannerLine {
  int index = 0;
  std::string name;
  std::string pictureUrl;
  std::string startTime = "20260101000000";
  std::string endTime = "20301231235959";
  std::string link;
};
// 8 columns.
std::string WriteShopBannerLine(const ShopBannerLine& b);

// Lines joined with CR LF.
std::string ShopFileText(const std::vector<std::string>& lines);

// The demo's catalogue: two zones with their sub-categories, a few packages
// and their price options.
std::string DemoShopCategoryText();
std::string DemoShopPackageText();
std::string DemoShopProductText();
// One banner whose picture lies on the shop host, "name:port" or
// "scheme://name:port" (http when no scheme is given).
std::string DemoShopBannerText(const std::string& shopHost);
// The banner's picture, a small JPEG.
std::vector<uint8_t> DemoShopBannerPicture();
inline constexpr char kDemoShopBannerPictureName[] = "demo-banner.jpg";

}  // namespace qx::test
