// Font metrics of fixed advance for the engine's tests, fuzz targets and
// benchmarks: at 10px a glyph advances 5px, rises 8px and falls 2px.
#pragma once

#include "html/rml/LayoutBox.h"

namespace qx::test {

class FixedAdvanceFont final : public rml::FontMetrics {
 public:
  float Ascent(float size) override { return size * 0.8f; }
  float Descent(float size) override { return size * 0.2f; }
  float Advance(char32_t, float size) override { return size * 0.5f; }
};

}  // namespace qx::test
