// Recording fakes of the inventory windows and of the other services the
// item answers call: every call becomes one line, and the grid items a test
// inserts can be found again.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "answers/ItemAnswerServices.h"
#include "assets/InventoryItem.h"
#include "net/requests/InventoryWindows.h"
#include "world/items/ItemBytes.h"

namespace qx::network::testing {

// Serves two service interfaces from one object, so calls made through either land in one list and
// their order can be compared. The constructor registers the object and the destructor puts null
// back, so it must stay alive while the code under test runs. Queries answer from the public
// fields and write no line, while commands write theirs through Add. Of the commands, only
// InsertItem and DeleteItem also change the grid.
class RecordingItemWindows final : public IInventoryWindows, public IItemAnswerServices {
 public:
  RecordingItemWindows() {
    SetInventoryWindows(this);
    SetItemAnswerServices(this);
  }
  // Puts null back whatever is registered at that moment, so keep only one instance alive at a
  // time.
  ~RecordingItemWindows() override {
    SetInventoryWindows(nullptr);
    SetItemAnswerServices(nullptr);
  }
  // The services hold this object's address. A copy would not be registered, yet its destructor
  // would end the registration of the original.
  RecordingItemWindows(const RecordingItemWindows&) = delete;
  RecordingItemWindows& operator=(const RecordingItemWindows&) = delete;

  // ---- What a test sets ----
  PickedItemInfo picked;
  bool tradeVisible = false;
  bool tradePending = false;
  bool splitting = false;
  bool canUseItemNow = true;
  int shopPendingCell = -1;
  int openShopWindow = 0;
  // A map keeps its elements in place, so a pointer from FindItem survives inserts and deletes at
  // other indices. InventoryIndexOf relies on these stable addresses.
  std::map<int, assets::ITEM> grid;  // by inventory index

  // ---- What was called ----
  std::vector<std::string> lines;
  // Empties the lines only. Grid and settings stay, so a test can fill the grid with InsertItem,
  // call this, and then check just the lines that follow.
  void Clear() { lines.clear(); }
  // Compares whole lines: "Delete 1" is not found in "Delete 12". It tells neither how often nor
  // in which order a line came.
  bool Saw(const std::string& line) const {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  }

  PickedItemInfo PickedItem() override { return picked; }
  void DeletePickedItem() override { Add("DeletePicked"); }
  void ReturnPickedItem() override { Add("ReturnPicked"); }
  // Gives a pointer into the grid itself, so writes through it change the held item. It dangles
  // once that index is deleted. The lookup uses find because the [] operator would create an item
  // at an empty index.
  assets::ITEM* FindItem(int index) override {
    auto it = grid.find(index);
    return it == grid.end() ? nullptr : &it->second;
  }
  // An item already at this index is overwritten. The type in the line is read back from the grid,
  // so it shows what was decoded and stored: type 7 at index 12 gives "Insert 12 type 7".
  void InsertItem(int index, const uint8_t* bytes) override {
    grid[index] = world::ItemFromBytes(bytes);
    Add("Insert " + std::to_string(index) + " type " + std::to_string(grid[index].Type));
  }
  // Erasing an index that holds nothing is harmless, and the line is written all the same.
  void DeleteItem(int index) override {
    grid.erase(index);
    Add("Delete " + std::to_string(index));
  }
  // The bytes are decoded only to name the type in the line; the item is not kept and the grid
  // does not change.
  void EquipItem(int position, const uint8_t* bytes, int flag) override {
    Add("Equip " + std::to_string(position) + " type " + std::to_string(world::ItemFromBytes(bytes).Type) +
        " flag " + std::to_string(flag));
  }
  void UnequipItem(int position) override { Add("Unequip " + std::to_string(position)); }
  void UnequipAllItems() override { Add("UnequipAll"); }
  // Records the call only. The grid keeps its entries, so FindItem still returns them afterwards.
  void ClearInventoryGrids() override { Add("ClearGrids"); }
  void CommitInventoryMove() override { Add("InventoryCommit"); }
  void CancelInventoryMove() override { Add("InventoryCancel"); }
  bool IsSplittingStack() override { return splitting; }
  void SetSplitAnswered() override { Add("SplitAnswered"); }
  bool CanUseInventoryItem() override { return canUseItemNow; }
  // Compares addresses, not contents: only a pointer into the grid, such as one from FindItem, has
  // an index. An equal copy or null gives -1.
  int InventoryIndexOf(const assets::ITEM* item) override {
    for (auto& [index, held] : grid)
      if (&held == item) return index;
    return -1;
  }
  void ShopInsertItem(int cell, const uint8_t* bytes) override {
    Add("ShopInsert " + std::to_string(cell) + " type " + std::to_string(world::ItemFromBytes(bytes).Type));
  }
  void ShopDeleteItem(int cell) override { Add("ShopDelete " + std::to_string(cell)); }
  void ShopClearItems() override { Add("ShopClear"); }
  int ShopPendingSourceCell() override { return shopPendingCell; }
  int OpenPersonalShopWindow() override { return openShopWindow; }
  bool MovePersonalShopPrice(int window, int from, int to) override {
    Add("MovePrice " + std::to_string(window) + " " + std::to_string(from) + " " + std::to_string(to));
    return true;
  }
  bool TradeVisible() override { return tradeVisible; }
  bool TradeHasPendingMove() override { return tradePending; }
  void TradeCommitPendingMove() override { Add("TradeCommit"); }
  void TradeCancelPendingMove() override { Add("TradeCancel"); }
  // The item bytes are left out of the line, so a test can check the target but not the item that
  // came with it.
  void TradeOnMoveResult(int target, const uint8_t*) override { Add("TradeResult " + std::to_string(target)); }
  void StorageCommitPendingMove() override { Add("StorageCommit"); }
  void StorageCancelPendingMove() override { Add("StorageCancel"); }
  void StorageOnMoveResult(int target, const uint8_t*) override { Add("StorageResult " + std::to_string(target)); }
  void MixInsertItem(int cell, const uint8_t*) override { Add("MixInsert " + std::to_string(cell)); }
  void MixExpansionCommitPendingMove() override { Add("MixExpansionCommit"); }
  void MixExpansionCancelPendingMove() override { Add("MixExpansionCancel"); }
  void MixExpansionPlaceItem(int target, const uint8_t*) override { Add("MixExpansionPlace " + std::to_string(target)); }
  void LuckyItemResult(int success, int target, const uint8_t*) override {
    Add("Lucky " + std::to_string(success) + " " + std::to_string(target));
  }
  void ReportItemUseRefused() override { Add("UseRefused"); }

