// The rules of items that pile up in one inventory slot: per item type (and,
// where needed, item level) how many pieces one pile holds, whether the count
// is drawn on the item, whether the pile may be split and whether the mixes
// take the count as the item's quantity. The pile's count is the item's
// durability byte. The rules are the custom data pack's last table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ByteReader.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

struct StackableItemRule {
  // Bytes of one rule in the pack (little-endian fields at their offsets).
  static constexpr size_t kPackSize = 12;

  int32_t itemType = 0;   // group × 512 + index
  int16_t itemLevel = 0;  // 0..15, or -1 for every level
  int16_t maxCount = 0;   // largest count of one pile
  uint16_t showCount = 0;
  uint8_t canSplit = 0;
  uint8_t countsAsQuantity = 0;

  // Its type equals type and its level is -1 or equals level.
  bool Matches(int type, int level) const;
};

// Decodes one rule from its 12 plain bytes.
StackableItemRule DecodeStackableItemRule(const uint8_t* record);

// One process-wide ordered list; every lookup takes the first rule that
// matches, so a rule for every level hides later rules of the same type.
class ItemStackTable {
 public:
  // Reads a count and that many scrambled rules from the pack and replaces
  // the list. A count the bytes left cannot hold empties the list and gives
  // false (the section does not fit), the reader left at the table.
  static bool Load(client::ByteReader& reader);
  static void Clear();
  static const std::vector<StackableItemRule>& Rules();

  static const StackableItemRule* FindByType(int itemType, int itemLevel);
  // The rule of the item's type and level; null for no item.
  static const StackableItemRule* Find(const assets::ITEM* item);
  // A rule matches and the count is at least 1.
  static bool IsStackable(const assets::ITEM* item);
  // A rule matches, the count is above 1 and the rule draws it.
  static bool ShowsCount(const assets::ITEM* item);
  // A rule matches, the count is above 1 and the rule allows splitting.
  static bool CanSplit(const assets::ITEM* item);
  // A rule matches and its quantity flag is set, whatever the count.
  static bool CountsAsQuantity(const assets::ITEM* item);
  // Same type and whole level word, both counts above 0, the same rule, and
  // each count below its largest (the sum is not compared).
  static bool CanMerge(const assets::ITEM* first, const assets::ITEM* second);
};

}  // namespace qx::world
