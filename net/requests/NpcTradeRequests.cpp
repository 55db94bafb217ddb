/*
 * Builds the outgoing packets of the NPC, shop, trade, vault and jewel-bank windows, one packet
 * for each request: start it with 0xC1 and a head, append the fields in wire order, then send it
 * plain or enciphered. Requests with no field or a single byte go through two small helpers, and
 * both jewel-bank directions share a third. The path is fixed for each request, not for each head.
 * The only state kept here is the purchase wait, which a buy request tests and sets and nothing
 * here clears; a sale's wait is handed to the NPC shop window through the window services.
 */
#include "net/requests/NpcTradeRequests.h"

#include <algorithm>
#include <cstring>

#include "net/StreamPacketEngine.h"
#include "net/requests/CommandWindowRequests.h"
#include "net/requests/NpcWindowServices.h"

namespace qx::network {

int32_t g_iBuyWait = 0;

namespace {

constexpr uint8_t kTalkNpcHead = 0x30;
constexpr uint8_t kCloseWindowHead = 0x31;
constexpr uint8_t kBuyHead = 0x32;
constexpr uint8_t kSellHead = 0x33;
constexpr uint8_t kInventoryExtensionHead = 0x35;
constexpr uint8_t kTradeAnswerHead = 0x37;
constexpr uint8_t kShopPageHead = 0x38;
constexpr uint8_t kTradeMoneyHead = 0x3A;
constexpr uint8_t kTradeOkHead = 0x3C;
constexpr uint8_t kJewelBankHead = 0x4F;
constexpr uint8_t kStorageMoneyHead = 0x81;
constexpr uint8_t kStorageCloseHead = 0x82;
constexpr uint8_t kStorageLockHead = 0x83;
constexpr uint8_t kMixExitHead = 0x87;
constexpr uint8_t kNpcInteractionHead = 0xB2;
constexpr uint8_t kMixResetHead = 0xBD;
constexpr uint8_t kMarketHead = 0xBF;
constexpr uint8_t kSantaHead = 0xD0;
constexpr uint8_t kResetPointsHead = 0xF2;
constexpr uint8_t kCharacterStateHead = 0xF3;
constexpr uint8_t kQuestHead = 0xF6;

// The own bytes and sub-codes are ours, like every filtered sub-code: the
// game server must expect the same.
constexpr uint8_t kTradeMoneyOwnByte = 0x00;
// A sub-code has meaning only under its own head, so equal values may stand side by side: 0x10 is
// used under both 0xBD and 0xD0.
constexpr uint8_t kSubSetShopItemPrice = 0x01;
constexpr uint8_t kSubOpenPersonalShop = 0x02;
constexpr uint8_t kSubClosePersonalShop = 0x03;
constexpr uint8_t kSubShopOption = 0x61;
constexpr uint8_t kSubInventoryRequest = 0x62;
constexpr uint8_t kSubRingSkin = 0x63;
constexpr uint8_t kSubJewelDeposit = 0x06;
constexpr uint8_t kSubJewelWithdraw = 0x07;
constexpr uint8_t kSubMixReset = 0x10;
constexpr uint8_t kSubNpcInteraction = 0x00;
constexpr uint8_t kSubMarketOption = 0x21;
constexpr uint8_t kSubSantaVisit = 0x10;
constexpr uint8_t kSubResetPoints = 0x00;
constexpr uint8_t kSubQuestItem = 0x31;

constexpr size_t kShopTitleBytes = 36;
constexpr size_t kLockTextBytes = 20;

void SendBare(uint8_t head, SendPath path) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  packet.Send(path);
}

// Callers cast their int to this byte, so only the low 8 bits travel: 256 would arrive as 0.
void SendOneByte(uint8_t head, uint8_t value, SendPath path) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  packet.AddByte(value);
  packet.Send(path);
}

