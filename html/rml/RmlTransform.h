// 2D transforms of the "transform" property: the functions as written, and
// the affine matrix they make for a box once its size is known.
#pragma once

#include <string_view>
#include <vector>

#include "html/rml/RcssValue.h"

namespace qx::rml {

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  // This transform applied after other.
  Affine Then(const Affine& after) const;
  void Apply(float& x, float& y) const {
    const float nx = a * x + c * y + e;
    y = b * x + d * y + f;
    x = nx;
  }
  bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }
  static Affine Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
};

enum class TransformKind : uint8_t { Translate, Scale, Rotate, Skew, Matrix };

struct TransformFunction {
  TransformKind kind = TransformKind::Translate;
  Length x, y;               // translate
  float values[6] = {};      // scale (x, y), rotate (radians), skew (radians x, y), matrix (a..f)
};

// Reads "translate(10px, 50%) rotate(45deg) scale(2)"; "none" gives an empty
// list. False, with out empty, when a function is unknown, 3D or malformed.
bool ParseTransformList(std::string_view text, std::vector<TransformFunction>& out);

// The matrix of the functions for a border box of the size at (x, y), about
// its origin (already in pixels from the box's corner); percentages in
// translations are of the box.
Affine BuildTransform(const std::vector<TransformFunction>& functions, float x, float y, float width, float height,
                      float originX, float originY, float fontSizePx);

class Element;

// The functions of the element's "transform" for its laid-out border box
// about its "transform-origin", applied before the ancestors' transform.
Affine ElementTransform(const Element& e, const std::vector<TransformFunction>& functions, const Affine& ancestors);

}  // namespace qx::rml
