/*
 * Loads the item display table and resolves the display values of an item type. File bytes pass
 * through a size check, a keyed checksum and an unmasking step before they become map records. The
 * checksum key is shared by the whole process and has to be set before a table is parsed; the
 * loading constructor of CScriptItem sees to that order. Queries then fall through several sources
 * until one has an answer.
 */
#include "assets/ItemDisplayTable.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"
#include "app/ExitPaths.h"
#include "assets/CustomItemDisplay.h"
#include "assets/ItemDisplaySpecials.h"
#include "platform/ByteReader.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"
#include "platform/ServiceShortcuts.h"

namespace qx::assets {

namespace {

constexpr const char* kCaption = "RazOveradave";

uint16_t g_tableKey = 0;
// Kept apart from the key because SetItemDisplayTableKey accepts 0 as well, so the key's value
// cannot show whether it was set.
bool g_keyKnown = false;

// The reads follow the order of the fields in the file: one integer and seven floats of 4 bytes
// each make up the 32 bytes of kSize.
ItemDisplayRecord ReadRecord(const uint8_t* bytes) {
  client::ByteReader reader(bytes, ItemDisplayRecord::kSize);
  ItemDisplayRecord record;
  reader.I32(record.itemType);
  reader.F32(record.offsetX);
  reader.F32(record.offsetY);
  reader.F32(record.depth);
  reader.F32(record.angleX);
  reader.F32(record.angleY);
  reader.F32(record.angleZ);
  reader.F32(record.scale);
  return record;
}

void ReportCorrupted(const std::string& path) {
  client::platform::ShowMessageBoxS(path + " - File corrupted.", kCaption, 0);
}

// With 512 types to a group, types 0..2047 are groups 0 to 3 and 2048..2559 is group 4; type 2100
// is group 4, index 52. Types outside those groups, negative ones included, take the first branch.
ItemDisplayRecord DefaultRecord(int32_t itemType) {
  ItemDisplayRecord record;
  record.itemType = itemType;
  record.offsetX = 0.5f;
  record.offsetY = 0.8f;
  record.depth = 0.0f;
  record.scale = 0.0039f;
  if (itemType < 0 || itemType > 2559) {
    record.angleX = 270.0f;
    record.angleY = -10.0f;
    record.angleZ = 0.0f;
  } else if (itemType <= 2047) {
    record.angleX = 180.0f;
    record.angleY = 270.0f;
    record.angleZ = 15.0f;
  } else {
    record.angleX = 180.0f;
    record.angleY = -90.0f;
    record.angleZ = 15.0f;
  }
  return record;
}

}  // namespace

bool LoadItemDisplayTableKey(std::string& error) {
  std::string text;
  if (!client::ReadDataFileText(client::kDeploymentPath, text)) {
    error = std::string("cannot read ") + client::kDeploymentPath;
    return false;
  }
  std::vector<unsigned long long> values;
  // The stored key changes only after this succeeds, so a failed read keeps the previous one.
  if (!client::ReadDeploymentNumbers(text, "Data", "ItemDisplayKey", 1, 0xFFFFull, values, error)) return false;
  g_tableKey = static_cast<uint16_t>(values[0]);
  g_keyKnown = true;
  return true;
}

void SetItemDisplayTableKey(uint16_t key) {
  g_tableKey = key;
  g_keyKnown = true;
}
uint16_t GetItemDisplayTableKey() { return g_tableKey; }

int LoadItemDisplayTable(const std::string& path, ItemDisplayMap& map) {
  client::data::DataFileReader file;
  if (!file.Open(path)) return 0;
  // A negative size is raised to 0 first, since converting it to size_t would ask for a huge
  // buffer.
  std::vector<uint8_t> bytes(static_cast<size_t>(std::max(file.Size(), 0)));
  if (!bytes.empty() && !file.ReadExact(bytes.data(), static_cast<int>(bytes.size()))) {
    ClientLogWrite("[ItemTRS] %s: short read\r\n", path.c_str());
    ReportCorrupted(path);
    return 0;
  }
  return ParseItemDisplayTable(bytes.data(), bytes.size(), path, map);
}

int ParseItemDisplayTable(const uint8_t* data, size_t size, const std::string& path, ItemDisplayMap& map) {
  client::ByteReader reader(data, size);
  uint32_t rawCount = 0;
  reader.U32(rawCount);
  // Read as signed, so a count of 0xFFFFFFFF becomes -1 and is refused with the zero counts.
  const int32_t count = static_cast<int32_t>(rawCount);
  if (count <= 0) {
    client::platform::ShowMessageBoxS("Data Count 0", kCaption, 0);
    return 0;
  }
  // The count comes from the file: the records and the check value must fit
  // in what the file holds before anything is allocated for them.
  if (!reader.CanHold(static_cast<uint64_t>(count), ItemDisplayRecord::kSize) ||
      reader.Remaining() - static_cast<size_t>(count) * ItemDisplayRecord::kSize < 4) {
    ClientLogWrite("[ItemTRS] %s: %d records do not fit in %zu bytes\r\n", path.c_str(), count, size);
    ReportCorrupted(path);
    return 0;
  }
  // For 10 records, 320 bytes plus the 4-byte check value must follow the count, so the file needs
  // at least 328 bytes. Extra bytes at the end are accepted.
  std::vector<uint8_t> records(static_cast<size_t>(count) * ItemDisplayRecord::kSize);
  uint32_t check = 0;
  reader.Bytes(records.data(), records.size());
  reader.U32(check);
  // The checksum covers the records while they are still masked, so it has to be computed before
  // the loop below unmasks them in place.
  if (client::ComputeDataChecksum(records.data(), records.size(), g_tableKey) != check) {
    ClientLogWrite("[ItemTRS] %s: check value mismatch\r\n", path.c_str());
    ReportCorrupted(path);
    return 0;
  }

  // Reached only once all checks have passed; a failed parse leaves the caller's map as it was.
  map.clear();
  for (size_t offset = 0; offset < records.size(); offset += ItemDisplayRecord::kSize) {
    uint8_t* bytes = records.data() + offset;
    client::ApplyXorMask3(bytes, ItemDisplayRecord::kSize);  // the mask restarts with every record
    const ItemDisplayRecord record = ReadRecord(bytes);
    map.emplace(record.itemType, record);
  }
  // Counts the records in the file, which can exceed the map's size because emplace skips repeated
  // types.
  return count;
}

CScriptItem::CScriptItem() {
  std::string error;
  // A key that cannot be read is only logged; loading goes on with the key still at 0, and the
  // checksum decides the outcome.
  if (!g_keyKnown && !LoadItemDisplayTableKey(error)) ClientLogWrite("[ItemTRS] %s\r\n", error.c_str());
  if (LoadItemDisplayTable(kItemDisplayTablePath, records_) == 0) client::RequestQuit(0);
}

CScriptItem::CScriptItem(ItemDisplayMap map) : records_(std::move(map)) {}

CScriptItem::~CScriptItem() { records_.clear(); }

ItemDisplayRecord CScriptItem::GetScriptParams(int32_t itemType) const {
  ItemDisplayRecord record;
  // The same record can be reused further down because a failed special lookup writes nothing to
  // it.
  if (FindSpecialItemDisplay(itemType, record)) return record;
  const auto found = records_.find(itemType);
  if (found != records_.end()) return found->second;
  float custom[7] = {};
  if (FindCustomItemDisplay(itemType, custom)) {
    record.itemType = itemType;
    record.offsetX = custom[0];
    record.offsetY = custom[1];
    record.depth = custom[2];
    record.angleX = custom[3];
    record.angleY = custom[4];
    record.angleZ = custom[5];
    record.scale = custom[6];
    return record;
  }
  return DefaultRecord(itemType);
}

}  // namespace qx::assets
