// The "box-shadow" list: outer shadows behind the box and inset shadows
// inside its padding box, blur drawn as layered shapes.
#pragma once

#include <string_view>
#include <vector>

#include "html/rml/RmlBatcher.h"
#include "html/rml/RmlDecoratorGeometry.h"

namespace qx::rml {

struct BoxShadow {
  Colour colour{0, 0, 0, 255};
  Length offsetX, offsetY, blur, spread;
  bool inset = false;
};

// Reads "2px 2px 4px #000, inset 0 0 3px 1px red"; "none" gives an empty
// list. False, with out empty, when an entry is malformed.
bool ParseBoxShadowList(std::string_view text, std::vector<BoxShadow>& out);

// Appends one shadow of the border box (outer) or of the padding box (inset),
// premultiplied and scaled by opacity. Outer shadows follow the corner radii.
void AppendBoxShadow(const BoxShadow& shadow, const BoxRect& borderBox, const BoxRect& paddingBox,
                     const float radii[4], float fontSizePx, float opacity, std::vector<RmlVertex>& out);

// A filled rectangle with rounded corners (radii top-left, top-right,
// bottom-right, bottom-left), as a fan of triangles in one colour.
void AppendRoundedRect(const BoxRect& box, const float radii[4], const uint8_t colour[4], std::vector<RmlVertex>& out);

}  // namespace qx::rml
