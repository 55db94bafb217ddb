// The triangles and quads a decorator draws over a box, worked out without
// GL so the shapes can be checked on their own: gradients as premultiplied
// vertex colours, images and nine-patches as textured quads.
#pragma once

#include <vector>

#include "html/rml/RmlBatcher.h"
#include "html/rml/RmlDecorators.h"

namespace qx::rml {

struct BoxRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// Colour along a gradient line at t (0..1 between the resolved places),
// premultiplied and scaled by opacity.
void GradientColourAt(const std::vector<ColourStop>& stops, const std::vector<float>& places, float t, float opacity,
                      uint8_t out[4]);

// A linear gradient filling the box: the box is cut into bands between
// stops, so colours are exact at every stop.
void AppendLinearGradient(const Decorator& d, const BoxRect& box, float fontSizePx, float opacity,
                          std::vector<RmlVertex>& out);
// A radial gradient filling the box: rings of 64 segments at every stop.
void AppendRadialGradient(const Decorator& d, const BoxRect& box, float fontSizePx, float opacity,
                          std::vector<RmlVertex>& out);
// The radii of a radial gradient in the box (0 when degenerate).
void RadialRadii(const Decorator& d, const BoxRect& box, float fontSizePx, float& centreX, float& centreY,
                 float& radiusX, float& radiusY);

// A region of a texture: the whole image or one sprite.
struct ImageRegion {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  float width = 0, height = 0;  // its natural size in pixels
};

struct TexturedQuad {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
};

// Where an image decorator puts its region in the box, cropped to the box;
// repeated images give one quad per tile (at most 4096).
std::vector<TexturedQuad> PlaceImage(const Decorator& d, const ImageRegion& image, const BoxRect& box,
                                     float fontSizePx);

// The nine quads of a nine-patch: corners at their natural size times the
// scale (shrunk together when the box is smaller), edges and middle stretched.
std::vector<TexturedQuad> PlaceNinePatch(const ImageRegion& outer, const ImageRegion& inner, float scale,
                                         const BoxRect& box);
// The quads of a tiled decorator, one a tile (three or nine, as the kind
// takes): end and corner tiles keep their natural size (shrunk together when
// the box is smaller), the others stretch over what is left.
std::vector<TexturedQuad> PlaceTiles(DecoratorKind kind, const std::vector<ImageRegion>& tiles, const BoxRect& box);

}  // namespace qx::rml
