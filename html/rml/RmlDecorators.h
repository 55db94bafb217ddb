// The decorator list of an element, read from its "decorator" text: linear
// and radial gradients, images (files or sprites) with their fit, and
// nine-patches. A list that does not parse draws nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "html/rml/RcssValue.h"

namespace qx::rml {

struct ColourStop {
  Colour colour;
  bool positioned = false;  // the stop names its place on the gradient line
  Length position;
};

enum class DecoratorKind : uint8_t { LinearGradient, RadialGradient, Image, NinePatch, TiledHorizontal, TiledVertical, TiledBox };

enum class ImageFit : uint8_t { Fill, Contain, Cover, ScaleNone, ScaleDown, Repeat, RepeatX, RepeatY };

enum class RadialExtent : uint8_t { ClosestSide, FarthestSide, ClosestCorner, FarthestCorner, Explicit };

struct Decorator {
  DecoratorKind kind = DecoratorKind::LinearGradient;

  // Gradients. A linear gradient runs along angleDegrees (0 points up, 90
  // right); a radial one grows from its centre.
  float angleDegrees = 180.0f;
  // "to top right" and the like: the corner (-1 or 1 each) the line runs to,
  // which overrides the angle once the box is known.
  int cornerX = 0, cornerY = 0;
  std::vector<ColourStop> stops;
  bool circle = false;
  RadialExtent extent = RadialExtent::FarthestCorner;
  Length radiusX, radiusY;  // an explicit extent
  Length centreX{50.0f, Unit::Percent}, centreY{50.0f, Unit::Percent};

  // Images: a file path or a sprite name.
  std::string source;
  ImageFit fit = ImageFit::Fill;
  bool flipX = false, flipY = false;
  Length alignX{50.0f, Unit::Percent}, alignY{50.0f, Unit::Percent};

  // Nine-patches: the outer sprite and the inner sprite that marks the
  // stretched middle, both of one sheet.
  std::string outerSprite, innerSprite;
  float scale = 1.0f;

  // Tiled decorators: the sprites of one sheet, left/top first. Horizontal
  // and vertical take three (the ends keep their size, the middle
  // stretches); a box takes nine, row by row.
  std::vector<std::string> tiles;
};

// Reads "a(...), b(...)". Returns false, leaving out empty, when any entry is
// unknown or malformed; error then says which.
bool ParseDecoratorList(std::string_view text, std::vector<Decorator>& out, std::string* error = nullptr);

// Where each stop lies, 0..1 on a gradient line of lineLength pixels: stops
// without a place are spread between their neighbours and a stop never lies
// before the one ahead of it, as CSS resolves them.
std::vector<float> ResolveStopPlaces(const std::vector<ColourStop>& stops, float lineLength, float fontSizePx);

// The decorator text with every image file source joined to the folder of
// fromFile; sprite names (no '.' or '/') stay as written.
std::string ResolveDecoratorSources(std::string_view text, std::string_view fromFile);

}  // namespace qx::rml
