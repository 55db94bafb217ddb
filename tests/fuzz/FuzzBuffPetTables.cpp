// The buff table reader over random files: raw (the count and checksum as
// they come) and sealed (whole records with the count and checksum they
// need, so every record decodes). It may not crash, keep more records than
// the file holds, or build texts longer than their fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "world/buffs/BuffScriptLoader.h"
#include "world/buffs/BuffStateValueControl.h"

namespace {

using namespace qx::world;

constexpr uint16_t kKey = 0x5A17;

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
  const uint32_t check = qx::client::ComputeDataChecksum(data, whole, kKey);
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(check >> (8 * i)));
  if (!table.Parse(file.data(), file.size(), "fuzz")) std::abort();
  if (count > 0 && table.Size() == 0) std::abort();
  Check(table, whole, data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::client::SetXorMask3({0x5E, 0xA3, 0x17});
  SetBuffTableKey(kKey);
  if (size == 0) return 0;
  BuffTable(data + 1, size - 1, data[0] % 2 == 1);
  return 0;
}
