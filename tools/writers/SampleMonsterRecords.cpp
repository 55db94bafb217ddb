/*
 * Looks up monster figures by type and works out combat numbers from them. Equipped items are
 * decoded from their wire bytes, matched to item table rows and summed into one defence, which the
 * blow functions subtract from a rolled damage. The tables are copied into function statics on
 * first use and only read afterwards; the arithmetic is in integers, so each division truncates.
 */
#include "tools/writers/SampleMonsterRecords.h"

#include <algorithm>
#include <iterator>

#include "tools/writers/GameDataTableWriter.h"

namespace qx::test {

namespace {

// The level table's growth from level 10 to 15.
constexpr int kLevelGrowth[6] = {4, 9, 15, 22, 30, 39};
constexpr int kEquippedSlots = 12;
constexpr int kFirstShieldType = 6 * 512, kLastShieldType = 7 * 512 - 1;

}  // namespace

const std::vector<SampleMonsterRecord>& SampleMonsterRecords() {
  static const std::vector<SampleMonsterRecord> records(std::begin(kSampleMonsterRecords), std::end(kSampleMonsterRecords));
  return records;
}

const SampleMonsterRecord& SampleMonsterRecordOf(int type) {
  const std::vector<SampleMonsterRecord>& records = SampleMonsterRecords();
  const auto found = std::find_if(records.begin(), records.end(), [type](const SampleMonsterRecord& r) { return r.type == type; });
  // An unknown type gets the first record instead of an error, so the result is always a valid
  // reference.
  return found != records.end() ? *found : records.front();
}

int SampleItemDefense(const ItemBytes12& item) {
  static const std::vector<ItemTableRow> rows = SampleItemTableRows();
  const int type = ItemTypeOfBytes(item);
  const auto row = std::find_if(rows.begin(), rows.end(), [type](const ItemTableRow& r) { return r.type == type; });
  if (row == rows.end() || row->defense == 0) return 0;
  // Four bits give a level of 0 to 15, which keeps level - 10 inside the six entries of
  // kLevelGrowth.
  const int level = (item[1] >> 3) & 0x0F;
  const bool set = (item[4] & 0x03) == 1 || (item[4] & 0x03) == 2;
  const bool boosted = (item[3] & 0x3F) != 0 || set;
  const int base = row->defense, lv = row->level;
  int defense = base;
  // Shields leave early: they gain 1 per level and take no excellent growth.
  if (type >= kFirstShieldType && type <= kLastShieldType) {
    defense += level;
    if (set) defense += base * 20 / (lv + 30) + 2;
    return defense;
  }
  // The lv test prevents a division by zero. With base 10 and lv 10 this adds 12 + 2 + 4 = 18;
  // level 11 then adds 27 + 9, for 64 in all without a set.
  if (boosted && lv != 0) defense += base * 12 / lv + lv / 5 + 4;
  if (set) defense += base * 3 / (lv + 30) + (lv + 30) / 30 + 2;
  defense += level >= 10 ? 27 : 3 * level;
  if (level >= 10) defense += kLevelGrowth[level - 10];
  return defense;
}

int SampleEquippedDefense(const std::vector<InventoryRecord>& items) {
  int defense = 0;
  for (const InventoryRecord& record : items)
    if (record.position < kEquippedSlots) defense += SampleItemDefense(record.item);
  return defense;
}

uint32_t SampleBlow(int damageMin, int damageMax, int defense, uint32_t roll) {
  // At least 1, so the modulo below never divides by zero when damageMax is under damageMin.
  const int span = std::max(1, damageMax - damageMin + 1);
  const int damage = damageMin + static_cast<int>(roll % static_cast<uint32_t>(span)) - defense;
  return static_cast<uint32_t>(std::max(0, damage));
}

uint32_t SampleMonsterBlow(const SampleMonsterRecord& monster, int defense, uint32_t roll) {
  return SampleBlow(monster.damageMin, monster.damageMax, defense, roll);
}

}  // namespace qx::test
