/*
 * Converts cape entries between their binary record, the text list and memory. The text path runs
 * line by line: ParseCapeListText strips comments, ParseEntryLine reads the columns through a
 * LineCursor and checks them against fixed ranges and the wing table, and the caller's vector
 * stays empty until the whole text has passed. MergeCapeEntries can then lay the result over an
 * existing list, keyed by item type. The functions share no mutable state, just the constant wing
 * table.
 */
#include "assets/CapeList.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace qx::assets {

namespace {

// Sorted: the file's item types are checked by binary search.
constexpr std::array<int32_t, 46> kWingItemTypes = [] {
  // The ranges below must stay ascending and add up to exactly 46 types (1 + 7 + 7 + 9 + 7 + 7 + 7
  // + 1). Too many would index past the array and stop the compile; too few would leave zeros at
  // the end and break the order the binary search needs.
  std::array<int32_t, 46> types{};
  size_t n = 0;
  auto range = [&](int32_t first, int32_t last) {
    for (int32_t t = first; t <= last; ++t) types[n++] = t;
  };
  range(6173, 6173);
  range(6324, 6330);
  range(6406, 6412);
  range(6423, 6431);
  range(6558, 6564);
  range(6566, 6572);
  range(6574, 6580);
  range(6624, 6624);
  return types;
}();

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void WriteU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

std::string ReadName(const uint8_t* p) {
  size_t length = 0;
  while (length < kCapeNameBytes - 1 && p[length] != 0) ++length;
  return std::string(reinterpret_cast<const char*>(p), length);
}

void WriteName(uint8_t* p, const std::string& name) {
  std::memset(p, 0, kCapeNameBytes);
  std::memcpy(p, name.data(), std::min(name.size(), kCapeNameBytes - 1));
}

// The cast matters: std::isspace is undefined for negative char values, which bytes above 127 can
// be. A carriage return counts as space, so lines ending in CR LF parse alike.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Reads the fields of one line left to right.
class LineCursor {
 public:
  explicit LineCursor(std::string_view line) : line_(line) {}

  void SkipSpace() {
    while (pos_ < line_.size() && IsSpace(line_[pos_])) ++pos_;
  }
  bool AtEnd() {
    SkipSpace();
    return pos_ >= line_.size();
  }
  std::string_view Word() {
    SkipSpace();
    const size_t start = pos_;
    while (pos_ < line_.size() && !IsSpace(line_[pos_])) ++pos_;
    return line_.substr(start, pos_ - start);
  }
  // Takes a whole word or fails: an optional sign, then digits only, so "12x" and a lone "-" are
  // refused. The word is consumed even on failure.
  bool Int(int& value) {
    const std::string_view token = Word();
    size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    if (i >= token.size()) return false;
    long long v = 0;
    // Testing the limit after each digit also keeps v from overflowing on a long run of digits.
    for (; i < token.size(); ++i) {
      if (token[i] < '0' || token[i] > '9') return false;
      v = v * 10 + (token[i] - '0');
      if (v > 1000000) return false;  // far outside every column's range
    }
    value = static_cast<int>(negative ? -v : v);
    return true;
  }
  // A bare word or a double-quoted text in which a backslash escapes the next character.
  bool Name(std::string& value) {
    SkipSpace();
    if (pos_ >= line_.size()) return false;
    value.clear();
    if (line_[pos_] != '"') {
      value = std::string(Word());
      return true;
    }
    ++pos_;
    while (pos_ < line_.size()) {
      char c = line_[pos_++];
      // A closing quote must end the field, so "a"b fails, while "" gives an empty name.
      if (c == '"') return pos_ >= line_.size() || IsSpace(line_[pos_]);
      if (c == '\\') {
        if (pos_ >= line_.size()) return false;
        c = line_[pos_++];
      }
      value.push_back(c);
    }
    return false;
  }

 private:
  std::string_view line_;
  size_t pos_ = 0;
};

// An empty name passes; 31 characters is the limit, which leaves room for the terminator in the
// 32-byte field.
bool IsBareFileName(const std::string& name) {
  return name.size() < kCapeNameBytes && name.find_first_of("\\/:") == std::string::npos;
}

bool ParseEntryLine(std::string_view line, CapeEntry& entry) {
  LineCursor cursor(line);
  int group = 0, index = 0, kind = 0, flag = 0, meshA = 0, meshB = 0;
  if (!cursor.Int(group) || !cursor.Int(index) || !cursor.Int(kind) || !cursor.Int(flag) || !cursor.Int(meshA) ||
      !cursor.Int(meshB))
    return false;
  std::string names[4];
  for (std::string& name : names)
    if (!cursor.Name(name)) return false;
  if (!cursor.AtEnd()) return false;
  if (group < 0 || group > 15 || index < 0 || index > 511 || kind < 0 || kind > 7 || flag < 0 || flag > 1 ||
      meshA < -1 || meshA > 254 || meshB < -1 || meshB > 254)
    return false;
  // Group 12 with index 29 gives 12 * 512 + 29 = 6173, the first type of the wing table. With
  // index capped at 511, no two pairs share a type.
  const int32_t type = group * 512 + index;
  if (!IsCapeWingItemType(type)) return false;
  for (const std::string& name : names)
    if (!IsBareFileName(name)) return false;
  entry = CapeEntry{};
  entry.Type = type;
  entry.Kind = static_cast<uint8_t>(kind);
  entry.Flag = static_cast<uint8_t>(flag);
  // The text writes "no mesh" as -1, stored as 255; that is why 254 is the highest mesh accepted
  // above.
  entry.HiddenMeshA = meshA < 0 ? kNoCapeMesh : static_cast<uint8_t>(meshA);
  entry.HiddenMeshB = meshB < 0 ? kNoCapeMesh : static_cast<uint8_t>(meshB);
  // The text carries file names but no texture numbers, so all four start as unset.
  entry.MainTexture = entry.MainGlowTexture = entry.SideTexture = entry.SideGlowTexture = kNoCapeTexture;
  entry.MainTextureFile = std::move(names[0]);
  entry.SideTextureFile = std::move(names[1]);
  entry.MainGlowTextureFile = std::move(names[2]);
  entry.SideGlowTextureFile = std::move(names[3]);
  return true;
}

}  // namespace

