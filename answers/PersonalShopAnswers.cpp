/*
 * Handles the answers for personal shops: titles over characters, opening and closing the hero's
 * shop, browsing another's shop and buying from it. Items go to the window by cell, while prices
 * go to a separate list by wire position, and the two must be kept in step. The item list answer
 * fills both, and the purchase and refresh answers then change them. Most failures end in a log
 * line or a chat message.
 */
#include "answers/PersonalShopAnswers.h"

#include <cstring>
#include <string>

#include "answers/AnswerReader.h"
#include "answers/NpcAnswerServices.h"
#include "answers/NpcAnswerSupport.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/NpcTradeRequests.h"
#include "net/requests/NpcWindowServices.h"
#include "net/requests/PersonalShopPrices.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {

using namespace npc;

namespace {

constexpr int kShopTitleBytes = 36;
constexpr int kShopNameBytes = 10;
constexpr int kTitleRecordSize = 2 + kShopTitleBytes;
// Shop cells start at this wire position, so position 216 is cell 2.
constexpr int kShopPositionFirst = 214;
// A bought item's position is counted from here instead: 30 becomes 8 for the inventory.
constexpr int kShopBoughtPositionFirst = 22;
constexpr int kShopListRecordsAt = 55;
// The lookup result treated as "no such character"; it must be tested before the index is used.
constexpr int kNoCharacter = world::kMaxCharacters;

constexpr int kShopBusyText = 1120;
constexpr int kShopClosedText = 1126;
constexpr int kVisitorText = 1122;
constexpr int kNotForSaleText = 1166;

// Drops the top bit of a 16-bit key before the lookup, so 0x8005 finds the character with key 5.
// Callers must handle null.
world::CHARACTER* CharacterOfKey(int key) {
  const int index = world::FindCharacterIndex(key & 0x7FFF);
  return index == kNoCharacter ? nullptr : world::GetCharacter(index);
}

// Offsets count from the start of the item record, with the position and the item bytes ahead of
// them. The zen amount is read as signed, so it can come out negative.
PersonalShopPrice ReadPrice(const AnswerReader& reader, int at) {
  PersonalShopPrice price;
  price.zen = static_cast<int32_t>(reader.U32LE(at + 16));
  price.jewels[0] = reader.U16LE(at + 20);
  price.jewels[1] = reader.U16LE(at + 22);
  price.jewels[2] = reader.U16LE(at + 24);
  price.kind = reader.U8(at + 26);
  return price;
}

void HideShopWindows() {
  HideWindow(kMyShopWindow);
  HideWindow(kPurchaseShopWindow);
}

// The browsed-shop window is the open one of the two shop windows.
bool BrowsedShopOpen() { return InventoryWindows().OpenPersonalShopWindow() == 2; }

void ShopErrorLine(const std::string& text) { ChatLine({}, text, ui::TYPE_ERROR_MESSAGE); }

}  // namespace

// A title whose character is not found is skipped and the rest are still applied.
int ReceivePersonalShopTitles(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceivePersonalShopTitles");
  const CountedList list = reader.List(reader.U8(5), 6, kTitleRecordSize);
  for (int i = 0; i < list.count; ++i) {
    const int at = list.RecordOffset(i);
    const int key = reader.U16BE(at);
    if (world::CHARACTER* character = CharacterOfKey(key))
      NpcAnswerServices().AddShopTitle(key, *character, reader.Text(at + 2, kShopTitleBytes));
  }
  return 1;
}

int ReceiveSetPriceResult(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveSetPriceResult");
  if (!reader.Covers(7)) return 1;
  const int result = reader.U8(6);
  // Success needs no work, and a failure matters only while the hero's own shop window (1) is
  // open.
  if (result == 1 || InventoryWindows().OpenPersonalShopWindow() != 1) return 1;
  IInventoryWindows& windows = InventoryWindows();
  // Undoes the attempt locally: the item on the cursor is deleted and the price erased, then the
  // inventory is requested again from the server.
  if (windows.PickedItem().item != nullptr) windows.DeletePickedItem();
  ErasePersonalShopPrice(reader.U16BE(4), kOwnShopPriceList);
  SendRequestInventory();
  ClientLogWrite("@ [Fault] ReceiveSetPriceResult (result : %d)\n", result);
  return 1;
}

