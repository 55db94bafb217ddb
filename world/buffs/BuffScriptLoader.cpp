/*
 * Reads the buff table into a map by id. Load checks the file size and fetches the bytes; Parse
 * then checks the record count and the checksum before it unmasks and stores the records, and the
 * lookups search the resulting map. The checksum key is shared by all loaders and is read from the
 * deployment file when a parse first needs it, unless it was set before.
 */
#include "world/buffs/BuffScriptLoader.h"

#include <cstring>

#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"
#include "assets/GameDataTables.h"
#include "platform/ByteReader.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"

namespace qx::world {

namespace {

// Valid only while the flag below is true; the two are set and cleared together.
uint16_t g_buffKey = 0;
bool g_buffKeyKnown = false;

// Far above any real table; a larger file is refused before it is read.
constexpr int kLargestBuffFile = 1 << 20;

std::string FieldText(const uint8_t* field, size_t size) {
  // A text that fills its whole field has no terminator, so the field size ends the scan as well.
  size_t length = 0;
  while (length < size && field[length] != 0) ++length;
  return std::string(reinterpret_cast<const char*>(field), length);
}

bool EnsureBuffKey(const std::string& path) {
  if (g_buffKeyKnown) return true;
  std::string error;
  // A failure is not remembered, so the next parse tries the deployment file again.
  if (LoadBuffTableKey(error)) return true;
  ClientLogWrite("[Buff] %s: no checksum key (%s)\r\n", path.c_str(), error.c_str());
  return false;
}

}  // namespace

std::vector<std::string> SplitBuffDescription(const std::string& description) {
  std::vector<std::string> lines;
  // Without this an empty description would give one empty line instead of none.
  if (description.empty()) return lines;
  std::string line;
  const size_t end = description.size() < 100 ? description.size() : 100;
  // Runs one step past the last character, where c becomes the terminator that pushes the final
  // line. "a/b" gives "a" and "b"; "a/" gives "a" and an empty line.
  for (size_t i = 0; i <= end; ++i) {
    const char c = i < end ? description[i] : '\0';
    if (c == '/' || c == '\0') {
      lines.push_back(line);
      line.clear();
      if (c == '\0') break;
    } else {
      line += c;
    }
  }
  return lines;
}

bool LoadBuffTableKey(std::string& error) {
  std::string text;
  if (!client::ReadDataFileText(client::kDeploymentPath, text)) {
    error = std::string("cannot read ") + client::kDeploymentPath;
    return false;
  }
  std::vector<unsigned long long> values;
  if (!client::ReadDeploymentNumbers(text, "Data", "BuffEffectKey", 1, 0xFFFFull, values, error)) return false;
  SetBuffTableKey(static_cast<uint16_t>(values[0]));
  return true;
}

void SetBuffTableKey(uint16_t key) {
  g_buffKey = key;
  g_buffKeyKnown = true;
}

void ForgetBuffTableKey() {
  g_buffKey = 0;
  g_buffKeyKnown = false;
}

std::string BuffTablePath(const std::string& languageCode) {
  return "Data\\Local\\" + languageCode + "\\BuffEffect.bmd";
}

bool BuffScriptLoader::Load(const std::string& path) {
  client::data::DataFileReader file;
  if (!file.Open(path)) {
    assets::ReportDataTableMissing(path);
    return false;
  }
  const int size = file.Size();
  // Checked before the buffer is allocated, as a negative size would turn into a huge one in the
  // cast.
  if (size < 0 || size > kLargestBuffFile) {
    ClientLogWrite("[Buff] %s: %d bytes is no buff table\r\n", path.c_str(), size);
    assets::ReportDataTableCorrupt(path);
    return false;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (size > 0 && !file.ReadExact(bytes.data(), size)) {
    assets::ReportDataTableCorrupt(path);
    return false;
  }
  return Parse(bytes.data(), bytes.size(), path);
}

bool BuffScriptLoader::Parse(const uint8_t* data, size_t size, const std::string& path) {
  // Cleared first, so that a failed parse leaves no records of an earlier table.
  table_.clear();
  client::ByteReader reader(data, size);
  // The layout is a 4-byte count, the records, then a 4-byte checksum: two records need 4 + 2 *
  // 158 + 4 = 324 bytes. Bytes beyond that are ignored.
  uint32_t count = 0;
  // The count is believed only as far as the file holds its records and checksum.
  if (!reader.U32(count) || !reader.CanHold(count, kBuffRecordSize) ||
      reader.Remaining() - size_t{count} * kBuffRecordSize < 4) {
    ClientLogWrite("[Buff] %s: the record count does not fit the file\r\n", path.c_str());
    assets::ReportDataTableCorrupt(path);
    return false;
  }
  std::vector<uint8_t> block(size_t{count} * kBuffRecordSize);
  reader.Bytes(block.data(), block.size());
  uint32_t stored = 0;
  reader.U32(stored);
  // The checksum covers the records as stored, so it must be taken before the loop below unmasks
  // them in place.
  if (!EnsureBuffKey(path) || client::ComputeDataChecksum(block.data(), block.size(), g_buffKey) != stored) {
    assets::ReportDataTableCorrupt(path);
    return false;
  }
  for (size_t at = 0; at < block.size(); at += kBuffRecordSize) {
    uint8_t* r = block.data() + at;
    // The mask is applied to each record by itself, not to the block as one run.
    client::ApplyXorMask3(r, kBuffRecordSize);
    BuffInfo info;
    // Low byte first. The fields fill the 158 bytes: id at 0, single bytes at 2 to 4, name at 5 to
    // 54, category at 55, two reserved bytes, description at 58 to 157.
    info.BuffId = static_cast<uint16_t>(r[0] | (r[1] << 8));
    info.Group = r[2];
    info.ItemGroup = r[3];
    info.ItemIndex = r[4];
    info.Name = FieldText(r + 5, 50);
    info.Category = r[55];
    info.Reserved[0] = r[56];
    info.Reserved[1] = r[57];
    info.Description = FieldText(r + 58, 100);
    info.DescriptionLines = SplitBuffDescription(info.Description);
    table_.emplace(info.BuffId, std::move(info));  // the first record of an id wins
  }
  return true;
}

BuffInfo BuffScriptLoader::GetBuffInfo(int id) const {
  // Parse also stores ids from the limit up; they count in Size and in the item search but are not
  // found here.
  if (id < 0 || id >= kBuffIdLimit) return BuffInfo{};
  const auto it = table_.find(id);
  return it == table_.end() ? BuffInfo{} : it->second;
}

int BuffScriptLoader::GetBuffCategory(int id) const {
  if (id < 0 || id >= kBuffIdLimit) return kNoSuchBuffCategory;
  const auto it = table_.find(id);
  return it == table_.end() ? kNoSuchBuffCategory : it->second.Category;
}

int BuffScriptLoader::GetBuffGroupOfItem(int itemType) const {
  for (const auto& [id, info] : table_) {
    // Item group and index form one number: group 14, index 10 is 14 * 512 + 10 = 7178. The map is
    // ordered by id, so the lowest matching id wins.
    if (info.ItemGroup * 512 + info.ItemIndex == itemType) return info.Group;
  }
  return -1;
}

}  // namespace qx::world
