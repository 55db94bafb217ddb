// The buff and pet table readers over random files. Buff tables raw (the
// count and checksum as they come) and sealed (whole records with the count
// and checksum they need, so every record decodes); pet tables sealed the
// same way. None may crash, keep more records than the file holds, or build
// texts or slot lists longer than their fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "tests/fuzz/FuzzTarget.h"
#include "world/buffs/BuffScriptLoader.h"
#include "world/buffs/BuffStateValueControl.h"
#include "world/pets/PetProcess.h"

namespace {

using namespace qx::world;

constexpr uint16_t kBuffTableKey = 0x5A17;

void Check(const BuffScriptLoader& table, size_t size, const uint8_t* data) {
  if (table.Size() > size / kBuffRecordSize) std::abort();
  BuffStateValueControl values(&table);
  if (size >= 8) values.SetBuffValues(data[0], std::array<uint16_t, 4>{data[1], data[2], data[3], data[4]});
  for (int id = 0; id < kBuffIdLimit; ++id) {
    const BuffInfo info = table.GetBuffInfo(id);
    if (info.Name.size() > 50 || info.Description.size() > 100 || info.DescriptionLines.size() > 101) std::abort();
    if (table.GetBuffCategory(id) > 255) std::abort();
    std::vector<std::string> lines;
    values.BuildTooltipLines(lines, id);
    if (lines.size() < 2 || lines.size() > info.DescriptionLines.size() + 2) std::abort();
  }
  (void)table.GetBuffGroupOfItem(static_cast<int>(size % 8192));
}

void BuffTable(const uint8_t* data, size_t size, bool sealed) {
  BuffScriptLoader table;
  if (!sealed) {
    table.Parse(data, size, "fuzz");
    Check(table, size, data);
    return;
  }
  const size_t whole = size / kBuffRecordSize * kBuffRecordSize;
  std::vector<uint8_t> file;
  const uint32_t count = static_cast<uint32_t>(whole / kBuffRecordSize);
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(count >> (8 * i)));
  file.insert(file.end(), data, data + whole);
  const uint32_t check = qx::client::ComputeDataChecksum(data, whole, kBuffTableKey);
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(check >> (8 * i)));
  if (!table.Parse(file.data(), file.size(), "fuzz")) std::abort();
  if (count > 0 && table.Size() == 0) std::abort();
  Check(table, whole, data);
}

// The first byte picks the slot capacity; the rest are the records.
void PetTable(const uint8_t* data, size_t size) {
  PetProcess pets;
  pets.ParsePetTable(data, size, "fuzz");
  if (size == 0) return;
  const int32_t slots = data[0] % 8 + 1;
  const size_t recordSize = 16 + 8 * static_cast<size_t>(slots);
  const size_t whole = (size - 1) / recordSize * recordSize;
  std::vector<uint8_t> file(4, 0);
  auto put = [&file](uint32_t v) {
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  put(static_cast<uint32_t>(slots));
  put(static_cast<uint32_t>(whole / recordSize));
  file.insert(file.end(), data + 1, data + 1 + whole);
  put(qx::client::ComputeDataChecksum(data + 1, whole, kBuffTableKey));
  if (!pets.ParsePetTable(file.data(), file.size(), "fuzz")) return;  // a used count out of range
  for (int32_t index = -8; index < 600; ++index) {
    const auto info = pets.FindPetInfo(kPetItemBase + index);
    if (info == nullptr) continue;
    if (info->ActionCount < 0 || info->ActionCount > slots ||
        info->ActionKinds.size() != static_cast<size_t>(info->ActionCount) ||
        info->ActionSpeeds.size() != info->ActionKinds.size())
      std::abort();
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzBuffPetTables)(const uint8_t* data, size_t size) {
  qx::client::SetXorMask3({0x5E, 0xA3, 0x17});
  SetBuffTableKey(kBuffTableKey);
  SetPetTableKey(kBuffTableKey);
  if (size == 0) return 0;
  if (data[0] % 3 == 2) PetTable(data + 1, size - 1);
  else BuffTable(data + 1, size - 1, data[0] % 3 == 1);
  return 0;
}