  void ReleaseHeroEquipmentCompanions() override { Add("ReleaseCompanions"); }
  void SetHeroAttackSpeed() override { Add("AttackSpeed"); }
  void CaptureHeroStatSnapshot() override { Add("StatSnapshot"); }
  // Builds a predictable name without any item table: type 7 at level 3 becomes "item7+3", which a
  // test can then expect inside a message.
  std::string ItemDisplayName(int type, int level) override {
    return "item" + std::to_string(type) + "+" + std::to_string(level);
  }
  void RefreshMainWindowTitle() override { Add("Title"); }
  void UpdateMoveAvailability() override { Add("MoveList"); }
  void AddHuntingZen(uint64_t amount) override { Add("HuntingZen " + std::to_string(amount)); }
  // Reads the fourth byte, so the caller must pass at least four. A value of 3 there gives
  // "TradeExit 3".
  void ReplayTradeExit(const uint8_t* deferred) override { Add("TradeExit " + std::to_string(deferred[3])); }
  void ShowCommonMessage(const std::string& text) override { Add("Message " + text); }
  void ReleaseCharacterPetSlot(world::CHARACTER&, int slot) override { Add("ReleasePet " + std::to_string(slot)); }
  void DeleteCharacterPet(world::CHARACTER&, int type, int slot) override {
    Add("DeletePet " + std::to_string(type) + " " + std::to_string(slot));
  }
  void CreateCharacterPet(int type, int model, int option, world::CHARACTER&, int slot) override {
    Add("CreatePet " + std::to_string(type) + " " + std::to_string(model) + " " + std::to_string(option) + " " +
        std::to_string(slot));
  }
  void RemoveDarkSpirit(world::CHARACTER&) override { Add("RemoveDarkSpirit"); }
  void RefreshDarkSpirit(world::CHARACTER&) override { Add("RefreshDarkSpirit"); }
  void RefreshSummonEffects(world::CHARACTER&) override { Add("RefreshSummons"); }
  void ApplyEventWorldEquipment(world::CHARACTER&) override { Add("EventWorldDress"); }
  void RefreshCharacterParts(world::CHARACTER&) override { Add("RefreshParts"); }

 private:
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

}  // namespace qx::network::testing
