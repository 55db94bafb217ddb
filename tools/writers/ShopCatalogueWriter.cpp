#include "tools/writers/ShopCatalogueWriter.h"

#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

std::string Joined(const std::vector<std::string>& columns) {
  std::string line;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i != 0) line += '@';
    line += columns[i];
  }
  return line;
}

std::string N(int value) { return std::to_string(value); }

}  // namespace

const char* DemoShopCurrencyName(int currencyCode) {
  return currencyCode == kDemoShopCashCurrency     ? kDemoShopCashName
         : currencyCode == kDemoShopSilverCurrency ? kDemoShopSilverName
                                                   : kDemoShopGoldName;
}

std::string WriteShopCategoryLine(const ShopCategoryLine& c) {
  return Joined({N(c.id), c.name, N(c.kind), "0", N(c.parentId), "0", N(c.root)});
}

std::string WriteShopPackageLine(const ShopPackageLine& p) {
  return Joined({N(p.categoryId), "0", N(p.packageId), p.name, "0", N(p.price), p.description, "-", "0",
                 N(p.giftFlag), p.startTime, p.endTime, "0", "0", "-", p.priceUnit, "0", N(p.packageKind), "0",
                 p.productIds, p.itemType, "0", N(p.optionMode), p.priceIds, "0", N(p.currencyCode), "0"});
}

std::string WriteShopProductLine(const ShopProductLine& p) {
  return Joined({N(p.productId), p.name, "-", p.amount, p.amountUnit, N(p.price), N(p.priceId), "0", "0", "0", "0",
                 "0", "0", p.itemType, N(p.amountKind), "0", N(p.durationUnit)});
}

std::string WriteShopBannerLine(const ShopBannerLine& b) {
  return Joined({N(b.index), b.name, b.pictureUrl, "0", "0", b.startTime, b.endTime, b.link});
}

std::string ShopFileText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string DemoShopCategoryText() {
  return ShopFileText({
      WriteShopCategoryLine({1, "Destaques", 0, 0, 1}),
      WriteShopCategoryLine({2, "Equipamentos", 0, 0, 1}),
      WriteShopCategoryLine({11, "Novidades", 0, 1, 0}),
      WriteShopCategoryLine({12, "Pacotes", 0, 1, 0}),
      WriteShopCategoryLine({21, "Armas", 0, 2, 0}),
  });
}

std::string DemoShopPackageText() {
  ShopPackageLine sword{11, 1001, "Espada Curta", 300, "Uma espada leve.#Dura 30 dias."};
  sword.productIds = "501";
  sword.itemType = "1";  // the sample folder's sword: the package is named as the item it sells
  sword.priceIds = "5011";
  sword.giftFlag = 184;
  ShopPackageLine potions{12, 1002, "Poções de Vida", 120, "Dez poções de vida."};
  potions.productIds = "502";
  potions.itemType = "7168";  // the sample folder's healing potion
  potions.priceIds = "5021|5022";
  potions.optionMode = 2;
  potions.packageKind = 199;
  ShopPackageLine axe{21, 1003, "Machado do Ferreiro", 450, "Um machado pesado."};
  axe.productIds = "503";
  axe.itemType = "1024";
  axe.priceIds = "5031";
  axe.currencyCode = kDemoShopSilverCurrency;
  axe.priceUnit = kDemoShopSilverName;
  // Two products for less than they cost one by one: the contents pop-up.
  ShopPackageLine kit{12, 1004, "Kit do Viajante", 380, "A espada e dez poções."};
  kit.productIds = "501|502";
  kit.itemType = "1";
  kit.priceIds = "5011";
  return ShopFileText({WriteShopPackageLine(sword), WriteShopPackageLine(potions), WriteShopPackageLine(axe),
                       WriteShopPackageLine(kit)});
}

std::string DemoShopProductText() {
  return ShopFileText({
      WriteShopProductLine({501, "Espada Curta", "720", "horas", 300, 5011, "1", 2, 172}),
      WriteShopProductLine({502, "10 Poções", "10", "unidades", 120, 5021, "7168", 7, 0}),
      WriteShopProductLine({502, "30 Poções", "30", "unidades", 330, 5022, "7168", 7, 0}),
      WriteShopProductLine({503, "Machado do Ferreiro", "604800", "segundos", 450, 5031, "1024", 2, 386}),
  });
}

std::string DemoShopBannerText(const std::string& shopHost) {
  const std::string host = shopHost.find("://") == std::string::npos ? "http://" + shopHost : shopHost;
  return ShopFileText({WriteShopBannerLine(
      {1, "Boas-vindas", host + "/Global/Payment/BannerTransfer/" + kDemoShopBannerPictureName,
       "20260101000000", "20301231235959", ""})});
}

std::vector<uint8_t> DemoShopBannerPicture() {
  constexpr int kWidth = 64, kHeight = 16;
  std::vector<uint8_t> pixels;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      pixels.push_back(static_cast<uint8_t>(60 + 3 * x));
      pixels.push_back(static_cast<uint8_t>(40 + 8 * y));
      pixels.push_back(140);
    }
  }
  return EncodeJpeg(kWidth, kHeight, 3, pixels);
}

}  // namespace qx::test
