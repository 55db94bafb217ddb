/*
 * Holds a fixed table with one row per monster index and fills it from a data file made of a
 * four-byte count and masked records of equal size. Each record names its own row, so records may
 * come in any order and the last one for a row wins.
 */
#include "assets/MonsterSkillTable.h"

#include <algorithm>
#include <cstring>

#include "app/DataFileHelpers.h"
#include "assets/GameDataTables.h"
#include "platform/ByteReader.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"

namespace qx::assets {

namespace {
MonsterSkillRow g_monsterSkillTable[kMonsterSkillRows];
}  // namespace

MonsterSkillRow* GetMonsterSkillRow(int monsterIndex) {
  if (monsterIndex < 0 || monsterIndex >= kMonsterSkillRows) return nullptr;
  return &g_monsterSkillTable[monsterIndex];
}

void ClearMonsterSkillTable() {
  for (MonsterSkillRow& row : g_monsterSkillTable) row = MonsterSkillRow{};
}

void LoadMonsterSkillTable(const char* path) {
  client::data::DataFileReader file;
  if (!file.Open(path)) {
    ReportDataTableMissing(path);
    return;
  }
  // Row 0 gets -1 throughout before any record is read; a record for row 0 overwrites this.
  MonsterSkillRow& first = g_monsterSkillTable[0];
  for (int32_t& skill : first.Skills) skill = -1;
  first.Extra = -1;

  uint8_t head[4] = {};
  if (!file.ReadExact(head, 4)) {
    ClientLogWrite("[DataTables] %s has no record count\r\n", path);
    return;
  }
  uint32_t count = 0;
  client::ByteReader(head, 4).U32(count);
  // The count in the file is not relied on: reading stops at the records that fit.
  const uint32_t fits = static_cast<uint32_t>(std::max(file.Size() - 4, 0)) / kMonsterSkillRecordSize;
  if (count > fits) {
    ClientLogWrite("[DataTables] %s ends after %u of %u records\r\n", path, fits, count);
  }
  uint8_t record[kMonsterSkillRecordSize];
  for (uint32_t i = 0; i < count && i < fits; ++i) {
    if (!file.ReadExact(record, static_cast<int>(kMonsterSkillRecordSize))) break;
    // The row number is masked too, so this has to come before the reader takes it.
    client::ApplyXorMask3(record, kMonsterSkillRecordSize);
    client::ByteReader reader(record, kMonsterSkillRecordSize);
    int32_t rowNumber = 0;
    reader.I32(rowNumber);
    MonsterSkillRow* row = GetMonsterSkillRow(rowNumber);
    // A row number outside the table drops this record alone.
    if (row == nullptr) continue;
    for (int32_t& skill : row->Skills) reader.I32(skill);
    reader.I32(row->Extra);
  }
}

}  // namespace qx::assets
