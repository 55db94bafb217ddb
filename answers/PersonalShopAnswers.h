// The answers of head 0x3F about personal shops: the title bubbles, the own
// shop's price setting, opening and closing, the browsed shop's item list
// and its refresh, purchases from it, and the notices. They drive the own
// and browsed shop windows and the two price lists of
// net/requests/PersonalShopPrices.
#pragma once

#include <cstdint>

namespace qx::network {

// One 28-byte shop item record of the lists 0x3F/0x05 and 0x3F/0x13.
inline constexpr int kShopItemRecordSize = 28;

int ReceivePersonalShopTitles(const uint8_t* packet, int size, bool enciphered);       // 0x00
int ReceiveSetPriceResult(const uint8_t* packet, int size, bool enciphered);           // 0x01
int ReceiveCreatePersonalShop(const uint8_t* packet, int size, bool enciphered);       // 0x02
int ReceiveDestroyPersonalShop(const uint8_t* packet, int size, bool enciphered);      // 0x03
int ReceivePersonalShopItemList(const uint8_t* packet, int size, bool enciphered);     // 0x05
int ReceivePurchaseItem(const uint8_t* packet, int size, bool enciphered);             // 0x06
int ReceivePersonalShopNotice(const uint8_t* packet, int size, bool enciphered);       // 0x08
int ReceivePersonalShopTitleChange(const uint8_t* packet, int size, bool enciphered);  // 0x10
int ReceivePersonalShopClosedNotice(const uint8_t* packet, int size, bool enciphered); // 0x12
int ReceiveRefreshItemList(const uint8_t* packet, int size, bool enciphered);          // 0x13

}  // namespace qx::network
