/*
 * Builds and draws the shop's two text pop-ups about a package. For the contents pop-up,
 * BuildPackageContents turns the product ids into name lines, prices and a total, and the height
 * and render functions both work from that one result. For the description pop-up,
 * PackageDescriptionLines cuts the text into lines that are measured and then drawn. Nothing is
 * kept between calls. Each frame's height is worked out before its text is drawn, so the height
 * sums and the drawing steps must change together.
 */
#include "ui/ingameshop/PackagePopups.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "text/LayoutCheck.h"
#include "ui/ingameshop/ShopCatalogueView.h"
#include "ui/ingameshop/ShopDialogBlocks.h"
#include "ui/ingameshop/ShopPriceHelpers.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

// The bullet (U+2022) in UTF-8, the encoding every text of these pop-ups is in.
constexpr char kPopupBullet[] = "\xE2\x80\xA2";

// The period of a line: from the '(' of its last " (" to its end, when it ends with ')'.
std::string PackageLinePeriod(const std::string& line) {
  // "Premium (30 dias)" gives "(30 dias)". The last " (" is searched so that an earlier bracket in
  // the name stays part of the name.
  const size_t at = line.rfind(" (");
  if (at == std::string::npos || line.empty() || line.back() != ')') return {};
  return line.substr(at + 1);
}

void RenderPopupFrame(float x, float y, float w, float h) {
  // The fill comes first because the outline and the caller's text are drawn over it.
  RenderShopFill(x, y, w, h, 12, 10, 8, 240);
  RenderOutlineRect(x, y, w, h, 255, 200, 80);
}

void RenderRight60(float x, float w, float y, const std::string& text, uint32_t color, int font) {
  // The box starts at x + w - 66 and is 60 wide, so right-aligned text ends 6 units inside the
  // frame. The lines beside it are given w - 70 for the same reason, to stay out of the price
  // column.
  RenderDialogText(x + w - 66, y, text, 60, kShopAlignRight, color, font);
}

// An empty line counts as blank too, since the search then finds nothing.
bool IsBlankPopupLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

PackageContents BuildPackageContents(const network::CShopPackage& package) {
  PackageContents contents;
  const std::vector<int>& ids = package.ProductIds.Ids();
  // The raw id count is tested, repeats included: ids {5, 5} pass and give the single line "2x
  // name", while {5} gives empty contents.
  if (ids.size() < 2) return contents;
  // A vector of id and count rather than a map, because it keeps the order of first appearance.
  // Ids {7, 3, 7} become (7, 2), (3, 1).
  std::vector<std::pair<int, int>> counted;
  for (int id : ids) {
    auto found = std::find_if(counted.begin(), counted.end(), [&](const auto& c) { return c.first == id; });
    if (found == counted.end()) counted.emplace_back(id, 1);
    else ++found->second;
  }
  for (const auto& [id, count] : counted) {
    ShopPropertyValue v;
    std::string name;
    if (FindFirstProductProperty(id, ShopProductProperty::kName, v) && !v.text.empty()) name = v.text;
    // A product without a name in the catalogue still gets a line, so the counts shown stay
    // complete.
    if (name.empty()) name = "Produto " + std::to_string(id);
    // This runs before the periods are compared below, so the comparison sees the localised
    // wording.
    name = LocalisedPeriodWords(name);
    // A product whose price is missing or below 1 keeps 0: it adds nothing to the total and the
    // panel draws no price beside it.
    int price = 0;
    if (FindFirstProductProperty(id, ShopProductProperty::kPrice, v) && v.value >= 1) {
      // The product is taken in 64 bits and capped, as a large price times its count may not fit
      // an int.
      const int64_t total = static_cast<int64_t>(v.value) * count;
      price = total > INT32_MAX ? INT32_MAX : static_cast<int>(total);
    }
    // Lines and Prices grow together and are read by the same index when drawn, so neither may be
    // filled, sorted or cut alone.
    contents.Lines.push_back(count == 1 ? name : std::to_string(count) + "x " + name);
    contents.Prices.push_back(price);
    // The room left is tested before adding, so the sum stops at INT32_MAX instead of overflowing.
    contents.Total = contents.Total > INT32_MAX - price ? INT32_MAX : contents.Total + price;
  }
  // The first line's period is the candidate, and one line with no period or another one clears it
  // for good. The list cannot be empty here, because at least two ids were counted.
  std::string shared = PackageLinePeriod(contents.Lines.front());
  for (const std::string& line : contents.Lines)
    if (PackageLinePeriod(line).empty() || PackageLinePeriod(line) != shared) shared.clear();
  if (!shared.empty()) {
    contents.CommonPeriod = shared;
    // Every line is known to end in the shared period, so the search always finds its " (".
    // "Espada (30 dias)" becomes "Espada" and the period moves to the panel's title.
    for (std::string& line : contents.Lines) line = line.substr(0, line.rfind(" ("));
  }
  return contents;
}

