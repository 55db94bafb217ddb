/*
 * Renames a font by rebuilding its file. NameFontFace checks the header and table directory,
 * copies the tables, puts one made by NamingTable in place of the naming table, then writes a new
 * directory with fresh offsets and checksums. WriteInterfaceFaces feeds it the installed system
 * fonts and stores the results under Data/Font; a face without a family name is copied unchanged.
 * An empty result means the font could not be renamed, and the face counts as failed. The format's
 * numbers are big-endian.
 */
#include "tools/writers/FontFaceNamer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace qx::test {

namespace {

// Has no range check of its own: callers first make sure that four bytes exist at this offset.
uint32_t ReadU32(const std::vector<uint8_t>& bytes, size_t at) {
  return (static_cast<uint32_t>(bytes[at]) << 24) | (static_cast<uint32_t>(bytes[at + 1]) << 16) |
         (static_cast<uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3];
}
uint16_t ReadU16(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}
// Keeps the low 16 bits only; PutU32 relies on that and passes the high half first.
void PutU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  PutU16(out, value >> 16);
  PutU16(out, value & 0xFFFF);
}
void SetU32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// Sums big-endian words modulo 2^32, reading a short last word as if zeros followed it. The bytes
// 00 00 00 01 02 give 1 + 0x02000000 = 0x02000001.
uint32_t Checksum(const uint8_t* data, size_t size) {
  uint32_t sum = 0;
  for (size_t i = 0; i < size; i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k) word = (word << 8) | (i + k < size ? data[i + k] : 0u);
    sum += word;
  }
  return sum;
}

// Makes a format 0 naming table: a 6-byte header, four 12-byte records, then the strings. "PT Root
// UI" with "Bold" gets the full name "PT Root UI Bold" and the PostScript name "PTRootUI-Bold", as
// PostScript names may not hold spaces.
std::vector<uint8_t> NamingTable(const std::string& family, const std::string& subfamily) {
  const std::string full = subfamily == "Regular" ? family : family + " " + subfamily;
  std::string postscript = family + "-" + subfamily;
  postscript.erase(std::remove(postscript.begin(), postscript.end(), ' '), postscript.end());
  // Name ids in rising order, as the format wants its records sorted.
  const std::array<std::pair<uint16_t, const std::string*>, 4> names = {
      {{1, &family}, {2, &subfamily}, {4, &full}, {6, &postscript}}};
  std::vector<uint8_t> strings;
  std::vector<uint8_t> table;
  PutU16(table, 0);
  PutU16(table, names.size());
  // The strings start after the header and the records, at 6 + 48 = 54.
  PutU16(table, 6 + 12 * names.size());
  for (const auto& [id, text] : names) {
    PutU16(table, 3);       // Windows
    PutU16(table, 1);       // Unicode BMP
    PutU16(table, 0x409);   // English
    PutU16(table, id);
    // The length is in bytes, two for each character.
    PutU16(table, 2 * text->size());
    // Offsets count from the start of the string area, so this must come before the text is
    // appended to it.
    PutU16(table, strings.size());
    // Each byte becomes one UTF-16 unit, which is right for ASCII names; the cast keeps a negative
    // char from being sign-extended.
    for (char c : *text) PutU16(strings, static_cast<uint8_t>(c));
  }
  table.insert(table.end(), strings.begin(), strings.end());
  return table;
}

struct InterfaceFace {
  const char* file;       // below Data/Font
  const char* source;     // the free system face
  const char* family;     // the name it is given, or null to keep its own
  const char* subfamily;
};
constexpr char kLiberation[] = "/usr/share/fonts/truetype/liberation2/";
constexpr char kDejaVu[] = "/usr/share/fonts/truetype/dejavu/";
constexpr char kWine[] = "/usr/share/wine/fonts/";
const InterfaceFace kInterfaceFaces[] = {
    {"arial unicode ms.ttf", "LiberationSans-Regular.ttf", "Arial Unicode MS", "Regular"},
    {"arial unicode ms bold.ttf", "LiberationSans-Bold.ttf", "Arial Unicode MS", "Bold"},
    {"heiti sc_medium.ttf", "DejaVuSans.ttf", "Heiti SC", "Medium"},
    {"pt root ui_regular.otf", "DejaVuSans.ttf", "PT Root UI", "Regular"},
    {"pt root ui_bold.otf", "DejaVuSans-Bold.ttf", "PT Root UI", "Bold"},
    {"tahoma.ttf", "tahoma.ttf", nullptr, nullptr},
    {"tahomabd.ttf", "tahomabd.ttf", nullptr, nullptr},
};

}  // namespace

