/*
 * Writes the hero's money, life and bag to the client log after answers that can change them, as
 * long as the ItemStateLog debug setting is not 0. The text shows the state at the time of the
 * call, so the frame must already have been applied.
 */
#include "answers/HeroItemStateLog.h"

#include "app/ConfigCache.h"
#include "assets/CharacterAttribute.h"
#include "answers/InventoryAnswers.h"
#include "net/requests/InventoryWindows.h"
#include "platform/ClientLogWrite.h"

namespace qx::network {

namespace {

constexpr int kInventoryListHead = 0xF3, kInventoryListSub = 0x10, kRevivalSub = 0x04;

bool MovesHeroItems(int head, const uint8_t* frame, int size) {
  switch (head) {
    case 0x22: case 0x23: case 0x24: case 0x28: case 0x2A: case 0x32: case 0x33: case 0x81: return true;
    case kInventoryListHead: {
      // Frames starting with 0xC2 or 0xC4 have a longer length field, which puts the sub-code at 4
      // instead of 3.
      const int subAt = frame[0] == 0xC2 || frame[0] == 0xC4 ? 4 : 3;
      // The revival gives the money and life again.
      return subAt < size && (frame[subAt] == kInventoryListSub || (subAt == 3 && frame[subAt] == kRevivalSub));
    }
    default: return false;
  }
}

}  // namespace

std::string HeroItemStateText() {
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  std::string text = "zen " + std::to_string(hero != nullptr ? hero->gold : 0) + "; life " +
                     std::to_string(hero != nullptr ? hero->life : 0) + "/" +
                     std::to_string(hero != nullptr ? hero->life_max : 0) + "; bag";
  IInventoryWindows& windows = InventoryWindows();
  // Each item once, at the position of its first cell.
  for (int index = 0; index < kInventoryPositionEnd - kEquipmentPositionEnd; ++index) {
    const assets::ITEM* item = windows.FindItem(index);
    if (item == nullptr || windows.InventoryIndexOf(item) != index) continue;
    // An entry reads position:type+level/durability, with the position counted from the end of the
    // equipment.
    text += " " + std::to_string(index + kEquipmentPositionEnd) + ":" + std::to_string(item->Type) + "+" +
            std::to_string(item->ItemLevel()) + "/" + std::to_string(item->Durability);
  }
  return text;
}

void LogHeroItemStateAfter(int head, const uint8_t* frame, int size) {
  // The frame is filtered first, so unrelated answers never reach the setting or build the text.
  if (frame == nullptr || size < 3 || !MovesHeroItems(head, frame, size)) return;
  if (clientconfig::ReadConfigIntCached("Debug", "ItemStateLog", 0) == 0) return;
  ClientLogWrite("[ITEMS] %s\r\n", HeroItemStateText().c_str());
}

void LogItemChatLine(const std::string& line) {
  if (clientconfig::ReadConfigIntCached("Debug", "ItemStateLog", 0) == 0) return;
  ClientLogWrite("[ITEMS] chat: %s\r\n", line.c_str());
}

}  // namespace qx::network