int ReceiveCreatePersonalShop(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveCreatePersonalShop");
  if (!reader.Covers(6)) return 1;
  INpcWindowServices& windows = NpcWindowServices();
  const int result = reader.U8(4);
  // 1 opens the shop with status 0 and shows the title over the hero. 3 also opens it, but takes
  // the status from byte 5 and adds no title. Other results reset the status and leave the open
  // flag as it was.
  if (result == 1) {
    windows.MyShopSetOpen(true);
    windows.MyShopSetStatus(0);
    if (world::Hero != nullptr) NpcAnswerServices().AddShopTitle(world::Hero->Key, *world::Hero, windows.MyShopTitle());
  } else if (result == 3) {
    windows.MyShopSetOpen(true);
    windows.MyShopSetStatus(reader.U8(5));
  } else {
    windows.MyShopSetStatus(0);
    ClientLogWrite("@ [Fault] ReceiveCreatePersonalShop (result : %d)\n", result);
  }
  return 1;
}

int ReceiveDestroyPersonalShop(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveDestroyPersonalShop");
  if (!reader.Covers(7)) return 1;
  const int result = reader.U8(4);
  if (result != 1) {
    ClientLogWrite("@ [Fault] ReceiveDestroyPersonalShop (result : %d)\n", result);
    return 1;
  }
  world::CHARACTER* character = CharacterOfKey(reader.U16BE(5));
  if (character == nullptr) return 1;
  // Only the hero's own shop has an open flag to clear; the title is removed for whichever
  // character the key names.
  if (character == world::Hero) NpcWindowServices().MyShopSetOpen(false);
  NpcAnswerServices().RemoveShopTitle(*character);
  return 1;
}

int ReceivePersonalShopItemList(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceivePersonalShopItemList");
  if (!reader.Covers(6)) return 1;
  const int result = reader.U8(5);
  if (result == 3) {
    ErrorText(kShopBusyText);
    return 1;
  }
  if (result != 1) {
    ClientLogWrite("@ [Fault] ReceivePersonalShopItemList (result : %d)\n", result);
    return 1;
  }
  // Checked only now, because a busy or failed answer may be shorter. The title, the count at byte
  // 54 and the records need the longer header.
  if (!reader.Covers(kShopListRecordsAt)) return 1;

  INpcWindowServices& windows = NpcWindowServices();
  if (WindowVisible(kStorageWindow)) HideWindow(kStorageWindow);
  // The inventory is hidden only to be shown again below, after the shop window. The storage
  // window stays hidden.
  if (WindowVisible(kInventoryWindow)) HideWindow(kInventoryWindow);
  windows.PurchaseShopResetPreview();
  windows.PurchaseShopSetTitle(reader.Text(18, kShopTitleBytes));
  windows.PurchaseShopRemoveAllItems();
  ShowWindow(kPurchaseShopWindow);
  ShowWindow(kInventoryWindow);
  windows.InventoryResetShopButton();
  PersonalShopPriceList* prices = GetPersonalShopPriceList(kBrowsedShopPriceList);
  if (prices != nullptr) prices->Clear();

  const CountedList list = reader.List(reader.U8(54), kShopListRecordsAt, kShopItemRecordSize);
  for (int i = 0; i < list.count; ++i) {
    const int at = list.RecordOffset(i);
    const PersonalShopPrice price = ReadPrice(reader, at);
    // One record without a price abandons the whole shop: the windows close and the owner is not
    // set. Items inserted before it are not taken out here.
    if (!price.HasPrice()) {
      ClientLogWrite("@ ReceivePersonalShopItemList - item price less than zero(%d)\n", price.zen);
      HideWindow(kInventoryWindow);
      HideShopWindows();
      return 1;
    }
    const int position = reader.U16BE(at);
    // The same position is used in two forms: 220 becomes cell 6 in the window but stays 220 in
    // the price list. ReceivePurchaseItem has to add the 214 back.
    windows.PurchaseShopInsertItem(position - kShopPositionFirst, packet + at + 2);
    if (prices != nullptr) prices->Set(position, price);
  }
  const int owner = world::FindCharacterIndex(reader.U16BE(6) & 0x7FFF);
  if (owner != kNoCharacter) windows.PurchaseShopSetOwner(owner);
  return 1;
}

