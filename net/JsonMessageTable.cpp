/*
 * Passes the pack's message section to the shared scrambled-record reader, which fills the records
 * of the process-wide table.
 */
#include "net/JsonMessageTable.h"

#include "app/PackSections.h"

namespace qx::network {

JsonMessageTable& JsonMessageTable::Instance() {
  static JsonMessageTable table;
  return table;
}

bool JsonMessageTable::ReadPackSection(qx::client::ByteReader& reader) {
  return qx::client::ReadScrambledRecords(reader, kRecordSize, records_);
}

}  // namespace qx::network
