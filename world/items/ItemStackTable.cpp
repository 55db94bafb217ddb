/*
 * Keeps one process-wide list of stacking rules, filled from the data pack by Load and searched by
 * the item tests. An item is matched by its type and item level through Find, and the tests then
 * weigh the rule's flags against the item's Durability, which is the pile's count. Until Load
 * succeeds the list is empty, so nothing stacks, splits or merges.
 */
#include "world/items/ItemStackTable.h"

#include "app/PackSections.h"
#include "assets/InventoryItem.h"

namespace qx::world {

namespace {

std::vector<StackableItemRule>& RuleList() {
  static std::vector<StackableItemRule> rules;
  return rules;
}

}  // namespace

bool StackableItemRule::Matches(int type, int level) const {
  return itemType == type && (itemLevel == -1 || itemLevel == level);
}

StackableItemRule DecodeStackableItemRule(const uint8_t* record) {
  StackableItemRule rule;
  rule.itemType = client::RecordInt32(record, 0);
  rule.itemLevel = client::RecordInt16(record, 4);
  rule.maxCount = client::RecordInt16(record, 6);
  rule.showCount = static_cast<uint16_t>(client::RecordInt16(record, 8));
  rule.canSplit = record[10];
  rule.countsAsQuantity = record[11];
  return rule;
}

bool ItemStackTable::Load(client::ByteReader& reader) {
  std::vector<StackableItemRule>& rules = RuleList();
  std::vector<uint8_t> run;
  // A table that ends inside its records would leave rules of undecoded
  // bytes behind; an empty list answers every lookup safely instead.
  if (!client::ReadScrambledRecords(reader, StackableItemRule::kPackSize, run)) {
    rules.clear();
    return false;
  }
  // The list is emptied on success as on failure, so a pointer from an earlier Find or FindByType
  // must not be kept across a Load or a Clear.
  rules.clear();
  rules.reserve(run.size() / StackableItemRule::kPackSize);
  for (size_t at = 0; at + StackableItemRule::kPackSize <= run.size(); at += StackableItemRule::kPackSize)
    rules.push_back(DecodeStackableItemRule(run.data() + at));
  return true;
}

void ItemStackTable::Clear() { RuleList().clear(); }

const std::vector<StackableItemRule>& ItemStackTable::Rules() { return RuleList(); }

const StackableItemRule* ItemStackTable::FindByType(int itemType, int itemLevel) {
  for (const StackableItemRule& rule : RuleList())
    if (rule.Matches(itemType, itemLevel)) return &rule;
  return nullptr;
}

const StackableItemRule* ItemStackTable::Find(const assets::ITEM* item) {
  if (item == nullptr) return nullptr;
  // Matching uses the item level, not the raw Level word that CanMerge compares.
  return FindByType(item->Type, item->ItemLevel());
}

bool ItemStackTable::IsStackable(const assets::ITEM* item) {
  // Find gives null for a null item, so the test on the left guards the read of Durability.
  return Find(item) != nullptr && item->Durability >= 1;
}

bool ItemStackTable::ShowsCount(const assets::ITEM* item) {
  const StackableItemRule* rule = Find(item);
  return rule != nullptr && item->Durability > 1 && rule->showCount != 0;
}

bool ItemStackTable::CanSplit(const assets::ITEM* item) {
  const StackableItemRule* rule = Find(item);
  return rule != nullptr && item->Durability > 1 && rule->canSplit != 0;
}

bool ItemStackTable::CountsAsQuantity(const assets::ITEM* item) {
  const StackableItemRule* rule = Find(item);
  return rule != nullptr && rule->countsAsQuantity != 0;
}

bool ItemStackTable::CanMerge(const assets::ITEM* first, const assets::ITEM* second) {
  if (first == nullptr || second == nullptr) return false;
  if (first->Type != second->Type || first->Level != second->Level) return false;
  if (first->Durability == 0 || second->Durability == 0) return false;
  const StackableItemRule* rule = Find(first);
  // Both results point into the same list, so equal addresses mean the same rule.
  if (rule == nullptr || rule != Find(second)) return false;
  // A full pile on either side refuses: with maxCount 50, counts 50 and 1 fail while 49 and 49
  // pass.
  return first->Durability < rule->maxCount && second->Durability < rule->maxCount;
}

}  // namespace qx::world
