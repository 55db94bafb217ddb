/*
 * Converts render group data between packed little-endian bytes, text lines and structs. The
 * binary half reads and writes fields at fixed offsets. The text half walks the lines through
 * ForEachLine, and each parser drops a line it cannot use and goes on, so one bad line never loses
 * the rest of the file. Both parsers fold a group of 0 to 15 and an index of 0 to 511 into one
 * type number, group * 512 + index.
 */
#include "assets/RenderGroupFiles.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace qx::assets {

namespace {

// Built byte by byte, so neither the machine's byte order nor the alignment of p matters: 78 56 34
// 12 gives 0x12345678.
int32_t I32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

float F32(const uint8_t* p) {
  const uint32_t bits = static_cast<uint32_t>(I32(p));
  float value = 0.0f;
  // Copying the bits avoids reading an integer through a float pointer, which the language does
  // not allow.
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void PutI32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void PutF32(uint8_t* p, float f) {
  uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  PutI32(p, bits);
}

// The cast is needed because isspace is undefined for a negative char, which bytes above 127 can
// be.
bool IsGroupFileSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  size_t start = 0;
  while (start < text.size()) {
    size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    const std::string_view line = text.substr(start, stop - start);
    start = stop + 1;
    // Only slashes at the very start of a line are caught here; an indented comment reaches the
    // parser, which drops it for lacking a leading integer.
    if (line.substr(0, 2) == "//") continue;
    visit(line);
  }
}

// A cursor over one line: each read skips white space and moves on. It holds a view, so the line's
// text must outlive it.
class Fields {
 public:
  explicit Fields(std::string_view line) : line_(line) {}

