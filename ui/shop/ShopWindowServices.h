// The shop and trade windows as the NPC, shop and trade answers reach them:
// each call goes to the window once the main scene has made it, and does
// nothing before. What no window here keeps yet (the mix and event
// windows) keeps the null service's behaviour.
#pragma once

#include "net/requests/NpcWindowServices.h"

namespace qx::ui {

class ShopWindowServices : public network::INpcWindowServices {
 public:
  void NpcShopClearPrices() override;
  void NpcShopBeginList(int page, int pageCount) override;
  void NpcShopInsertItem(int position, const uint8_t* itemBytes) override;
  void NpcShopSetCellPrice(int position, int priceKind, uint32_t price) override;
  void NpcShopSetSellWait(bool waiting) override;

  void TradeKeepRequest(const std::string& name) override;
  void TradeOpen(const std::string& partner, uint16_t level, uint32_t guildKey) override;
  void TradePartnerItemDelete(int cell) override;
  void TradePartnerItemAdd(int cell, const uint8_t* itemBytes) override;
  void TradeMoneyResult(bool accepted) override;
  void TradePartnerMoney(const uint32_t* fourValues) override;
  void TradePartnerOk(int state) override;
  void TradeReturnOfferedItems() override;

  void StorageSetLockInfo(int first, int second) override;
  void StorageClearItems() override;
  void StorageInsertItem(int position, const uint8_t* itemBytes) override;
  void StorageOnLockState(int code) override;

  void MyShopSetOpen(bool open) override;
  void MyShopSetStatus(int status) override;
  std::string MyShopTitle() override;
  void MyShopSetTitle(const std::string& title) override;

  // The jewel bank window (83) lists the server's jewels.
  bool JewelWindowExists() override;
  void JewelClearJewels() override;
  void JewelAddJewel(int jewelIndex, int type, int level, uint64_t count) override;

  void PurchaseShopSetTitle(const std::string& title) override;
  void PurchaseShopRemoveAllItems() override;
  void PurchaseShopInsertItem(int cell, const uint8_t* itemBytes) override;
  void PurchaseShopDeleteItem(int cell) override;
  int PurchaseShopSelectedCell() override;
  int PurchaseShopItemCount() override;
  void PurchaseShopSetOwner(int characterIndex) override;
  // The inventory's shop button goes back to its closed-shop look.
  void InventoryResetShopButton() override;
  // The mix window's state and box.
  void MixSetState(int state) override;
  void MixClearItems() override;
  // The mix expansion window's 4F answers.
  bool MixExpansionExists() override;
  void MixExpansionAnswer(int subCode, const uint8_t* frame, int size) override;
  // The lucky-item window takes mix results while it has a mode.
  bool LuckyItemResultMode() override;
  // The doppelganger entry window (66) takes the NPC window's number.
  void DoppelgangerNpcTakes(uint8_t value) override;
  void CursedTempleNpcTakes(const uint8_t* bytes, int count) override;
};

}  // namespace qx::ui
