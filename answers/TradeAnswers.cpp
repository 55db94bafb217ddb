/*
 * Translates trade packets into calls on the trade window's services, with sounds and error texts
 * on the way. The one piece of trade state handled here is the held-back end: ReceiveTradeExit
 * either calls RunTradeExit at once or, while an item move is unanswered, stores the packet for
 * later. Each handler returns 1, also when it drops a short packet.
 */
#include "answers/TradeAnswers.h"

#include <cstring>

#include "answers/AnswerReader.h"
#include "answers/InventoryAnswers.h"
#include "answers/NpcAnswerServices.h"
#include "answers/NpcAnswerSupport.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "net/requests/NpcWindowServices.h"

namespace qx::network {

using namespace npc;

namespace {

constexpr int kTraderNameBytes = 10;
constexpr int kTradeCursorX = 260;
constexpr int kTradeItemSound = 29;
constexpr int kOkSound = 25;

constexpr int kRefusedText = 492;
constexpr int kRefusedOtherText = 493;
// Pairs of end result and text number; a result without a row, such as 1, ends the trade silently.
constexpr int kEndTexts[][2] = {{0, 492}, {2, 495}, {3, 496}, {4, 2108}};

constexpr int kResultRefused = 0;
constexpr int kResultAccepted = 1;
constexpr int kResultRefusedOther = 2;

}  // namespace

int ReceiveTradeRequest(const uint8_t* packet, int size, bool) {
  // Tested before the packet is read, so the refusal needs no name and no box is raised.
  if (ItemLockingWindowOpen()) {
    SendRequestTradeAnswer(0);
    return 1;
  }
  const AnswerReader reader(packet, size, "ReceiveTradeRequest");
  if (!reader.Covers(3 + kTraderNameBytes)) return 1;
  const std::string name = reader.Text(3, kTraderNameBytes);
  NpcWindowServices().TradeKeepRequest(name);
  NpcAnswerServices().RaiseTradeRequestBox(name);
  InventoryWindows().ReturnPickedItem();
  return 1;
}

int ReceiveTradeResult(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveTradeResult");
  if (!reader.Covers(4)) return 1;
  switch (reader.U8(3)) {
    case kResultRefused: ErrorText(kRefusedText); break;
    case kResultRefusedOther: ErrorText(kRefusedOtherText); break;
    case kResultAccepted:
      // A refusal needs four bytes, an acceptance 20 (the last value fills bytes 16 to 19). The
      // test precedes ShowWindow, so a short acceptance opens nothing.
      if (!reader.Covers(20)) return 1;
      ShowWindow(kTradeWindow);
      PutCursorAtInterfaceX(kTradeCursorX);
      NpcWindowServices().TradeOpen(reader.Text(4, kTraderNameBytes), reader.U16LE(14), reader.U32LE(16));
      break;
    default: break;
  }
  return 1;
}

int ReceiveTradeItemDelete(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveTradeItemDelete");
  if (!reader.Covers(4)) return 1;
  NpcWindowServices().TradePartnerItemDelete(reader.U8(3));
  PlayInterfaceSound(kTradeItemSound);
  return 1;
}

int ReceiveTradeItemAdd(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveTradeItemAdd");
  if (!reader.Covers(16)) return 1;
  // The service gets a pointer into the packet itself; the check for 16 bytes covers the cell and
  // the 12 item bytes behind it.
  NpcWindowServices().TradePartnerItemAdd(reader.U8(3), packet + 4);
  PlayInterfaceSound(kTradeItemSound);
  return 1;
}

int ReceiveTradeMoneyResult(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveTradeMoneyResult");
  if (!reader.Covers(4)) return 1;
  NpcWindowServices().TradeMoneyResult(reader.U8(3) != 0);
  return 1;
}

int ReceiveTradeOtherMoney(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveTradeOtherMoney");
  const uint32_t values[4] = {reader.U32LE(4), reader.U32LE(8), reader.U32LE(12), reader.U32LE(16)};
  NpcWindowServices().TradePartnerMoney(values);
  return 1;
}

int ReceiveTradeOkButton(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveTradeOkButton");
  if (!reader.Covers(4)) return 1;
  NpcWindowServices().TradePartnerOk(reader.U8(3));
  PlayInterfaceSound(kOkSound);
  return 1;
}

int ReceiveTradeExit(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveTradeExit");
  if (!reader.Covers(4)) return 1;
  // RunTradeExit deletes the item on the cursor, so it must not run while the move of an item is
  // still open.
  if (g_bItemMoveWait == 0) {
    RunTradeExit(reader.U8(3));
    return 1;
  }
  // The move answer replays the first trade end; a second one is dropped.
  if (g_bTradeExitDeferred == 0) {
    std::memcpy(g_TradeExitDeferred, packet, sizeof(g_TradeExitDeferred));
    g_bTradeExitDeferred = 1;
  }
  return 1;
}

void RunTradeExit(int result) {
  // The loop picks the text only; the closing steps below run for every result, known or not.
  for (const auto& [code, text] : kEndTexts) {
    if (code == result) ErrorText(text);
  }
  // Only result 0 asks for the offered items back: result 3 shows text 496 and leaves them alone.
  if (result == 0) NpcWindowServices().TradeReturnOfferedItems();
  InventoryWindows().DeletePickedItem();
  CloseMessageBoxes();
  HideWindow(kTradeWindow);
}

}  // namespace qx::network
