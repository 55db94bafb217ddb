/*
 * Keeps a table of set records and, for each item type, four bytes of which the first two name its
 * sets. The option and type files fill these tables whole, so they have to be loaded before
 * ParseAncientSetFile and ApplyBuiltInSets, which add or replace single entries. The loaders that
 * change type bytes end with RebuildMemberLists, because the lists from set to types are derived
 * from them. Lookups such as SetOfItem and HandleSetCommand then read the tables.
 */
#include "world/items/SetItemOptions.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"
#include "assets/GameDataTables.h"
#include "platform/ByteReader.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "world/character/ItemAttributes.h"
#include "world/items/BuiltInSets.h"

namespace qx::world {

namespace {

constexpr size_t kOptionRecordSize = 118;
constexpr size_t kTypeRecordSize = 4;
constexpr int kTypes = 8192;
constexpr size_t kLargestSetFile = 1u << 20;

uint16_t g_optionKey = 0, g_typeKey = 0;
bool g_keysKnown = false;

// Takes both keys or neither: a deployment file with just one of them fails here, even for the set
// file whose key is present. Once known, the keys are not read again until ForgetSetFileKeys.
bool EnsureKeys(const std::string& path) {
  if (g_keysKnown) return true;
  std::string text, error;
  std::vector<unsigned long long> option, type;
  if (client::ReadDataFileText(client::kDeploymentPath, text) &&
      client::ReadDeploymentNumbers(text, "Data", "ItemSetOptionKey", 1, 0xFFFFull, option, error) &&
      client::ReadDeploymentNumbers(text, "Data", "ItemSetTypeKey", 1, 0xFFFFull, type, error)) {
    SetSetFileKeys(static_cast<uint16_t>(option[0]), static_cast<uint16_t>(type[0]));
    return true;
  }
  ClientLogWrite("[ItemSet] %s: no checksum key (%s)\r\n", path.c_str(), error.c_str());
  assets::ReportDataTableCorrupt(path);
  return false;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  client::data::DataFileReader file;
  if (!file.Open(path)) return false;
  const int size = file.Size();
  if (size < 0 || static_cast<size_t>(size) > kLargestSetFile) return false;
  bytes.resize(static_cast<size_t>(size));
  return bytes.empty() || file.ReadExact(bytes.data(), size);
}

// The records of a set file: count records of the size, each descrambled,
// guarded by the key's checksum. Refusals log, show and ask to quit.
bool ReadSetBlock(const uint8_t* data, size_t size, const std::string& path, size_t recordSize, int count,
                  uint16_t key, std::vector<uint8_t>& out) {
  const size_t body = recordSize * static_cast<size_t>(count);
  // The size must match exactly: 8192 types of 4 bytes and the checksum make 32772. This test also
  // keeps the reads below inside data.
  if (data == nullptr || size != body + 4) {
    ClientLogWrite("[ItemSet] %s: %zu bytes, not %zu\r\n", path.c_str(), size, body + 4);
    assets::ReportDataTableCorrupt(path);
    return false;
  }
  uint32_t stored = 0;
  for (int i = 0; i < 4; ++i) stored |= static_cast<uint32_t>(data[body + static_cast<size_t>(i)]) << (8 * i);
  if (client::ComputeDataChecksum(data, body, key) != stored) {
    ClientLogWrite("[ItemSet] %s: check value does not match\r\n", path.c_str());
    assets::ReportDataTableCorrupt(path);
    return false;
  }
  out.assign(data, data + body);
  for (size_t at = 0; at < body; at += recordSize) client::ApplyXorMask3(out.data() + at, recordSize);
  return true;
}

uint16_t Get16(const uint8_t* b) { return static_cast<uint16_t>(b[0] | b[1] << 8); }
uint32_t Get32(const uint8_t* b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}

uint32_t Fnv1a(const uint8_t* data, size_t size) {
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < size; ++i) {
    hash ^= data[i];
    hash *= 16777619u;
  }
  return hash;
}

bool IsFileOptionId(uint16_t id) { return id <= 23 || (id >= 36 && id <= 39) || (id >= 120 && id <= 131); }

// 0 and 255 both stand for no set, which leaves 1 to 254 as usable numbers.
bool RealSet(uint8_t b) { return b != 0 && b != 255; }

}  // namespace

