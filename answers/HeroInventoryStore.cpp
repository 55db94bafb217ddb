/*
 * Keeps the hero's bag and own-shop items in two fixed arrays of slots, while equipment goes
 * straight into the hero's attribute record. A slot's live flag decides whether its item is handed
 * out or counted. Positions outside the valid ranges are ignored on writing and give null on
 * reading, so callers need no range checks of their own.
 */
#include "answers/HeroInventoryStore.h"

#include "assets/CharacterAttribute.h"
#include "answers/InventoryAnswers.h"
#include "text/GlobalText.h"
#include "ui/ChatLogWindow.h"
#include "world/items/ItemBytes.h"

namespace qx::network {

namespace {

constexpr int kItemUseRefusedText = 474;

// The hero's record of an equipment position; null for any other position.
assets::ITEM* EquipmentRecord(int position) {
  assets::CharacterAttribute* hero = assets::CharacterAttr;
  // Without a hero record, equipping and unequipping do nothing.
  if (hero == nullptr) return nullptr;
  if (position >= 0 && position < assets::kHeroEquipmentSlots) return &hero->equipment[position];
  // The extra positions form a second range with its own array: kExtraEquipmentFirst + 1 is
  // equipment_fake[1].
  if (position >= kExtraEquipmentFirst && position < kExtraEquipmentFirst + assets::kHeroFakeEquipmentSlots)
    return &hero->equipment_fake[position - kExtraEquipmentFirst];
  return nullptr;
}

}  // namespace

assets::ITEM* HeroInventoryStore::FindItem(int index) {
  if (index < 0 || index >= kGridItems || !grid_[static_cast<size_t>(index)].live) return nullptr;
  // Points into the store itself, so a later insert or delete at this index changes what the
  // caller sees.
  return &grid_[static_cast<size_t>(index)].item;
}

void HeroInventoryStore::InsertItem(int index, const uint8_t* itemBytes) {
  if (index < 0 || index >= kGridItems) return;
  Slot& slot = grid_[static_cast<size_t>(index)];
  world::ReadItemBytes(slot.item, itemBytes);
  slot.live = true;
}

void HeroInventoryStore::DeleteItem(int index) {
  // A fresh Slot clears the flag and the item together.
  if (index >= 0 && index < kGridItems) grid_[static_cast<size_t>(index)] = Slot{};
}

void HeroInventoryStore::EquipItem(int position, const uint8_t* itemBytes, int) {
  if (assets::ITEM* record = EquipmentRecord(position)) world::ReadItemBytes(*record, itemBytes);
}

void HeroInventoryStore::UnequipItem(int position) {
  if (assets::ITEM* record = EquipmentRecord(position)) *record = assets::ITEM{};
}

void HeroInventoryStore::UnequipAllItems() {
  for (int position = 0; position < assets::kHeroEquipmentSlots; ++position) UnequipItem(position);
  // Both ranges must be emptied, as the extra slots are not part of the first loop.
  for (int n = 0; n < assets::kHeroFakeEquipmentSlots; ++n) UnequipItem(kExtraEquipmentFirst + n);
}

void HeroInventoryStore::ClearInventoryGrids() { grid_.fill(Slot{}); }

void HeroInventoryStore::ShopInsertItem(int cell, const uint8_t* itemBytes) {
  if (cell < 0 || cell >= kShopItems) return;
  Slot& slot = shop_[static_cast<size_t>(cell)];
  world::ReadItemBytes(slot.item, itemBytes);
  slot.live = true;
}

void HeroInventoryStore::ShopDeleteItem(int cell) {
  if (cell >= 0 && cell < kShopItems) shop_[static_cast<size_t>(cell)] = Slot{};
}

void HeroInventoryStore::ShopClearItems() { shop_.fill(Slot{}); }

// Compares addresses, not contents, so two equal items keep separate indices. A copy, a shop item
// or null gives -1.
int HeroInventoryStore::InventoryIndexOf(const assets::ITEM* item) {
  for (int index = 0; index < kGridItems; ++index)
    if (grid_[static_cast<size_t>(index)].live && &grid_[static_cast<size_t>(index)].item == item) return index;
  return -1;
}

void HeroInventoryStore::ReportItemUseRefused() {
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow())
    chat->AddText("", text::GetGlobalText(kItemUseRefusedText), ui::TYPE_ERROR_MESSAGE, 0, nullptr);
}

const assets::ITEM* HeroInventoryStore::ShopItem(int cell) const {
  if (cell < 0 || cell >= kShopItems || !shop_[static_cast<size_t>(cell)].live) return nullptr;
  return &shop_[static_cast<size_t>(cell)].item;
}

int HeroInventoryStore::GridItemCount() const {
  int count = 0;
  for (const Slot& slot : grid_) count += slot.live ? 1 : 0;
  return count;
}

HeroInventoryStore& GetHeroInventoryStore() {
  // Built on the first call and shared by all callers.
  static HeroInventoryStore store;
  return store;
}

}  // namespace qx::network
