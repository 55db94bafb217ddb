/*
 * Reads single RCSS values from text: numbers, lengths and colours, plus the trimming,
 * lower-casing and word splitting that the other parsers build on. ParseNumber is the base, and
 * both ParseLength and the rgb() reader strip their unit, percent sign or brackets before calling
 * it. The parsers return false on bad input and write their result only once the whole text has
 * been accepted, so a caller's default survives a refusal. Nothing here keeps state between calls.
 */
#include "html/rml/RcssValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace qx::rml {
namespace {

struct NamedColour {
  const char* name;
  Colour colour;
};

// Names must be in lower case, because ParseColour compares them with a lower-cased copy of the
// input.
const NamedColour kNamedColours[] = {
    {"transparent", {0, 0, 0, 0}},     {"black", {0, 0, 0, 255}},        {"white", {255, 255, 255, 255}},
    {"red", {255, 0, 0, 255}},         {"green", {0, 128, 0, 255}},      {"lime", {0, 255, 0, 255}},
    {"blue", {0, 0, 255, 255}},        {"yellow", {255, 255, 0, 255}},   {"cyan", {0, 255, 255, 255}},
    {"aqua", {0, 255, 255, 255}},      {"magenta", {255, 0, 255, 255}},  {"fuchsia", {255, 0, 255, 255}},
    {"gray", {128, 128, 128, 255}},    {"grey", {128, 128, 128, 255}},   {"silver", {192, 192, 192, 255}},
    {"maroon", {128, 0, 0, 255}},      {"navy", {0, 0, 128, 255}},       {"olive", {128, 128, 0, 255}},
    {"purple", {128, 0, 128, 255}},    {"teal", {0, 128, 128, 255}},     {"orange", {255, 165, 0, 255}},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes the digits without the '#'. They are all checked before out is touched.
bool ParseHexColour(std::string_view hex, Colour& out) {
  int d[8];
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
  for (size_t i = 0; i < hex.size(); ++i) {
    d[i] = HexDigit(hex[i]);
    if (d[i] < 0) return false;
  }
  if (hex.size() <= 4) {
    // Multiplying by 17 doubles the digit, as 17 is 16 + 1: f gives 255, the same as ff, and 8
    // gives 136, the same as 88.
    out.r = static_cast<uint8_t>(d[0] * 17);
    out.g = static_cast<uint8_t>(d[1] * 17);
    out.b = static_cast<uint8_t>(d[2] * 17);
    out.a = hex.size() == 4 ? static_cast<uint8_t>(d[3] * 17) : 255;
  } else {
    out.r = static_cast<uint8_t>(d[0] * 16 + d[1]);
    out.g = static_cast<uint8_t>(d[2] * 16 + d[3]);
    out.b = static_cast<uint8_t>(d[4] * 16 + d[5]);
    out.a = hex.size() == 8 ? static_cast<uint8_t>(d[6] * 16 + d[7]) : 255;
  }
  return true;
}

// The negated test also sends NaN to 0, which "v <= 0" would let through to the rounding. Halves
// round up: 127.5 gives 128.
uint8_t ClampByte(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 255.0f) return 255;
  return static_cast<uint8_t>(std::lround(v));
}

// rgb(r, g, b) and rgba(r, g, b, a): channels 0..255 or percentages, alpha 0..1
// in rgba and, as RCSS writes it, 0..255 when larger than 1.
bool ParseFunctionColour(std::string_view args, bool withAlpha, Colour& out) {
  // The fourth entry stays 255 for rgb(), which makes the colour opaque.
  float channel[4] = {0, 0, 0, 255};
  const int wanted = withAlpha ? 4 : 3;
  int count = 0;
  while (count < wanted) {
    const size_t comma = args.find(',');
    std::string_view part = TrimSpace(args.substr(0, comma));
    bool percent = false;
    if (!part.empty() && part.back() == '%') {
      percent = true;
      part.remove_suffix(1);
    }
    float v = 0.0f;
    if (!ParseNumber(part, v)) return false;
    // "50%" becomes 127.5 and ends as 128. An alpha of 0.5 also ends as 128, while an alpha of 128
    // is kept as it is. Exactly 1 counts as a fraction and gives 255.
    if (percent) v = v * 255.0f / 100.0f;
    else if (count == 3 && v <= 1.0f) v *= 255.0f;
    channel[count++] = v;
    if (comma == std::string_view::npos) break;
    args.remove_prefix(comma + 1);
    // A comma after the last wanted channel means there is more to come, so "rgb(1,2,3,4)" is
    // refused here; too few channels are caught after the loop.
    if (count == wanted) return false;
  }
  if (count != wanted) return false;
  out = {ClampByte(channel[0]), ClampByte(channel[1]), ClampByte(channel[2]), ClampByte(channel[3])};
  return true;
}

}  // namespace

