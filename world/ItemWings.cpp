/*
 * Builds the wing table from three sources and loads the models that its entries name. Load
 * decodes the pack records, fills in the built-in types they lack and then lets the text file
 * override built-in types, so a later source either completes or replaces what an earlier one
 * left. The text parser works on its own list and hands it over only when the whole text is good.
 * RegisterCustomWingModels reads the finished table, so it belongs after Load.
 */
#include "world/ItemWings.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "app/PackSections.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "world/ItemWingDefaults.h"
#include "world/items/DataPackModelName.h"

namespace qx::world {

namespace {

constexpr int kWingRepeatWrap = 0x2901;
constexpr int kWingNearestFilter = 0x2600;
constexpr size_t kMaxTextLines = 256;
constexpr size_t kMaxNameLength = 31;

// Stores the low byte first on any host: 0x0102 becomes the bytes 02 01 00 00.
void Put32(uint8_t* p, int value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Gives the binary records and the text lines one shared value order, so changing this list
// changes both formats. The pointer refers into e and is good only as long as e lives; i must be 0
// to 19.
int* ValueSlot(CustomWingEntry& e, int i) {
  // The 20 values in entry order, as the text file lists them.
  int* slots[CustomWingEntry::kValues] = {
      &e.defensePerLevel,        &e.rateUp,
      &e.rateUpPerLevel,         &e.rateDown,
      &e.rateDownPerLevel,       &e.addOptions[0][0],
      &e.addOptions[0][1],       &e.addOptions[1][0],
      &e.addOptions[1][1],       &e.addOptions[2][0],
      &e.addOptions[2][1],       &e.excellentOptions[0][0],
      &e.excellentOptions[0][1], &e.excellentOptions[1][0],
      &e.excellentOptions[1][1], &e.excellentOptions[2][0],
      &e.excellentOptions[2][1], &e.excellentOptions[3][0],
      &e.excellentOptions[3][1], &e.effectClass,
  };
  return slots[i];
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Reads an unsigned decimal number at pos; false when there is none or it
// passes limit.
bool ReadNumber(const std::string& line, size_t& pos, unsigned long limit, int& out) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  // The digit test also refuses signs, so negative values cannot be written in the text.
  if (pos >= line.size() || !std::isdigit(static_cast<unsigned char>(line[pos]))) return false;
  unsigned long value = 0;
  while (pos < line.size() && std::isdigit(static_cast<unsigned char>(line[pos]))) {
    value = value * 10 + static_cast<unsigned long>(line[pos] - '0');
    // Checked after each digit, so a long run of digits stops before value can overflow.
    if (value > limit) return false;
    ++pos;
  }
  // A number has to end at a blank or the line's end: "12a" is refused, and out keeps its old
  // value.
  if (pos < line.size() && !IsBlank(line[pos])) return false;
  out = static_cast<int>(value);
  return true;
}

// Takes a name in double quotes, where a backslash makes the next character literal, so a quote
// can be part of the name. An empty name is accepted.
bool ReadQuotedName(const std::string& line, size_t& pos, std::string& out) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  if (pos >= line.size() || line[pos] != '"') return false;
  ++pos;
  out.clear();
  while (pos < line.size() && line[pos] != '"') {
    if (line[pos] == '\\') {
      if (++pos >= line.size()) return false;
    }
    out.push_back(line[pos++]);
    if (out.size() > kMaxNameLength) return false;
  }
  if (pos >= line.size()) return false;  // no closing quote
  ++pos;
  // Tested on the unescaped name, so an escaped backslash is refused along with a slash or a
  // colon.
  return out.find_first_of("\\/:") == std::string::npos;
}

// Expects group, index, 20 values and a quoted name, with nothing but blanks after it. On failure
// out may be partly filled, so the caller drops it.
bool ParseDataLine(const std::string& line, CustomWingLine& out) {
  size_t pos = 0;
  // These limits keep group * 512 + index within 0 to 8191, as 15 * 512 + 511 = 8191.
  if (!ReadNumber(line, pos, 15, out.group) || !ReadNumber(line, pos, 511, out.index)) return false;
  // The last value is effectClass, which may be 0 to 2; the others may go up to 65535.
  for (int i = 0; i < CustomWingEntry::kValues; ++i)
    if (!ReadNumber(line, pos, i == CustomWingEntry::kValues - 1 ? 2 : 65535, out.values[i])) return false;
  if (!ReadQuotedName(line, pos, out.name)) return false;
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  return pos == line.size();
}

CustomWingEntry EntryOfDefault(const WingDefaultRow& row, int type) {
  CustomWingEntry e;
  e.type = type;
  e.defensePerLevel = row.defensePerLevel;
  e.rateUp = row.rateUp;
  e.rateUpPerLevel = row.rateUpPerLevel;
  e.rateDown = row.rateDown;
  e.rateDownPerLevel = row.rateDownPerLevel;
  e.effectClass = row.effectClass;
  return e;
}

}  // namespace

CustomWingEntry ReadCustomWingEntry(const uint8_t* b) {
  CustomWingEntry e;
  e.type = client::RecordInt32(b, 0);
  // The type takes bytes 0 to 3 and the values bytes 4 to 83, which puts the name at 84 and the
  // end at 84 + 32 = 116.
  for (int i = 0; i < CustomWingEntry::kValues; ++i) *ValueSlot(e, i) = client::RecordInt32(b, 4 + 4 * i);
  // All 32 bytes are copied as they are, so the name may lack a terminator; readers must pass its
  // size along.
  std::memcpy(e.modelName, b + 84, sizeof(e.modelName));
  return e;
}

void WriteCustomWingEntry(const CustomWingEntry& entry, uint8_t* b) {
  // ValueSlot wants a modifiable entry, hence the local copy.
  CustomWingEntry e = entry;
  Put32(b, e.type);
  for (int i = 0; i < CustomWingEntry::kValues; ++i) Put32(b + 4 + 4 * i, *ValueSlot(e, i));
  std::memcpy(b + 84, e.modelName, sizeof(e.modelName));
}

bool ParseCustomWingText(const std::string& text, std::vector<CustomWingLine>& out) {
  out.clear();
  std::vector<CustomWingLine> lines;
  bool ended = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    // The cut is made before any quotes are looked at, so "//" inside a name removes its closing
    // quote and fails the line.
    const size_t comment = line.find("//");
    if (comment != std::string::npos) line.resize(comment);
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    if (first == line.size()) continue;
    // Data lines start with a digit, so a leading 'e' can only be the end mark; any other word
    // with it, or a second "end", fails the text.
    if (line[first] == 'e') {
      size_t last = line.size();
      while (last > first && IsBlank(line[last - 1])) --last;
      if (line.compare(first, last - first, "end") != 0 || ended) return false;
      ended = true;
      continue;
    }
    // After "end" only blank and comment lines may follow, and a 257th data line fails the text.
    if (ended || lines.size() == kMaxTextLines) return false;
    CustomWingLine parsed;
    if (!ParseDataLine(line, parsed)) return false;
    // Group 12, index 36 gives 12 * 512 + 36 = 6180; two lines with the same type fail the whole
    // text.
    const int type = parsed.group * 512 + parsed.index;
    for (const CustomWingLine& seen : lines)
      if (seen.group * 512 + seen.index == type) return false;
    lines.push_back(std::move(parsed));
  }
  if (!ended || lines.empty()) return false;
  out = std::move(lines);
  return true;
}