bool WriteInterfaceFaces(const std::filesystem::path& root) {
  bool all = true;
  for (const InterfaceFace& face : kInterfaceFaces) {
    const std::string folder = face.family == nullptr                  ? kWine
                               : std::string(face.source).rfind("Liberation", 0) == 0 ? kLiberation
                                                                                      : kDejaVu;
    std::ifstream in(folder + face.source, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (face.family != nullptr) bytes = NameFontFace(bytes, face.family, face.subfamily);
    // A missing source yields no bytes, and NameFontFace returns nothing for those, so both cases
    // end here. The remaining faces are still written.
    if (!in.is_open() || bytes.empty()) {
      all = false;
      continue;
    }
    const std::filesystem::path target = root / "Data" / "Font" / face.file;
    // Failures to create or remove are not checked here; they show when the output stream cannot
    // be opened, which makes the result false.
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    // A file already there is replaced, never written into: it may be a link.
    std::filesystem::remove(target, error);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    all = static_cast<bool>(out) && all;
  }
  return all;
}

std::vector<uint8_t> NameFontFace(const std::vector<uint8_t>& font, const std::string& family,
                                  const std::string& subfamily) {
  // The fixed header alone takes 12 bytes; each directory record after it takes 16.
  if (font.size() < 12) return {};
  const uint32_t version = ReadU32(font, 0);
  if (version != 0x00010000u && version != 0x4F54544Fu /* OTTO */ && version != 0x74727565u /* true */) return {};
  const uint16_t count = ReadU16(font, 4);
  if (font.size() < 12 + 16u * count) return {};
  struct Table {
    uint32_t tag;
    std::vector<uint8_t> bytes;
  };
  std::vector<Table> tables;
  bool named = false;
  for (uint16_t i = 0; i < count; ++i) {
    const size_t record = 12 + 16u * i;
    const uint32_t tag = ReadU32(font, record);
    const uint32_t offset = ReadU32(font, record + 8), length = ReadU32(font, record + 12);
    // Subtracting instead of adding offset and length avoids a 32-bit sum that could wrap round
    // and pass the test.
    if (offset > font.size() || length > font.size() - offset) return {};
    if (tag == 0x6E616D65u /* name */) {
      tables.push_back({tag, NamingTable(family, subfamily)});
      named = true;
    } else {
      tables.push_back({tag, std::vector<uint8_t>(font.begin() + offset, font.begin() + offset + length)});
    }
  }
  if (!named) return {};
  // The format wants directory records in rising tag order, since readers may search them by
  // halves.
  std::sort(tables.begin(), tables.end(), [](const Table& a, const Table& b) { return a.tag < b.tag; });

  std::vector<uint8_t> out;
  PutU32(out, version);
  PutU16(out, count);
  uint16_t power = 1, log2 = 0;
  // Finds the largest power of two not above the table count, for the header's search fields. With
  // 17 tables power is 16 and log2 is 4, so the fields are 256, 4 and 272 - 256 = 16.
  while (power * 2 <= count) {
    power = static_cast<uint16_t>(power * 2);
    ++log2;
  }
  PutU16(out, power * 16u);
  PutU16(out, log2);
  PutU16(out, count * 16u - power * 16u);
  // The first table follows the directory directly: with 17 tables at 12 + 272 = 284.
  size_t offset = 12 + 16u * count;
  size_t headAt = 0;
  for (Table& table : tables) {
    // The file checksum is taken with head's adjustment at zero.
    if (table.tag == 0x68656164u /* head */ && table.bytes.size() >= 12) std::memset(table.bytes.data() + 8, 0, 4);
    PutU32(out, table.tag);
    PutU32(out, Checksum(table.bytes.data(), table.bytes.size()));
    PutU32(out, offset);
    PutU32(out, table.bytes.size());
    if (table.tag == 0x68656164u) headAt = offset;
    // Rounds up to a multiple of four, as the padding below does, or the offsets would miss their
    // tables. A table of 54 bytes takes 56, while its record keeps 54.
    offset += (table.bytes.size() + 3) & ~size_t{3};
  }
  for (const Table& table : tables) {
    out.insert(out.end(), table.bytes.begin(), table.bytes.end());
    out.resize((out.size() + 3) & ~size_t{3}, 0);
  }
  // Runs last because it sums the finished file. With this adjustment stored in head, all the
  // words add up to 0xB1B0AFBA, the constant the format sets. Zero can stand for "no head" because
  // no table starts before byte 12.
  if (headAt != 0) SetU32(out, headAt + 8, 0xB1B0AFBAu - Checksum(out.data(), out.size()));
  return out;
}

}  // namespace qx::test
