// One RCSS property value as written in a sheet: a length with its unit, a
// colour, a number, a keyword or a string; plus the parsers of single values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qx::rml {

enum class Unit : uint8_t { None, Px, Dp, Em, Rem, Percent, Deg, Rad, Auto };

struct Length {
  float value = 0.0f;
  Unit unit = Unit::Px;

  bool IsAuto() const { return unit == Unit::Auto; }
  bool operator==(const Length&) const = default;
};

// Premultiplied nowhere: plain 8-bit RGBA as written.
struct Colour {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Colour&) const = default;
};

enum class ValueKind : uint8_t { None, Length, Number, Colour, Keyword, String };

struct Value {
  ValueKind kind = ValueKind::None;
  Length length;
  float number = 0.0f;
  Colour colour;
  // Keywords in lower case; strings as written (quotes removed).
  std::string text;

  bool IsKeyword(std::string_view word) const { return kind == ValueKind::Keyword && text == word; }
  bool operator==(const Value&) const = default;

  static Value OfLength(float v, Unit u) {
    Value out;
    out.kind = ValueKind::Length;
    out.length = {v, u};
    return out;
  }
  static Value OfNumber(float v) {
    Value out;
    out.kind = ValueKind::Number;
    out.number = v;
    return out;
  }
  static Value OfColour(Colour c) {
    Value out;
    out.kind = ValueKind::Colour;
    out.colour = c;
    return out;
  }
  static Value OfKeyword(std::string_view word) {
    Value out;
    out.kind = ValueKind::Keyword;
    out.text = word;
    return out;
  }
  static Value OfString(std::string_view s) {
    Value out;
    out.kind = ValueKind::String;
    out.text = s;
    return out;
  }
};

// "12px", "1.5em", "50%", "0", "auto". A bare number other than 0 is refused
// unless allowNumber (line-height, flex values take plain numbers).
bool ParseLength(std::string_view text, Length& out, bool allowAuto);
// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", "rgb(...)", "rgba(...)", a few names.
bool ParseColour(std::string_view text, Colour& out);
// A plain decimal number, sign and fraction allowed, nothing after it.
bool ParseNumber(std::string_view text, float& out);

// Whitespace trimmed from both ends.
std::string_view TrimSpace(std::string_view text);
// Lower case copy of ASCII text.
std::string ToLowerAscii(std::string_view text);
// Splits a value on top-level whitespace, keeping "f(a, b)" in one piece.
void SplitValueWords(std::string_view text, std::string* words, int maxWords, int& count);

}  // namespace qx::rml
