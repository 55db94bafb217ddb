/*
 * Applies the server's item answers to the inventory, equipment, personal shop and exchange
 * windows, and to the hero's own records. One position number covers several places: equipment
 * first, then the inventory grid from kEquipmentPositionEnd, then the own shop from
 * kInventoryPositionEnd, with a separate range for extra equipment. Handlers subtract the start of
 * a range to get the cell inside its window. Many of them also end a wait that keeps the client
 * from sending another request, such as g_bItemMoveWait or g_iGetItemWaitKey. The route table at
 * the end ties each packet code to its handler.
 */
#include "answers/InventoryAnswers.h"

#include <string>

#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/DecryptErrorReport.h"
#include "answers/AnswerReader.h"
#include "answers/HeroItemStateLog.h"
#include "answers/ItemAnswerServices.h"
#include "answers/ItemEffectAnswers.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/ItemRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "world/character/CharacterModelIds.h"
#include "world/items/ItemStackTable.h"
#include "world/JewelOfAction.h"
#include "world/items/ItemSystemServices.h"
#include "world/items/ItemValueConversion.h"

namespace qx::network {

// A trade exit parked until the pending item move is settled: the flag says that one is waiting
// and the four bytes are its content. ReceiveItemMoveResult replays it through
// ReplayDeferredTradeExit.
uint8_t g_bTradeExitDeferred = 0;
uint8_t g_TradeExitDeferred[4] = {};

namespace {

// Two bytes of position and the twelve item bytes.
constexpr int kInventoryRecordSize = 14;
constexpr int kMoveItemBytes = 12;
// Besides this value and kPickUpMoney, the result byte of a pick-up is the position the item went
// to.
constexpr int kPickUpRefused = 0xFF;
constexpr int kPickUpMoney = 0xFE;
constexpr int kMoveRefused = 0xFF;
constexpr int kPickUpText = 918;
constexpr int kGemSound = 69;
constexpr int kPickUpSound = 29;
constexpr int kSpecialPickUpType = 7209;
constexpr int kSpecialPickUpSound = 721;

const world::OBJECT* HeroObject() { return world::Hero != nullptr ? &world::Hero->Object : nullptr; }

void PlayAtHero(int sound) { audio::PlaySoundEffect(sound, HeroObject()); }

bool IsGemOrJewel(int type) {
  // A bundle index of -1 means the type is no gem. Jewels of Action are asked for separately, so
  // that both kinds get the same sound.
  return world::GetItemPartServices().GetGemBundleIndex(type, 0, 0) != -1 ||
         world::CGMJewelOfAction::GetInstance().IsJewelOfAction(type);
}

void ChatSystemLine(const std::string& text) {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow())
    chat->AddText("", text, ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
}

void EmptyHeroItemRecords() {
  assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return;
  // Both arrays go back to default records, so a slot the new list does not mention keeps nothing
  // of the old item.
  for (int slot = 0; slot < assets::kHeroEquipmentSlots; ++slot) hero->equipment[slot] = assets::ITEM{};
  for (assets::ITEM& extra : hero->equipment_fake) extra = assets::ITEM{};
}

void ShowMoneyChange(uint64_t before, uint64_t after) {
  // The unsigned difference wraps when gold falls, and the cast turns it back into a negative
  // number: 500 to 300 gives -200.
  const auto difference = static_cast<int64_t>(after - before);
  if (difference == 0) return;
  std::string amount = world::FormatGroupedInt64(difference);
  // The formatted minus is cut off because the line puts its own sign in front: -200 becomes "-200
  // Zen gasto", not "--200".
  if (!amount.empty() && amount[0] == '-') amount.erase(0, 1);
  const std::string line = difference > 0 ? "+" + amount + " Zen obtido" : "-" + amount + " Zen gasto";
  ChatSystemLine(line);
  LogItemChatLine(line);
  IItemAnswerServices& services = ItemAnswerServices();
  services.RefreshMainWindowTitle();
  services.UpdateMoveAvailability();
  // Only income counts for the hunting log; spending does not lower it.
  if (difference > 0) services.AddHuntingZen(static_cast<uint64_t>(difference));
}

void ReplayDeferredTradeExit() {
  if (g_bTradeExitDeferred == 0) return;
  // Cleared before the replay, so the same exit is not replayed again if the call leads back here.
  g_bTradeExitDeferred = 0;
  ItemAnswerServices().ReplayTradeExit(g_TradeExitDeferred);
}

// An accepted move: the source the windows kept, the own shop's price, the target window.
void PlaceMovedItem(int kind, int target, const uint8_t* item) {
  // Settles the move in the windows first, then brings the own shop's prices along, and last puts
  // the item at its target from the answer's bytes. The kind says which window received it.
  IInventoryWindows& windows = InventoryWindows();
  windows.CommitInventoryMove();

  int source = windows.ShopPendingSourceCell();
  // Has to be read before the switch, where several cases delete the picked item and with it the
  // record of where it came from.
  const PickedItemInfo picked = windows.PickedItem();
  if (source >= 0 && picked.item != nullptr) {
    // Turns the cell inside a grid into a position of the common numbering, so the range test
    // below can tell whether the item came from the own shop.
    if (picked.origin == PickedItemOrigin::kInventoryGrid) source += kEquipmentPositionEnd;
    else if (picked.origin == PickedItemOrigin::kOwnShopGrid) source += kInventoryPositionEnd;
  }
  if (source >= kInventoryPositionEnd && source < kOwnShopPositionEnd) {
    // Only modes 1 and 2 deal with prices. A target below the shop's range is passed as -1,
    // meaning the price does not move to a new shop cell.
    const int shopWindow = windows.OpenPersonalShopWindow();
    // A priced item keeps its price while it moves inside the shop.
    if (shopWindow == 1 || shopWindow == 2)
      windows.MovePersonalShopPrice(shopWindow, source, target >= kInventoryPositionEnd ? target : -1);
  }

  switch (kind) {
    case 0:
      // The item on the cursor is dropped first, since the insertion below makes it anew from the
      // answer's bytes.
      windows.DeletePickedItem();
      if (IsEquipmentPosition(target)) {
        windows.EquipItem(target, item, 1);
      } else if (target >= kInventoryPositionEnd && target < kOwnShopPositionEnd) {
        windows.ShopInsertItem(target - kInventoryPositionEnd, item);
      } else if (target >= kEquipmentPositionEnd && target < kInventoryPositionEnd) {
        // An item landing in the inventory may have left another window, whose pending half is
        // committed here. A visible trade with a pending move takes precedence over the mix
        // expansion and the storage.
        if (windows.TradeVisible() && windows.TradeHasPendingMove()) {
          windows.TradeCommitPendingMove();
        } else {
          windows.MixExpansionCommitPendingMove();
          windows.StorageCommitPendingMove();
        }
        windows.InsertItem(target - kEquipmentPositionEnd, item);
      }
      break;
    case 1: windows.TradeOnMoveResult(target, item); break;
    case 2: windows.StorageOnMoveResult(target, item); break;
    case 23:
      windows.DeletePickedItem();
      windows.MixExpansionPlaceItem(target, item);
      break;
    case 3: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14:
      windows.DeletePickedItem();
      // This window has the cells 0 to 31; a higher target is not inserted.
      if (target < 32) windows.MixInsertItem(target, item);
      break;
    case 15: case 16: windows.LuckyItemResult(1, target, item); break;
    default: break;
  }
}

void ForgetPendingMoves() {
  IInventoryWindows& windows = InventoryWindows();
  // Puts the item back where it was taken from and withdraws what the windows had prepared. The
  // storage is left alone while the trade window is open.
  windows.ReturnPickedItem();
  windows.TradeCancelPendingMove();
  if (!windows.TradeVisible()) windows.StorageCancelPendingMove();
  windows.MixExpansionCancelPendingMove();
  windows.CancelInventoryMove();
}

}  // namespace

bool IsEquipmentPosition(int position) {
  // Equipment lies in two separate ranges. Callers that place items ask this before they test the
  // grid ranges, so an extra slot is recognised as equipment first.
  return (position >= 0 && position < kEquipmentPositionEnd) ||
         (position >= kExtraEquipmentFirst && position < kExtraEquipmentEnd);
}

namespace {

// The companions of the hero's pet slots (8, 13 and 14: companion slots 0,
// 1 and 2) come back with the new list.
void CreateHeroEquipmentCompanions(IItemAnswerServices& services) {
  if (world::Hero == nullptr || assets::CharacterAttr == nullptr) return;
  constexpr int kPetSlots[] = {8, 13, 14};
  for (int companion = 0; companion < 3; ++companion) {
    const assets::ITEM& item = assets::CharacterAttr->equipment[kPetSlots[companion]];
    // A negative type marks an empty slot, which gets no companion.
    if (item.Type < 0) continue;
    services.CreateCharacterPet(item.Type, item.Type + world::MODEL_ITEM, item.ExcellentOption, *world::Hero, companion);
  }
}

}  // namespace

// Replaces all the hero's items with the server's list. Both checks stand before the first
// clearing call, so a refused answer leaves the old items untouched and returns 0.
int ReceiveInventory(const uint8_t* packet, int size, bool enciphered) {
  const AnswerReader reader(packet, size, "ReceiveInventory");
  const int declared = reader.U8(5);
  // The header takes six bytes, with the count in the last one. A 34-byte frame has room for (34 -
  // 6) / 14 = 2 records, so a declared count of 3 is refused.
  if (packet[0] != 0xC2 || size <= 5 || (size - 6) / kInventoryRecordSize < declared) {
    ClientLogWrite("[NET] ReceiveInventory: %d records do not fit a %d-byte frame\r\n", declared, size);
    return 0;
  }
  // A list that did not arrive enciphered is not the server's: it is
  // reported and refused before it can empty the hero's items.
  if (!enciphered) {
    ClientLogWrite("[NET] ReceiveInventory: plain list refused\r\n");
    SendDecryptErrorReport(kDecryptReportPlainAnswer, 0xF3);
    return 0;
  }

  // Records, equipment, grids, shop and companions are all emptied before the first insertion,
  // because the list is complete and not a change to the old one.
  EmptyHeroItemRecords();
  IInventoryWindows& windows = InventoryWindows();
  windows.UnequipAllItems();
  windows.ClearInventoryGrids();
  windows.ShopClearItems();
  IItemAnswerServices& services = ItemAnswerServices();
  services.ReleaseHeroEquipmentCompanions();

  const CountedList list = reader.List(declared, 6, kInventoryRecordSize);
  for (int i = 0; i < list.count; ++i) {
    const int at = list.RecordOffset(i);
    const int position = reader.U16BE(at);
    const uint8_t* item = packet + at + 2;
    windows.DeletePickedItem();
    if (IsEquipmentPosition(position))
      windows.EquipItem(position, item, 0);
    else if (position >= kEquipmentPositionEnd && position < kInventoryPositionEnd)
      windows.InsertItem(position - kEquipmentPositionEnd, item);
    else if (position >= kInventoryPositionEnd && position < kOwnShopPositionEnd)
      windows.ShopInsertItem(position - kInventoryPositionEnd, item);
  }
  CreateHeroEquipmentCompanions(services);

  // Runs after the last record, so the totals rest on the full equipment. The attack speed and the
  // snapshot come after the recalculation.
  if (assets::CharacterAttr != nullptr) assets::CharacterAttr->Recalculate();
  services.SetHeroAttackSpeed();
  services.CaptureHeroStatSnapshot();
  return 1;
}

// Handles a refused pick-up, picked up money, or an item, as the result byte says. The three ways
// all end the wait by setting the key back to -1.
int ReceiveGetItem(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveGetItem");
  if (!reader.Covers(16)) return 1;
  const int result = reader.U8(3);
  if (result == kPickUpRefused) {
    g_iGetItemWaitKey = -1;
    return 1;
  }
  const uint8_t* item = packet + 4;
  if (result == kPickUpMoney) {
    // The low half comes first, but each half is big-endian: 00 00 03 E8 00 00 00 00 is 1000. The
    // value is the new total, not the amount picked up.
    const uint64_t money = static_cast<uint64_t>(reader.U32BE(4)) | static_cast<uint64_t>(reader.U32BE(8)) << 32;
    if (assets::CharacterAttribute* hero = assets::CharacterAttr) {
      // Kept because SetGold replaces it and the chat line needs the difference.
      const uint64_t before = hero->gold;
      hero->SetGold(money);
      ShowMoneyChange(before, money);
    }
  } else {
    if (result >= kEquipmentPositionEnd && result < kInventoryPositionEnd)
      InventoryWindows().InsertItem(result - kEquipmentPositionEnd, item);
    // An item handed over without a pick-up (an NPC's gift) has no dropped
    // record: the answer's own item bytes name it.
    std::string name;
    // Looks the item up by the key that was waited for, so this must come before the key is reset
    // below. From the raw bytes, the level is bits 3 to 6 of the second byte: 0x48 gives 9.
    if (const world::DroppedItem* dropped = world::GetDroppedItem(g_iGetItemWaitKey))
      name = ItemAnswerServices().ItemDisplayName(dropped->Item.Type, dropped->Item.ItemLevel());
    else
      name = ItemAnswerServices().ItemDisplayName(world::GetItemTypeFromBytes(item), (item[1] >> 3) & 15);
    ChatSystemLine(name + " " + text::GetGlobalText(kPickUpText));
  }
  const int type = world::GetItemTypeFromBytes(item);
  if (IsGemOrJewel(type)) PlayAtHero(kGemSound);
  else if (type == kSpecialPickUpType) PlayAtHero(kSpecialPickUpSound);
  else PlayAtHero(kPickUpSound);
  g_iGetItemWaitKey = -1;
  return 1;
}

int ReceiveDropItem(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveDropItem");
  if (!reader.Covers(6)) return 1;
  IInventoryWindows& windows = InventoryWindows();
  // A non-zero byte confirms the drop and the item leaves its slot or cell; zero puts the picked
  // item back. The wait ends in both cases.
  if (reader.U8(3) != 0) {
    const int position = reader.U16BE(4);
    if (IsEquipmentPosition(position)) windows.UnequipItem(position);
    else windows.DeleteItem(position - kEquipmentPositionEnd);
    windows.DeletePickedItem();
  } else {
    windows.ReturnPickedItem();
  }
  g_iDropItemWaitPos = -1;
  return 1;
}

int ReceiveItemMoveResult(const uint8_t* packet, int size, bool enciphered) {
  // A plain move answer is not the server's: the wait stays for the real one.
  if (!enciphered) {
    ClientLogWrite("[NET] ReceiveItemMoveResult: plain answer ignored\r\n");
    return 1;
  }
  const AnswerReader reader(packet, size, "ReceiveItemMoveResult");
  if (!reader.Covers(6 + kMoveItemBytes)) return 1;
  // From here on the move counts as answered, whether it was accepted or refused.
  g_bItemMoveWait = 0;
  const int kind = reader.U8(3);
  if (kind == kMoveRefused) {
    ForgetPendingMoves();
  } else {
    PlaceMovedItem(kind, reader.U16BE(4), packet + 6);
    PlayAtHero(kPickUpSound);
  }
  // Comes after the item has been placed or returned, so the trade closes on settled windows.
  ReplayDeferredTradeExit();
  return 1;
}

int ReceiveDeleteInventory(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveDeleteInventory");
  if (!reader.Covers(6)) return 1;
  IInventoryWindows& windows = InventoryWindows();
  const int position = reader.U16BE(4);
  if (position >= 0 && position < kEquipmentPositionEnd) windows.UnequipItem(position);
  else if (position < kInventoryPositionEnd) windows.DeleteItem(position - kEquipmentPositionEnd);
  else if (position < kOwnShopPositionEnd) windows.ShopDeleteItem(position - kInventoryPositionEnd);
  // Not every deletion answers a used item; only a non-zero byte 3 releases that wait.
  if (reader.U8(3) != 0) g_iUseItemWait = 0;
  return 1;
}

int ReceiveDurability(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveDurability");
  if (!reader.Covers(7)) return 1;
  const int position = reader.U16BE(3);
  const uint8_t durability = reader.U8(5);
  // Worn items are updated directly in the hero's record; the grids and the cursor matter only for
  // the positions after them.
  if (position < kEquipmentPositionEnd) {
    if (assets::CharacterAttr != nullptr) assets::CharacterAttr->equipment[position].Durability = durability;
    return 1;
  }

  IInventoryWindows& windows = InventoryWindows();
  const PickedItemInfo picked = windows.PickedItem();
  // The stack on the cursor is matched by its source cell, turned into an inventory position, so
  // the answer also reaches an item that is being carried.
  if (picked.item != nullptr && picked.origin == PickedItemOrigin::kInventoryGrid &&
      world::ItemStackTable::IsStackable(picked.item) &&
      ToInventoryPos(picked.sourceCell, picked.sourceGrid) == position - kEquipmentPositionEnd) {
    picked.item->Durability = durability;
    // During a split the stack stays on the cursor while something is left of it, and the split is
    // marked as answered. Otherwise it goes back to its cell.
    if (windows.IsSplittingStack() && durability > 0) windows.SetSplitAnswered();
    else windows.ReturnPickedItem();
  }
  if (assets::ITEM* item = windows.FindItem(position - kEquipmentPositionEnd)) {
    // An unchanged value does nothing, so a repeated answer plays no second gem sound.
    if (item->Durability != durability) {
      if (IsGemOrJewel(item->Type)) PlayAtHero(kGemSound);
      item->Durability = durability;
    }
  }
  if (reader.U8(6) != 0) g_iUseItemWait = 0;
  return 1;
}

namespace {

// Only the 0xF3 row asks for a particular second code, 0x10; the other heads match any. Handlers
// defined here still test the length they need themselves, as ReceiveDropItem does with 6 bytes.
constexpr AnswerRoute kItemRoutes[] = {
    {0xF3, 0x10, 6, ReceiveInventory},
    {0x22, kAnyCode, 16, ReceiveGetItem},
    {0x23, kAnyCode, 3, ReceiveDropItem},
    {0x24, kAnyCode, 3, ReceiveItemMoveResult},
    {0x28, kAnyCode, 3, ReceiveDeleteInventory},
    {0x2A, kAnyCode, 3, ReceiveDurability},
    {0x25, kAnyCode, 3, ReceiveEquipmentChange},
    {0x29, kAnyCode, 3, ReceiveItemEffectTime},
    {0x2C, kAnyCode, 3, ReceiveStatItemResult},
    {0x34, kAnyCode, 16, ReceiveRepair},
};

}  // namespace

std::span<const AnswerRoute> ItemAnswerRoutes() { return kItemRoutes; }

}  // namespace qx::network
