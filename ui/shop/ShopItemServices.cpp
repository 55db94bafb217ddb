/*
 * Keeps one process-wide pointer to the item tests and gives out a shared default object while it
 * is null, so callers need no null check.
 */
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

}  // namespace qx::ui