void SetSetFileKeys(uint16_t optionKey, uint16_t typeKey) {
  g_optionKey = optionKey;
  g_typeKey = typeKey;
  g_keysKnown = true;
}

void ForgetSetFileKeys() {
  g_optionKey = g_typeKey = 0;
  g_keysKnown = false;
}

void SetRecord::Clear() {
  name.clear();
  std::memset(optionId, kNoSetOption, sizeof optionId);
  std::memset(optionValue, 0, sizeof optionValue);
  std::memset(extOptionId, kNoSetOption, sizeof extOptionId);
  std::memset(extOptionValue, 0, sizeof extOptionValue);
  count = 0;
  std::memset(fullOptionId, kNoSetOption, sizeof fullOptionId);
  std::memset(fullOptionValue, 0, sizeof fullOptionValue);
  std::memset(classRule, 0, sizeof classRule);
}

// Maps 120 to 131 through the table and returns other ids as they are: 121 gives 37, 127 gives 0.
// No result lies in the alias range, so one pass is enough.
int ResolveOptionAlias(int id) {
  static constexpr int kAliases[12] = {8, 37, 10, 18, 16, 11, 19, 0, 1, 2, 36, 38};
  return id >= 120 && id <= 131 ? kAliases[id - 120] : id;
}

// The gaps matter: 0 to 23, 36 to 42, the aliases 120 to 131 and 255 are not gated. An alias
// therefore gives the same answer before and after it is resolved.
bool IsClassGatedOption(int id) {
  return (id >= 24 && id <= 35) || (id >= 43 && id <= 119) || (id >= 132 && id <= 254);
}

int32_t SetLevelAmount(int row, int level) {
  if (level < 0 || level > 15) return 0;
  const int32_t* amounts = SetLevelTableRow(row);
  return amounts != nullptr ? std::max(0, amounts[level]) : 0;
}

// Mode 0 gives a flat 5 or 10 whatever the kind. Otherwise, with a base level of 100, kinds 1 to 4
// give 10 or 20 and kind 5 gives 5 or 10, except in mode 2, where kind 5 is fixed at 7 or 15.
// Integer division drops the rest, so base level 19 yields 0 for kind 5 at bonus level 1.
int GetAncientStatBonus(int type, int kind, int bonusLevel, int baseLevel) {
  if (bonusLevel != 1 && bonusLevel != 2) return 0;
  const int mode = AncientStatMode(type);
  if (mode == 0) return 5 * bonusLevel;
  if (kind == 5) {
    if (mode == 2) return bonusLevel == 1 ? 7 : 15;
    return bonusLevel == 1 ? baseLevel / 20 : baseLevel / 10;
  }
  if (kind >= 1 && kind <= 4) return bonusLevel == 1 ? baseLevel / 10 : baseLevel / 5;
  return 0;
}

CSItemOption::CSItemOption() { Reset(); }

void CSItemOption::Reset() {
  for (SetRecord& s : sets_) s.Clear();
  types_.assign(kTypes, {0, 0, 0, 0});
  for (std::vector<int>& m : members_) m.clear();
  active_.clear();
  activeCount_[0] = activeCount_[1] = 0;
  wornCount_.fill(0);
  groups_.clear();
  fullOptionCounter_ = 0;
  fullSet_ = false;
  chosenSet_ = 0;
}

uint8_t CSItemOption::SetByte(int type, int slot) const {
  if (type < 0 || type >= kTypes || (slot != 1 && slot != 2)) return 0;
  return types_[static_cast<size_t>(type)][static_cast<size_t>(slot - 1)];
}

void CSItemOption::SetSetBytes(int type, uint8_t slot1, uint8_t slot2) {
  if (type < 0 || type >= kTypes) return;
  types_[static_cast<size_t>(type)][0] = slot1;
  types_[static_cast<size_t>(type)][1] = slot2;
}

int CSItemOption::SetOfItem(int type, int ancientOption) const {
  // Only the low two bits choose the slot: 6 & 3 is 2, the second slot, while a result of 0 or 3
  // leads to -1.
  const uint8_t b = SetByte(type, ancientOption & 3);
  return RealSet(b) ? b : -1;
}

