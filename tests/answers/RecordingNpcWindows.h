// A recording fake of the NPC, shop, trade, mix and jewel-bank windows and
// of the services beside them: every call becomes one line in the list it
// is given (a test may share the list of the inventory windows' fake, so
// the order across both shows).
#pragma once

#include <string>
#include <vector>

#include "answers/NpcAnswerServices.h"
#include "assets/InventoryItem.h"
#include "net/requests/NpcWindowServices.h"
#include "world/items/ItemBytes.h"

namespace qx::network::testing {

// Serves two NPC interfaces from one object, registered by the constructor and replaced with null
// by the destructor. The list belongs to the caller and is held by reference, so it must outlive
// this object. Queries return the public fields and write no line, while commands append one.
// SetMixCategory and SetJewelBank also store what they are given, the first so that MixCategory
// returns it later.
class RecordingNpcWindows final : public INpcWindowServices, public INpcAnswerServices {
 public:
  // Declare the list before this object. When it is the lines field of RecordingItemWindows, that
  // fake's Clear also drops the lines written here.
  explicit RecordingNpcWindows(std::vector<std::string>& lines) : lines_(lines) {
    SetNpcWindowServices(this);
    SetNpcAnswerServices(this);
  }
  ~RecordingNpcWindows() override {
    SetNpcWindowServices(nullptr);
    SetNpcAnswerServices(nullptr);
  }
  // A copy would not be registered itself, but its destructor would still set both services to
  // null.
  RecordingNpcWindows(const RecordingNpcWindows&) = delete;
  RecordingNpcWindows& operator=(const RecordingNpcWindows&) = delete;

  // ---- What a test sets ----
  bool luckyResultMode = false;
  std::string myShopTitle;
  int purchaseSelectedCell = -1;
  int purchaseItemCount = 0;
  // Starts true, unlike mixExpansion, so a test for an absent jewel window has to switch it off
  // first.
  bool jewelWindow = true;
  bool mixExpansion = false;
  // Both a setting and a result: SetMixCategory overwrites whatever the test put here.
  int mixCategory = 0;
  bool gemMixInProgress = false;
  bool cursorMayMove = true;
  // ---- What the jewel bank's provider was given ----
  std::string jewelTitle;
  std::string jewelStatus;
  // Holds the rows of the latest SetJewelBank call; each call replaces them rather than adding to
  // them.
  std::vector<JewelBankRow> jewelRows;

