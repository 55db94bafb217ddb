/*
 * Turns the bag's items and money into one line of text and logs it when it differs from the line
 * logged last. The text itself is what gets compared, so a change in something it leaves out, such
 * as an item's options, logs nothing.
 */
#include "ui/inventory/BagStateLog.h"

#include <map>
#include <string>

#include "app/ConfigCache.h"
#include "assets/CharacterAttribute.h"
#include "platform/ClientLog.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/inventory/NewUIMyInventory.h"

namespace qx::ui {

std::string DescribeBagState() {
  std::map<int, std::string> cells;  // by wire position
  if (CNewUIMyInventory* inventory = GetMyInventory())
    for (int n = 0; n < inventory->GetNumberOfInventoryCtrls(); ++n) {
      const CNewUIInventoryCtrl* grid = inventory->GetInventoryCtrl(n);
      if (grid == nullptr) continue;
      for (int i = 0; i < grid->GetNumberOfItems(); ++i) {
        const assets::ITEM* item = grid->GetItem(i);
        if (item == nullptr) continue;
        // Row times columns plus column: in a grid of 8 columns, X 3 and Y 2 give cell 19.
        const int position = ToInventoryPos(item->Y * grid->GetNumberOfColumn() + item->X, n) + kWirePositionOffset;
        // The level sits in bits 3 to 6, so a Level of 72 reads as +9.
        cells[position] = std::to_string(item->Type) + "+" + std::to_string((item->Level >> 3) & 15) + "x" +
                          std::to_string(item->Durability);
      }
    }
  std::string line = "bag";
  for (const auto& [position, item] : cells) line += " " + std::to_string(position) + ":" + item;
  if (cells.empty()) line += " -";
  const uint64_t money = assets::CharacterAttr != nullptr ? assets::CharacterAttr->gold : 0;
  return line + "; zen " + std::to_string(money);
}

void LogBagStateWhenChanged() {
  if (clientconfig::ReadConfigIntCached("Debug", "ItemStateLog", 0) == 0) return;
  // Starts empty, which no described state equals, so the first call with the switch on logs.
  static std::string last;
  std::string now = DescribeBagState();
  if (now == last) return;
  last = std::move(now);
  ClientLogWrite("[STATE] %s\r\n", last.c_str());
}

}  // namespace qx::ui
