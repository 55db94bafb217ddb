/*
 * Blends two property values at a fraction t, or tells whether they can be blended. Numbers,
 * colours and lengths are mixed directly. Strings go through BlendRaw, which cuts both into
 * tokens, checks that the shapes agree and writes a new text from the mixed tokens. CanInterpolate
 * and InterpolateValue both rely on BlendRaw for strings, so their answers agree. Nothing is kept
 * between calls.
 */
#include "html/rml/RmlInterpolate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace qx::rml {
namespace {

// Texts longer than this switch halfway instead of blending token by token.
constexpr size_t kMaxBlendText = 4096;

// Not clamped: from 10 to 20 at t = 1.1 gives 21.
float LerpNumber(float a, float b, float t) { return a + (b - a) * t; }

Colour LerpColour(Colour a, Colour b, float t) {
  // Blended premultiplied, so a fade to transparent does not darken.
  const float aa = a.a / 255.0f, ba = b.a / 255.0f;
  // An overshooting t could push alpha out of 0..1, and both the division and the final rounding
  // depend on that range.
  const float alpha = std::clamp(LerpNumber(aa, ba, t), 0.0f, 1.0f);
  auto channel = [&](uint8_t x, uint8_t y) {
    // Avoids dividing by zero; a fully transparent result has all channels 0.
    if (alpha <= 0) return uint8_t{0};
    // Opaque red to transparent black at 0.5 gives 127.5 / 0.5 = 255, so the red stays full while
    // alpha halves.
    const float v = LerpNumber(x * aa, y * ba, t) / alpha;
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
  };
  Colour out;
  out.r = channel(a.r, b.r);
  out.g = channel(a.g, b.g);
  out.b = channel(a.b, b.b);
  out.a = static_cast<uint8_t>(std::lround(alpha * 255));
  return out;
}

// One piece of a raw text: a number with its unit, a colour, or anything else.
struct ValueToken {
  enum Kind { Literal, Number, Colour } kind = Literal;
  std::string text;  // a literal, or a number's unit
  float number = 0;
  qx::rml::Colour colour;
};

// Appends to out, which callers pass in empty, and fails only on a text that is too long.
// "blur(4px) #ffffff" becomes the literal "blur(", the number 4 with unit "px", the literal ") "
// and a colour.
bool Tokenize(std::string_view text, std::vector<ValueToken>& out) {
  if (text.size() > kMaxBlendText) return false;
  size_t i = 0;
  auto literal = [&](char c) {
    // Neighbouring characters gather in one literal, so token counts depend on the numbers and
    // colours and not on the length of the words.
    if (out.empty() || out.back().kind != ValueToken::Literal) out.push_back({});
    out.back().text.push_back(c);
  };
  while (i < text.size()) {
    const char c = text[i];
    // Keeps digits inside a name in the literal: the 3 of "translate3d(" follows a letter and is
    // no number.
    const bool wordStart = i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]));
    if (c == '#' || (wordStart && (text.compare(i, 4, "rgb(") == 0 || text.compare(i, 5, "rgba(") == 0))) {
      size_t end = i + 1;
      if (c == '#') {
        while (end < text.size() && std::isxdigit(static_cast<unsigned char>(text[end]))) ++end;
      } else {
        end = text.find(')', i);
        // An unclosed bracket takes the rest of the text, and ParseColour decides whether that is
        // a colour.
        end = end == std::string_view::npos ? text.size() : end + 1;
      }
      ValueToken t;
      t.kind = ValueToken::Colour;
      // When this is no colour the character falls through to the tests below, and a '#' ends up
      // in a literal.
      if (ParseColour(text.substr(i, end - i), t.colour)) {
        out.push_back(t);
        i = end;
        continue;
      }
    }
    // A sign or a dot starts a number only if a digit or a dot follows, so a lone '-' stays
    // literal.
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) ||
                       ((c == '-' || c == '+' || c == '.') && i + 1 < text.size() &&
                        (std::isdigit(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '.'));
    if (wordStart && digit) {
      size_t end = i + 1;
      while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) ++end;
      float v = 0;
      if (ParseNumber(text.substr(i, end - i), v)) {
        ValueToken t;
        t.kind = ValueToken::Number;
        t.number = v;
        size_t unitEnd = end;
        while (unitEnd < text.size() && (std::isalpha(static_cast<unsigned char>(text[unitEnd])) || text[unitEnd] == '%')) {
          ++unitEnd;
        }
        t.text = std::string(text.substr(end, unitEnd - end));
        out.push_back(t);
        i = unitEnd;
        continue;
      }
    }
    literal(c);
    ++i;
  }
  return true;
}

