/*
 * Turns an item's value and wear into a repair price: CalcRepairPrice computes the base cost,
 * Surcharged adjusts it by which windows are open, and RoundedDown trims it. The same item can
 * therefore change price when a window opens or closes.
 */
#include "ui/shop/RepairPrice.h"

#include <cmath>

#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/shop/NpcShopWindow.h"

namespace qx::ui {

namespace {

constexpr int kHighestRepairedValue = 400000000;
// The pet and the mount cost double when broken; every other item 40 % more.
constexpr int kPetItem = 13 * 512 + 4;
constexpr int kMountItem = 13 * 512 + 5;

bool IsOpen(unsigned windowId) {
  const CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr && system->IsVisible(windowId);
}

// A repairing merchant gives the plain cost. The surcharge needs the inventory open with no
// merchant at all: 100 becomes 250.
float Surcharged(float cost) {
  const bool shopOpen = IsOpen(kNpcShopWindowId);
  if (shopOpen) {
    const CNewUINPCShop* shop = GetNpcShopWindow();
    if (shop != nullptr && shop->IsRepairShop()) return cost;
  }
  if (IsOpen(kInventoryWindowId) && !shopOpen) return cost + cost * 1.5f;
  return cost;
}

// 1234 becomes 1200, 456 becomes 450, and 99 stays.
int RoundedDown(int cost) {
  if (cost >= 1000) return cost / 100 * 100;
  if (cost >= 100) return cost / 10 * 10;
  return cost;
}

}  // namespace

int CalcRepairPrice(int itemValue, int durability, int maxDurability, int itemType, std::string* text) {
  const float wear = maxDurability > 0 ? 1.0f - static_cast<float>(durability) / static_cast<float>(maxDurability) : 0.0f;
  int price = 0;
  if (wear > 0.0f) {
    const double value = itemValue > kHighestRepairedValue ? kHighestRepairedValue : itemValue < 0 ? 0 : itemValue;
    const double s1 = std::sqrt(value);
    const double s2 = std::sqrt(s1);
    // Value 10000 at durability 50 of 100 gives 0.5 * (10 * 300) + 1 = 1501, rounded to 1500. The
    // added 1 keeps the price of a worn item above 0.
    float cost = wear * static_cast<float>(s2 * (s1 * 3.0)) + 1.0f;
    if (durability <= 0) cost = itemType == kPetItem || itemType == kMountItem ? cost * 2.0f : cost + cost * 0.4f;
    price = RoundedDown(static_cast<int>(Surcharged(cost)));
  }
  const std::string grouped = FormatGroupedNumber(price);
  if (text != nullptr) *text = grouped;
  return price;
}

}  // namespace qx::ui