// Expands the runs once, on first use. The sort is what lets IsBuiltInWingType use a binary
// search, since the runs need not be in ascending order.
const std::vector<int>& BuiltInWingTypes() {
  static const std::vector<int> types = [] {
    std::vector<int> all;
    for (size_t r = 0; r < kWingDefaultRowCount; ++r)
      for (int t = kWingDefaultRows[r].firstType; t <= kWingDefaultRows[r].lastType; ++t) all.push_back(t);
    std::sort(all.begin(), all.end());
    return all;
  }();
  return types;
}

bool IsBuiltInWingType(int type) {
  const std::vector<int>& types = BuiltInWingTypes();
  return std::binary_search(types.begin(), types.end(), type);
}

CGMItemWings& CGMItemWings::GetInstance() {
  static CGMItemWings table;
  return table;
}

const CustomWingEntry* CGMItemWings::FindWing(int itemType) const {
  for (const CustomWingEntry& e : entries_)
    if (e.type == itemType) return &e;
  return nullptr;
}

// itemType overrides the type inside entry. Working on a copy also keeps push_back sound when
// entry refers to an element of entries_.
void CGMItemWings::SetWing(int itemType, const CustomWingEntry& entry) {
  CustomWingEntry e = entry;
  e.type = itemType;
  for (CustomWingEntry& held : entries_) {
    if (held.type == itemType) {
      held = e;
      return;
    }
  }
  entries_.push_back(e);
}

