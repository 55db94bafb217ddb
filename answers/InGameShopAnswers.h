// The in-game cash shop's answers of head 0xD2: balances, the open
// permission, the purchase, gift and use results, the storage pages and
// items, item periods, a category's packages and the script and banner
// versions.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr uint8_t kInGameShopAnswerHead = 0xD2;
inline constexpr const char* kVipAlreadyActiveText =
    "Sua conta já tem um VIP de nível maior ativo. Este item traz um VIP menor e não pode ser comprado enquanto o "
    "seu VIP atual durar.";

// One storage item of answers 0x0D and 0x0E.
struct InGameShopStorageItem {
  uint32_t storageIndex = 0;
  uint32_t sequence = 0;
  uint32_t third = 0;
  uint32_t package = 0;
  uint32_t product = 0;
  int64_t amount = 0;  // truncated from the 64-bit float
  char kind = 0;
  std::string sender;   // gifts only, at most 10 characters
  std::string message;  // gifts only, at most 199 characters
};

// The title and message of a result box, as texts.
struct InGameShopResult {
  std::string title;
  std::string message;
};
// The boxes of the buy (0x03), gift (0x04) and use (0x0B) results.
InGameShopResult BuyResultBox(int result);
InGameShopResult GiftResultBox(int result);
InGameShopResult UseResultBox(int result);

// What the answers ask of the shop window and the inventory.
class IInGameShopServices {
 public:
  virtual ~IInGameShopServices() = default;
  // The shop's result box: the shop's common dialog with the two texts.
  virtual void ShowResult(const InGameShopResult& result);
  // The storage kind letter of the window's current tab ('S', 'G' or 'Z').
  virtual char StorageKind() { return 'S'; }
  virtual void SetStoragePage(uint16_t /*a*/, uint16_t /*b*/, uint16_t /*c*/, uint16_t /*d*/) {}
  virtual void AddStorageItem(const InGameShopStorageItem& /*item*/) {}
  // The window asks for its current storage page again.
  virtual void RefreshStorage() {}
  virtual void RefreshPackageView() {}
  // The period value of the item at the inventory position (0-21 equipment).
  virtual void SetItemPeriod(int /*position*/, uint32_t /*value*/) {}
};
IInGameShopServices& InGameShopServices();
void SetInGameShopServices(IInGameShopServices* services);
// True while a service other than the null one is registered.
bool InGameShopServicesRegistered();

std::span<const AnswerRoute> InGameShopAnswerRoutes();

}  // namespace qx::network
