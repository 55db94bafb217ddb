// The binary game tables from arbitrary bytes: the bytes as each file as they
// come (short, long or empty), and tiled to each file's exact size behind a
// matching checksum, so the record loops run on them. A load may refuse a
// file but never crash, never read past it, and leaves every word of the
// filter lists terminated within its record.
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
#include "tests/support/DataFileScrambler.h"
#include "tests/support/GameFolderWriter.h"
#include "tests/support/MemoryDataFileSystem.h"

namespace {

namespace assets = qx::assets;

void Fail(const char* what) {
  std::fprintf(stderr, "FuzzGameDataTables: %s\n", what);
  std::abort();
}

std::vector<uint8_t> Tiled(const uint8_t* data, size_t size, size_t n) {
  std::vector<uint8_t> out(n, 0);
  if (size > 0) {
    for (size_t i = 0; i < n; ++i) out[i] = data[i % size];
  }
  return out;
}

// The block followed by its keyed checksum.
std::vector<uint8_t> Sealed(std::vector<uint8_t> block, uint16_t key) {
  const uint32_t sum = qx::test::DataChecksum(block.data(), block.size(), key);
  for (int i = 0; i < 4; ++i) block.push_back(static_cast<uint8_t>(sum >> (8 * i)));
  return block;
}

void LoadAll() {
  assets::LoadDialogTable("Data\\Dialog.bmd");
  assets::LoadSkillTable("Data\\Skill.bmd");
  assets::LoadGateTable("Data\\Gate.bmd");
  assets::LoadFilterTable("Data\\Filter.bmd");
  assets::LoadFilterNameTable("Data\\FilterName.bmd");
  assets::LoadMonsterSkillTable("Data\\MonsterSkill.bmd");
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::client::SetXorMask3(qx::test::TestXorMask3());
  assets::SetGameDataTableKeys(qx::test::kTestSkillKey, qx::test::kTestFilterNameKey);
  assets::AllocateGameDataTables();
  assets::ClearGameDataTables();
  assets::ClearMonsterSkillTable();

  qx::test::MemoryDataFileSystem files;
  qx::client::data::SetDataFileSystem(&files);
  const std::vector<uint8_t> raw(data, data + size);
  for (const char* name : {"Data\\Dialog.bmd", "Data\\Skill.bmd", "Data\\Gate.bmd", "Data\\Filter.bmd",
                           "Data\\FilterName.bmd", "Data\\MonsterSkill.bmd"})
    files.files[name] = raw;
  LoadAll();

  files.files["Data\\Dialog.bmd"] = Tiled(data, size, assets::kDialogPages * assets::kDialogRecordSize);
  files.files["Data\\Skill.bmd"] =
      Sealed(Tiled(data, size, assets::kSkillRecords * assets::kSkillRecordSize), qx::test::kTestSkillKey);
  files.files["Data\\Gate.bmd"] = Tiled(data, size, assets::kGateRecords * assets::kGateRecordSize);
  files.files["Data\\Filter.bmd"] = Tiled(data, size, assets::kFilterWords * assets::kFilterWordSize + 4);
  files.files["Data\\FilterName.bmd"] =
      Sealed(Tiled(data, size, assets::kFilterNames * assets::kFilterWordSize), qx::test::kTestFilterNameKey);
  // A count that the records behind it fill exactly.
  std::vector<uint8_t> skills = Tiled(data, size, (size / 48) * 48);
  const uint32_t count = static_cast<uint32_t>(size / 48);
  std::vector<uint8_t> monsterSkills = {static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8), 0, 0};
  monsterSkills.insert(monsterSkills.end(), skills.begin(), skills.end());
  files.files["Data\\MonsterSkill.bmd"] = monsterSkills;
  LoadAll();

  qx::client::data::SetDataFileSystem(nullptr);
  return 0;
}
