// What the NPC, shop, trade, vault, mix and jewel-bank requests and answers
// ask of the windows that show them: the NPC shop (window 12), the vault
// (8), the mix window (9), the trade window (7), the own and the browsed
// personal shops (14, 15) with the inventory's shop button, the jewel
// inventory (83), the mix expansion (92), the lucky-item window (76) and
// the event NPC windows that read the talk answer (30, 66). Opening and
// closing windows goes through ui/NewUISystem; the item on the cursor, the
// inventory grid, the mix grid and the lucky-item results through
// net/requests/InventoryWindows. The windows register their part when they
// exist; until then the null service keeps nothing.
#pragma once

#include <cstdint>
#include <string>

namespace qx::network {

class INpcWindowServices {
 public:
  virtual ~INpcWindowServices() = default;

  // ---- NPC shop ----
  virtual void NpcShopClearPrices() {}
  // Empties the grid, returns the cursor item, sets the page control and
  // starts the delay before the next page request.
  virtual void NpcShopBeginList(int /*page*/, int /*pageCount*/) {}
  virtual void NpcShopInsertItem(int /*position*/, const uint8_t* /*itemBytes*/) {}
  virtual void NpcShopSetCellPrice(int /*position*/, int /*priceKind*/, uint32_t /*price*/) {}
  virtual void NpcShopSetSellWait(bool /*waiting*/) {}

  // ---- Vault ----
  virtual void StorageSetLockInfo(int /*first*/, int /*second*/) {}
  virtual void StorageClearItems() {}
  virtual void StorageInsertItem(int /*position*/, const uint8_t* /*itemBytes*/) {}
  virtual void StorageOnLockState(int /*code*/) {}

  // ---- Mix window and lucky-item window ----
  // 0 idle, 1 mixing (grid locked), 2 finished.
  virtual void MixSetState(int /*state*/) {}
  virtual void MixClearItems() {}
  virtual bool LuckyItemResultMode() { return false; }

  // ---- Trade window ----
  // Keeps the name of the player who asks to trade.
  virtual void TradeKeepRequest(const std::string& /*name*/) {}
  // Result 1: the window's state is reset, it keeps the partner's name and
  // two values, drops a kept request of another name unless it asked itself.
  virtual void TradeOpen(const std::string& /*partner*/, uint16_t /*value16*/, uint32_t /*value32*/) {}
  // The partner's item at a cell is removed or placed; the window compares
  // the partner's items with its snapshot.
  virtual void TradePartnerItemDelete(int /*cell*/) {}
  virtual void TradePartnerItemAdd(int /*cell*/, const uint8_t* /*itemBytes*/) {}
  // Accepted: the hero's four offer values become the confirmed ones; refused: those become 0.
  virtual void TradeMoneyResult(bool /*accepted*/) {}
  virtual void TradePartnerMoney(const uint32_t* /*fourValues*/) {}
  // 1 the partner's OK mark on, 0 off, 2 the hero's OK cleared and blocked for 150 ticks.
  virtual void TradePartnerOk(int /*state*/) {}
  // A cancelled trade: the hero's offered items go back to the inventory display.
  virtual void TradeReturnOfferedItems() {}

  // ---- Own personal shop ----
  virtual void MyShopSetOpen(bool /*open*/) {}
  virtual void MyShopSetStatus(int /*status*/) {}
  // The title typed in the own-shop window.
  virtual std::string MyShopTitle() { return {}; }
  virtual void MyShopSetTitle(const std::string& /*title*/) {}

  // ---- Browsed personal shop ----
  // The shop's preview character record is reset.
  virtual void PurchaseShopResetPreview() {}
  virtual void PurchaseShopSetTitle(const std::string& /*title*/) {}
  virtual void PurchaseShopRemoveAllItems() {}
  virtual void PurchaseShopInsertItem(int /*cell*/, const uint8_t* /*itemBytes*/) {}
  virtual void PurchaseShopDeleteItem(int /*cell*/) {}
  // The cell chosen for buying; -1 when none.
  virtual int PurchaseShopSelectedCell() { return -1; }
  virtual int PurchaseShopItemCount() { return 0; }
  // The character pool index of the shop's owner.
  virtual void PurchaseShopSetOwner(int /*characterIndex*/) {}
  // The inventory window's shop button.
  virtual void InventoryResetShopButton() {}

  // ---- Jewel inventory ----
  virtual bool JewelWindowExists() { return false; }
  virtual void JewelClearJewels() {}
  // The window keeps only types 6144..8191.
  virtual void JewelAddJewel(int /*jewelIndex*/, int /*type*/, int /*level*/, uint64_t /*count*/) {}

  // ---- Mix expansion ----
  virtual bool MixExpansionExists() { return false; }
  // Its answers of head 0x4F (sub-codes 2, 4, 5), whole frames.
  virtual void MixExpansionAnswer(int /*subCode*/, const uint8_t* /*frame*/, int /*size*/) {}

  // ---- Event NPC windows opened by a talk answer ----
  // The entry window reads the answer from byte 4 (size - 4 bytes).
  virtual void CursedTempleNpcTakes(const uint8_t* /*bytes*/, int /*count*/) {}
  virtual void DoppelgangerNpcTakes(uint8_t /*value*/) {}
};

INpcWindowServices& NpcWindowServices();
// Null puts the null service back.
void SetNpcWindowServices(INpcWindowServices* services);
// True while a service other than the null one is registered.
bool NpcWindowServicesRegistered();

}  // namespace qx::network
