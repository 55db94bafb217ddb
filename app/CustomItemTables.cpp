#include "app/CustomItemTables.h"

#include <cmath>

namespace qx::client {

CustomItemTransform& GetCustomItemTransform() {
  static CustomItemTransform table;
  return table;
}

CustomItemCrossbow& GetCustomItemCrossbow() {
  static CustomItemCrossbow table;
  return table;
}

namespace {

float FieldAt(const SITEM_TRANSFORM& record, size_t offset) {
  float value = 0;
  std::memcpy(&value, record.bytes.data() + offset, sizeof value);
  return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

ItemTransform DecodeItemTransform(const SITEM_TRANSFORM& record) {
  ItemTransform t;
  std::memcpy(&t.itemType, record.bytes.data(), sizeof t.itemType);
  t.x = FieldAt(record, 4);
  t.y = FieldAt(record, 8);
  for (size_t i = 0; i < 3; ++i) t.angle[i] = FieldAt(record, 12 + 4 * i);
  t.scale = FieldAt(record, 24);
  t.height = FieldAt(record, 28);
  return t;
}

bool FindItemTransform(const CustomItemTransform& table, int32_t itemType, ItemTransform& out) {
  for (const SITEM_TRANSFORM& record : table.Records()) {
    int32_t key = 0;
    std::memcpy(&key, record.bytes.data(), sizeof key);
    if (key != itemType) continue;
    out = DecodeItemTransform(record);
    return true;
  }
  return false;
}

}  // namespace qx::client