// Success and result 6 return from inside the switch. The other failures break out of it, so that
// the picked item is put back at the end.
int ReceivePurchaseItem(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceivePurchaseItem");
  if (!reader.Covers(5)) return 1;
  IInventoryWindows& inventory = InventoryWindows();
  const int result = reader.U8(4);
  switch (result) {
    case 1: {
      // The position sits in bytes 19 and 20, so success needs a longer frame than a refusal.
      if (!reader.Covers(21)) return 1;
      INpcWindowServices& windows = NpcWindowServices();
      PersonalShopPriceList* prices = GetPersonalShopPriceList(kBrowsedShopPriceList);
      if (WindowVisible(kPurchaseShopWindow)) {
        const int cell = windows.PurchaseShopSelectedCell();
        // A negative cell means nothing is selected, and then neither the window nor the price
        // list changes.
        if (cell >= 0) {
          if (prices != nullptr) prices->Erase(cell + kShopPositionFirst);
          windows.PurchaseShopDeleteItem(cell);
        }
      } else if (prices != nullptr) {
        // With the shop window gone there is no selected cell to go by, so the whole browsed price
        // list is dropped.
        prices->Clear();
      }
      inventory.InsertItem(reader.U16BE(19) - kShopBoughtPositionFirst, packet + 7);
      return 1;
    }
    case 6:
      ErrorText(kNotForSaleText);
      HideShopWindows();
      return 1;
    case 7: ErrorText(423); break;
    case 8: ErrorText(375); break;
    case 11: ShopErrorLine(TextWith(1806, 580)); break;
    case 12: ShopErrorLine(TextWith(1807, 580)); break;
    case 13: ShopErrorLine(TextWith(3316, 580)); break;
    case 35: ErrorText(495); break;
    default: ClientLogWrite("@ [Fault] ReceivePurchaseItem (result : %d)\n", result); break;
  }
  inventory.ReturnPickedItem();
  return 1;
}

int ReceivePersonalShopNotice(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceivePersonalShopNotice");
  if (!reader.Covers(6 + kShopNameBytes)) return 1;
  ChatLine({}, text::FormatTextArgs(text::GetGlobalText(kVisitorText), {reader.Text(6, kShopNameBytes)}),
           ui::TYPE_SYSTEM_MESSAGE);
  return 1;
}

int ReceivePersonalShopTitleChange(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceivePersonalShopTitleChange");
  if (!reader.Covers(42 + kShopNameBytes)) return 1;
  const int key = reader.U16BE(4);
  world::CHARACTER* character = CharacterOfKey(key);
  if (character == nullptr) return 1;
  const std::string title = reader.Text(6, kShopTitleBytes);
  // Bounded to ten bytes, so that a name without a terminator can be compared with the one in the
  // frame.
  const std::string name(character->Name, strnlen(character->Name, kShopNameBytes));
  // The title is applied only if the character found by key also bears the name in the frame. The
  // hero's own window title below does not depend on this match.
  if (name == reader.Text(42, kShopNameBytes)) NpcAnswerServices().AddShopTitle(key, *character, title);
  if (character == world::Hero) {
    INpcWindowServices& windows = NpcWindowServices();
    if (windows.MyShopTitle() != title) windows.MyShopSetTitle(title);
  }
  return 1;
}

int ReceivePersonalShopClosedNotice(const uint8_t*, int, bool) {
  // Ignored unless a browsed shop is open, so the hero's own shop window is not closed by this
  // notice.
  if (!BrowsedShopOpen()) return 1;
  HideShopWindows();
  ErrorText(kShopClosedText);
  return 1;
}

// Refills the browsed shop in place. Unlike ReceivePersonalShopItemList, it leaves windows, title
// and owner alone and does not stop at a record without a price.
int ReceiveRefreshItemList(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveRefreshItemList");
  if (!reader.Covers(6)) return 1;
  const int result = reader.U8(5);
  if (result != 1) {
    ClientLogWrite("@ [Fault] ReceiveRefreshItemList (result : %d)\n", result);
    return 1;
  }
  INpcWindowServices& windows = NpcWindowServices();
  // With no browsed shop open the records are ignored and only the item count is logged.
  if (!BrowsedShopOpen()) {
    ClientLogWrite("@ [Notice] ReceiveRefreshItemList (InventoryCtrl Count Items(%d))\n",
                   windows.PurchaseShopItemCount());
    return 1;
  }
  if (!reader.Covers(kShopListRecordsAt)) return 1;
  windows.PurchaseShopRemoveAllItems();
  PersonalShopPriceList* prices = GetPersonalShopPriceList(kBrowsedShopPriceList);
  const CountedList list = reader.List(reader.U8(54), kShopListRecordsAt, kShopItemRecordSize);
  for (int i = 0; i < list.count; ++i) {
    const int at = list.RecordOffset(i);
    const int position = reader.U16BE(at);
    windows.PurchaseShopInsertItem(position - kShopPositionFirst, packet + at + 2);
    if (prices != nullptr) prices->Set(position, ReadPrice(reader, at));
  }
  return 1;
}

}  // namespace qx::network