CapeEntry DecodeCapeEntry(const uint8_t* record) {
  CapeEntry entry;
  // Bytes are joined low first, so the result does not depend on the host's byte order; the casts
  // keep the shift by 24 in unsigned arithmetic.
  entry.Type = static_cast<int32_t>(static_cast<uint32_t>(record[0]) | static_cast<uint32_t>(record[1]) << 8 |
                                    static_cast<uint32_t>(record[2]) << 16 | static_cast<uint32_t>(record[3]) << 24);
  entry.Kind = record[4];
  entry.Flag = record[5];
  entry.HiddenMeshA = record[6];
  entry.HiddenMeshB = record[7];
  entry.MainTexture = ReadU16(record + 8);
  entry.MainGlowTexture = ReadU16(record + 10);
  entry.SideTexture = ReadU16(record + 12);
  entry.SideGlowTexture = ReadU16(record + 14);
  entry.MainTextureFile = ReadName(record + 16);
  entry.SideTextureFile = ReadName(record + 48);
  entry.MainGlowTextureFile = ReadName(record + 80);
  entry.SideGlowTextureFile = ReadName(record + 112);
  return entry;
}

void EncodeCapeEntry(const CapeEntry& entry, uint8_t* record) {
  const uint32_t type = static_cast<uint32_t>(entry.Type);
  for (int i = 0; i < 4; ++i) record[i] = static_cast<uint8_t>(type >> (8 * i));
  record[4] = entry.Kind;
  record[5] = entry.Flag;
  record[6] = entry.HiddenMeshA;
  record[7] = entry.HiddenMeshB;
  WriteU16(record + 8, entry.MainTexture);
  WriteU16(record + 10, entry.MainGlowTexture);
  WriteU16(record + 12, entry.SideTexture);
  WriteU16(record + 14, entry.SideGlowTexture);
  WriteName(record + 16, entry.MainTextureFile);
  WriteName(record + 48, entry.SideTextureFile);
  WriteName(record + 80, entry.MainGlowTextureFile);
  WriteName(record + 112, entry.SideGlowTextureFile);
}

bool IsCapeWingItemType(int32_t type) {
  return std::binary_search(kWingItemTypes.begin(), kWingItemTypes.end(), type);
}

bool ParseCapeListText(std::string_view text, std::vector<CapeEntry>& out) {
  out.clear();
  std::vector<CapeEntry> parsed;
  bool ended = false;
  size_t start = 0;
  while (start <= text.size()) {
    size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    std::string_view line = text.substr(start, stop - start);
    start = stop + 1;
    const size_t comment = line.find("//");
    if (comment != std::string_view::npos) line = line.substr(0, comment);
    LineCursor cursor(line);
    if (cursor.AtEnd()) continue;
    // Cannot run off the line: AtEnd has just shown that a non-space character is left.
    size_t first = 0;
    while (IsSpace(line[first])) ++first;
    // Entry lines start with a number, so a leading e can only mean "end". Blank lines, comments
    // and a repeated "end" may follow it, but an entry may not.
    if (line[first] == 'e') {
      if (cursor.Word() != "end" || !cursor.AtEnd()) return false;
      ended = true;
      continue;
    }
    if (ended) return false;
    CapeEntry entry;
    if (!ParseEntryLine(line, entry)) return false;
    for (const CapeEntry& earlier : parsed)
      if (earlier.Type == entry.Type) return false;
    parsed.push_back(std::move(entry));
  }
  if (!ended) return false;
  out = std::move(parsed);
  return true;
}

void MergeCapeEntries(std::vector<CapeEntry>& list, const std::vector<CapeEntry>& parsed) {
  for (const CapeEntry& entry : parsed) {
    // A linear search for the first entry of the type; replacing it in place keeps the list's
    // order.
    auto listed = std::find_if(list.begin(), list.end(), [&](const CapeEntry& e) { return e.Type == entry.Type; });
    if (listed != list.end())
      *listed = entry;
    else
      list.push_back(entry);
  }
}

}  // namespace qx::assets
