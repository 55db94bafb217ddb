// Pixels the engine draws for small documents: backgrounds, borders,
// overflow clipping, opacity and z-index order, read back from the
// offscreen target (no font face: text is left undrawn).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html/rml/RmlSnapshot.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/WrappedImageWriter.h"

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
    {"radial_gradient_from_the_centre", "#a { display: block; width: 40px; height: 40px; "
     "decorator: radial-gradient(circle 20px, #ffffff, #000000); }", "<div id='a'/>",
     {{20, 20, 250, 250, 250}, {2, 2, 0, 0, 0}}},
    {"box_shadow_behind_and_offset", "#a { display: block; margin: 10px; width: 20px; height: 20px; "
     "background-color: #ff0000; box-shadow: 10px 0 #00ff00; }", "<div id='a'/>",
     {{20, 20, 255, 0, 0}, {35, 20, 0, 255, 0}, {45, 20, 0, 0, 0}}},
    {"inset_shadow_inside_the_padding_box", "#a { display: block; width: 30px; height: 30px; "
     "background-color: #ffffff; box-shadow: inset 0 0 0 5px #0000ff; }", "<div id='a'/>",
     {{2, 2, 0, 0, 255}, {15, 15, 255, 255, 255}, {40, 15, 0, 0, 0}}},
    {"transform_moves_box_and_children", "#a { display: block; width: 10px; height: 10px; "
     "transform: translate(30px, 30px); } #b { display: block; width: 10px; height: 10px; background-color: #ff0000; }",
     "<div id='a'><div id='b'/></div>", {{35, 35, 255, 0, 0}, {5, 5, 0, 0, 0}}},
    {"transform_rotates_about_the_centre", "#a { display: block; width: 40px; height: 10px; "
     "background-color: #00ff00; transform: rotate(90deg); }", "<div id='a'/>",
     {{20, 20, 0, 255, 0}, {35, 5, 0, 0, 0}}},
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

// An 8 x 8 picture, red on the left half and blue on the right, and a 6 x 6
// frame: a green border two pixels wide round a white middle.
std::string PictureBytes(bool frame) {
  std::vector<uint8_t> pixels;
  const int size = frame ? 6 : 8;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool border = x < 2 || y < 2 || x >= 4 || y >= 4;
      const std::vector<uint8_t> texel = frame ? (border ? std::vector<uint8_t>{0, 255, 0, 255}
                                                         : std::vector<uint8_t>{255, 255, 255, 255})
                                               : (x < 4 ? std::vector<uint8_t>{255, 0, 0, 255}
                                                        : std::vector<uint8_t>{0, 0, 255, 255});
      pixels.insert(pixels.end(), texel.begin(), texel.end());
    }
  }
  const std::vector<uint8_t> png = qx::test::EncodePng(size, size, 4, pixels);
  return std::string(png.begin(), png.end());
}

TEST(RmlPainter, DrawsImagesSpritesAndNinePatches) {
  QX_REQUIRE_GL(gl);
  RmlSnapshot snapshot;
  ASSERT_TRUE(snapshot.Initialise(kSize, kSize, {}));
  const std::string picture = PictureBytes(false), frame = PictureBytes(true);
  int reads = 0;
  const FileReader reader = [&](const std::string& path, std::string& out) {
    ++reads;
    if (path == "ui/pic.png") out = picture;
    else if (path == "ui/frame.png") out = frame;
    else return false;
    return true;
  };
  const PaintCase kImageCases[] = {
      {"whole_image_stretched", "#a { display: block; width: 32px; height: 16px; decorator: image(pic.png); }",
       "<div id='a'/>", {{4, 8, 255, 0, 0}, {28, 8, 0, 0, 255}, {40, 8, 0, 0, 0}}},
      {"sprite_of_the_left_half", "@spritesheet s { src: pic.png; left-half: 0px 0px 4px 8px; } "
       "#a { display: block; width: 32px; height: 16px; decorator: image(left-half); }",
       "<div id='a'/>", {{4, 8, 255, 0, 0}, {24, 8, 255, 0, 0}}},
      {"contained_and_tinted", "#a { display: block; width: 40px; height: 20px; image-color: #808080; "
       "decorator: image(pic.png contain left); }", "<div id='a'/>",
       {{5, 10, 128, 0, 0}, {15, 10, 0, 0, 128}, {30, 10, 0, 0, 0}}},
      {"nine_patch_frame", "@spritesheet f { src: frame.png; outer: 0px 0px 6px 6px; inner: 2px 2px 2px 2px; } "
       "#a { display: block; width: 30px; height: 30px; decorator: ninepatch(outer, inner); }",
       "<div id='a'/>", {{1, 1, 0, 255, 0}, {15, 15, 255, 255, 255}, {28, 15, 0, 255, 0}}},
      {"missing_image_draws_nothing", "#a { display: block; width: 30px; height: 30px; decorator: image(nope.png); }",
       "<div id='a'/>", {{15, 15, 0, 0, 0}}},
  };
  for (const PaintCase& c : kImageCases) {
    Document doc;
    doc.LoadFromText(std::string("<rml><head><style>body { display: block; } ") + c.sheet + "</style></head><body>" +
                         c.body + "</body></rml>",
                     "ui/p.rml", reader);
    const std::vector<uint8_t> pixels = snapshot.Render(doc);
    for (const Probe& p : c.probes) {
      const uint8_t* px = &pixels[(static_cast<size_t>(p.y) * kSize + static_cast<size_t>(p.x)) * 4];
      EXPECT_NEAR(px[0], p.r, 8) << c.name << " at " << p.x << "," << p.y;
      EXPECT_NEAR(px[1], p.g, 8) << c.name << " at " << p.x << "," << p.y;
      EXPECT_NEAR(px[2], p.b, 8) << c.name << " at " << p.x << "," << p.y;
    }
  }
  // Each image is read once for every document that draws it again.
  const int before = reads;
  Document again;
  again.LoadFromText("<rml><head><style>#a { display: block; width: 8px; height: 8px; decorator: image(pic.png); }"
                     "</style></head><body><div id='a'/></body></rml>",
                     "ui/p.rml", reader);
  snapshot.Render(again);
  snapshot.Render(again);
  EXPECT_EQ(reads, before);
  EXPECT_EQ(snapshot.Cache().ImageCount(), 2u);
}

}  // namespace
