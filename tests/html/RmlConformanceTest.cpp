// The conformance documents of the shared folder drawn by our engine: each
// document whose reference lies within what the engine builds must give the
// reference's pixels (a small anti-aliasing tolerance), and every other
// document must load and draw. The folder is found beside the source tree or
// at QX_RML_CONFORMANCE_DIR.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "html/rml/RmlSnapshot.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/html/RmlConformanceFolder.h"
#include "tests/support/TestCaseName.h"

namespace {

namespace fs = std::filesystem;
using namespace qx::rml;
using qx::rml::test::ConformanceFolder;
using qx::rml::test::ReadConformanceFile;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// A channel may differ this much (edge anti-aliasing), on at most this share of pixels.
constexpr int kChannelTolerance = 24;
// Of 1024 * 768 = 786432 pixels this lets 1572 differ; the 1573rd fails the pair.
constexpr double kPixelShare = 0.002;

struct Pair {
  const char* name;
  bool runs;
  const char* why;  // why a pair is left out
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in Pair's namespace; without
// it a failure would print the struct's raw bytes.
void PrintTo(const Pair& c, std::ostream* os) { *os << c.name; }


const Pair kPairs[] = {
    {"flex_05", false, "its reference leaves the items out: it compares container sizes, not pixels"},
    {"flex_direction", true, ""},
    {"flex_wrap_column_reverse", false, "its reference is laid out with floats, which the engine leaves out"},
    {"fractional_dimensions_02", false, "the document is laid out with floats, which the engine leaves out"},
    {"gap_001", true, ""},
    {"gap_002", true, ""},
    {"gap_004", true, ""},
    {"gap_005", true, ""},
    {"gap_006", true, ""},
    {"gap_008", true, ""},
    {"gap_009", true, ""},
    {"table_01", false, "tables are not laid out by the engine"},
};

// Turns a pair's name into the file name without extension: "gap_001" gives "gap-001", while
// "flex_direction" passes through since that file keeps its underscores.
std::string FileStem(const char* name) {
  std::string stem = name;
  // Test names cannot hold '-', the files do.
  if (stem.rfind("gap_", 0) == 0) stem[3] = '-';
  // The prefix is 22 characters long, so substr(22) keeps just the number:
  // "fractional_dimensions_02" gives "fractional-dimensions-02".
  if (stem.rfind("fractional_dimensions_", 0) == 0) stem = "fractional-dimensions-" + stem.substr(22);
  return stem;
}

class RmlConformanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = qx::rml::test::MissingConformanceFolder("README.md");
    if (!missing.empty()) GTEST_FAIL() << missing;
    gl_ = std::make_unique<qx::test::GLTestContext>();
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    std::string face;
    // The result is ignored on purpose of the flow below: without the font, face stays empty and
    // Initialise gets an empty vector.
    ReadConformanceFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", face);
    ASSERT_TRUE(snapshot_.Initialise(kWidth, kHeight, std::vector<uint8_t>(face.begin(), face.end())));
  }

  std::vector<uint8_t> Render(const fs::path& path) {
    Document doc;
    // The reader is rooted at the top folder even for files under "reference", so a document and
    // its reference share one style.rcss.
    doc.LoadFromFile(path.string(), qx::rml::test::ConformanceReader(ConformanceFolder()));
    return snapshot_.Render(doc);
  }

  // Declared before snapshot_ so that it is destroyed after it: the GL context outlives the
  // renderer.
  std::unique_ptr<qx::test::GLTestContext> gl_;
  RmlSnapshot snapshot_;
};

// Parameters are added in a subclass so that the plain fixture still serves TEST_F, which runs
// once and not per pair.
class RmlConformancePair : public RmlConformanceTest, public ::testing::WithParamInterface<Pair> {};

// SetUp runs before the skip below, so even a left-out pair needs the folder and a display.
TEST_P(RmlConformancePair, MatchesReference) {
  const Pair& pair = GetParam();
  if (!pair.runs) GTEST_SKIP() << pair.why;
  const std::string stem = FileStem(pair.name);
  const fs::path folder = ConformanceFolder();
  const std::vector<uint8_t> test = Render(folder / (stem + ".rml"));
  const std::vector<uint8_t> reference = Render(folder / "reference" / (stem + "-ref.rml"));
  // Must be fatal, since the loop indexes both buffers by the first one's size.
  ASSERT_EQ(test.size(), reference.size());
  size_t differing = 0, firstDiff = test.size();
  for (size_t i = 0; i < test.size(); i += 4) {
    for (size_t c = 0; c < 4; ++c) {
      if (std::abs(static_cast<int>(test[i + c]) - static_cast<int>(reference[i + c])) > kChannelTolerance) {
        ++differing;
        // The byte offset becomes a pixel index: i = 4100 is pixel 1025, reported as (1, 1).
        firstDiff = std::min(firstDiff, i / 4);
        // One channel beyond the tolerance is enough, and a pixel counts once however many
        // channels differ.
        break;
      }
    }
  }
  EXPECT_LE(static_cast<double>(differing), kPixelShare * kWidth * kHeight)
      << differing << " pixels differ, the first at (" << firstDiff % kWidth << ", " << firstDiff / kWidth << ")";
}

INSTANTIATE_TEST_SUITE_P(Rml, RmlConformancePair, ::testing::ValuesIn(kPairs), qx::test::CaseName());

TEST_F(RmlConformanceTest, EveryDocumentLoadsAndDraws) {
  std::vector<fs::path> documents;
  for (const auto& entry : fs::directory_iterator(ConformanceFolder())) {
    if (entry.path().extension() == ".rml") documents.push_back(entry.path());
  }
  // directory_iterator does not descend into subfolders, so the references need their own pass.
  for (const auto& entry : fs::directory_iterator(ConformanceFolder() / "reference")) {
    if (entry.path().extension() == ".rml") documents.push_back(entry.path());
  }
  ASSERT_FALSE(documents.empty());
  for (const fs::path& path : documents) {
    const std::vector<uint8_t> pixels = Render(path);
    // Non-fatal, so one bad document does not keep the rest from being drawn.
    EXPECT_EQ(pixels.size(), static_cast<size_t>(kWidth) * kHeight * 4) << path;
  }
}

}  // namespace
