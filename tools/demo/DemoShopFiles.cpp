/*
 * Hands five paths, each with a 200 answer, to the given callback, so one table can fill different
 * responders.
 */
#include "tools/demo/DemoShopFiles.h"

#include <vector>

#include "tools/writers/ShopCatalogueWriter.h"

namespace qx::demo {

void ServeDemoShopFileTable(const ShopFileServe& serve, const std::string& pictureHost) {
  const std::string script = std::string("/Global/Payment/ProductTransfer/") + kDemoShopVersionFolder + "/";
  const std::string banner = std::string("/Global/Payment/BannerTransfer/") + kDemoShopVersionFolder + "/";
  serve(script + "IBSCategory.txt", {200, test::DemoShopCategoryText()});
  serve(script + "IBSPackage.txt", {200, test::DemoShopPackageText()});
  serve(script + "IBSProduct.txt", {200, test::DemoShopProductText()});
  serve(banner + "IBSBanner.txt", {200, test::DemoShopBannerText(pictureHost)});
  // Copied by range, not as a C string, so zero bytes in the picture survive. It lies directly
  // under BannerTransfer, outside the version folder.
  const std::vector<uint8_t> picture = test::DemoShopBannerPicture();
  serve(std::string("/Global/Payment/BannerTransfer/") + test::kDemoShopBannerPictureName,
        {200, std::string(picture.begin(), picture.end())});
}

}  // namespace qx::demo