bool CSItemOption::GetSetNamePrefix(char* out, size_t size, int type, int ancientOption) const {
  const int set = SetOfItem(type, ancientOption);
  if (set < 0 || out == nullptr || size == 0) return false;
  const std::string name = Set(set).name.substr(0, 31) + " ";
  std::snprintf(out, size, "%s", name.c_str());
  return true;
}

// The lists are emptied first, so this can run again after each change. A type with the same set
// in both bytes is entered twice.
void CSItemOption::RebuildMemberLists() {
  for (std::vector<int>& m : members_) m.clear();
  for (int type = 0; type < kTypes; ++type)
    for (int b = 0; b < 2; ++b) {
      const uint8_t set = types_[static_cast<size_t>(type)][static_cast<size_t>(b)];
      if (RealSet(set)) members_[set].push_back(type);
    }
}

bool CSItemOption::LoadSetOptionFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    ClientLogWrite("[ItemSet] %s cannot be opened\r\n", path.c_str());
    assets::ReportDataTableMissing(path);
    return false;
  }
  return ParseSetOptionFile(bytes.data(), bytes.size(), path);
}

bool CSItemOption::LoadSetTypeFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    ClientLogWrite("[ItemSet] %s cannot be opened\r\n", path.c_str());
    assets::ReportDataTableMissing(path);
    return false;
  }
  return ParseSetTypeFile(bytes.data(), bytes.size(), path);
}

// Unlike the other two loaders it makes no missing or corrupt report: a file that cannot be read
// just gives false, and a refused one adds a log line.
bool CSItemOption::LoadAncientSetFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  const bool taken = ParseAncientSetFile(bytes.data(), bytes.size());
  if (!taken) ClientLogWrite("[ItemSet] %s is not taken\r\n", path.c_str());
  return taken;
}

// Overwrites each record, including those that came from the ancient file or the built-in sets.
// The member lists need no rebuild, as they depend on the type bytes alone.
bool CSItemOption::ParseSetOptionFile(const uint8_t* data, size_t size, const std::string& path) {
  if (!EnsureKeys(path)) return false;
  std::vector<uint8_t> block;
  if (!ReadSetBlock(data, size, path, kOptionRecordSize, kSetRecords, g_optionKey, block)) return false;
  for (int i = 0; i < kSetRecords; ++i) {
    const uint8_t* r = block.data() + static_cast<size_t>(i) * kOptionRecordSize;
    SetRecord& s = sets_[static_cast<size_t>(i)];
    s.Clear();
    s.name.assign(reinterpret_cast<const char*>(r), strnlen(reinterpret_cast<const char*>(r), 63));
    for (int row = 0; row < kSetRows; ++row)
      for (int k = 0; k < 2; ++k) {
        // Ids and values lie in two blocks of pairs: row 2, column 1 has its id at 64 + 5 = 69 and
        // its value at 76 + 5 = 81.
        s.optionId[row][k] = r[64 + row * 2 + k];
        s.optionValue[row][k] = r[76 + row * 2 + k];
      }
    for (int k = 0; k < 2; ++k) {
      s.extOptionId[k] = r[88 + k];
      s.extOptionValue[k] = r[90 + k];
    }
    s.count = r[92];
    for (int k = 0; k < 5; ++k) {
      s.fullOptionId[k] = r[93 + k];
      s.fullOptionValue[k] = r[98 + k];
    }
    for (int c = 0; c < kSetClassRules; ++c) s.classRule[c] = std::min<uint8_t>(r[103 + c], 5);
  }
  return true;
}

bool CSItemOption::ParseSetTypeFile(const uint8_t* data, size_t size, const std::string& path) {
  if (!EnsureKeys(path)) return false;
  std::vector<uint8_t> block;
  if (!ReadSetBlock(data, size, path, kTypeRecordSize, kTypes, g_typeKey, block)) return false;
  for (int type = 0; type < kTypes; ++type)
    std::memcpy(types_[static_cast<size_t>(type)].data(), block.data() + static_cast<size_t>(type) * 4, 4);
  RebuildMemberLists();
  return true;
}

