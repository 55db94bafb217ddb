// Short single-line texts (numbers above all) drawn from one signed-distance
// field atlas, sharp at any size and with a soft outline; built once from
// ".\Data\Font\pt root ui_bold.otf" with FreeType's SDF rasteriser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "text/FontFileBytes.h"

namespace qx::text {


struct SdfGlyph {
  bool valid = false;
  float ua = 0, va = 0, ub = 0, vb = 0;
  float width = 0, height = 0;
  float left = 0, top = 0;
  float advance = 0;
};

class SdfText {
 public:
  static constexpr int kAtlasSize = 1024;
  static constexpr int kFontPixels = 56;
  static constexpr int kStartCapacity = 1536;

  // Builds the atlas and the program on the first call (logging the result
  // once); every call answers that first result.
  static bool Initialize();
  // Queues a text: x is the first pen position, y the digits' vertical centre.
  static void DrawText(const char* text, float x, float y, float size, float spacing, const float colour[4],
                       float outlineWidth, float outlineOpacity);
  static float MeasureText(const char* text, float size, float spacing);
  static float SizeForLineHeight(float height);
  // Draws every queued vertex in one call.
  static void Flush();

  static const SdfGlyph& Glyph(unsigned char byte);
  static size_t PendingVertexCount();
  static int VertexCapacity();
  static float DigitTop();
  // Forgets the build, so the next Initialize builds again (tests).
  static void ResetForTest();
};

}  // namespace qx::text
