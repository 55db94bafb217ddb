/*
 * Turns the answers about NPC talks, item lists, purchases, sales and vault money into window,
 * sound and gold changes. A talk answer closes the windows and opens what belongs to the NPC's
 * kind; a later list answer fills the shop, mix or vault window. Shop and vault items are inserted
 * only while their window is visible, so it has to be open before the list arrives. Gold comes as
 * a new total, not as a difference, and is stored only if CharacterAttr exists. The handlers
 * return 1 even when they ignore a frame.
 */
#include "answers/NpcShopAnswers.h"

#include "assets/CharacterAttribute.h"
#include "answers/AnswerReader.h"
#include "answers/ItemAnswerServices.h"
#include "answers/NpcAnswerServices.h"
#include "answers/NpcAnswerSupport.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/NpcTradeRequests.h"
#include "net/requests/NpcWindowServices.h"
#include "platform/ClientLogWrite.h"

namespace qx::network {

using namespace npc;

namespace {

constexpr int kTalkSoundFirst = 25;
constexpr int kTalkSoundSecond = 28;
constexpr int kTalkCursorX = 260;
constexpr int kShopDealSound = 29;
constexpr int kMixDoneSound = 87;
constexpr int kMixListSound = 68;

constexpr int kListNpcShop = 0;
constexpr int kListAfterMix = 3;
constexpr int kListAfterRefusedMix = 5;
constexpr int kShopRecordSize = 20;
constexpr int kMixVaultRecordSize = 14;
constexpr int kItemListRecordsAt = 8;
constexpr int kVaultPositionEnd = 240;

constexpr int kRefusedMixText = 1208;
constexpr int kBuyRefusedText = 732;
constexpr int kSellRefusedText = 733;

// The codes differ between buying and selling: 0xFF is the silent refusal of a purchase but the
// refusal with a message of a sale, whose silent one is 0.
constexpr int kBuyRefused = 0xFF;
constexpr int kBuyRefusedWithMessage = 0xFE;
constexpr int kSellRefused = 0;
constexpr int kSellRefusedWithMessage = 0xFF;
constexpr int kSellRefusedClosingAll = 0xFE;
constexpr int kBoughtPositionFirst = 22;
constexpr int kBoughtPositionLast = 213;

void OpenMix(int category) {
  // Set before the window is shown, so the window opens with its category already in place.
  NpcAnswerServices().SetMixCategory(category);
  ShowWindow(kMixWindow);
}

// What the NPC of a kind opens, the windows already closed.
void ActOnNpcKind(int kind, const AnswerReader& reader) {
  INpcAnswerServices& services = NpcAnswerServices();
  switch (kind) {
    case 2: ShowWindow(kStorageWindow); break;
    case 3: OpenMix(0); break;
    case 4: ShowWindow(19); break;
    case 5: services.OpenClassicInterface(14); break;
    case 6: ShowWindow(20); break;
    case 7: services.RaiseNpcBox(NpcBox::kTrainerMenu); break;
    case 9:
      // With a gem mix in progress nothing is opened, though ReceiveTalkNpc has already closed the
      // windows.
      if (!services.GemMixInProgress()) {
        HideAllWindows();
        services.RaiseNpcBox(NpcBox::kGemIntegration);
      }
      break;
    case 12: ShowWindow(23); break;
    // Opens nothing itself; it only sends a request.
    case 13: SendRequestNpcInteraction(); break;
    case 17: services.RaiseNpcBox(NpcBox::kElpis); break;
    case 18: services.RaiseNpcBox(NpcBox::kOsbourneTextInput); break;
    case 19: OpenMix(6); break;
    case 20:
      ShowWindow(30);
      // The window gets the bytes from 4 on. The caller has checked that 4 bytes exist, so the
      // length cannot be negative: a frame of 20 bytes passes 16.
      NpcWindowServices().CursedTempleNpcTakes(reader.Packet() + 4, reader.Size() - 4);
      break;
    case 21: OpenMix(8); break;
    case 22: OpenMix(9); break;
    case 23: services.RaiseNpcBox(NpcBox::kSeedMasterMenu); break;
    case 24: services.RaiseNpcBox(NpcBox::kSeedInvestigatorMenu); break;
    case 25: services.RaiseNpcBox(NpcBox::kResetCharacterPoint); break;
    case 32: services.RaiseNpcBox(NpcBox::kDelgardoMainMenu); break;
    case 33: ShowWindow(62); break;
    case 34:
      // Switched on before the window is shown; the window is the same one the ordinary shop uses.
      services.SetGambleMode(true);
      ShowWindow(kNpcShopWindow);
      break;
    case 35:
      ShowWindow(66);
      NpcWindowServices().DoppelgangerNpcTakes(reader.U8(4));
      break;
    case 36: ShowWindow(70); break;
    case 37: ShowWindow(75); break;
    case 38: services.RaiseNpcBox(NpcBox::kLuckyTradeMenu); break;
    case 40: ShowWindow(92); break;
    case 80: services.RaiseNpcBox(NpcBox::kRerollTier); break;
    // Kinds without a case of their own land here, so a new kind shows the NPC shop until it gets
    // one.
    default: ShowWindow(kNpcShopWindow); break;
  }
}

void ReadShopList(const AnswerReader& reader) {
  INpcWindowServices& windows = NpcWindowServices();
  windows.NpcShopClearPrices();
  // Byte 7 is passed on raised by one: 0 becomes 1.
  windows.NpcShopBeginList(reader.U8(6), reader.U8(7) + 1);
  const CountedList list = reader.List(reader.U8(5), kItemListRecordsAt, kShopRecordSize);
  // Visibility is asked again for each record, so filling stops as soon as the window closes.
  for (int i = 0; i < list.count && WindowVisible(kNpcShopWindow); ++i) {
    // A record holds the position at 0, a byte for the price cell at 3, the price at 4 and the
    // item bytes from 8. The first record starts at byte 8 of the frame, the second at 28.
    const int at = list.RecordOffset(i);
    const int position = reader.U16BE(at);
    windows.NpcShopInsertItem(position, reader.Packet() + at + 8);
    windows.NpcShopSetCellPrice(position, reader.U8(at + 3), reader.U32BE(at + 4));
  }
}

void ReadMixList(const AnswerReader& reader, int kind) {
  INpcWindowServices& windows = NpcWindowServices();
  // A refused mix adds only this line. State, sounds and list follow as after a finished mix, so
  // the window again shows the items the frame names.
  if (kind == kListAfterRefusedMix) ErrorText(kRefusedMixText);
  windows.MixSetState(2);
  PlayInterfaceSound(kMixDoneSound);
  PlayInterfaceSound(kMixListSound);
  // The old items go first, as the list replaces the window's content rather than adding to it.
  windows.MixClearItems();
  const CountedList list = reader.List(reader.U8(5), kItemListRecordsAt, kMixVaultRecordSize);
  for (int i = 0; i < list.count; ++i) {
    const int at = list.RecordOffset(i);
    InventoryWindows().MixInsertItem(reader.U16BE(at), reader.Packet() + at + 2);
  }
}

void ReadVaultList(const AnswerReader& reader) {
  INpcWindowServices& windows = NpcWindowServices();
  // The lock details are passed on even while the window is hidden; only the items depend on its
  // being visible.
  windows.StorageSetLockInfo(reader.U8(6), reader.U8(7));
  if (WindowVisible(kStorageWindow)) windows.StorageClearItems();
  const CountedList list = reader.List(reader.U8(5), kItemListRecordsAt, kMixVaultRecordSize);
  for (int i = 0; i < list.count && WindowVisible(kStorageWindow); ++i) {
    const int at = list.RecordOffset(i);
    const int position = reader.U16BE(at);
    // Positions from 240 up are skipped; 239 is the last one inserted.
    if (position < kVaultPositionEnd) windows.StorageInsertItem(position, reader.Packet() + at + 2);
  }
}

void MoneyChanged() {
  IItemAnswerServices& services = ItemAnswerServices();
  services.RefreshMainWindowTitle();
  services.UpdateMoveAvailability();
}

}  // namespace

int ReceiveTalkNpc(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveTalkNpc");
  if (!reader.Covers(4)) return 1;
  // Has to come before ActOnNpcKind, or it would close the window that call has just opened.
  HideAllWindows();
  ActOnNpcKind(reader.U8(3), reader);
  PlayInterfaceSound(kTalkSoundFirst);
  PlayInterfaceSound(kTalkSoundSecond);
  PutCursorAtInterfaceX(kTalkCursorX);
  return 1;
}

int ReceiveTradeInventory(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveTradeInventory");
  if (!reader.Covers(kItemListRecordsAt)) return 1;
  const int kind = reader.U8(4);
  // Kind 0 is the shop, 3 and 5 are the mix; every other kind is read as a vault list.
  if (kind == kListNpcShop) ReadShopList(reader);
  else if (kind == kListAfterMix || kind == kListAfterRefusedMix) ReadMixList(reader, kind);
  else ReadVaultList(reader);
  return 1;
}

int ReceiveBuy(const uint8_t* packet, int size, bool) {
  // Any purchase answer, even one too short to read, lets the next purchase go.
  g_iBuyWait = 0;
  const AnswerReader reader(packet, size, "ReceiveBuy");
  // Sixteen bytes cover the position and the item bytes 4 to 15 handed to InsertItem.
  if (!reader.Covers(16)) return 1;
  const int position = reader.U8(3);
  // Position 22 becomes inventory index 0 and 213 becomes 191; positions outside this range insert
  // nothing.
  if (position >= kBoughtPositionFirst && position <= kBoughtPositionLast)
    InventoryWindows().InsertItem(position - kBoughtPositionFirst, packet + 4);
  if (position != kBuyRefused) PlayInterfaceSound(kShopDealSound);
  if (position == kBuyRefusedWithMessage) {
    HideAllWindows();
    ErrorText(kBuyRefusedText, HeroName());
  }
  return 1;
}

int ReceiveSell(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveSell");
  IInventoryWindows& windows = InventoryWindows();
  switch (reader.U8(3)) {
    // A refused sale ends the wait as well: the shop would otherwise refuse
    // every later drop and its own close until it is closed some other way.
    case kSellRefused:
      windows.ReturnPickedItem();
      NpcWindowServices().NpcShopSetSellWait(false);
      break;
    case kSellRefusedWithMessage:
      windows.ReturnPickedItem();
      NpcWindowServices().NpcShopSetSellWait(false);
      ErrorText(kSellRefusedText, HeroName());
      break;
    case kSellRefusedClosingAll:
      HideAllWindows();
      ErrorText(kSellRefusedText, HeroName());
      break;
    default:
      // Any result other than the three refusals is a completed sale, so the item in hand is
      // deleted instead of returned.
      windows.DeletePickedItem();
      // Money is read with the low byte first, while the shop list's prices have the high byte
      // first; the two readers must not be swapped. The route's minimum of 16 bytes covers this
      // field.
      if (assets::CharacterAttr != nullptr) assets::CharacterAttr->SetGold(reader.U64LE(8));
      PlayInterfaceSound(kShopDealSound);
      NpcWindowServices().NpcShopSetSellWait(false);
      MoneyChanged();
      break;
  }
  return 1;
}

int ReceiveStorageGold(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveStorageGold");
  // A result of 0 leaves both amounts and the displays untouched.
  if (reader.U8(3) == 0) return 1;
  if (assets::CharacterAttribute* hero = assets::CharacterAttr) {
    hero->storage_gold = reader.U64LE(4);
    hero->SetGold(reader.U64LE(12));
    ClientLogWrite("[VAULT] zen: vault %llu, hero %llu\r\n", static_cast<unsigned long long>(hero->storage_gold),
                   static_cast<unsigned long long>(reader.U64LE(12)));
  }
  // Runs even without a CharacterAttr, when no amount was stored.
  MoneyChanged();
  return 1;
}

int ReceiveStorageExit(const uint8_t*, int, bool) { return 1; }

int ReceiveStorageLock(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveStorageLock");
  if (!reader.Covers(4)) return 1;
  NpcWindowServices().StorageOnLockState(reader.U8(3));
  return 1;
}

}  // namespace qx::network