// Deposit and withdraw share this layout and differ only in the sub-code.
void SendJewelBank(uint8_t sub, uint8_t jewelIndex, uint8_t value, uint32_t count) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kJewelBankHead);
  packet.AddByte(sub);
  packet.AddByte(jewelIndex);
  packet.AddByte(value);
  // The zero word holds its place between the value byte and the count; leaving it out would move
  // the count forward in the packet.
  packet.AddWord(0);
  packet.AddDword(count);
  packet.Send(SendPath::kPlain);
}

}  // namespace

// The key is split by hand to put its high byte first: 0x1234 goes out as 0x12, 0x34. Bits above
// the low 16 are dropped.
void SendRequestTalkNpc(int key) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kTalkNpcHead);
  packet.AddByte(static_cast<uint8_t>((key >> 8) & 0xFF));
  packet.AddByte(static_cast<uint8_t>(key & 0xFF));
  packet.Send(SendPath::kEncrypted);
}

void SendRequestCloseWindow() { SendBare(kCloseWindowHead, SendPath::kPlain); }

int SendRequestBuy(int shopPosition, int waitValue) {
  // A return of 0 here means nothing was sent. With a wait value of 500 the first call sends and
  // returns 500, and a second call before the wait is cleared stops at this line.
  if (g_iBuyWait != 0) return 0;
  SendOneByte(kBuyHead, static_cast<uint8_t>(shopPosition), SendPath::kEncrypted);
  g_iBuyWait = waitValue;
  return waitValue;
}

void SendRequestSell(int inventoryPosition) {
  SendOneByte(kSellHead, static_cast<uint8_t>(inventoryPosition), SendPath::kEncrypted);
  // While no window service is registered, this reaches the null service's empty method and no
  // wait is kept.
  NpcWindowServices().NpcShopSetSellWait(true);
}

void SendRequestBuyInventoryExtension(int activeGrids) {
  // The count goes out zero-based: one active grid sends 0, two send 1. A count of 0 would wrap to
  // 255, so callers need at least 1.
  SendOneByte(kInventoryExtensionHead, static_cast<uint8_t>(activeGrids - 1), SendPath::kPlain);
}

void SendRequestShopPage(int page) { SendOneByte(kShopPageHead, static_cast<uint8_t>(page), SendPath::kPlain); }

// The 1 is constant and does not tell whether the packet left.
int SendRequestMixExit() {
  SendBare(kMixExitHead, SendPath::kPlain);
  return 1;
}

void SendRequestMixReset() { SendOneByte(kMixResetHead, kSubMixReset, SendPath::kPlain); }

void SendRequestNpcInteraction() { SendOneByte(kNpcInteractionHead, kSubNpcInteraction, SendPath::kPlain); }

void SendRequestTradeAnswer(int accept) {
  // Any nonzero value counts as accepting, so only 0 or 1 reaches the wire.
  SendOneByte(kTradeAnswerHead, static_cast<uint8_t>(accept != 0 ? 1 : 0), SendPath::kPlain);
}

// The array parameter is really a pointer and its length is not checked: callers must supply four
// readable values.
void SendRequestTradeMoney(const uint32_t values[4]) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kTradeMoneyHead);
  packet.AddByte(kTradeMoneyOwnByte);
  for (int i = 0; i < 4; ++i) packet.AddDword(values[i]);
  packet.Send(SendPath::kPlain);
}

void SendRequestTradeOk(int state) { SendOneByte(kTradeOkHead, static_cast<uint8_t>(state), SendPath::kEncrypted); }

// Always reads 36 bytes from the title, whatever it holds, so a shorter text must already sit in a
// buffer of that size.
void SendRequestOpenPersonalShop(const uint8_t title[36]) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kPersonalShopHead);
  packet.AddByte(kSubOpenPersonalShop);
  packet.AddData(title, kShopTitleBytes);
  packet.Send(SendPath::kEncrypted);
}

