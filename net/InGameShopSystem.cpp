#include "net/InGameShopSystem.h"

namespace qx::network {

CInGameShopSystem& CInGameShopSystem::Instance() {
  static CInGameShopSystem shop;
  return shop;
}

void CInGameShopSystem::StartPackageList(int n) {
  packages_.clear();
  expected_ = n < 0 ? 0 : n;
  received_ = 0;
  complete_ = false;
}

bool CInGameShopSystem::AddPackages(const uint32_t* numbers, int count) {
  if (complete_ || numbers == nullptr) return false;
  for (int i = 0; i < count && received_ < expected_; ++i) {
    if (scriptPackages_.count(numbers[i]) != 0) packages_.push_back(numbers[i]);
    ++received_;
    if (received_ == expected_) {
      complete_ = true;
      return true;
    }
  }
  return false;
}

void CInGameShopSystem::Reset() { *this = CInGameShopSystem(); }

}  // namespace qx::network
