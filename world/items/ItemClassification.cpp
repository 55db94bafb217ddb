/*
 * Sorts items by their type numbers, ranks two items of one type for trading, and works out event
 * entry levels. The type tests compare against inclusive ranges, while the trade ranking goes
 * through properties in a fixed order and returns at the first one that decides. Entry levels come
 * either from bands of hero levels or from a source function registered from outside and held in a
 * file-wide pointer.
 */
#include "world/items/ItemClassification.h"

#include <initializer_list>

#include "world/character/CharacterClasses.h"
#include "world/items/GemTable.h"
#include "world/items/ItemHandlingRules.h"

namespace qx::world {

namespace {

struct ClassifyTypeRange {
  int first, last;
};

bool ClassifyRangesHold(int type, std::initializer_list<ClassifyTypeRange> ranges) {
  for (const ClassifyTypeRange& r : ranges)
    if (type >= r.first && type <= r.last) return true;
  return false;
}

EventEntryLevelSource g_eventEntryLevelSource = nullptr;

// One band of an entry level table: heroes from minLevel to maxLevel get level.
struct EntryLevelBand {
  int minLevel, maxLevel;
  uint8_t level;
};

// Both ends of a band belong to it, and the first match wins. A level outside the bands gives 0,
// meaning no entry level.
uint8_t EntryLevelFromBands(int heroLevel, std::initializer_list<EntryLevelBand> bands) {
  for (const EntryLevelBand& b : bands)
    if (heroLevel >= b.minLevel && heroLevel <= b.maxLevel) return b.level;
  return 0;
}

// The last additional option (80..84) among the first special options.
void FindTradeAdditionalOption(const assets::ITEM& item, int& found, int& value) {
  found = 0;
  value = 0;
  // Capped at the array size, as the stored count may exceed it.
  const int count = item.SpecialNum < assets::kItemSpecialOptions ? item.SpecialNum : assets::kItemSpecialOptions;
  for (int i = 0; i < count; ++i)
    if (item.Special[i] >= 80 && item.Special[i] <= 84) {
      found = 1;
      value = item.SpecialValue[i];
    }
}

int CompareTradeOrder(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

bool IsSpecialArmour(int itemType, int indexOffset) {
  if (itemType < 3584 || itemType > 6144) return false;
  // Types come in groups of 512, so the remainder is the index within the group: 3646 is 7 * 512 +
  // 62 and matches. The offset moves only this index, not the range test above: 3640 has index 56
  // and matches with offset 6.
  const int index = (itemType + indexOffset) % 512;
  return index >= 62 && index <= 72;
}

bool IsGemBundle(const assets::ITEM& item) { return GetGemBundleIndex(item.Type, kGemBundlesOnly, false) >= 0; }

bool IsWingItem(const assets::ITEM& item) {
  return ClassifyRangesHold(item.Type, {{6144, 6150}, {6180, 6187}, {6193, 6194}, {6274, 6279}, {6686, 6686}});
}

// Works by exclusion: a type that is neither special nor listed here shows its classes, so a new
// type without a class list has to be added.
bool ShowsClassList(int itemType) {
  if (IsInventorySpecialType(itemType)) return false;
  return !ClassifyRangesHold(
      itemType, {{6159, 6159}, {6170, 6170}, {6174, 6178}, {6666, 6666}, {6675, 6675}, {6685, 6685}, {6693, 6693},
                 {6695, 6704}, {6710, 6721}, {6723, 6732}, {6736, 6750}, {6762, 6762}, {6777, 6778}, {6781, 6783},
                 {7221, 7222}, {7226, 7230}, {7238, 7250}, {7259, 7266}, {7301, 7301}, {7313, 7318}});
}

// Both records are taken by value, so the caller's items stay untouched. The order of the tests is
// the ranking: a higher item level wins whatever the options or durability say.
int CompareTradeItems(assets::ITEM a, assets::ITEM b) {
  if (a.Type != b.Type) return 2;
  // Only a record of the same time-limit kind may stand in for another.
  if (a.PeriodItem != b.PeriodItem) return 0;
  if (const int o = CompareTradeOrder(a.ItemLevel(), b.ItemLevel()); o != 0) return o;
  // Only bit 7 of the level word is compared here; the item having it ranks higher.
  if (const int o = CompareTradeOrder((a.Level >> 7) & 1, (b.Level >> 7) & 1); o != 0) return o;
  // The six excellent bits are compared as one number, not by how many are set: 0x20 ranks above
  // 0x1F.
  if (const int o = CompareTradeOrder(a.ExcellentOption & 0x3F, b.ExcellentOption & 0x3F); o != 0) return o;
  // Differing option counts rank a as worse, whichever count is larger.
  if (a.SpecialNum != b.SpecialNum) return -1;
  int foundA = 0, valueA = 0, foundB = 0, valueB = 0;
  FindTradeAdditionalOption(a, foundA, valueA);
  FindTradeAdditionalOption(b, foundB, valueB);
  if (foundA < foundB) return -1;
  if (valueA < valueB) return -1;
  if (foundA != foundB && valueA != valueB) return 1;
  return CompareTradeOrder(a.Durability, b.Durability);
}

void SetEventEntryLevelSource(EventEntryLevelSource source) { g_eventEntryLevelSource = source; }

uint8_t GetEventEntryLevel(int kind, const assets::CharacterAttribute* hero) {
  // Handled before the null test because these kinds do not need a hero. Without a source, or with
  // a value outside 1..6, the result is 0.
  if (kind == 3 || kind == 4) {
    const int level = g_eventEntryLevelSource != nullptr ? g_eventEntryLevelSource() : 0;
    return static_cast<uint8_t>(level >= 1 && level <= 6 ? level : 0);
  }
  if (hero == nullptr) return 0;
  const int level = hero->level;
  // Base class 3 has bands that start 20 levels lower: at level 170, kind 0 gives it 2 and other
  // classes 1. The top band ends at 400 for both, so higher levels give 0.
  const bool lowBands = CCharacterManager::GetBaseClass(hero->class_code) == 3;
  if (kind == 0) {
    return lowBands ? EntryLevelFromBands(level, {{111, 160, 1}, {161, 210, 2}, {211, 260, 3}, {261, 310, 4}, {311, 400, 5}})
                    : EntryLevelFromBands(level, {{131, 180, 1}, {181, 230, 2}, {231, 280, 3}, {281, 330, 4}, {331, 400, 5}});
  }
  // Kind 1 has six bands and starts earlier than kind 0: at level 75, base class 3 gets 1 and the
  // others 0.
  if (kind == 1) {
    return lowBands ? EntryLevelFromBands(level, {{61, 110, 1}, {111, 160, 2}, {161, 210, 3}, {211, 260, 4},
                                                  {261, 310, 5}, {311, 400, 6}})
                    : EntryLevelFromBands(level, {{81, 130, 1}, {131, 180, 2}, {181, 230, 3}, {231, 280, 4},
                                                  {281, 330, 5}, {331, 400, 6}});
  }
  return 0;
}

}  // namespace qx::world