// The result is a view into the caller's text and lives no longer than that. The casts matter
// because isspace is undefined for negative char values.
std::string_view TrimSpace(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Surrounding space is allowed and out is unchanged on failure.
bool ParseNumber(std::string_view text, float& out) {
  text = TrimSpace(text);
  if (text.empty()) return false;
  if (text.front() == '+') text.remove_prefix(1);
  // from_chars refuses a leading '.', which RCSS allows (".5em").
  std::string buffer;
  if (!text.empty() && text.front() == '.') {
    buffer = "0";
    buffer += text;
  } else if (text.size() > 1 && text[0] == '-' && text[1] == '.') {
    buffer = "-0";
    buffer += text.substr(1);
  } else {
    buffer = text;
  }
  const char* first = buffer.data();
  const char* last = first + buffer.size();
  float v = 0.0f;
  // The fixed format takes no exponent, so "1e3" stops at the 'e' and fails the ptr test.
  // from_chars can also read "inf" and "nan", which the isfinite test turns away.
  const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::fixed);
  if (ec != std::errc() || ptr != last || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool ParseLength(std::string_view text, Length& out, bool allowAuto) {
  text = TrimSpace(text);
  if (text.empty()) return false;
  const std::string lower = ToLowerAscii(text);
  if (lower == "auto") {
    if (!allowAuto) return false;
    out = {0.0f, Unit::Auto};
    return true;
  }
  struct Suffix {
    const char* text;
    Unit unit;
  };
  // "rem" has to come before "em": otherwise "2rem" would match "em", leave "2r" as the number and
  // be refused.
  static const Suffix kSuffixes[] = {{"rem", Unit::Rem}, {"px", Unit::Px}, {"dp", Unit::Dp},   {"em", Unit::Em},
                                     {"%", Unit::Percent}, {"deg", Unit::Deg}, {"rad", Unit::Rad}};
  for (const Suffix& s : kSuffixes) {
    const size_t n = std::strlen(s.text);
    // At least one character must precede the suffix, so a bare "px" falls through to the number
    // test below and fails there.
    if (lower.size() > n && lower.compare(lower.size() - n, n, s.text) == 0) {
      float v = 0.0f;
      if (!ParseNumber(std::string_view(lower).substr(0, lower.size() - n), v)) return false;
      out = {v, s.unit};
      return true;
    }
  }
  float v = 0.0f;
  // Without a unit only zero is accepted, and it is stored as 0 px.
  if (!ParseNumber(lower, v) || v != 0.0f) return false;
  out = {0.0f, Unit::Px};
  return true;
}

bool ParseColour(std::string_view text, Colour& out) {
  text = TrimSpace(text);
  if (text.empty()) return false;
  if (text.front() == '#') return ParseHexColour(text.substr(1), out);
  const std::string lower = ToLowerAscii(text);
  for (const char* fn : {"rgba(", "rgb("}) {
    const size_t n = std::strlen(fn);
    if (lower.compare(0, n, fn) == 0) {
      // The closing bracket also guarantees that the length computed below, size - n - 1, cannot
      // wrap around. n is 5 for "rgba(" and 4 for "rgb(", which is how the alpha flag is chosen.
      if (lower.back() != ')') return false;
      return ParseFunctionColour(std::string_view(lower).substr(n, lower.size() - n - 1), n == 5, out);
    }
  }
  for (const NamedColour& named : kNamedColours) {
    if (lower == named.name) {
      out = named.colour;
      return true;
    }
  }
  return false;
}

// count goes on rising past maxWords while words is not written beyond it, which lets
// ParseSpriteSheet notice a fifth value. Quotes stay in the words, and a quote or bracket left
// open takes the rest of the text into one word.
void SplitValueWords(std::string_view text, std::string* words, int maxWords, int& count) {
  count = 0;
  int depth = 0;
  std::string current;
  char quote = 0;
  auto flush = [&] {
    if (current.empty()) return;
    if (count < maxWords) words[count] = current;
    ++count;
    current.clear();
  };
  for (char c : text) {
    // Brackets and spaces inside quotes are plain characters, so "a (b" in quotes does not raise
    // the depth.
    if (quote != 0) {
      current += c;
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') quote = c;
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (depth == 0 && std::isspace(static_cast<unsigned char>(c))) {
      flush();
      continue;
    }
    current += c;
  }
  flush();
}

}  // namespace qx::rml