// Checks the whole file and gathers it in local lists before it changes anything, so a false
// return leaves the sets and type bytes as they were.
bool CSItemOption::ParseAncientSetFile(const uint8_t* data, size_t size) {
  constexpr size_t kHeader = 24, kSet = 164, kItem = 8;
  if (data == nullptr || size < kHeader || std::memcmp(data, "PELMARQO", 8) != 0) return false;
  const uint32_t version = Get32(data + 8), sets = Get32(data + 12), items = Get32(data + 16);
  // The limits match the ranges checked below: indices 50 to 254 allow 205 sets, and types 0 to
  // 8190 allow 8191 items. They also bound the size sum to 24 + 33620 + 65528 = 99172 bytes, so it
  // cannot overflow.
  if (version != 1 || sets > 205 || items > 8191) return false;
  if (size != kHeader + kSet * sets + kItem * items) return false;
  if (Fnv1a(data + kHeader, size - kHeader) != Get32(data + 20)) return false;

  struct FileSet {
    int index;
    SetRecord record;
  };
  std::vector<FileSet> fileSets;
  std::set<uint16_t> ids, indices;
  for (uint32_t i = 0; i < sets; ++i) {
    const uint8_t* r = data + kHeader + kSet * i;
    const uint16_t id = Get16(r), index = Get16(r + 2);
    if (id == 0 || !ids.insert(id).second) return false;
    if (index < 50 || index > 254 || !indices.insert(index).second) return false;
    const size_t nameLength = strnlen(reinterpret_cast<const char*>(r + 4), 64);
    // A length of 64 means no terminator was found. An empty name is refused because it marks a
    // free record in the check before the writes.
    if (nameLength == 0 || nameLength == 64) return false;
    if (r[75] != 0) return false;
    FileSet fs{index, {}};
    fs.record.name.assign(reinterpret_cast<const char*>(r + 4), std::min<size_t>(nameLength, 63));
    for (int c = 0; c < 7; ++c) {
      if (r[68 + c] > 5) return false;
      fs.record.classRule[c] = r[68 + c];
    }
    bool emptySeen = false, anyRow = false;
    int rows = 0;
    for (int e = 0; e < 22; ++e) {
      const uint16_t optionId = Get16(r + 76 + 4 * e), value = Get16(r + 78 + 4 * e);
      if (optionId == 0xFFFF) {
        if (value != 0) return false;
      } else if (!IsFileOptionId(optionId) || value == 0xFFFF || (optionId >= 120 && optionId <= 131 && value >= 187)) {
        return false;
      }
      const uint8_t stored = optionId == 0xFFFF ? kNoSetOption : static_cast<uint8_t>(optionId);
      // The first 12 entries are six rows of two: entry 7 goes to row 3, column 1. The other 10
      // fill the full options, so entry 12 goes to position 0.
      if (e < 12) {
        fs.record.optionId[e / 2][e % 2] = stored;
        fs.record.optionValue[e / 2][e % 2] = optionId == 0xFFFF ? 0 : value;
      } else {
        fs.record.fullOptionId[e - 12] = stored;
        fs.record.fullOptionValue[e - 12] = optionId == 0xFFFF ? 0 : value;
      }
    }
    // Filled rows must come first without a gap: a filled row after an empty one is refused. Three
    // filled rows give a count of 5.
    for (int row = 0; row < kSetRows; ++row) {
      const bool empty = fs.record.optionId[row][0] == kNoSetOption && fs.record.optionId[row][1] == kNoSetOption;
      if (empty) {
        emptySeen = true;
      } else {
        if (emptySeen) return false;
        anyRow = true;
        ++rows;
      }
    }
    if (!anyRow) return false;
    fs.record.count = static_cast<uint8_t>(2 + rows);
    fileSets.push_back(std::move(fs));
  }
  struct FileItem {
    int type;
    uint16_t slot1, slot2;
    uint8_t kind;
  };
  std::vector<FileItem> fileItems;
  std::set<uint16_t> types;
  for (uint32_t i = 0; i < items; ++i) {
    const uint8_t* r = data + kHeader + kSet * sets + kItem * i;
    const uint16_t type = Get16(r), slot1 = Get16(r + 2), slot2 = Get16(r + 4);
    if (type > 8190 || !types.insert(type).second) return false;
    if (slot1 == 0 && slot2 == 0) return false;
    // A 0 leaves that slot as it is. Sets 1 to 49 may be named freely, but 50 to 254 must be among
    // the indices this file defines.
    for (uint16_t s : {slot1, slot2})
      if (s != 0 && (s > 254 || (s > 49 && indices.count(s) == 0))) return false;
    if (r[6] > 6 || r[7] != 0) return false;
    fileItems.push_back({type, slot1, slot2, r[6]});
  }
  // Nothing already named may be overwritten, nor a real set of a slot replaced by another.
  for (const FileSet& fs : fileSets)
    if (!sets_[static_cast<size_t>(fs.index)].name.empty()) return false;
  for (const FileItem& it : fileItems) {
    const auto& bytes = types_[static_cast<size_t>(it.type)];
    if (it.slot1 != 0 && RealSet(bytes[0]) && bytes[0] != it.slot1) return false;
    if (it.slot2 != 0 && RealSet(bytes[1]) && bytes[1] != it.slot2) return false;
  }
  // From here on no check can refuse the file. The names now put in place make a second load of a
  // file with sets fail the test above.
  for (FileSet& fs : fileSets) sets_[static_cast<size_t>(fs.index)] = std::move(fs.record);
  for (const FileItem& it : fileItems) {
    auto& bytes = types_[static_cast<size_t>(it.type)];
    // Has to be read before the bytes change: the bonus stat is written only for a type that had
    // no real set until now. Kinds 5 and 6 trade places on the way, so 5 is stored as 6.
    const bool hadSet = RealSet(bytes[0]) || RealSet(bytes[1]);
    if (it.slot1 != 0) bytes[0] = static_cast<uint8_t>(it.slot1);
    if (it.slot2 != 0) bytes[1] = static_cast<uint8_t>(it.slot2);
    if (!hadSet && it.kind != 0) {
      const uint8_t kind = it.kind == 5 ? 6 : (it.kind == 6 ? 5 : it.kind);
      CGMItemMng::GetInstance().GetItemAttribute(it.type).AncientBonusStat = kind;
    }
  }
  RebuildMemberLists();
  return true;
}

