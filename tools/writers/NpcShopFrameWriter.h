// The game server's frames of the NPC road, the vault, trade, the personal
// shops, the mix and the jewel bank, as the client reads them, and the NPC
// requests read back as the server reads them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

// One item of an NPC shop list: its shop cell, price kind and price.
struct NpcShopWare {
  uint16_t position = 0;
  uint8_t priceKind = 0;
  uint32_t price = 0;
  ItemBytes12 item{};
};

// 0x30: the NPC kind at 3, one value at 4.
Bytes MakeTalkNpcAnswer(uint8_t kind, uint8_t value = 0);
// 0x31 (C2), list kind 0: page at 6, last page at 7, 20-byte records from 8
// (count declaredCount when not -1).
Bytes MakeNpcShopList(uint8_t page, uint8_t lastPage, const std::vector<NpcShopWare>& wares, int declaredCount = -1);
// 0x31 (C2) of the mix (kind 3 or 5) or the vault (any other kind): two values at 6 and 7, 14-byte records from 8.
Bytes MakeNpcItemList(uint8_t kind, uint8_t first, uint8_t second, const std::vector<InventoryRecord>& records,
                      int declaredCount = -1);
// 0x32: the inventory position (or 0xFF, 0xFE) and the item bytes.
Bytes MakeBuyAnswer(uint8_t position, const ItemBytes12& item);
// 0x33 (16 bytes): the result and the hero's new money at 8..15.
Bytes MakeSellAnswer(uint8_t result, uint64_t money);
// 0x81 (20 bytes): the result, the vault's and the hero's money.
Bytes MakeStorageGoldAnswer(uint8_t result, uint64_t vaultMoney, uint64_t heroMoney);

// One item of a personal shop list (28-byte record).
struct ShopListItem {
  uint16_t position = 214;
  ItemBytes12 item{};
  int32_t zen = 0;
  std::array<uint16_t, 3> jewels{};
  uint8_t priceKind = 0;
};
// 0x3F/0x05 (C2): result, owner key and name, title, count at 54, records from 55.
Bytes MakePersonalShopItemList(uint8_t result, uint16_t ownerKey, const std::string& owner, const std::string& title,
                               const std::vector<ShopListItem>& items, int declaredCount = -1);

// One jewel of the bank (12-byte record).
struct JewelBankItem {
  uint64_t count = 0;  // 48 bits
  uint16_t type = 0;
  uint8_t level = 0;
  uint8_t jewelIndex = 0;
};
// 0x4F/0x01 (C2): count at 5 (declaredCount when not -1), 12-byte records from 6.
Bytes MakeJewelBankList(const std::vector<JewelBankItem>& jewels, int declaredCount = -1);

// A request as the server reads it: head, path and the data after the head, filter removed.
struct NpcRequestFields {
  uint8_t head = 0;  // 0 when the frame does not read
  bool enciphered = false;
  Bytes data;
};
NpcRequestFields ReadNpcRequest(const PeerFrame& frame);

}  // namespace qx::test
