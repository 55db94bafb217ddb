// Pixels the engine draws for small documents: backgrounds, borders,
// overflow clipping, opacity and z-index order, read back from the
// offscreen target (no font face: text is left undrawn).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/rml/RmlSnapshot.h"
#include "tests/graphics/GLTestContext.h"

namespace {

using namespace qx::rml;

constexpr int kSize = 64;

struct Probe {
  int x, y;
  uint8_t r, g, b;
};

struct PaintCase {
  const char* name;
  const char* sheet;
  const char* body;
  std::vector<Probe> probes;
};

const PaintCase kCases[] = {
    {"background_and_border", "#a { display: block; width: 20px; height: 20px; background-color: #ff0000; "
     "border: 4px #0000ff; }", "<div id='a'/>", {{2, 2, 0, 0, 255}, {14, 14, 255, 0, 0}, {40, 40, 0, 0, 0}}},
    {"overflow_hidden_clips", "#a { display: block; width: 10px; height: 10px; overflow: hidden; } "
     "#b { display: block; width: 40px; height: 40px; background-color: #00ff00; }",
     "<div id='a'><div id='b'/></div>", {{5, 5, 0, 255, 0}, {20, 20, 0, 0, 0}}},
    {"opacity_halves", "#a { display: block; width: 10px; height: 10px; background-color: #ffffff; opacity: 0.5; }",
     "<div id='a'/>", {{5, 5, 128, 128, 128}}},
    {"z_index_orders", "div { position: absolute; left: 0; top: 0; width: 10px; height: 10px; } "
     "#a { background-color: #ff0000; z-index: 2; } #b { background-color: #00ff00; z-index: 1; }",
     "<div id='a'/><div id='b'/>", {{5, 5, 255, 0, 0}}},
    {"gradient_runs_top_to_bottom", "#a { display: block; width: 10px; height: 40px; "
     "decorator: vertical-gradient(#ff0000 #0000ff); }", "<div id='a'/>", {{5, 1, 249, 0, 6}, {5, 38, 9, 0, 246}}},
};

TEST(RmlPainter, DrawsThePixels) {
  QX_REQUIRE_GL(gl);
  RmlSnapshot snapshot;
  ASSERT_TRUE(snapshot.Initialise(kSize, kSize, {}));
  for (const PaintCase& c : kCases) {
    Document doc;
    doc.LoadFromText(std::string("<rml><head><style>body { display: block; } ") + c.sheet + "</style></head><body>" +
                         c.body + "</body></rml>",
                     "p.rml");
    const std::vector<uint8_t> pixels = snapshot.Render(doc);
    for (const Probe& p : c.probes) {
      const uint8_t* px = &pixels[(static_cast<size_t>(p.y) * kSize + static_cast<size_t>(p.x)) * 4];
      EXPECT_NEAR(px[0], p.r, 8) << c.name << " at " << p.x << "," << p.y;
      EXPECT_NEAR(px[1], p.g, 8) << c.name << " at " << p.x << "," << p.y;
      EXPECT_NEAR(px[2], p.b, 8) << c.name << " at " << p.x << "," << p.y;
    }
  }
}

}  // namespace
