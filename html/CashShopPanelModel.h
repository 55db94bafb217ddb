// The data model "CashShopData" of the shop's HTML face, built anew each
// frame from the shop window's state and the loaded catalogue: zones,
// balances, sub-categories, the selected package with its options and
// texts, ten cards a page, and the storage view's lines and details. Its
// fingerprint tells whether the document needs a new copy.
#pragma once

#include <string>
#include <vector>

#include "html/RmlData.h"

namespace qx::ui {
class CNewUIInGameShop;
}

namespace qxrml {

inline constexpr const char* kCashShopDocument = "CashShop";
inline constexpr const char* kCashShopModel = "CashShopData";
inline constexpr int kCashShopCardsPerPage = 10;

struct CashShopCategorySummary {
  int packageCount = 0;
  int itemType = -1;
};

// The per-sub-category summaries of one zone, kept across frames.
struct CashShopCategoryCache {
  std::vector<CashShopCategorySummary> entries;
  int zone = -1;
};

// The name of the zone, empty outside the zones.
std::string GetZoneName(const qx::ui::CNewUIInGameShop& shop, int index);
// The model of the window's state (the card page is clamped and written back).
Data BuildCashShopModel(qx::ui::CNewUIInGameShop& shop, CashShopCategoryCache& cache);
// Appends the value's fingerprint: each text carries its length, so two
// different models never give the same fingerprint.
void AppendModelFingerprint(const Data& value, std::string& text);

}  // namespace qxrml
