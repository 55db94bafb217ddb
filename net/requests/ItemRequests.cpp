/*
 * Builds the item packets and holds back repeated pick-ups, moves and uses through wait globals.
 * The senders set these waits, and code outside the senders ends them. A pick-up wait also gives
 * way after a time limit, whereas the move and use waits block until they are reset. The drop
 * position is only recorded and does not hold back another drop.
 */
#include "net/requests/ItemRequests.h"

#include <cstdio>

#include "app/ClientClock.h"
#include "app/ExitDiagEvents.h"
#include "assets/InventoryItem.h"
#include "audio/AudioService.h"
#include "net/StreamPacketEngine.h"
#include "net/requests/InventoryWindows.h"
#include "world/items/ItemBytes.h"

namespace qx::network {

int32_t g_iGetItemWaitKey = -1;
uint32_t g_dwGetItemSendTime = 0;
int32_t g_iDropItemWaitPos = -1;
uint8_t g_bItemMoveWait = 0;
int32_t g_iUseItemWait = 0;
uint8_t g_byUseItemOption = 0;

namespace {

constexpr uint8_t kGetItemHead = 0x22;
constexpr uint8_t kDropItemHead = 0x23;
constexpr uint8_t kItemMoveHead = 0x24;
constexpr uint8_t kItemPositionHead = 0x25;
constexpr uint8_t kUseItemHead = 0x26;
constexpr uint8_t kSplitItemHead = 0x27;
constexpr uint8_t kTradeCancelHead = 0x3D;
constexpr uint8_t kRepairHead = 0x34;
constexpr uint8_t kTicketHead = 0x91;
constexpr uint8_t kItemToggleHead = 0xBF;
// Our choice, like every filtered sub-code: the server's switch answer comes back under 0x20.
constexpr uint8_t kSubItemToggle = 0x20;

// Inventory indices follow the equipment positions 0..21 on the wire, so index 0 becomes 22 and
// index 5 becomes 27.
constexpr int kUsedItemPositionBase = 22;
// The sender tests for 1 or more, so any positive value would block in the same way.
constexpr int kUseWaitValue = 10;
// This is 7168; the nine types after it, 7169 to 7177, share the other use sound.
constexpr int kHealingPotionType = 14 * 512 + 0;

}  // namespace

// The move wait and the recorded drop position stay as they are.
void ResetItemWaits() {
  g_iUseItemWait = 0;
  g_iGetItemWaitKey = -1;
}

bool SendRequestGetItem(int key) {
  const uint32_t now = client::GetClientTickCount();
  if (g_iGetItemWaitKey != -1) {
    // Unsigned subtraction stays right across the 32-bit wrap: sent at 0xFFFFFF00 and read at
    // 0x00000100 gives 512 ms.
    const uint32_t elapsed = now - g_dwGetItemSendTime;
    // At exactly 1500 ms the call is still dropped; from 1501 ms on it is logged and a new request
    // goes out.
    if (elapsed <= kGetItemRetryMs) return false;
    char title[128];
    std::snprintf(title, sizeof(title), "[GETITEMFIX] pedido 0x22 (item %d) sem resposta em %u ms",
                  static_cast<int>(g_iGetItemWaitKey), static_cast<unsigned>(elapsed));
    client::DumpExitDiagToLog(title);
  }
  // The new key replaces the unanswered one and may belong to another item. The value -1 means no
  // wait, so it cannot serve as a key.
  g_iGetItemWaitKey = key;
  g_dwGetItemSendTime = now;
  client::ExitDiagEvent("send 22 pegar item %d", key);

  CStreamPacketEngine packet;
  packet.Init(0xC1, kGetItemHead);
  // High byte first: key 0x1234 goes out as 0x12, 0x34. Bits above the lower 16 are lost.
  packet.AddByte(static_cast<uint8_t>((key >> 8) & 0xFF));
  packet.AddByte(static_cast<uint8_t>(key & 0xFF));
  packet.Send(SendPath::kEncrypted);
  return true;
}

void SendRequestDropItem(uint16_t swappedPosition, uint8_t cellX, uint8_t cellY) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kDropItemHead);
  packet.AddByte(cellX);
  packet.AddByte(cellY);
  packet.AddWord(swappedPosition);
  packet.Send(SendPath::kEncrypted);
  // Swapping again restores the plain position: 0x2301 is kept as 0x0123, which is 291.
  g_iDropItemWaitPos = SwapPositionBytes(swappedPosition);
}

