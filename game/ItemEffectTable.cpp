/*
 * Keeps the pack's item effect records as raw bytes in one process-wide table, with a mark telling
 * whether they were applied.
 */
#include "game/ItemEffectTable.h"

#include "app/PackSections.h"

namespace qx::game {

bool ItemEffectTable::ReadPackSection(qx::client::ByteReader& reader) {
  // Cleared before reading, so even a failed read needs ApplyItemEffectTable again.
  applied_ = false;
  return qx::client::ReadScrambledRecords(reader, kRecordSize, records_);
}

ItemEffectTable& GetItemEffectTable() {
  static ItemEffectTable table;
  return table;
}

void ApplyItemEffectTable() { GetItemEffectTable().MarkApplied(); }

}  // namespace qx::game