void SendRequestSetShopItemPrice(int position, uint32_t zen, uint16_t amount2, uint16_t amount3, uint16_t amount4,
                                 uint8_t option) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kPersonalShopHead);
  packet.AddByte(kSubSetShopItemPrice);
  packet.AddByte(static_cast<uint8_t>(position >> 8));
  packet.AddByte(static_cast<uint8_t>(position));
  // The fields are written byte by byte, which fixes the high-byte-first order here. The three
  // amounts go before zen, although zen comes earlier in the parameter list.
  for (const uint16_t amount : {amount2, amount3, amount4}) {
    packet.AddByte(static_cast<uint8_t>(amount >> 8));
    packet.AddByte(static_cast<uint8_t>(amount));
  }
  // For zen 0x01020304 the shifts 24, 16, 8 and 0 give 01, 02, 03, 04. The shift must stay signed,
  // since the loop ends when it reaches -8.
  for (int shift = 24; shift >= 0; shift -= 8) packet.AddByte(static_cast<uint8_t>(zen >> shift));
  packet.AddByte(option);
  packet.Send(SendPath::kEncrypted);
}

void SendRequestClosePersonalShop() {
  SendOneByte(kPersonalShopHead, kSubClosePersonalShop, SendPath::kEncrypted);
}

void SendRequestShopOption(uint32_t value) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterStateHead);
  packet.AddByte(kSubShopOption);
  packet.AddDword(value);
  packet.Send(SendPath::kPlain);
}

// Goes enciphered, while the shop option and ring skin requests under the same head go plain.
void SendRequestInventory() { SendOneByte(kCharacterStateHead, kSubInventoryRequest, SendPath::kEncrypted); }

void SendRequestStorageMoney(int direction, uint32_t lowHalf, uint32_t highHalf) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kStorageMoneyHead);
  packet.AddByte(static_cast<uint8_t>(direction));
  packet.AddDword(lowHalf);
  packet.AddDword(highHalf);
  packet.Send(SendPath::kPlain);
}

void SendRequestStorageMoney(int direction, uint64_t amount) {
  // An amount of 5000000000 splits into low half 705032704 and high half 1. The three-argument
  // overload then builds the packet, so this is no recursion.
  SendRequestStorageMoney(direction, static_cast<uint32_t>(amount & 0xFFFFFFFFu), static_cast<uint32_t>(amount >> 32));
}

void SendRequestStorageClose() { SendBare(kStorageCloseHead, SendPath::kPlain); }

void SendRequestStorageLock(int action, uint16_t number, const std::string& text) {
  // Zeroed first because the whole field is sent: a text of 4 bytes is followed by 16 zeros. A
  // text of 20 bytes or more fills it and leaves no terminator.
  uint8_t field[kLockTextBytes] = {};
  std::memcpy(field, text.data(), std::min(text.size(), kLockTextBytes));
  CStreamPacketEngine packet;
  packet.Init(0xC1, kStorageLockHead);
  packet.AddByte(static_cast<uint8_t>(action));
  packet.AddWord(number);
  packet.AddData(field, kLockTextBytes);
  packet.Send(SendPath::kEncrypted);
}

void SendRequestJewelBankDeposit(uint8_t jewelIndex, uint8_t value, uint32_t count) {
  SendJewelBank(kSubJewelDeposit, jewelIndex, value, count);
}

void SendRequestJewelBankWithdraw(uint8_t jewelIndex, uint8_t bundle, uint32_t count) {
  // The bundle travels in the byte that a deposit uses for its value.
  SendJewelBank(kSubJewelWithdraw, jewelIndex, bundle, count);
}

void SendRequestRingSkinChange(int choice) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterStateHead);
  packet.AddByte(kSubRingSkin);
  // Every nonzero choice is sent as 1.
  packet.AddByte(static_cast<uint8_t>(choice != 0 ? 1 : 0));
  packet.Send(SendPath::kPlain);
}

void SendRequestResetCharacterPoints() { SendOneByte(kResetPointsHead, kSubResetPoints, SendPath::kPlain); }

void SendRequestSantaVisit() { SendOneByte(kSantaHead, kSubSantaVisit, SendPath::kPlain); }

void SendRequestMarketOption() { SendOneByte(kMarketHead, kSubMarketOption, SendPath::kPlain); }

void SendRequestQuestItem(uint32_t questId) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kQuestHead);
  packet.AddByte(kSubQuestItem);
  packet.AddDword(questId);
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