bool SendRequestItemMove(int sourceKind, uint16_t swappedSource, const assets::ITEM* item, int targetKind,
                         uint16_t swappedTarget) {
  // Both tests come before the wait is set; otherwise a refused call would leave a wait that no
  // answer ends.
  if (g_bItemMoveWait != 0 || item == nullptr) return false;
  g_bItemMoveWait = 1;
  const world::ItemBytes bytes = world::BuildItemBytes(*item);
  CStreamPacketEngine packet;
  packet.Init(0xC1, kItemMoveHead);
  packet.AddByte(static_cast<uint8_t>(sourceKind));
  packet.AddByte(static_cast<uint8_t>(targetKind));
  packet.AddWord(swappedSource);
  packet.AddWord(swappedTarget);
  packet.AddData(bytes.data(), bytes.size());
  packet.Send(SendPath::kEncrypted);
  return true;
}

void SendRequestItemPosition(uint8_t position) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kItemPositionHead);
  packet.AddByte(position);
  packet.Send(SendPath::kPlain);
}

void SendRequestUseItem(int inventoryIndex, int targetPosition) {
  IInventoryWindows& windows = InventoryWindows();
  // Asked before the wait is looked at, so a refusal is reported even while a use is unanswered,
  // and it starts no wait of its own.
  if (!windows.CanUseInventoryItem()) {
    windows.ReportItemUseRefused();
    return;
  }
  if (g_iUseItemWait >= 1) return;
  g_iUseItemWait = kUseWaitValue;
  CStreamPacketEngine packet;
  packet.Init(0xC1, kUseItemHead);
  // The highest inventory index, 191, gives 213, so the sum still fits in one byte.
  packet.AddByte(static_cast<uint8_t>(inventoryIndex + kUsedItemPositionBase));
  packet.AddByte(static_cast<uint8_t>(targetPosition));
  packet.AddByte(g_byUseItemOption);
  packet.Send(SendPath::kEncrypted);

  // The sound plays at once, without waiting for the answer. An index that holds no item stays
  // silent.
  if (const assets::ITEM* used = windows.FindItem(inventoryIndex)) {
    if (used->Type == kHealingPotionType)
      audio::PlaySoundEffect(33);
    else if (used->Type >= kHealingPotionType + 1 && used->Type <= kHealingPotionType + 9)
      audio::PlaySoundEffect(32);
  }
}

void SendRequestSplitItem(uint8_t position, uint8_t count) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kSplitItemHead);
  packet.AddByte(position);
  packet.AddByte(count);
  packet.Send(SendPath::kPlain);
}

void SendRequestTradeCancel() {
  CStreamPacketEngine packet;
  // The request is the bare three-byte header.
  packet.Init(0xC1, kTradeCancelHead);
  packet.Send(SendPath::kEncrypted);
}

void SendRequestRepair(uint8_t position, uint8_t flag) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kRepairHead);
  packet.AddByte(position);
  packet.AddByte(flag);
  packet.Send(SendPath::kEncrypted);
}

void SendRequestItemToggle(uint8_t position, uint8_t state) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kItemToggleHead);
  // The helper's start and stop request uses the same head; this sub-code tells the two apart.
  packet.AddByte(kSubItemToggle);
  packet.AddByte(position);
  packet.AddByte(state);
  packet.Send(SendPath::kPlain);
}

void SendRequestUseTicket(uint8_t entryKind, uint8_t level) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kTicketHead);
  packet.AddByte(entryKind);
  packet.AddByte(level);
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
