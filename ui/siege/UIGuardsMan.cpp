/*
 * Answers siege registration questions from the hero's carried items and character record, read
 * afresh at each call. The two mark queries share one walk over the inventory grids, and the value
 * their visitor returns decides whether the walk goes on. With no inventory the walk visits
 * nothing, so the count stays 0 and the position stays -1.
 */
#include "ui/siege/UIGuardsMan.h"

#include "assets/CharacterAttribute.h"
#include "assets/InventoryItem.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIInventoryCtrl.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr int kGuardsManGuildMaster = 128;

bool IsRegistrationMark(const assets::ITEM& item) {
  return item.Type == kRegistrationMarkType && item.ItemLevel() == kRegistrationMarkLevel;
}

// Calls visit(item, grid) for every item of the active grids until it answers true.
template <typename Visit>
void VisitCarriedItems(Visit&& visit) {
  CNewUIMyInventory* inventory = GetMyInventory();
  if (inventory == nullptr) return;
  for (int grid = 0; grid < inventory->GetNumberOfInventoryCtrls(); ++grid) {
    if (!inventory->IsGridActive(grid)) continue;
    const CNewUIInventoryCtrl* ctrl = inventory->GetInventoryCtrl(grid);
    if (ctrl == nullptr) continue;
    for (int i = 0; i < ctrl->GetNumberOfItems(); ++i) {
      const assets::ITEM* item = ctrl->GetItem(i);
      // A true answer ends the whole walk, not just this grid; the counting visitor must therefore
      // keep answering false.
      if (item != nullptr && visit(*item, grid)) return;
    }
  }
}

}  // namespace

int CUIGuardsMan::CountRegistrationMarks() const {
  int count = 0;
  VisitCarriedItems([&](const assets::ITEM& item, int) {
    // A mark weighs as much as its durability: two marks of durability 3 and 5 count as 8, not 2.
    if (IsRegistrationMark(item)) count += item.Durability;
    return false;
  });
  return count;
}

int CUIGuardsMan::FindRegistrationMark() const {
  int position = -1;
  VisitCarriedItems([&](const assets::ITEM& item, int grid) {
    if (!IsRegistrationMark(item)) return false;
    position = CellToInventoryPos(item.X, item.Y, grid);
    return true;
  });
  return position;
}

bool CUIGuardsMan::CanRegisterSiege() const {
  if (world::Hero == nullptr || assets::CharacterAttr == nullptr) return false;
  return world::Hero->GuildStatus == kGuardsManGuildMaster && assets::CharacterAttr->level >= kSiegeRegisterMinLevel;
}

CUIGuardsMan& GetUIGuardsMan() {
  static CUIGuardsMan guardsMan;
  return guardsMan;
}

}  // namespace qx::ui