  void NpcShopClearPrices() override { Add("ShopClearPrices"); }
  void NpcShopBeginList(int page, int pages) override { Add("ShopBeginList " + N(page) + " " + N(pages)); }
  // In a shared list this line reads the same as the one from ShopInsertItem of
  // RecordingItemWindows, so the text alone does not tell which interface was called.
  void NpcShopInsertItem(int position, const uint8_t* bytes) override {
    Add("ShopInsert " + N(position) + " type " + N(world::ItemFromBytes(bytes).Type));
  }
  // The price bypasses N, which takes an int: 3000000000 would no longer fit there, while
  // std::to_string prints the unsigned value in full.
  void NpcShopSetCellPrice(int position, int kind, uint32_t price) override {
    Add("ShopPrice " + N(position) + " " + N(kind) + " " + std::to_string(price));
  }
  void NpcShopSetSellWait(bool waiting) override { Add("SellWait " + N(waiting)); }
  void StorageSetLockInfo(int first, int second) override { Add("StorageLock " + N(first) + " " + N(second)); }
  void StorageClearItems() override { Add("StorageClear"); }
  void StorageInsertItem(int position, const uint8_t*) override { Add("StorageInsert " + N(position)); }
  void StorageOnLockState(int code) override { Add("StorageLockState " + N(code)); }
  void MixSetState(int state) override { Add("MixState " + N(state)); }
  void MixClearItems() override { Add("MixClear"); }
  bool LuckyItemResultMode() override { return luckyResultMode; }
  void TradeKeepRequest(const std::string& name) override { Add("TradeKeep " + name); }
  void TradeOpen(const std::string& partner, uint16_t a, uint32_t b) override {
    Add("TradeOpen " + partner + " " + N(a) + " " + std::to_string(b));
  }
  void TradePartnerItemDelete(int cell) override { Add("PartnerDelete " + N(cell)); }
  void TradePartnerItemAdd(int cell, const uint8_t* bytes) override {
    Add("PartnerAdd " + N(cell) + " type " + N(world::ItemFromBytes(bytes).Type));
  }
  void TradeMoneyResult(bool accepted) override { Add("MoneyResult " + N(accepted)); }
  // Reads four values in a row, so v must point to at least four. They are written in the order
  // given, without any interpretation.
  void TradePartnerMoney(const uint32_t* v) override {
    Add("PartnerMoney " + std::to_string(v[0]) + " " + std::to_string(v[1]) + " " + std::to_string(v[2]) + " " +
        std::to_string(v[3]));
  }
  void TradePartnerOk(int state) override { Add("PartnerOk " + N(state)); }
  void TradeReturnOfferedItems() override { Add("ReturnOffered"); }
  void MyShopSetOpen(bool open) override { Add("MyShopOpen " + N(open)); }
  void MyShopSetStatus(int status) override { Add("MyShopStatus " + N(status)); }
  std::string MyShopTitle() override { return myShopTitle; }
  // Only records the title. MyShopTitle goes on returning myShopTitle, which the test sets itself.
  void MyShopSetTitle(const std::string& title) override { Add("MyShopTitle " + title); }
  void PurchaseShopResetPreview() override { Add("PurchasePreview"); }
  void PurchaseShopSetTitle(const std::string& title) override { Add("PurchaseTitle " + title); }
  void PurchaseShopRemoveAllItems() override { Add("PurchaseClear"); }
  void PurchaseShopInsertItem(int cell, const uint8_t* bytes) override {
    Add("PurchaseInsert " + N(cell) + " type " + N(world::ItemFromBytes(bytes).Type));
  }
  void PurchaseShopDeleteItem(int cell) override { Add("PurchaseDelete " + N(cell)); }
  int PurchaseShopSelectedCell() override { return purchaseSelectedCell; }
  // The count is whatever the test set. The purchase shop's insert, delete and clear calls do not
  // change it, so a test that needs an empty shop sets zero.
  int PurchaseShopItemCount() override { return purchaseItemCount; }
  void PurchaseShopSetOwner(int index) override { Add("PurchaseOwner " + N(index)); }
  void InventoryResetShopButton() override { Add("ShopButton"); }
  bool JewelWindowExists() override { return jewelWindow; }
  void JewelClearJewels() override { Add("JewelClear"); }
  void JewelAddJewel(int index, int type, int level, uint64_t count) override {
    Add("Jewel " + N(index) + " " + N(type) + " " + N(level) + " " + std::to_string(count));
  }
  bool MixExpansionExists() override { return mixExpansion; }
  // The line carries the sub number and the size, but not the content: sub 2 with 16 bytes gives
  // "MixExpansion 2 16".
  void MixExpansionAnswer(int sub, const uint8_t*, int size) override {
    Add("MixExpansion " + N(sub) + " " + N(size));
  }
  void CursedTempleNpcTakes(const uint8_t*, int count) override { Add("CursedTemple " + N(count)); }
  void DoppelgangerNpcTakes(uint8_t value) override { Add("Doppelganger " + N(value)); }

  // Writes the enumerator's number, so reordering NpcBox changes the lines that tests expect.
  void RaiseNpcBox(NpcBox box) override { Add("Box " + N(static_cast<int>(box))); }
  void RaiseTradeRequestBox(const std::string& name) override { Add("TradeBox " + name); }
  void OpenClassicInterface(int id) override { Add("ClassicInterface " + N(id)); }
  // Stores the category as well as recording it, so code that sets it and later asks MixCategory
  // sees its own value.
  void SetMixCategory(int category) override {
    mixCategory = category;
    Add("MixCategory " + N(category));
  }
  int MixCategory() override { return mixCategory; }
  void SetGambleMode(bool on) override { Add("Gamble " + N(on)); }
  bool GemMixInProgress() override { return gemMixInProgress; }
  // The line only proves that the call came and where in the order. Title, status and rows are
  // copied to the fields, where a test compares them.
  void SetJewelBank(const std::string& title, const std::string& status,
                    const std::vector<JewelBankRow>& rows) override {
    jewelTitle = title;
    jewelStatus = status;
    jewelRows = rows;
    Add("JewelBank");
  }
  void AddShopTitle(int key, world::CHARACTER&, const std::string& title) override {
    Add("ShopTitle " + N(key) + " " + title);
  }
  // The line does not say whose title went, as only AddShopTitle receives a key.
  void RemoveShopTitle(world::CHARACTER&) override { Add("RemoveShopTitle"); }
  bool CursorMayMove() override { return cursorMayMove; }
  void WarpCursorX(int x) override { Add("Cursor " + N(x)); }

 private:
  // Also takes bools, which become 1 or 0: SetGambleMode(true) gives "Gamble 1".
  static std::string N(int value) { return std::to_string(value); }
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  std::vector<std::string>& lines_;
};

}  // namespace qx::network::testing
