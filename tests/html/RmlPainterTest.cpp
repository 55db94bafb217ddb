// Pixels the engine draws for small documents: backgrounds, borders,
// overflow clipping, opacity and z-index order, read back from the
// offscreen target (without a font face text is left undrawn).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "html/rml/RmlSnapshot.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/WrappedImageWriter.h"

namespace {

using namespace qx::rml;

// Side of the square target. The pixel offsets are worked out from it, so it must match the size
// given to Initialise.
constexpr int kSize = 64;

// A pixel counted from the top left and the colour expected there. Alpha is not compared, and a
// pixel nothing was drawn on reads as black.
struct Probe {
  int x, y;
  uint8_t r, g, b;
};

struct PaintCase {
  const char* name;
  const char* sheet;
  const char* body;
  // A probe inside the clip would also pass if the clip were ignored, so a case about clipped
  // content adds one outside it that must be black.
  std::vector<Probe> probes;
};

// A 4px border makes the 20px box 28 wide, so 2 is on the border, 14 on the background and 40
// outside. With clip: 1 the 10px clip is skipped and the 30px one still holds: 20 is green, 40
// black. The scrolled boxes show half their content, so the slider covers half the bar, 20px, with
// probes at 5 and 30 on either side of its end. The shadowed box covers 10 to 30 and its shadow 20
// to 40, so 35 shows the shadow. The 40 by 10 box turned about (20, 5) covers x from 15 to 25.
const PaintCase kCases[] = {
    {"background_and_border", "#a { display: block; width: 20px; height: 20px; background-color: #ff0000; "
     "border: 4px #0000ff; }", "<div id='a'/>", {{2, 2, 0, 0, 255}, {14, 14, 255, 0, 0}, {40, 40, 0, 0, 0}}},
    {"overflow_hidden_clips", "#a { display: block; width: 10px; height: 10px; overflow: hidden; } "
     "#b { display: block; width: 40px; height: 40px; background-color: #00ff00; }",
     "<div id='a'><div id='b'/></div>", {{5, 5, 0, 255, 0}, {20, 20, 0, 0, 0}}},
    // An overflow clip holds only what has its containing block in or at the clipping element.
    {"absolute_box_escapes_a_clip_below_its_containing_block",
     "#a { display: block; width: 10px; height: 10px; overflow: hidden; } "
     "#b { position: absolute; left: 0; top: 0; width: 40px; height: 40px; background-color: #00ff00; }",
     "<div id='a'><div id='b'/></div>", {{5, 5, 0, 255, 0}, {30, 30, 0, 255, 0}}},
    {"absolute_box_of_the_clipping_block_is_clipped",
     "#a { display: block; position: relative; width: 10px; height: 10px; overflow: hidden; } "
     "#b { position: absolute; left: 0; top: 0; width: 40px; height: 40px; background-color: #00ff00; }",
     "<div id='a'><div id='b'/></div>", {{5, 5, 0, 255, 0}, {30, 30, 0, 0, 0}}},
    {"absolute_box_inside_a_positioned_child_is_clipped",
     "#a { display: block; width: 10px; height: 10px; overflow: hidden; } "
     "#p { display: block; position: relative; } "
     "#b { position: absolute; left: 0; top: 0; width: 40px; height: 40px; background-color: #00ff00; }",
     "<div id='a'><div id='p'><div id='b'/></div></div>", {{5, 5, 0, 255, 0}, {30, 30, 0, 0, 0}}},
    {"in_flow_child_of_an_escaping_box_escapes_with_it",
     "#a { display: block; width: 10px; height: 10px; overflow: hidden; } "
     "#b { position: absolute; left: 0; top: 0; width: 40px; height: 40px; } "
     "#c { display: block; width: 40px; height: 40px; background-color: #00ff00; }",
     "<div id='a'><div id='b'><div id='c'/></div></div>", {{30, 30, 0, 255, 0}}},
    {"fixed_box_escapes_every_clip",
     "#o { display: block; position: relative; width: 10px; height: 10px; overflow: hidden; } "
     "#b { position: fixed; left: 0; top: 0; width: 40px; height: 40px; background-color: #00ff00; }",
     "<div id='o'><div id='b'/></div>", {{30, 30, 0, 255, 0}}},
    {"z_indexed_box_escapes_a_clip_below_its_containing_block",
     "#a { display: block; width: 10px; height: 10px; overflow: hidden; } "
     "#b { position: absolute; z-index: 1; left: 0; top: 0; width: 40px; height: 40px; background-color: #00ff00; }",
     "<div id='a'><div id='b'/></div>", {{30, 30, 0, 255, 0}}},
    // The clip property: none takes no clip, a number skips that many of the nearest.
    {"clip_none_runs_past_the_clip",
     "#a { display: block; width: 10px; height: 10px; overflow: hidden; } "
     "#b { display: block; width: 40px; height: 40px; background-color: #00ff00; clip: none; }",
     "<div id='a'><div id='b'/></div>", {{30, 30, 0, 255, 0}}},
    {"clip_none_on_the_clipping_element_clips_nothing",
     "#a { display: block; width: 10px; height: 10px; overflow: hidden; clip: none; } "
     "#b { display: block; width: 40px; height: 40px; background-color: #00ff00; }",
     "<div id='a'><div id='b'/></div>", {{30, 30, 0, 255, 0}}},
    {"clip_one_skips_the_nearest_clip_only",
     "#o { display: block; width: 30px; height: 30px; overflow: hidden; } "
     "#a { display: block; width: 10px; height: 10px; overflow: hidden; } "
     "#b { display: block; width: 60px; height: 60px; background-color: #00ff00; clip: 1; }",
     "<div id='o'><div id='a'><div id='b'/></div></div>", {{20, 20, 0, 255, 0}, {40, 40, 0, 0, 0}}},
    {"clip_auto_below_clip_none_takes_every_clip",
     "#a { display: block; width: 10px; height: 10px; overflow: hidden; } "
     "#b { display: block; clip: none; } "
     "#c { display: block; width: 40px; height: 40px; background-color: #00ff00; clip: auto; }",
     "<div id='a'><div id='b'><div id='c'/></div></div>", {{5, 5, 0, 255, 0}, {30, 30, 0, 0, 0}}},
    {"horizontal_bar_and_its_slider",
     "#a { display: block; width: 40px; height: 20px; overflow-x: scroll; overflow-y: hidden; } "
     "#b { display: block; width: 80px; height: 10px; } "
     "scrollbarhorizontal { height: 6px; background-color: #0000ff; } sliderbar { background-color: #ff0000; }",
     "<div id='a'><div id='b'/></div>", {{5, 17, 255, 0, 0}, {30, 17, 0, 0, 255}, {5, 10, 0, 0, 0}}},
    {"vertical_bar_track_part_under_the_slider",
     "#a { display: block; width: 20px; height: 40px; overflow-y: scroll; } #b { display: block; height: 80px; } "
     "scrollbarvertical { width: 6px; background-color: #0000ff; } scrollbarvertical slidertrack { "
     "background-color: #00ff00; } scrollbarvertical sliderbar { background-color: #ff0000; }",
     "<div id='a'><div id='b'/></div>", {{17, 5, 255, 0, 0}, {17, 30, 0, 255, 0}}},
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
  // One snapshot serves all the cases, so a probe for black also shows that nothing is left from
  // the case before.
  RmlSnapshot snapshot;
  // The face is empty because none of these documents has text.
  ASSERT_TRUE(snapshot.Initialise(kSize, kSize, {}));
  for (const PaintCase& c : kCases) {
    Document doc;
    doc.LoadFromText(std::string("<rml><head><style>body { display: block; } ") + c.sheet + "</style></head><body>" +
                         c.body + "</body></rml>",
                     "p.rml");
    const std::vector<uint8_t> pixels = snapshot.Render(doc);
    for (const Probe& p : c.probes) {
      // Rows of 64 pixels, four bytes each, top row first: pixel (14, 14) starts at (14 * 64 + 14)
      // * 4 = 3640.
      const uint8_t* px = &pixels[(static_cast<size_t>(p.y) * kSize + static_cast<size_t>(p.x)) * 4];
      // The margin of 8 takes up rounding and the point at which a pixel is sampled. Half of 255
      // may come out as 127 or 128, and row 1 of the 40px gradient, sampled at its middle, is 255
      // * (1 - 1.5 / 40), about 245, against the 249 given.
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
      // Used by the frame alone: columns and rows 0, 1, 4 and 5 are border, which leaves a white
      // middle of 2 by 2.
      const bool border = x < 2 || y < 2 || x >= 4 || y >= 4;
      const std::vector<uint8_t> texel = frame ? (border ? std::vector<uint8_t>{0, 255, 0, 255}
                                                         : std::vector<uint8_t>{255, 255, 255, 255})
                                               : (x < 4 ? std::vector<uint8_t>{255, 0, 0, 255}
                                                        : std::vector<uint8_t>{0, 0, 255, 255});
      // Texels are appended row by row from the top with no padding, four opaque RGBA bytes each,
      // as the four-channel call to the encoder takes them.
      pixels.insert(pixels.end(), texel.begin(), texel.end());
    }
  }
  const std::vector<uint8_t> png = qx::test::EncodePng(size, size, 4, pixels);
  // The string is only a container of bytes, since that is what a FileReader fills. Building it
  // from iterators keeps the zero bytes of the PNG, at which a C string would end.
  return std::string(png.begin(), png.end());
}

TEST(RmlPainter, DrawsImagesSpritesAndNinePatches) {
  QX_REQUIRE_GL(gl);
  RmlSnapshot snapshot;
  ASSERT_TRUE(snapshot.Initialise(kSize, kSize, {}));
  const std::string picture = PictureBytes(false), frame = PictureBytes(true);
  // The reader holds this counter and both pictures by reference, so they are declared before it
  // and must outlive its use.
  int reads = 0;
  const FileReader reader = [&](const std::string& path, std::string& out) {
    // Counted before the path is looked at, so a request for the missing file counts too.
    ++reads;
    // The sheets say pic.png and the document is named ui/p.rml: the path arrives resolved against
    // the document's folder, so the names here carry the ui/ prefix.
    if (path == "ui/pic.png") out = picture;
    else if (path == "ui/frame.png") out = frame;
    else return false;
    return true;
  };
  // At (24, 8) the whole picture would be blue; the sprite holds just the red columns, so it stays
  // red. Contained in 40 by 20, the square picture becomes 20 by 20 at the left: red up to 10,
  // blue up to 20, then nothing, and the tint of 0x80 turns 255 into 128. The nine-patch keeps its
  // border 2px wide, so 28 is on the right edge of the 30px box while 15 is in the stretched
  // middle.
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
  // The second render covers the same document drawn twice, next to a new document using a known
  // picture.
  snapshot.Render(again);
  EXPECT_EQ(reads, before);
  // The two are pic.png and frame.png. A sprite shares the picture of its sheet and adds none, and
  // the file that could not be read is not counted.
  EXPECT_EQ(snapshot.Cache().ImageCount(), 2u);
}

}  // namespace

