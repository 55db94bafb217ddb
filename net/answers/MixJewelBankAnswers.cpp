/*
 * Applies the server's answers about the mix window and the jewel bank. ReceiveMix branches on a
 * result byte and drives the window state, the chat line, the sounds and the placed item, or hands
 * the result to the lucky item window when that one is showing its result.
 * ReceiveJewelBankAndMixExpansion splits one answer by its sub code, either into the jewel list or
 * to the mix expansion window. ReceiveInventoryHoly fills the jewel window, when there is one, and
 * the script windows' provider from the same records. The handlers return 1 on each path, also
 * when an answer is too short or unknown.
 */
#include "net/answers/MixJewelBankAnswers.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "net/answers/AnswerReader.h"
#include "net/answers/ItemAnswerServices.h"
#include "net/answers/NpcAnswerServices.h"
#include "net/answers/NpcAnswerSupport.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/NpcWindowServices.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "world/character/ItemAttributes.h"

namespace qx::network {

using namespace npc;

namespace {

constexpr int kMixSound = 87;
constexpr int kMixSuccessSound = 69;
constexpr int kMixFinished = 2;
constexpr int kMixIdle = 0;
constexpr int kItemBytesAt = 4;
constexpr int kJewelRecordSize = 12;
constexpr int kJewelRecordsAt = 6;

// The chat line of a mix category: failure and success text, and the text
// they are formatted with (0: none).
struct MixMessage {
  int category;
  int failure;
  int success;
  int with;
};
// A category without a row here, such as 3 or 4, gets no chat line at all. Categories must stay
// unique, since the search runs on after a match and a second row would print a second line.
constexpr MixMessage kMixMessages[] = {
    {0, 594, 595, 0},      {1, 594, 595, 0},       {2, 594, 595, 0},       {10, 594, 595, 0},
    {11, 594, 595, 0},     {5, 2105, 2106, 2061},  {6, 2105, 2106, 2062},  {7, 2112, 2113, 2063},
    {8, 2112, 2113, 2265}, {9, 2112, 2113, 2560},
};

// Looks up the current mix category and prints its text. With category 7 and a success, text 2113
// is filled with text 2063; with category 0 and a failure, text 594 goes out unformatted.
void MixChatLine(bool success) {
  const int category = NpcAnswerServices().MixCategory();
  for (const MixMessage& message : kMixMessages) {
    if (message.category != category) continue;
    const int number = success ? message.success : message.failure;
    const std::string text = message.with != 0 ? TextWith(number, message.with) : text::GetGlobalText(number);
    ChatLine({}, text, success ? ui::TYPE_SYSTEM_MESSAGE : ui::TYPE_ERROR_MESSAGE);
  }
}

void PlaceMixedItem(const uint8_t* packet) {
  // Clearing comes first, so that the result in slot 0 is the only item left in the mix window.
  NpcWindowServices().MixClearItems();
  InventoryWindows().MixInsertItem(0, packet + kItemBytesAt);
}

bool LuckyResultModeOn() { return NpcWindowServices().LuckyItemResultMode(); }

std::string ItemName(int type) {
  const world::ITEM_ATTRIBUTE& attribute = world::CGMItemMng::GetInstance().GetItemAttribute(type);
  // The name may fill its whole array without a closing zero, so its length is bounded by the
  // array size.
  return std::string(attribute.Name, strnlen(attribute.Name, sizeof(attribute.Name)));
}

}  // namespace

int ReceiveMix(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveMix");
  // The item offset 4 plus 12 bytes are asked for whatever the result is, so an answer too short
  // for an item changes nothing, even if it reports a failure.
  if (!reader.Covers(kItemBytesAt + 12)) return 1;
  INpcWindowServices& windows = NpcWindowServices();
  const int result = reader.U8(3);
  switch (result) {
    case 0:
    case 1:
      // Both conditions must hold for the lucky item window to take the result; otherwise the mix
      // window handles it. A failure passes null, so the item bytes are used only with result 1.
      if (WindowVisible(kLuckyItemWindow) && LuckyResultModeOn()) {
        InventoryWindows().LuckyItemResult(result, 0, result == 1 ? packet + kItemBytesAt : nullptr);
        return 1;
      }
      windows.MixSetState(kMixFinished);
      MixChatLine(result == 1);
      if (result == 1) {
        PlaceMixedItem(packet);
        PlayInterfaceSound(kMixSound);
        PlayInterfaceSound(kMixSuccessSound);
      }
      return 1;
    case 2:
    case 11:
      windows.MixSetState(kMixIdle);
      ErrorText(596);
      return 1;
    case 4:
      ItemAnswerServices().ShowCommonMessage(text::GetGlobalText(649));
      windows.MixSetState(kMixFinished);
      return 1;
    case 9:
      ItemAnswerServices().ShowCommonMessage(text::GetGlobalText(689));
      windows.MixSetState(kMixFinished);
      return 1;
    // Places the item like a success, but with no chat line and no sound.
    case 100:
      windows.MixSetState(kMixFinished);
      PlaceMixedItem(packet);
      return 1;
    // These codes travel in the second argument, with 0 in the first, unlike results 0 and 1
    // above. Without the lucky result mode they are dropped and the mix state stays as it was.
    case 3: case 5: case 7: case 8: case 10: case 32:
      if (LuckyResultModeOn()) InventoryWindows().LuckyItemResult(0, result, packet + kItemBytesAt);
      return 1;
    default:
      windows.MixSetState(kMixFinished);
      return 1;
  }
}

int ReceiveMixExit(const uint8_t*, int, bool) { return 1; }

int ReceiveJewelBankAndMixExpansion(const uint8_t* packet, int size, bool enciphered) {
  const AnswerReader reader(packet, size, "ReceiveJewelBank");
  if (!reader.Has(4, 1)) return 1;
  const int sub = reader.U8(4);
  if (sub == 0x01) return ReceiveInventoryHoly(packet, size, enciphered);
  if (sub == 0x02 || sub == 0x04 || sub == 0x05) {
    INpcWindowServices& windows = NpcWindowServices();
    if (windows.MixExpansionExists()) windows.MixExpansionAnswer(sub, packet, size);
  }
  return 1;
}

int ReceiveInventoryHoly(const uint8_t* packet, int size, bool) {
  INpcWindowServices& windows = NpcWindowServices();
  // The jewel inventory window lists them when it exists; the script
  // windows' provider gets them either way.
  const bool jewelWindow = windows.JewelWindowExists();
  // Emptied before the records are read, so an answer with no jewels leaves an empty window rather
  // than the previous list.
  if (jewelWindow) windows.JewelClearJewels();
  const AnswerReader reader(packet, size, "ReceiveInventoryHoly");
  // The declared size, never more than the bytes there are.
  const int declared = packet[0] == 0xC1 || packet[0] == 0xC3 ? reader.U8(1) : reader.U16BE(1);
  const int s = std::min(declared, size);
  // Counts whole records after the 6 header bytes: 30 bytes give (30 - 6) / 12 = 2, and a trailing
  // partial record is ignored. Sizes up to 6 give 0.
  const int fits = s > kJewelRecordsAt ? (s - kJewelRecordsAt) / kJewelRecordSize : 0;
  int count = reader.U8(5);
  if (count > fits) {
    ClientLogWrite("[InventoryHoly] pacote inconsistente: Value=%d cabe=%d (tamanho %d)\r\n", count, fits, s);
    count = fits;
  }
  std::vector<JewelBankRow> rows;
  for (int i = 0; i < count; ++i) {
    const int at = kJewelRecordsAt + i * kJewelRecordSize;
    JewelBankRow row;
    // A 48-bit amount: the low 32 bits, then 16 high bits. Low 5 with high 1 gives 4294967301. The
    // cast must come before the shift, because shifting a 32-bit value by 32 is undefined.
    const uint64_t amount = static_cast<uint64_t>(reader.U32LE(at)) | static_cast<uint64_t>(reader.U16LE(at + 4)) << 32;
    row.count = static_cast<int64_t>(amount);
    row.type = static_cast<int16_t>(reader.U16LE(at + 8));
    row.level = reader.U8(at + 10);
    row.jewelIndex = reader.U8(at + 11);
    if (jewelWindow) windows.JewelAddJewel(row.jewelIndex, row.type, row.level, amount);
    row.name = ItemName(row.type);
    if (row.name.empty()) row.name = "Jewel desconhecida";
    rows.push_back(std::move(row));
  }
  // Runs for zero rows too, so the provider's list is replaced by an empty one.
  NpcAnswerServices().SetJewelBank("Jewel Bank", "Jewels carregadas: " + std::to_string(rows.size()), rows);
  return 1;
}

}  // namespace qx::network