bool PackageContentsPremium(const PackageContents& contents) {
  for (const std::string& line : contents.Lines)
    if (line.find("VIP") != std::string::npos || line.find("Premium") != std::string::npos) return true;
  return false;
}

float GetPackageContentsPanelHeight(const PackageContents& contents) {
  // Mirrors the steps of RenderPackageContentsPanel: 22 for the title, 13 per line, 46 for the
  // price block (7 + 13 + 13 + 13), and 21 or 34 for one or two closing notes. Three priced lines
  // without Premium give 22 + 39 + 46 + 21 = 128.
  return 22.0f + 13.0f * static_cast<float>(contents.Lines.size()) + (contents.Total > 0 ? 46.0f : 0.0f) +
         (PackageContentsPremium(contents) ? 34.0f : 21.0f);
}

void RenderPackageContentsPanel(float x, float y, float w, const network::CShopPackage& package,
                                const PackageContents& contents) {
  // The popup stands over the shop's page: a window of its own to the layout check.
  text::LayoutWindowScope layout(text::LayoutCheckOn() ? text::LayoutWindowName() + "/contents" : std::string());
  const std::string& unit = package.PriceUnitText;
  RenderPopupFrame(x, y, w, GetPackageContentsPanelHeight(contents));
  RenderDialogText(x + 6, y + 5, "Conteúdo do pacote " + contents.CommonPeriod, static_cast<int>(w) - 12,
                   kShopAlignLeft, ShopTextColor(255, 210, 120), kKitFontBold);
  float ly = y + 22;
  for (size_t i = 0; i < contents.Lines.size(); ++i, ly += 13) {
    RenderDialogText(x + 8, ly, kPopupBullet, 8, kShopAlignLeft, ShopTextColor(255, 200, 80), kKitFontNormal);
    RenderDialogText(x + 16, ly, contents.Lines[i], static_cast<int>(w) - 70, kShopAlignLeft,
                     ShopTextColor(235, 235, 235), kKitFontNormal);
    if (contents.Prices[i] > 0)
      RenderRight60(x, w, ly, std::to_string(contents.Prices[i]) + " " + unit, ShopTextColor(255, 238, 161),
                    kKitFontNormal);
  }
  // A total of 0 means no product had a price, so there is nothing to compare with. The test also
  // keeps the division below away from zero.
  if (contents.Total > 0) {
    RenderShopFill(x + 6, ly + 3, w - 12, 1, 255, 200, 80, 120);
    ly += 7;
    const std::string separate = std::to_string(contents.Total) + " " + unit;
    RenderDialogText(x + 8, ly, "Comprando separado", static_cast<int>(w) - 70, kShopAlignLeft,
                     ShopTextColor(170, 170, 170), kKitFontNormal);
    RenderRight60(x, w, ly, separate, ShopTextColor(170, 170, 170), kKitFontNormal);
    // The strike's length is an estimate of 5.2 units per byte of the text, not a measured width:
    // ten characters give 52. It is laid back from the right edge where the price ends.
    const float struck = 5.2f * static_cast<float>(separate.size());
    RenderShopFill(x + w - 6 - struck, ly + 6, struck, 1, 200, 80, 80, 220);
    ly += 13;
    RenderDialogText(x + 8, ly, "No pacote", static_cast<int>(w) - 70, kShopAlignLeft, ShopTextColor(255, 255, 255),
                     kKitFontBold);
    RenderRight60(x, w, ly, std::to_string(package.Price) + " " + unit, ShopTextColor(255, 238, 161), kKitFontBold);
    ly += 13;
    if (package.Price < contents.Total) {
      // Adding 0.5 before the cut to int rounds to the nearest percent: a price of 670 against
      // 1000 gives 33.5, shown as 33%.
      const int saving = static_cast<int>(
          (1.0 - static_cast<double>(package.Price) / static_cast<double>(contents.Total)) * 100.0 + 0.5);
      RenderDialogText(x + 8, ly,
                       "Você economiza " + std::to_string(saving) + "% (" +
                           std::to_string(contents.Total - package.Price) + " " + unit + ")",
                       static_cast<int>(w) - 14, kShopAlignLeft, ShopTextColor(120, 230, 120), kKitFontBold);
    }
    // Stepped even when no saving line was drawn, because the height counts that row whenever
    // there is a total.
    ly += 13;
  }
  ly += 6;
  const bool premium = PackageContentsPremium(contents);
  if (premium) {
    RenderDialogText(x + 6, ly, "O Premium entra na conta na hora.", static_cast<int>(w) - 12, kShopAlignLeft,
                     ShopTextColor(150, 230, 120), kKitFontNormal);
    ly += 13;
  }
  RenderDialogText(x + 6, ly, premium ? "O resto vai para o Meu Baú." : "Os itens vão para o Meu Baú.",
                   static_cast<int>(w) - 12, kShopAlignLeft, ShopTextColor(160, 160, 160), kKitFontNormal);
}