void CSItemOption::ApplyBuiltInSets() {
  size_t count = 0;
  const BuiltInSetDefinition* defs = BuiltInSetDefinitions(count);
  for (size_t i = 0; i < count; ++i) {
    const BuiltInSetDefinition& d = defs[i];
    if (d.id >= 50 && d.id <= 55) continue;
    SetRecord& s = sets_[static_cast<size_t>(d.index & 255)];
    // The loops below leave the ext options alone and fill only five full options, so without this
    // the values of an earlier record would stay.
    s.Clear();
    s.name = d.name;
    int rows = 0;
    for (int row = 0; row < kSetRows; ++row) {
      for (int k = 0; k < 2; ++k) {
        s.optionId[row][k] = d.rows[row][k].id;
        s.optionValue[row][k] = d.rows[row][k].value;
      }
      if (d.rows[row][0].id != kNoSetOption || d.rows[row][1].id != kNoSetOption) ++rows;
    }
    s.count = static_cast<uint8_t>(2 + rows);
    for (int k = 0; k < 5; ++k) {
      s.fullOptionId[k] = d.full[k].id;
      s.fullOptionValue[k] = d.full[k].value;
    }
    for (int c = 0; c < 7; ++c) s.classRule[c] = 1;
  }
  const BuiltInSetItem* items = BuiltInSetItems(count);
  // Unlike the ancient file, this list replaces both slots, even with 0, and sets the bonus stat
  // of a type that already had a set.
  for (size_t i = 0; i < count; ++i) {
    SetSetBytes(items[i].type, items[i].slot1, items[i].slot2);
    CGMItemMng::GetInstance().GetItemAttribute(items[i].type).AncientBonusStat =
        static_cast<uint8_t>(items[i].statKind + 1);
  }
  RebuildMemberLists();
}

// The text must be a slash and the exact name, in the same case; the first match in table order
// wins. The result is the record number plus one, so that 0 can mean no choice: record 7 gives 8.
// An unknown text clears the earlier choice.
int CSItemOption::HandleSetCommand(const std::string& text) {
  chosenSet_ = 0;
  for (int i = 0; i < kSetRecords; ++i) {
    const SetRecord& s = sets_[static_cast<size_t>(i)];
    if (s.count == 255 || s.name.empty()) continue;
    if (text == "/" + s.name) {
      chosenSet_ = i + 1;
      break;
    }
  }
  return chosenSet_;
}

CSItemOption& GetSetItemOption() {
  static CSItemOption options;
  return options;
}

}  // namespace qx::world