// Plain decimals, as the property parsers read them: an exponent ("3e-05")
// would make the blended value unreadable. Below a ten-thousandth a step is
// nothing and is written as 0.
std::string FormatNumber(float v) {
  // Also keeps "-0" out, which a tiny negative number would otherwise leave once its zeros are
  // stripped.
  if (!std::isfinite(v) || std::fabs(v) < 0.00005f) return "0";
  // The largest float has 39 digits before the point; with sign, point and four decimals it still
  // fits.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.4f", static_cast<double>(v));
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  // The loop above stops at the point, so "100.0000" becomes "100" and keeps its own zeros.
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string FormatColour(Colour c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
  return buffer;
}

// Both texts split into tokens of the same shape: the same literals, and
// numbers or colours in the same places (a number's unit may differ only
// when one side is a bare 0).
bool Matching(std::string_view a, std::string_view b, std::vector<ValueToken>& ta, std::vector<ValueToken>& tb) {
  if (!Tokenize(a, ta) || !Tokenize(b, tb) || ta.size() != tb.size()) return false;
  for (size_t i = 0; i < ta.size(); ++i) {
    if (ta[i].kind != tb[i].kind) return false;
    if (ta[i].kind == ValueToken::Literal) {
      // Spaces around a literal do not matter, so "," matches ", "; the result uses the spelling
      // of the first text.
      if (TrimSpace(ta[i].text) != TrimSpace(tb[i].text)) return false;
    } else if (ta[i].kind == ValueToken::Number && ta[i].text != tb[i].text) {
      // The bare 0 takes the other side's unit, so "0" to "10px" gives "5px" halfway. It has to be
      // stored in ta, from which BlendTokens writes the unit.
      if (ta[i].number == 0 && ta[i].text.empty()) ta[i].text = tb[i].text;
      else if (tb[i].number == 0 && tb[i].text.empty()) tb[i].text = ta[i].text;
      else return false;
    }
  }
  return true;
}

// Needs two lists that Matching accepted: it indexes tb by the size of ta and reads the kinds from
// ta alone.
std::string BlendTokens(const std::vector<ValueToken>& ta, const std::vector<ValueToken>& tb, float t) {
  std::string out;
  for (size_t i = 0; i < ta.size(); ++i) {
    switch (ta[i].kind) {
      case ValueToken::Literal: out += ta[i].text; break;
      case ValueToken::Number: out += FormatNumber(LerpNumber(ta[i].number, tb[i].number, t)) + ta[i].text; break;
      case ValueToken::Colour: out += FormatColour(LerpColour(ta[i].colour, tb[i].colour, t)); break;
    }
  }
  return out;
}

// The transform list that does nothing, with the same functions as text
// ("none" blends with "rotate(45deg)" as "rotate(0deg)" does).
std::string IdentityTransform(std::string_view text) {
  std::vector<ValueToken> tokens;
  // BlendRaw takes the empty text as a pair that cannot blend.
  if (!Tokenize(text, tokens)) return {};
  std::string out;
  std::string function;
  int argument = 0;
  for (const ValueToken& t : tokens) {
    if (t.kind == ValueToken::Literal) {
      // Gathers the function's name and restarts the argument count at each '('. "scale(2)
      // rotate(45deg)" thus becomes "scale(1) rotate(0deg)".
      for (char c : t.text) {
        if (std::isalpha(static_cast<unsigned char>(c))) function.push_back(c);
        else if (c == '(') argument = 0;
        else if (c == ')') function.clear();
      }
      out += t.text;
      continue;
    }
    const std::string lower = ToLowerAscii(function);
    float identity = 0;
    if (lower.rfind("scale", 0) == 0) identity = 1;
    // The six arguments of matrix() become 1, 0, 0, 1, 0, 0.
    if (lower.find("matrix") != std::string::npos) identity = (argument == 0 || argument == 3) ? 1 : 0;
    out += FormatNumber(identity) + t.text;
    ++argument;
  }
  return out;
}

bool BlendRaw(PropertyId id, const std::string& a, const std::string& b, float t, std::string* out) {
  std::string from = a, to = b;
  if (id == PropertyId::Transform) {
    if (TrimSpace(from) == "none" && TrimSpace(to) != "none") from = IdentityTransform(to);
    else if (TrimSpace(to) == "none" && TrimSpace(from) != "none") to = IdentityTransform(from);
    if (from.empty() || to.empty()) return false;
  }
  std::vector<ValueToken> ta, tb;
  if (!Matching(from, to, ta, tb)) return false;
  bool any = false;
  for (const ValueToken& token : ta) any |= token.kind != ValueToken::Literal;
  // Texts made of literals alone have nothing to blend, so even two equal keywords, such as "none"
  // twice, return false.
  if (!any) return false;
  // With a null out the call only asks whether the texts can blend.
  if (out != nullptr) *out = BlendTokens(ta, tb, t);
  return true;
}

}  // namespace

bool CanInterpolate(PropertyId id, const Value& a, const Value& b) {
  if (a.kind == ValueKind::Number && b.kind == ValueKind::Number) return true;
  if (a.kind == ValueKind::Colour && b.kind == ValueKind::Colour) return true;
  if (a.kind == ValueKind::Length && b.kind == ValueKind::Length) {
    if (a.length.IsAuto() || b.length.IsAuto()) return false;
    // Unlike units blend only when one side is 0, as no conversion is made here.
    return a.length.unit == b.length.unit || a.length.value == 0 || b.length.value == 0;
  }
  if (a.kind == ValueKind::String && b.kind == ValueKind::String) return BlendRaw(id, a.text, b.text, 0, nullptr);
  return false;
}

Value InterpolateValue(PropertyId id, const Value& a, const Value& b, float t) {
  // A NaN or infinite fraction gives the end value.
  if (!std::isfinite(t)) t = 1;
  if (a.kind == ValueKind::Number && b.kind == ValueKind::Number) return Value::OfNumber(LerpNumber(a.number, b.number, t));
  if (a.kind == ValueKind::Colour && b.kind == ValueKind::Colour) return Value::OfColour(LerpColour(a.colour, b.colour, t));
  if (a.kind == ValueKind::Length && b.kind == ValueKind::Length && CanInterpolate(id, a, b)) {
    // A zero start takes the unit of the end: 0px to 50% at 0.5 is 25%.
    const Unit unit = a.length.value == 0 && a.length.unit != b.length.unit ? b.length.unit : a.length.unit;
    return Value::OfLength(LerpNumber(a.length.value, b.length.value, t), unit);
  }
  if (a.kind == ValueKind::String && b.kind == ValueKind::String) {
    std::string text;
    if (BlendRaw(id, a.text, b.text, t, &text)) return Value::OfString(text);
  }
  return t < 0.5f ? a : b;
}

}  // namespace qx::rml
