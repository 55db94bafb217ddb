// The shop window's small dark pop-ups that explain a package: what a
// package of several products contains and what it saves against buying
// them one by one, the description of some single-product packages, and
// the red "HOT" badge.
#pragma once

#include <string>
#include <vector>

#include "net/ShopCatalogueRecords.h"

namespace qx::ui {

struct PackageContents {
  std::vector<std::string> Lines;
  std::vector<int> Prices;
  std::string CommonPeriod;  // with its parentheses; empty when the lines differ
  int Total = 0;
};

// One line per distinct product (in order of first appearance, "2x name" for
// a repeated one) with its price; empty for a package of fewer than two.
PackageContents BuildPackageContents(const network::CShopPackage& package);
// True when a line names a "VIP" or "Premium" product.
bool PackageContentsPremium(const PackageContents& contents);
float GetPackageContentsPanelHeight(const PackageContents& contents);
void RenderPackageContentsPanel(float x, float y, float w, const network::CShopPackage& package,
                                const PackageContents& contents);
// The description's lines: the base part with the option's part ('~'), split
// at '#' (a trailing empty piece dropped), then the period in place of
// "{dias}" in each line, so the period's own '#' adds no line.
std::vector<std::string> PackageDescriptionLines(const std::string& description, const std::string& periodText,
                                                 int optionIndex);
void RenderProductDescriptionPanel(float x, float y, float w, const network::CShopPackage& package,
                                   const std::string& periodText, const std::string& priceText, int optionIndex);

}  // namespace qx::ui
