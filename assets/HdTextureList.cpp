/*
 * Turns the list text into a map from lower-cased name to factor and answers lookups against it.
 * The text is cut into pieces, each piece is scanned for a name and a number, and entries that
 * pass the range check are stored. The process-wide list is filled on first use and kept until it
 * is reset, and the one-argument lookup goes through it.
 */
#include "assets/HdTextureList.h"

#include <cctype>
#include <memory>

#include "graphics/WrappedImageFile.h"
#include "platform/DataFileSystem.h"

namespace qx::assets {

namespace {

// Pieces as a 256-byte line reader hands them out: up to and including the
// line feed, at most 255 characters.
constexpr size_t kPieceLength = 255;
// A longer name is cut here and the number is looked for right at the cut, so the line is dropped
// unless the 200th character starts a number.
constexpr size_t kMaxNameLength = 199;

// The cast matters: isspace is undefined for negative values, which a plain char can hold for
// bytes above 127.
bool IsHdListSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "<name> <int>" the way a "%199s %d" scan reads it; false when either is missing.
bool ScanEntry(std::string_view line, std::string& name, int& factor) {
  size_t pos = 0;
  while (pos < line.size() && IsHdListSpace(line[pos])) ++pos;
  const size_t nameStart = pos;
  while (pos < line.size() && !IsHdListSpace(line[pos]) && pos - nameStart < kMaxNameLength) ++pos;
  if (pos == nameStart) return false;
  name.assign(line.substr(nameStart, pos - nameStart));
  while (pos < line.size() && IsHdListSpace(line[pos])) ++pos;
  bool negative = false;
  if (pos < line.size() && (line[pos] == '+' || line[pos] == '-')) {
    negative = line[pos] == '-';
    ++pos;
  }
  if (pos >= line.size() || !IsDigit(line[pos])) return false;
  long long value = 0;
  for (; pos < line.size() && IsDigit(line[pos]); ++pos) {
    // Anything this large is out of range anyway; stop it growing.
    if (value < 1000000) value = value * 10 + (line[pos] - '0');
  }
  // The cap above lets value reach at most 9,999,999, so it fits an int even when negated. Text
  // after the digits is ignored: "sword 4x" gives 4.
  factor = static_cast<int>(negative ? -value : value);
  return true;
}

void ParseLine(std::string_view piece, HdTextureList& list) {
  const size_t nul = piece.find('\0');
  if (nul != std::string_view::npos) piece = piece.substr(0, nul);
  // Comment marks count only in the first column: " # 4" with a leading space is scanned as the
  // name "#" with factor 4.
  if (piece.empty() || piece[0] == '#' || piece[0] == '/' || piece[0] == ';') return;
  std::string name;
  int factor = 0;
  if (!ScanEntry(piece, name, factor)) return;
  if (factor < 2 || factor > 8) return;
  // Assignment through the index means that the last of several entries for one name wins.
  list[client::graphics::ToLowerAscii(name)] = factor;
}

// The text up to its last '.', or all of it.
std::string_view CutExtension(std::string_view text) {
  const size_t dot = text.rfind('.');
  return dot == std::string_view::npos ? text : text.substr(0, dot);
}

// A null pointer means the file has not been tried yet, which an empty list could not express.
std::unique_ptr<HdTextureList>& ProcessList() {
  static std::unique_ptr<HdTextureList> list;
  return list;
}

}  // namespace

// A line of 300 characters is split into pieces of 255 and 45, and the second is parsed as a line
// of its own.
HdTextureList ParseHdTextureList(std::string_view content) {
  HdTextureList list;
  size_t pos = 0;
  while (pos < content.size()) {
    size_t end = pos;
    while (end < content.size() && end - pos < kPieceLength) {
      if (content[end++] == '\n') break;
    }
    ParseLine(content.substr(pos, end - pos), list);
    pos = end;
  }
  return list;
}

const HdTextureList& LoadHdTextureList() {
  std::unique_ptr<HdTextureList>& list = ProcessList();
  if (list) return *list;
  // The empty list is stored before the file is opened, so a failed read is remembered too and not
  // repeated on every lookup.
  list = std::make_unique<HdTextureList>();
  client::data::DataFileReader file;
  if (!file.Open(kHdTextureListPath)) return *list;
  const int size = file.Size();
  if (size <= 0 || static_cast<size_t>(size) > kHdTextureListMaxBytes) return *list;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!file.ReadExact(bytes.data(), size)) return *list;
  *list = ParseHdTextureList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return *list;
}

// Destroys the map, so references obtained from LoadHdTextureList must not be used afterwards.
void ResetHdTextureList() { ProcessList().reset(); }

int GetHdTextureScale(const HdTextureList& list, std::string_view name) {
  if (list.empty()) return 1;
  std::string path = client::graphics::ToLowerAscii(name);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  // "Data\Item\Sword.TGA" is looked up as "data/item/sword", then as "sword". Parsing only
  // lower-cases the listed names, so a path entry has to be written with '/' and no extension to
  // match.
  if (const auto it = list.find(std::string(CutExtension(path))); it != list.end()) return it->second;
  const size_t slash = name.find_last_of("\\/");
  const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  if (const auto it = list.find(client::graphics::ToLowerAscii(CutExtension(file))); it != list.end())
    return it->second;
  return 1;
}

int GetHdTextureScale(std::string_view name) { return GetHdTextureScale(LoadHdTextureList(), name); }

}  // namespace qx::assets