std::vector<std::string> PackageDescriptionLines(const std::string& description, const std::string& periodText,
                                                 int optionIndex) {
  std::string text = description;
  if (text.find('~') != std::string::npos) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find('~'); at != std::string::npos; from = at + 1, at = text.find('~', from))
      parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    // Part 0 is the base, so option 0 uses part 1. With "Base~A~B", index 1 gives "BaseB", a
    // negative index gives "BaseA", and index 2 has no part and leaves "Base".
    const size_t k = optionIndex < 0 ? 1 : static_cast<size_t>(optionIndex) + 1;
    text = parts[0] + (k < parts.size() ? parts[k] : std::string());
  }
  // Split first: a '#' in the catalogue's period text is text, not a new line.
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at = text.find('#'); at != std::string::npos; from = at + 1, at = text.find('#', from))
    lines.push_back(text.substr(from, at - from));
  // "a##b" keeps its empty middle line, which is drawn as a small gap, while "a#" yields only "a".
  if (from < text.size()) lines.push_back(text.substr(from));
  const std::string period = periodText.empty() ? std::string("-") : periodText;
  for (std::string& line : lines) {
    // The search goes on behind the inserted period, so a period that itself held "{dias}" could
    // not make the loop endless.
    for (size_t at = line.find("{dias}"); at != std::string::npos; at = line.find("{dias}", at + period.size()))
      line.replace(at, 6, period);
  }
  return lines;
}

void RenderProductDescriptionPanel(float x, float y, float w, const network::CShopPackage& package,
                                   const std::string& periodText, const std::string& priceText, int optionIndex) {
  text::LayoutWindowScope layout(text::LayoutCheckOn() ? text::LayoutWindowName() + "/description" : std::string());
  const std::vector<std::string> lines = PackageDescriptionLines(package.Description, periodText, optionIndex);
  // 22 is the title and 27 the end: a gap of 8, the price row of 13 and a margin of 6. The loop
  // must use the same 6 and 13 steps as the drawing below.
  float height = 22.0f + 27.0f;
  for (const std::string& line : lines) height += IsBlankPopupLine(line) ? 6.0f : 13.0f;
  RenderPopupFrame(x, y, w, height);
  RenderDialogText(x + 6, y + 5, package.Name, static_cast<int>(w) - 12, kShopAlignLeft, ShopTextColor(255, 210, 120),
                   kKitFontBold);
  float ly = y + 22;
  for (const std::string& line : lines) {
    if (IsBlankPopupLine(line)) {
      ly += 6;
      continue;
    }
    RenderDialogText(x + 8, ly, kPopupBullet, 8, kShopAlignLeft, ShopTextColor(255, 200, 80), kKitFontNormal);
    RenderDialogText(x + 16, ly, line, static_cast<int>(w) - 22, kShopAlignLeft, ShopTextColor(235, 235, 235),
                     kKitFontNormal);
    ly += 13;
  }
  ly += 8;
  RenderDialogText(x + 8, ly, "Preço", static_cast<int>(w) - 70, kShopAlignLeft, ShopTextColor(255, 255, 255),
                   kKitFontBold);
  // The caller's price text wins; the package's own price and unit stand in when it is empty.
  RenderRight60(x, w, ly,
                priceText.empty() ? std::to_string(package.Price) + " " + package.PriceUnitText : priceText,
                ShopTextColor(255, 238, 161), kKitFontBold);
}

}  // namespace qx::ui