bool CGMItemWings::Load(qx::client::ByteReader& reader) {
  std::vector<uint8_t> run;
  // Read into a separate buffer first, so a failure leaves the present table untouched.
  if (!client::ReadScrambledRecords(reader, CustomWingEntry::kSize, run)) return false;
  entries_.clear();
  for (size_t at = 0; at < run.size(); at += CustomWingEntry::kSize) entries_.push_back(ReadCustomWingEntry(run.data() + at));
  // Must follow the pack entries, because a default is added only for a type that has no entry
  // yet; a pack entry for a built-in type therefore wins.
  AddDefaults();
  ApplyText();
  return true;
}

void CGMItemWings::AddDefaults() {
  for (size_t r = 0; r < kWingDefaultRowCount; ++r) {
    const WingDefaultRow& row = kWingDefaultRows[r];
    for (int t = row.firstType; t <= row.lastType; ++t)
      if (FindWing(t) == nullptr) entries_.push_back(EntryOfDefault(row, t));
  }
}

// The text file is optional: when it is absent, empty, too large, unreadable or invalid, the table
// stays as the pack and defaults made it.
void CGMItemWings::ApplyText() {
  client::data::DataFileReader file;
  if (!file.Open(kTextPath)) return;
  const int size = file.Size();
  if (size < 1 || static_cast<size_t>(size) > kLargestText) {
    if (size > 0) ClientLogWrite("[Wings] %s: %d bytes is more than a wing list holds; ignored\r\n", kTextPath, size);
    return;
  }
  std::string text(static_cast<size_t>(size), '\0');
  if (!file.ReadExact(text.data(), size)) return;
  std::vector<CustomWingLine> lines;
  if (!ParseCustomWingText(text, lines)) {
    ClientLogWrite("[Wings] %s is not a valid wing list; ignored\r\n", kTextPath);
    return;
  }
  for (const CustomWingLine& line : lines) {
    const int type = line.group * 512 + line.index;
    // Lines for other types are parsed and checked but not applied. For a built-in type the whole
    // entry is replaced, not merged with the pack's values.
    if (!IsBuiltInWingType(type)) continue;
    CustomWingEntry e;
    e.type = type;
    for (int i = 0; i < CustomWingEntry::kValues; ++i) *ValueSlot(e, i) = line.values[i];
    SetWing(type, e);
  }
}

void CGMItemWings::RegisterCustomWingModels() {
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  for (const CustomWingEntry& e : entries_) {
    // Built-in types are passed over even when their pack entry carries a model name.
    if (e.type == -1 || e.modelName[0] == '\0' || IsBuiltInWingType(e.type)) continue;
    std::string name;
    // The range test comes first, so the item number added to MODEL_ITEM stays within 0 to 8191. A
    // refused entry loses its model but stays in the table.
    if (e.type < 0 || e.type >= 8192 || !DataPackModelName(e.modelName, sizeof(e.modelName), name)) {
      ClientLogWrite("[Wings] wing %d: model name refused (unterminated, a separator or \"..\")\r\n", e.type);
      continue;
    }
    const int model = e.type + assets::MODEL_ITEM;
    models.OpenModel(model, "Data\\Item\\", name, -1);
    models.LoadModelTextures(model, "Item\\", kWingRepeatWrap, kWingNearestFilter, true);
  }
}

}  // namespace qx::world