// Text past an overflow clip: cut at the clip's edge, unless its clip is none.
TEST(RmlPainter, ClipNoneLetsTextRunPastTheClip) {
  QX_REQUIRE_GL(gl);
  const char* facePath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::ifstream in(facePath, std::ios::binary);
  if (!in) GTEST_FAIL() << "no font face at " << facePath;
  // The extra parentheses round the first argument keep this from being parsed as the declaration
  // of a function.
  const std::vector<uint8_t> face((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  RmlSnapshot snapshot;
  ASSERT_TRUE(snapshot.Initialise(kSize, kSize, face));
  struct TextCase {
    const char* name;
    // Put into the style sheet as it stands, so it must be a valid value of the clip property.
    const char* clip;  // of the text's element
    bool runsPast;
  };
  const TextCase kTextCases[] = {
      {"auto_is_cut_at_the_clip", "auto", false},
      {"none_runs_past", "none", true},
      {"one_skips_the_only_clip", "1", true},
  };
  for (const TextCase& c : kTextCases) {
    Document doc;
    // The clip is 16px wide and the window 64, so text that escapes has 48px in which to show.
    // White on the black target lets one channel tell whether a pixel is lit.
    doc.LoadFromText(std::string("<rml><head><style>body { display: block; } "
                                 "#a { display: block; width: 16px; height: 20px; overflow: hidden; } "
                                 "#t { display: block; white-space: nowrap; font-size: 16px; color: #ffffff; clip: ") +
                         c.clip + "; }</style></head><body><div id='a'><div id='t'>WWWWWWWW</div></div></body></rml>",
                     "t.rml");
    const std::vector<uint8_t> pixels = snapshot.Render(doc);
    int inside = 0, past = 0;
    // Only the 20 rows of the clipping box are scanned, so what is counted as past the clip is
    // past its right edge.
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Reads the red byte; the threshold leaves out the faint pixels at the edges of the
        // glyphs.
        const bool lit = pixels[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4] > 128;
        // Columns 16 to 19 are counted on neither side, so a pixel blended at the clip's edge
        // cannot decide the result.
        if (x < 16) inside += lit;
        else if (x >= 20) past += lit;
      }
    }
    // Without this, the case that expects no pixels past the clip would pass if no text were drawn
    // at all.
    EXPECT_GT(inside, 0) << c.name << ": the text shows inside the clip";
    // Compares whether there are lit pixels, not how many, so the result does not hang on the
    // exact shapes of the glyphs.
    EXPECT_EQ(past > 0, c.runsPast) << c.name << ": " << past << " lit pixels past the clip";
  }
}
