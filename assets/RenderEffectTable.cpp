/*
 * Turns render group records into a text table with a fixed header and reads such a table back.
 * Writing appends fourteen separated values per record; reading compares the three header lines
 * exactly, splits each further line into tokens, converts them by column and gives up on the whole
 * table at the first bad line. Both directions share the header constants and the column order, so
 * a change of columns must be made in both.
 */
#include "assets/RenderEffectTable.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qx::assets {

namespace {

const std::string kDashes = "//" + std::string(136, '-');
constexpr const char* kHeader =
    "//#Index     #GroupId #RenderFlag #Texture #Color #BodyLightColor     #Luminosity  #RenderType #TimeEffect "
    "#TimeTexture #GlowLevel";
constexpr const char* kSeparator = "    ";

void AppendFloat(std::string& line, double value) {
  // The largest finite float takes 47 characters with sign and six decimals, so 64 bytes are
  // enough.
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  line += kSeparator;
  line += text;
}

void AppendInt(std::string& line, long long value, bool first = false) {
  if (!first) line += kSeparator;
  line += std::to_string(value);
}

bool NextToken(std::string_view line, size_t& pos, std::string& token) {
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == '\r')) ++pos;
  if (pos >= line.size()) return false;
  const size_t start = pos;
  while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t' && line[pos] != '\r') ++pos;
  token = std::string(line.substr(start, pos - start));
  return true;
}

bool ToInt(const std::string& token, long long& out) {
  char* end = nullptr;
  // strtoll sets errno on overflow but never clears it, so an older error would otherwise reject a
  // good number.
  errno = 0;
  out = std::strtoll(token.c_str(), &end, 10);
  return end != token.c_str() && *end == '\0' && errno == 0 && out >= INT32_MIN && out <= INT32_MAX;
}

bool ToFloat(const std::string& token, double& out) {
  char* end = nullptr;
  out = std::strtod(token.c_str(), &end);
  return end != token.c_str() && *end == '\0' && std::isfinite(out);
}

uint32_t ColorByte(double value) {
  // Rounding undoes the loss of six decimals: byte 127 is written as 0.498039, which times 255 is
  // 126.999945; truncation would give 126.
  const double scaled = std::round(value * 255.0);
  return scaled <= 0.0 ? 0u : scaled >= 255.0 ? 255u : static_cast<uint32_t>(scaled);
}

}  // namespace

std::string FormatRenderEffectTable(const std::vector<GroupRecord>& records) {
  std::string text = kDashes + "\n" + kHeader + "\n" + kDashes + "\n";
  for (const GroupRecord& r : records) {
    std::string line;
    // Type 3587 is written as 7 and 3, since 7 * 512 + 3 = 3587. Division truncates toward zero,
    // so -1 becomes 0 and -1, which still adds up to -1.
    AppendInt(line, r.Type / 512, true);
    AppendInt(line, r.Type % 512);
    AppendInt(line, r.GroupId);
    AppendInt(line, r.RenderFlag);
    AppendInt(line, r.Texture);
    // Only whether the colour is nonzero is kept here, not its top byte; the reader puts 0xFF
    // there.
    AppendInt(line, r.Color != 0 ? 1 : 0);
    AppendFloat(line, static_cast<double>(r.Color & 0xFF) / 255.0);
    AppendFloat(line, static_cast<double>((r.Color >> 8) & 0xFF) / 255.0);
    AppendFloat(line, static_cast<double>((r.Color >> 16) & 0xFF) / 255.0);
    AppendFloat(line, r.Luminosity);
    AppendInt(line, r.RenderType);
    AppendFloat(line, r.TimeEffect);
    AppendFloat(line, r.TimeTexture);
    AppendInt(line, r.GlowLevel);
    text += line + "\n";
  }
  return text;
}

std::optional<std::vector<GroupRecord>> ParseRenderEffectTable(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // A final newline adds no empty line, because start then equals the text size. An empty line
  // between records is kept and fails the parse for want of tokens.
  while (start < text.size()) {
    size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    lines.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  if (lines.size() < 3 || lines[0] != kDashes || lines[1] != kHeader || lines[2] != kDashes) return std::nullopt;
  std::vector<GroupRecord> records;
  for (size_t n = 3; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    size_t pos = 0;
    std::string tokens[14];
    for (std::string& token : tokens)
      if (!NextToken(line, pos, token)) return std::nullopt;
    std::string extra;
    if (NextToken(line, pos, extra)) return std::nullopt;
    long long ints[14] = {};
    double floats[14] = {};
    // Columns holding whole numbers; the float columns follow in the next loop, and together they
    // cover all fourteen.
    for (int i : {0, 1, 2, 3, 4, 5, 10, 13})
      if (!ToInt(tokens[i], ints[i])) return std::nullopt;
    for (int i : {6, 7, 8, 9, 11, 12})
      if (!ToFloat(tokens[i], floats[i])) return std::nullopt;
    GroupRecord r;
    r.Type = static_cast<int32_t>(ints[0] * 512 + ints[1]);
    r.GroupId = static_cast<int32_t>(ints[2]);
    r.RenderFlag = static_cast<int32_t>(ints[3]);
    r.Texture = static_cast<int32_t>(ints[4]);
    // Column 6 is the low byte, 7 the second and 8 the third, matching the order in which the
    // formatter takes them out.
    r.Color = ints[5] != 0 ? 0xFF000000u | ColorByte(floats[8]) << 16 | ColorByte(floats[7]) << 8 | ColorByte(floats[6])
                           : 0u;
    r.Luminosity = static_cast<float>(floats[9]);
    r.RenderType = static_cast<int32_t>(ints[10]);
    r.TimeEffect = static_cast<float>(floats[11]);
    r.TimeTexture = static_cast<float>(floats[12]);
    r.GlowLevel = static_cast<int32_t>(ints[13]);
    records.push_back(r);
  }
  return records;
}

}  // namespace qx::assets
