#include "ui/shop/ShopItemServices.h"

namespace qx::ui {

namespace {

IShopItemServices*& Registered() {
  static IShopItemServices* tests = nullptr;
  return tests;
}

}  // namespace

IShopItemServices& ShopItemServices() {
  static IShopItemServices none;
  return Registered() != nullptr ? *Registered() : none;
}

void SetShopItemServices(IShopItemServices* tests) { Registered() = tests; }

bool ShopItemServicesRegistered() { return Registered() != nullptr; }

std::string FormatGroupedNumber(int64_t value) {
  const bool negative = value < 0;
  // The magnitude as unsigned, so the smallest value keeps its digits.
  uint64_t magnitude = negative ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits;
  int count = 0;
  do {
    if (count != 0 && count % 3 == 0) digits.insert(digits.begin(), '.');
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
    ++count;
  } while (magnitude != 0);
  return negative ? "-" + digits : digits;
}

}  // namespace qx::ui
