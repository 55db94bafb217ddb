/*
 * Stores the announced brackets and picks one for a hero. ReceivePacketList replaces a whole list
 * in the shared table, and FindBracket scans that list in arrival order, so where ranges overlap
 * the earlier record wins.
 */
#include "answers/PacketListTable.h"

#include "answers/AnswerReader.h"

namespace qx::network {

namespace {

// Both ends are inclusive: a range of 10 to 20 admits 10 and 20. The flag decides whether the
// reset count or the level is compared.
bool BracketAdmits(const BracketRecord& record, int level, int resets) {
  const int value = (record.flags & kBracketCountsResets) != 0 ? resets : level;
  return record.Valid() && value >= record.min && value <= record.max;
}

}  // namespace

const BracketRecord* PacketList::GetRecord(int i) const {
  return i >= 0 && i < GetCount() ? &records_[static_cast<size_t>(i)] : nullptr;
}

int PacketList::FindBracket(int level, int resets, bool secondEvolution) const {
  bool hasReserved = false;
  bool hasResetRanges = false;
  for (const BracketRecord& record : records_) {
    if (record.Valid() && (record.flags & kBracketSecondEvolution) != 0) hasReserved = true;
    if ((record.flags & kBracketCountsResets) != 0) hasResetRanges = true;
  }
  // Once a valid reserved record exists, a second evolution hero is matched against reserved ones
  // first. If none admits the hero, the common records are tried only when some record in the list
  // counts resets; otherwise the result is -1.
  if (secondEvolution && hasReserved) {
    for (int i = 0; i < GetCount(); ++i) {
      const BracketRecord& record = records_[static_cast<size_t>(i)];
      if ((record.flags & kBracketSecondEvolution) != 0 && BracketAdmits(record, level, resets)) return i;
    }
    if (!hasResetRanges) return -1;
  }
  for (int i = 0; i < GetCount(); ++i) {
    const BracketRecord& record = records_[static_cast<size_t>(i)];
    if ((record.flags & kBracketSecondEvolution) == 0 && BracketAdmits(record, level, resets)) return i;
  }
  return -1;
}

PacketList* PacketListTable::GetList(int index) {
  return index >= 0 && index < kPacketListCount ? &lists_[index] : nullptr;
}

PacketListTable& GetPacketListTable() {
  static PacketListTable table;
  return table;
}

int ReceivePacketList(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceivePacketList");
  PacketList* list = GetPacketListTable().GetList(reader.U8(4, 0xFF));
  if (list == nullptr) return 1;
  // Cleared before the records are read, so a count of zero leaves the list empty.
  list->Clear();
  const CountedList records = reader.List(reader.U8(5), 6, kBracketRecordSize);
  for (int i = 0; i < records.count; ++i) {
    const int at = records.RecordOffset(i);
    BracketRecord record;
    record.flags = reader.U32LE(at);
    record.min = static_cast<int32_t>(reader.U32LE(at + 4));
    record.max = static_cast<int32_t>(reader.U32LE(at + 8));
    record.number = reader.U32LE(at + 12);
    list->Append(record);
  }
  return 1;
}

}  // namespace qx::network
