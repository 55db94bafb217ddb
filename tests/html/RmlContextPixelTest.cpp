// Contexts drawn into an offscreen target and read back: a bound document
// redraws after a model change and after a scripted hover, and every
// conformance document takes a sweep of moves, clicks and wheel turns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlDataTree.h"
#include "html/rml/RmlInputScript.h"
#include "html/rml/RmlSnapshot.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/html/RmlConformanceFolder.h"

namespace rml_context_pixel_test {

namespace fs = std::filesystem;
using namespace qx::rml;

// Draws contexts through an RmlSnapshot and judges the pixels that come back. SetUp creates the GL
// context and then the snapshot, whose fonts each test passes to its own Context. From there the
// tests load and show a document, play an InputScript or change the data model, and call Render
// again, since a change is visible only in a new frame.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Rgb {
  int r, g, b;
};

// Four bytes per pixel, row after row, with alpha left out of the result. At width 320 the point
// (50, 140) starts at byte (140 * 320 + 50) * 4 = 179400. Nothing checks the range, so x and y
// must lie inside the image.
Rgb PixelAt(const std::vector<uint8_t>& pixels, int width, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * width + x) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

class ContextPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    gl_ = std::make_unique<qx::test::GLTestContext>();
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can rely on a
    // working snapshot.
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    ASSERT_TRUE(snapshot_.Initialise(kWidth, kHeight, {}));
  }

  // Declared before snapshot_ and so destroyed after it, which keeps the GL context alive while
  // the snapshot is torn down.
  std::unique_ptr<qx::test::GLTestContext> gl_;
  RmlSnapshot snapshot_;
};

// The box covers y 0 to 100 and the hover bar, after its margin, y 120 to 170. The points (50, 50)
// and (50, 140) sampled below are well inside them.
const char* kBound =
    "<rml><head><style>body { display: block; width: 100%; height: 100%; } div { display: block; }"
    " #box { width: 100px; height: 100px; background-color: #0000ff; }"
    " #box.hot { background-color: #ff0000; }"
    " #hover { margin-top: 20px; width: 100px; height: 50px; background-color: #000080; }"
    " #hover:hover { background-color: #00ff00; }</style></head>"
    "<body><div data-model='m'><div id='box' data-class-hot='hot'/><div id='hover'/></div></body></rml>";

TEST_F(ContextPixels, ABoundDocumentRedrawsAfterAModelChangeAndAScriptedHover) {
  Context context("main", snapshot_.Fonts(), kWidth, kHeight);
  DataTree tree;
  tree["hot"] = DataTree::Bool(false);
  DataModel* model = context.CreateDataModel("m");
  ASSERT_NE(model, nullptr);
  // The model is created and bound before the document loads, so its data-model attribute finds
  // the name "m".
  BindDataTree(*model, tree);
  Document* d = context.LoadDocumentFromText(kBound, "bound.rml");
  ASSERT_NE(d, nullptr);
  context.ShowDocument(d);

  std::vector<uint8_t> pixels = snapshot_.Render(context);
  Rgb box = PixelAt(pixels, kWidth, 50, 50);
  EXPECT_LT(box.r, 40);
  EXPECT_GT(box.b, 200);

  tree["hot"] = DataTree::Bool(true);
  // Writing to the tree does not tell the model anything; the variable has to be marked dirty by
  // name. No Update is called here, so Render must bring the context up to date itself.
  model->DirtyVariable("hot");
  pixels = snapshot_.Render(context);
  box = PixelAt(pixels, kWidth, 50, 50);
  EXPECT_GT(box.r, 200);
  EXPECT_LT(box.b, 40);

  Rgb hover = PixelAt(pixels, kWidth, 50, 140);
  EXPECT_LT(hover.g, 40);
  InputScript script;
  ASSERT_TRUE(script.Parse("move 50 140\n"));
  script.Play(context);
  pixels = snapshot_.Render(context);
  hover = PixelAt(pixels, kWidth, 50, 140);
  EXPECT_GT(hover.g, 200);
  // Moves away from both boxes to show that the hover colour goes away again.
  ASSERT_TRUE(script.Parse("move 300 230\n"));
  script.Play(context);
  pixels = snapshot_.Render(context);
  EXPECT_LT(PixelAt(pixels, kWidth, 50, 140).g, 40);
}

TEST_F(ContextPixels, EveryConformanceDocumentTakesASweepOfInput) {
  const fs::path folder = qx::rml::test::ConformanceFolder();
  const std::string missing = qx::rml::test::MissingConformanceFolder("README.md");
  ASSERT_TRUE(missing.empty()) << missing;
  std::vector<fs::path> documents;
  for (const fs::path& dir : {folder, folder / "reference"}) {
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() == ".rml") documents.push_back(entry.path());
    }
  }
  ASSERT_FALSE(documents.empty());
  std::string sweep;
  // Ten rows of eight points make 80 moves. A click follows where x + y divides by 80, as at (40,
  // 120), and wheel turns where it divides by 120; (0, 0) gets both.
  for (int y = 0; y < kHeight; y += 24) {
    for (int x = 0; x < kWidth; x += 40) {
      sweep += "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
      if ((x + y) % 80 == 0) sweep += "click\n";
      if ((x + y) % 120 == 0) sweep += "wheel 1\nwheel -2\n";
    }
  }
  // Ends with a press that is moved before its release, another button, a key and text.
  sweep += "down\nmove 5 5\nup\nclick 1\nkey 72\ntext x\n";
  InputScript script;
  ASSERT_TRUE(script.Parse(sweep));
  const FileReader reader = qx::rml::test::ConformanceReader(folder);
  for (const fs::path& path : documents) {
    // A fresh context for each document, so no hover, focus or pressed button carries over to the
    // next.
    Context context("sweep", snapshot_.Fonts(), kWidth, kHeight);
    Document* d = context.LoadDocument(path.string(), reader);
    ASSERT_NE(d, nullptr) << path;
    context.ShowDocument(d);
    int events = 0;
    for (const char* type : {"mousedown", "mouseup", "click", "mousescroll", "mouseover"}) {
      d->Body().AddEventListener(type, [&events](Event&) { ++events; });
    }
    script.Play(context);
    const std::vector<uint8_t> pixels = snapshot_.Render(context);
    EXPECT_EQ(pixels.size(), static_cast<size_t>(kWidth) * kHeight * 4) << path;
    // Counted on the body through bubbling. At least one event shows that the sweep really reached
    // the document and did not pass it by.
    EXPECT_GT(events, 0) << path;
  }
}

}  // namespace rml_context_pixel_test
