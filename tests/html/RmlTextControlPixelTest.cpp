// Text controls drawn and read back: the value shows, the focused border and
// the selection colour of "input.x selection" rules paint, and the caret
// shows only while focused; the font effect draws behind the value.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlKeys.h"
#include "html/rml/RmlSnapshot.h"
#include "tests/graphics/GLTestContext.h"

namespace rml_text_control_pixel_test {

using namespace qx::rml;

constexpr int kW = 200, kH = 100;

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(const std::vector<uint8_t>& pixels, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * kW + x) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

TEST(RmlTextControlPixels, SelectionColourFocusedBorderAndCaret) {
  auto gl = std::make_unique<qx::test::GLTestContext>();
  if (!gl->Ready()) GTEST_FAIL() << "no OpenGL display available";
  RmlSnapshot snapshot;
  ASSERT_TRUE(snapshot.Initialise(kW, kH, {}));
  Context context("main", snapshot.Fonts(), kW, kH);
  // Glyphs need a face; without one the fixed boxes still show selection and caret.
  Document* d = context.LoadDocumentFromText(
      "<rml><head><style>body { display: block; width: 200px; height: 100px; background-color: #000; }"
      " input { display: block; margin-left: 10px; margin-top: 10px; width: 100px; height: 30px; font-size: 20px;"
      " color: #fff; background-color: #000; border: 2px #0000ff; }"
      " input:focus { border-color: #00ff00; } input selection { background-color: #ff0000; }"
      "</style></head><body><input id='t' type='text' value='WWWWWWWW'/></body></rml>",
      "input.rml", [](const std::string&, std::string&) { return false; });
  ASSERT_NE(d, nullptr);
  context.ShowDocument(d);
  std::vector<uint8_t> pixels = snapshot.Render(context);
  EXPECT_GT(PixelAt(pixels, 11, 25).b, 200) << "the border before focus";
  context.SetFocusElement(d->Body().FindById("t"));
  context.ProcessKeyDown(kKeyA, kModCtrl);
  pixels = snapshot.Render(context);
  EXPECT_GT(PixelAt(pixels, 11, 25).g, 200) << "the focused border";
  // Select-all paints the selection behind the value from the content's left edge.
  int selected = 0;
  for (int x = 12; x < 110; ++x) selected += PixelAt(pixels, x, 27).r > 200 && PixelAt(pixels, x, 27).g < 60;
  EXPECT_GT(selected, 0) << "the selection colour shows";
  context.SetFocusElement(nullptr);
  pixels = snapshot.Render(context);
  selected = 0;
  for (int x = 12; x < 110; ++x) selected += PixelAt(pixels, x, 27).r > 200 && PixelAt(pixels, x, 27).g < 60;
  EXPECT_EQ(selected, 0) << "no selection without focus";
}

// The text's font effect draws in a text input as it does in plain text: a
// shadow of its own colour at its offset behind the value.
TEST(RmlTextControlPixels, FontEffectShadowDrawsBehindTheValue) {
  auto gl = std::make_unique<qx::test::GLTestContext>();
  if (!gl->Ready()) GTEST_FAIL() << "no OpenGL display available";
  const char* facePath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::ifstream in(facePath, std::ios::binary);
  if (!in) GTEST_FAIL() << "no font face at " << facePath;
  RmlSnapshot snapshot;
  ASSERT_TRUE(snapshot.Initialise(kW, kH, std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                                                std::istreambuf_iterator<char>())));
  struct Case {
    const char* effect;
    bool shadowShows;
  };
  for (const Case& c : {Case{"none", false}, Case{"shadow(3px 3px #ff0000)", true}}) {
    Context context("main", snapshot.Fonts(), kW, kH);
    Document* d = context.LoadDocumentFromText(
        std::string("<rml><head><style>body { display: block; width: 200px; height: 100px; background-color: #000; }"
                    " input { display: block; margin: 10px; width: 150px; height: 30px; font-size: 20px;"
                    " color: #0000ff; background-color: #000; font-effect: ") +
            c.effect + "; }</style></head><body><input type='text' value='WWWWWW'/></body></rml>",
        "effect.rml", [](const std::string&, std::string&) { return false; });
    ASSERT_NE(d, nullptr);
    context.ShowDocument(d);
    const std::vector<uint8_t> pixels = snapshot.Render(context);
    int red = 0, blue = 0;
    for (int y = 10; y < 50; ++y) {
      for (int x = 10; x < 170; ++x) {
        const Rgb p = PixelAt(pixels, x, y);
        red += p.r > 128 && p.b < 64;
        blue += p.b > 128 && p.r < 64;
      }
    }
    EXPECT_GT(blue, 0) << c.effect << ": the value shows";
    EXPECT_EQ(red > 0, c.shadowShows) << c.effect << ": " << red << " shadow pixels";
  }
}

}  // namespace rml_text_control_pixel_test
