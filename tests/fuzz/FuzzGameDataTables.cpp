// The binary game tables from arbitrary bytes, one table a run (chosen by the
// first byte): the bytes as the file as they come (short, long or empty), and
// tiled to the file's exact size behind a matching checksum, so the record
// loops run on them. A load may refuse a
// file but never crash, never read past it, and leaves every word of the
// filter lists terminated within its record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/GameDataTables.h"
#include "assets/MonsterSkillTable.h"
#include "platform/DataFileSystem.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/MemoryDataFileSystem.h"

namespace {

namespace assets = qx::assets;

using qx::fuzz::Fail;

// The input repeated (or cut) to n bytes; zeros for an empty input. Whole
// copies of what is already there, so a 200 KB table costs a few copies.
std::vector<uint8_t> Tiled(const uint8_t* data, size_t size, size_t n) {
  std::vector<uint8_t> out(n, 0);
  if (size == 0 || n == 0) return out;
  size_t filled = std::min(size, n);
  std::memcpy(out.data(), data, filled);
  while (filled < n) {
    const size_t step = std::min(filled, n - filled);
    std::memcpy(out.data() + filled, out.data(), step);
    filled += step;
  }
  return out;
}

// The block followed by its keyed checksum.
std::vector<uint8_t> Sealed(std::vector<uint8_t> block, uint16_t key) {
  const uint32_t sum = qx::test::DataChecksum(block.data(), block.size(), key);
  for (int i = 0; i < 4; ++i) block.push_back(static_cast<uint8_t>(sum >> (8 * i)));
  return block;
}

constexpr int kTables = 6;
constexpr const char* kTableFiles[kTables] = {"Data\\Dialog.bmd",     "Data\\Skill.bmd",      "Data\\Gate.bmd",
                                              "Data\\Filter.bmd",     "Data\\FilterName.bmd", "Data\\MonsterSkill.bmd"};

// Loads the table (0 .. 5) and checks what the tables hold.
void Load(int table) {
  switch (table) {
    case 0: assets::LoadDialogTable(kTableFiles[0]); break;
    case 1: assets::LoadSkillTable(kTableFiles[1]); break;
    case 2: assets::LoadGateTable(kTableFiles[2]); break;
    case 3: assets::LoadFilterTable(kTableFiles[3]); break;
    case 4: assets::LoadFilterNameTable(kTableFiles[4]); break;
    default: assets::LoadMonsterSkillTable(kTableFiles[5]); break;
  }
  for (const assets::FilterList* list : {&assets::FilterWordList(), &assets::FilterNameList()}) {
    if (list->Count < 0 || list->Count > list->Capacity) Fail("filter count out of range");
    for (int i = 0; i < list->Count; ++i) {
      if (std::memchr(list->Words[i], 0, assets::kFilterWordSize) == nullptr) Fail("unterminated word");
    }
  }
  for (int page = 0; page < assets::kDialogPages; ++page) {
    if (std::memchr(assets::DialogTable()[page].Text, 0, sizeof(assets::DialogRecord::Text)) == nullptr)
      Fail("unterminated dialogue text");
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzGameDataTables)(const uint8_t* data, size_t size) {
  qx::client::SetXorMask3(qx::test::TestXorMask3());
  assets::SetGameDataTableKeys(qx::test::kTestSkillKey, qx::test::kTestFilterNameKey);
  assets::AllocateGameDataTables();
  assets::ClearGameDataTables();
  assets::ClearMonsterSkillTable();

  // Reading a table costs far more than anything else here (a long input
  // is read as far as the table goes), so each run reads one table, chosen by
  // the first byte: the bytes as they come, then tiled to the table's size.
  const int table = size > 0 ? data[0] % kTables : 0;
  qx::test::MemoryDataFileSystem files;
  qx::client::data::SetDataFileSystem(&files);
  files.files[kTableFiles[table]] = std::vector<uint8_t>(data, data + size);
  Load(table);

  switch (table) {
    case 0:
      files.files["Data\\Dialog.bmd"] = Tiled(data, size, assets::kDialogPages * assets::kDialogRecordSize);
      break;
    case 1:
      files.files["Data\\Skill.bmd"] =
          Sealed(Tiled(data, size, assets::kSkillRecords * assets::kSkillRecordSize), qx::test::kTestSkillKey);
      break;
    case 2:
      files.files["Data\\Gate.bmd"] = Tiled(data, size, assets::kGateRecords * assets::kGateRecordSize);
      break;
    case 3:
      files.files["Data\\Filter.bmd"] = Tiled(data, size, assets::kFilterWords * assets::kFilterWordSize + 4);
      break;
    case 4:
      files.files["Data\\FilterName.bmd"] =
          Sealed(Tiled(data, size, assets::kFilterNames * assets::kFilterWordSize), qx::test::kTestFilterNameKey);
      break;
    default: {
      // A count that the records behind it fill exactly.
      std::vector<uint8_t> skills = Tiled(data, size, (size / 48) * 48);
      const uint32_t count = static_cast<uint32_t>(size / 48);
      std::vector<uint8_t> monsterSkills = {static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8), 0, 0};
      monsterSkills.insert(monsterSkills.end(), skills.begin(), skills.end());
      files.files["Data\\MonsterSkill.bmd"] = monsterSkills;
      break;
    }
  }
  Load(table);

  qx::client::data::SetDataFileSystem(nullptr);
  return 0;
}
