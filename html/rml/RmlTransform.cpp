/*
 * Parses a transform list into TransformFunction values and folds them into one Affine.
 * ParseTransformList splits the text and ParseOne reads each function; lengths stay unresolved
 * there, because they need the box and font size that BuildTransform gets later. ElementTransform
 * takes these from the element's layout and style, and applies the ancestors' matrix last. An
 * Affine maps x to a*x + c*y + e and y to b*x + d*y + f.
 */
#include "html/rml/RmlTransform.h"

#include <cmath>
#include <string>

#include "html/rml/ComputedStyle.h"
#include "html/rml/RmlElement.h"

namespace qx::rml {
namespace {

constexpr size_t kMaxFunctions = 16;
constexpr float kDegreesToRadians = 0.0174532925f;

bool ParseArguments(std::string_view args, std::vector<std::string>& out) {
  out.clear();
  size_t start = 0;
  // The last piece has no comma after it, so comma becomes args.size() and start ends up one past
  // it, which stops the loop.
  while (start <= args.size()) {
    size_t comma = args.find(',', start);
    if (comma == std::string_view::npos) comma = args.size();
    std::string words[7];
    int count = 0;
    SplitValueWords(args.substr(start, comma - start), words, 7, count);
    if (count > 7) return false;
    // Arguments may be separated by commas or by spaces.
    for (int i = 0; i < count; ++i) out.push_back(words[i]);
    if (out.size() > 6) return false;
    start = comma + 1;
  }
  return !out.empty() && out.size() <= 6;
}

// Gives radians: 90deg becomes 90 * 0.01745, about 1.5708. A zero in pixels passes as angle zero,
// while other units that are not angles are refused.
bool ParseAngleArgument(const std::string& text, float& radians) {
  Length l;
  if (!ParseLength(text, l, false)) return false;
  if (l.unit == Unit::Deg) radians = l.value * kDegreesToRadians;
  else if (l.unit == Unit::Rad) radians = l.value;
  else if (l.unit == Unit::Px && l.value == 0.0f) radians = 0.0f;
  else return false;
  return true;
}

// On failure t may be partly filled; the caller drops it.
bool ParseOne(std::string_view text, TransformFunction& t) {
  const size_t open = text.find('(');
  if (open == std::string_view::npos || text.back() != ')') return false;
  const std::string name = ToLowerAscii(TrimSpace(text.substr(0, open)));
  std::vector<std::string> args;
  // Leaves out both parentheses: "scale(2)" has open 5 and size 8, so 8 - 5 - 2 = 1 character
  // remains, the "2".
  if (!ParseArguments(text.substr(open + 1, text.size() - open - 2), args)) return false;
  const size_t n = args.size();
  if (name == "translate" || name == "translatex" || name == "translatey") {
    t.kind = TransformKind::Translate;
    if (name == "translate" && (n == 1 || n == 2)) {
      return ParseLength(args[0], t.x, false) && (n == 1 || ParseLength(args[1], t.y, false));
    }
    // A translate with three or more arguments also comes here and is refused.
    if (n != 1) return false;
    return ParseLength(args[0], name == "translatex" ? t.x : t.y, false);
  }
  if (name == "scale" || name == "scalex" || name == "scaley") {
    t.kind = TransformKind::Scale;
    // Both factors start at 1, so scalex leaves the height alone and scaley the width.
    t.values[0] = t.values[1] = 1.0f;
    if (name == "scale" && (n == 1 || n == 2)) {
      if (!ParseNumber(args[0], t.values[0])) return false;
      // A single factor serves both axes: scale(2) stores 2 and 2.
      t.values[1] = t.values[0];
      return n == 1 || ParseNumber(args[1], t.values[1]);
    }
    return n == 1 && ParseNumber(args[0], t.values[name == "scalex" ? 0 : 1]);
  }
  if (name == "rotate" || name == "rotatez") {
    t.kind = TransformKind::Rotate;
    return n == 1 && ParseAngleArgument(args[0], t.values[0]);
  }
  if (name == "skew" || name == "skewx" || name == "skewy") {
    t.kind = TransformKind::Skew;
    if (name == "skew" && (n == 1 || n == 2)) {
      return ParseAngleArgument(args[0], t.values[0]) && (n == 1 || ParseAngleArgument(args[1], t.values[1]));
    }
    return n == 1 && ParseAngleArgument(args[0], t.values[name == "skewx" ? 0 : 1]);
  }
  if (name == "matrix") {
    t.kind = TransformKind::Matrix;
    if (n != 6) return false;
    for (size_t i = 0; i < 6; ++i) {
      if (!ParseNumber(args[i], t.values[i])) return false;
    }
    return true;
  }
  return false;  // 3D functions and perspective are not drawn
}

}  // namespace

// Applies this matrix first and m second, so the order matters: a move by 10 and then a scale by 2
// takes x = 1 to 22, the other way round to 12.
Affine Affine::Then(const Affine& m) const {
  // m * this
  return {m.a * a + m.c * b,     m.b * a + m.d * b,     m.a * c + m.c * d,
          m.b * c + m.d * d,     m.a * e + m.c * f + m.e, m.b * e + m.d * f + m.f};
}

// Empty text and "none" succeed with an empty list. One function that cannot be read fails the
// whole list and empties out, so a caller never gets part of it.
bool ParseTransformList(std::string_view text, std::vector<TransformFunction>& out) {
  out.clear();
  text = TrimSpace(text);
  if (text.empty() || ToLowerAscii(text) == "none") return true;
  // The spare slot lets a list that is too long push count past the limit, so it is refused and
  // not silently cut.
  std::string words[kMaxFunctions + 1];
  int count = 0;
  SplitValueWords(text, words, static_cast<int>(kMaxFunctions + 1), count);
  if (count > static_cast<int>(kMaxFunctions)) return false;
  for (int i = 0; i < count; ++i) {
    TransformFunction t;
    if (!ParseOne(words[i], t)) {
      out.clear();
      return false;
    }
    out.push_back(t);
  }
  return true;
}

Affine BuildTransform(const std::vector<TransformFunction>& functions, float x, float y, float width, float height,
                      float originX, float originY, float fontSizePx) {
  // The functions apply right to left about the origin: T(o) * F1 * F2 ... * T(-o).
  Affine local;
  const LengthContext context;
  // For "translate(10px) rotate(90deg)" the rotation comes first: about the origin, (1, 0) turns
  // to (0, 1) and then moves to (10, 1).
  for (auto it = functions.rbegin(); it != functions.rend(); ++it) {
    const TransformFunction& t = *it;
    Affine m;
    switch (t.kind) {
      case TransformKind::Translate:
        // Each length resolves against its own axis: the width for x, the height for y.
        m = Affine::Translation(LengthToPx(t.x, fontSizePx, width, context), LengthToPx(t.y, fontSizePx, height, context));
        break;
      case TransformKind::Scale:
        m = {t.values[0], 0, 0, t.values[1], 0, 0};
        break;
      case TransformKind::Rotate: {
        const float s = std::sin(t.values[0]), c = std::cos(t.values[0]);
        m = {c, s, -s, c, 0, 0};
        break;
      }
      case TransformKind::Skew:
        // The x angle shifts x by y, and the y angle shifts y by x: an x angle of 45 degrees alone
        // takes (0, 10) to (10, 10).
        m = {1, std::tan(t.values[1]), std::tan(t.values[0]), 1, 0, 0};
        break;
      case TransformKind::Matrix:
        m = {t.values[0], t.values[1], t.values[2], t.values[3], t.values[4], t.values[5]};
        break;
    }
    local = local.Then(m);
  }
  const float ox = x + originX, oy = y + originY;
  // Moves the origin to zero, transforms, and moves it back, so the origin stays fixed: a scale by
  // 2 about 50 keeps 50 in place and takes 60 to 70.
  return Affine::Translation(-ox, -oy).Then(local).Then(Affine::Translation(ox, oy));
}

Affine ElementTransform(const Element& e, const std::vector<TransformFunction>& functions, const Affine& ancestors) {
  const LayoutBox& b = e.Box();
  const ComputedStyle& s = e.Style();
  const LengthContext context;
  // Maps the keywords of one axis to an offset inside the box: with a width of 200, "left" is 0,
  // "center" 100 and "right" 200.
  auto origin = [&](PropertyId id, float size, const char* low, const char* high) {
    const Value& v = s.Get(id);
    if (v.IsKeyword(low)) return 0.0f;
    if (v.IsKeyword(high)) return size;
    if (v.IsKeyword("center")) return size / 2;
    return s.ResolvePx(id, size, context, size / 2);
  };
  const Affine own = BuildTransform(functions, b.x, b.y, b.width, b.height,
                                    origin(PropertyId::TransformOriginX, b.width, "left", "right"),
                                    origin(PropertyId::TransformOriginY, b.height, "top", "bottom"), s.FontSizePx());
  // The element's own transform is built from its layout position, so it must act before the
  // ancestors move the result.
  return own.Then(ancestors);
}

}  // namespace qx::rml