  // A whitespace-delimited token, or a double-quoted text (no escapes).
  bool Token(std::string& out, bool allowQuotes = false) {
    while (pos_ < line_.size() && IsGroupFileSpace(line_[pos_])) ++pos_;
    if (pos_ >= line_.size()) return false;
    if (allowQuotes && line_[pos_] == '"') {
      const size_t close = line_.find('"', pos_ + 1);
      // A quote that is never closed fails the read, and with it the line.
      if (close == std::string_view::npos) return false;
      out = std::string(line_.substr(pos_ + 1, close - pos_ - 1));
      // The next read starts right behind the closing quote, with no space required between them.
      pos_ = close + 1;
      return true;
    }
    const size_t start = pos_;
    while (pos_ < line_.size() && !IsGroupFileSpace(line_[pos_])) ++pos_;
    out = std::string(line_.substr(start, pos_ - start));
    return true;
  }
  bool Int(int32_t& value) {
    std::string token;
    if (!Token(token)) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(token.c_str(), &end, 10);
    // The whole token must be a number, so "12x" fails. The range test matters where long has 64
    // bits and errno stays 0.
    if (end == token.c_str() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int32_t>(v);
    return true;
  }
  bool Float(float& value) {
    std::string token;
    if (!Token(token)) return false;
    char* end = nullptr;
    const float v = std::strtof(token.c_str(), &end);
    // The finite test rejects overflow to infinity as well as the words "inf" and "nan", which
    // strtof accepts.
    if (end == token.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    value = v;
    return true;
  }

 private:
  std::string_view line_;
  size_t pos_ = 0;
};

// Leading "%d %d %d" of a recipe line: decimal integers, text after the third ignored.
bool ScanThreeInts(std::string_view line, int32_t (&values)[3]) {
  size_t pos = 0;
  for (int32_t& value : values) {
    while (pos < line.size() && IsGroupFileSpace(line[pos])) ++pos;
    bool negative = false;
    if (pos < line.size() && (line[pos] == '-' || line[pos] == '+')) negative = line[pos++] == '-';
    if (pos >= line.size() || !std::isdigit(static_cast<unsigned char>(line[pos]))) return false;
    long long v = 0;
    while (pos < line.size() && std::isdigit(static_cast<unsigned char>(line[pos]))) {
      // Growth stops once v reaches ten digits' worth, so a long run of digits cannot overflow,
      // yet v stays above INT32_MAX and is refused below.
      if (v < 10000000000LL) v = v * 10 + (line[pos] - '0');
      ++pos;
    }
    // The magnitude is tested before the sign is applied, so the lowest accepted value is
    // -2147483647.
    if (v > INT32_MAX) return false;
    value = static_cast<int32_t>(negative ? -v : v);
  }
  return true;
}

// Truncates instead of rounding: 0.5 gives 127.5 and so 127. The mask keeps the low eight bits of
// a value outside 0 to 1.
uint32_t GroupColorByte(float value) { return static_cast<uint32_t>(static_cast<int32_t>(value * 255.0f)) & 0xFF; }

}  // namespace

GroupRecord DecodeGroupRecord(const uint8_t* b) {
  GroupRecord r;
  r.Type = I32(b);
  r.GroupId = I32(b + 4);
  r.RenderFlag = I32(b + 8);
  r.Texture = I32(b + 12);
  r.Color = static_cast<uint32_t>(I32(b + 16));
  r.RenderType = I32(b + 20);
  r.Luminosity = F32(b + 24);
  r.TimeEffect = F32(b + 28);
  r.TimeTexture = F32(b + 32);
  r.GlowLevel = I32(b + 36);
  return r;
}

// Mirrors the offsets of DecodeGroupRecord, so the two must change together; b needs room for 40
// bytes.
void EncodeGroupRecord(const GroupRecord& r, uint8_t* b) {
  PutI32(b, static_cast<uint32_t>(r.Type));
  PutI32(b + 4, static_cast<uint32_t>(r.GroupId));
  PutI32(b + 8, static_cast<uint32_t>(r.RenderFlag));
  PutI32(b + 12, static_cast<uint32_t>(r.Texture));
  PutI32(b + 16, r.Color);
  PutI32(b + 20, static_cast<uint32_t>(r.RenderType));
  PutF32(b + 24, r.Luminosity);
  PutF32(b + 28, r.TimeEffect);
  PutF32(b + 32, r.TimeTexture);
  PutI32(b + 36, static_cast<uint32_t>(r.GlowLevel));
}

RenderGroupLink DecodeRecipeLink(const uint8_t* bytes) { return {I32(bytes), I32(bytes + 4)}; }

uint32_t GroupColor(float red, float green, float blue) {
  if (red < 0.0f) return 0;
  // Red sits in the lowest byte: red 1, green 0.5 and blue 0 give 0xFF007FFF.
  return 0xFF000000u + GroupColorByte(blue) * 0x10000u + GroupColorByte(green) * 0x100u + GroupColorByte(red);
}

std::vector<RenderGroupLink> ParseRecipeFile(std::string_view text) {
  std::vector<RenderGroupLink> links;
  ForEachLine(text, [&](std::string_view line) {
    int32_t v[3] = {};
    if (!ScanThreeInts(line, v)) return;
    if (v[0] < 0 || v[0] > 15 || v[1] < 0 || v[1] > 511 || v[2] < 0) return;
    // A line "7 3 20" becomes type 3587 with recipe 20.
    links.push_back({v[0] * 512 + v[1], v[2]});
  });
  return links;
}

std::vector<GroupFileLine> ParseGroupFile(std::string_view text) {
  std::vector<GroupFileLine> lines;
  ForEachLine(text, [&](std::string_view line) {
    Fields f(line);
    int32_t group = 0, index = 0;
    GroupFileLine out;
    GroupRecord& r = out.record;
    float red = 0, green = 0, blue = 0;
    // The order of these reads is the column order of the file, since || evaluates from left to
    // right and stops at the first failure. Text after the glow level is ignored.
    if (!f.Int(group) || !f.Int(index) || !f.Int(r.GroupId) || !f.Int(r.RenderFlag) ||
        !f.Token(out.textureFile, true) || !f.Float(red) || !f.Float(green) || !f.Float(blue) ||
        !f.Float(r.Luminosity) || !f.Int(r.RenderType) || !f.Float(r.TimeEffect) || !f.Float(r.TimeTexture) ||
        !f.Int(r.GlowLevel))
      return;
    if (group < 0 || group > 15 || index < 0 || index > 511 || r.GroupId < 0) return;
    // Quotes around nothing name no file: the loader would open the data folder itself.
    if (out.textureFile.empty()) return;
    // Red has no lower limit because a negative red is how a line asks for colour 0; green and
    // blue must still lie in 0 to 1 then.
    if (red > 1.0f || green < 0.0f || green > 1.0f || blue < 0.0f || blue > 1.0f) return;
    r.Type = group * 512 + index;
    r.Texture = -1;
    r.Color = GroupColor(red, green, blue);
    lines.push_back(std::move(out));
  });
  return lines;
}

}  // namespace qx::assets
