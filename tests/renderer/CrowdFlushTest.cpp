// The model flush end to end on a crowd: 200 characters of three meshes, each
// in its own pose, drawn through the model batch. Every crowd path must give
// the image of the single-draw path in a handful of GL draw calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "graphics/postprocess/MaterialFrame.h"
#include "renderer/CrowdExpandedDraw.h"
#include "renderer/CrowdMDI.h"
#include "renderer/CrowdSwitches.h"
#include "renderer/SkinnedModelShader.h"
#include "platform/ClientLogFile.h"
#include "tests/renderer/CrowdSceneSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
// Named so its file-local names cannot meet another test's in a unity batch.
namespace crowd_flush_test {
namespace {

using test::CrowdFrame;
using test::CrowdInstance;
using test::kCrowdMeshes;
using test::kCrowdViewSize;

constexpr int kCharacters = 200;
constexpr uint64_t kSeed = 20261216;
constexpr size_t kCommands = static_cast<size_t>(kCharacters) * kCrowdMeshes;

// A pixel matches when no channel is further off than this.
constexpr int kChannelTolerance = 8;
// Pixels whose centre lies on a triangle edge may fall either way when two
// paths compute the same vertex with different float operations.
constexpr int kMaxDifferentPixels = 20;

constexpr char kNoMdiLine[] = "[CrowdMDI] indisponivel (OpenGL sem multi-draw indirect)";

::testing::AssertionResult SameImage(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
  if (got.size() != want.size()) return ::testing::AssertionFailure() << "image sizes differ";
  int different = 0;
  std::string first;
  for (size_t p = 0; p < got.size() / 4; ++p) {
    bool same = true;
    for (size_t ch = 0; ch < 3; ++ch) {
      if (std::abs(static_cast<int>(got[p * 4 + ch]) - static_cast<int>(want[p * 4 + ch])) > kChannelTolerance) {
        same = false;
      }
    }
    if (same) continue;
    if (different++ == 0) {
      first = "first at (" + std::to_string(p % kCrowdViewSize) + ", " + std::to_string(p / kCrowdViewSize) +
              "): got (" + std::to_string(got[p * 4]) + ", " + std::to_string(got[p * 4 + 1]) + ", " +
              std::to_string(got[p * 4 + 2]) + ") wanted (" + std::to_string(want[p * 4]) + ", " +
              std::to_string(want[p * 4 + 1]) + ", " + std::to_string(want[p * 4 + 2]) + ")";
    }
  }
  if (different <= kMaxDifferentPixels) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << different << " pixels differ; " << first;
}

size_t Occurrences(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

class CrowdFlushScene : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>(kCrowdViewSize, kCrowdViewSize);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    scene_ = std::make_unique<test::CrowdScene>();
    ASSERT_TRUE(scene_->Ready()) << "programs, textures and the character upload: " << Log();
  }
  void TearDown() override {
    scene_.reset();
    SetCrowdSwitchKeysForTests(nullptr);
    SetCrowdMDIEntryPointsMissingForTests(false);
    SetCrowdExpandMeshLimitForTests(-1);
    if (context_->Ready()) ClientLogClose();
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  // Draws frame frame of the crowd under keys and reads the image back.
  CrowdFrame Render(const CrowdSwitchKeys& keys, int frame, std::vector<uint8_t>& image) {
    keys_ = keys;
    SetCrowdSwitchKeysForTests(&keys_);
    const CrowdFrame drawn = scene_->Draw(test::MakeCrowd(kCharacters, kSeed, frame));
    image = test::CrowdScene::ReadImage();
    return drawn;
  }

  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::CrowdScene> scene_;
  CrowdSwitchKeys keys_;
};

TEST_F(CrowdFlushScene, SingleDrawReferenceDrawsEveryCommandAndFillsTheView) {
  std::vector<uint8_t> image;
  const CrowdFrame frame = Render(test::AllCrowdPathsOff(), 0, image);
  EXPECT_EQ(frame.commands, kCommands) << "every mesh of every character captured";
  EXPECT_EQ(frame.drawCalls, kCommands) << "one draw per command";
  size_t covered = 0;
  std::set<uint32_t> colours;
  for (size_t p = 0; p < image.size() / 4; ++p) {
    const uint32_t rgb = static_cast<uint32_t>(image[p * 4]) << 16 | static_cast<uint32_t>(image[p * 4 + 1]) << 8 |
                         image[p * 4 + 2];
    if (rgb != 0) ++covered;
    colours.insert(rgb);
  }
  // A blank or one-colour image would let every comparison below pass.
  EXPECT_GT(covered, image.size() / 4 / 2) << "the crowd covers most of the view";
  EXPECT_GT(colours.size(), 50u) << "texels times body lights give many colours";
}

// One configuration of the crowd paths against the single-draw image.
struct CrowdPathCase {
  const char* name;
  CrowdSwitchKeys keys;
  uint64_t maxDrawCalls;  // 0: no bound (the run lengths depend on the body lights)
};

CrowdSwitchKeys WithoutMdi() {
  CrowdSwitchKeys keys;
  keys.crowdMDI = false;
  return keys;
}

CrowdSwitchKeys WithoutTable() {
  CrowdSwitchKeys keys;
  keys.crowdTable = false;
  keys.crowdMDI = false;
  return keys;
}

CrowdSwitchKeys WithoutCrowdInstancing() {
  CrowdSwitchKeys keys;
  keys.crowdInstancing = false;
  return keys;
}

const CrowdPathCase kCrowdPathCases[] = {
    // Torso and legs share the body texture, so one indirect call takes both.
    {"AllPathsOn_OneCallPerTexture", CrowdSwitchKeys{}, 2},
    {"TableWithoutMultiDraw_OneInstancedCallPerMesh", WithoutMdi(), kCrowdMeshes},
    // 200 instances of a one-bone palette fit one pose bank.
    {"PoseBankWithoutTable_OneInstancedCallPerMesh", WithoutTable(), kCrowdMeshes},
    // Ungrouped, and without per-instance lights runs break at every change
    // of body light: only the image is fixed.
    {"CrowdInstancingOff_AdjacentRunsOnly", WithoutCrowdInstancing(), 0},
};

class CrowdPathScene : public CrowdFlushScene, public ::testing::WithParamInterface<CrowdPathCase> {};

TEST_P(CrowdPathScene, DrawsTheSingleDrawImageInFewCalls) {
  const CrowdPathCase& c = GetParam();
  // Two frames: the second reuses what the first left (packed meshes,
  // table and bank buffers, indirect offsets).
  for (int frame : {0, 1}) {
    std::vector<uint8_t> reference;
    Render(test::AllCrowdPathsOff(), frame, reference);
    std::vector<uint8_t> image;
    const CrowdFrame drawn = Render(c.keys, frame, image);
    ASSERT_EQ(drawn.commands, kCommands);
    EXPECT_TRUE(SameImage(image, reference)) << "frame " << frame;
    if (c.maxDrawCalls != 0) {
      EXPECT_LE(drawn.drawCalls, c.maxDrawCalls) << "frame " << frame << ": " << kCommands << " commands";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, CrowdPathScene, ::testing::ValuesIn(kCrowdPathCases), test::CaseName());

TEST_F(CrowdFlushScene, DriverWithoutMultiDrawIndirectIsLoggedOnceAndKeepsTheImage) {
  std::vector<uint8_t> reference;
  Render(test::AllCrowdPathsOff(), 0, reference);
  SetCrowdMDIEntryPointsMissingForTests(true);
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<uint8_t> image;
    const CrowdFrame drawn = Render(CrowdSwitchKeys{}, 0, image);
    EXPECT_TRUE(SameImage(image, reference)) << "pass " << pass;
    EXPECT_LE(drawn.drawCalls, static_cast<uint64_t>(kCrowdMeshes))
        << "pass " << pass << ": the crowd table's instanced draws take over, one per mesh";
  }
  const std::string log = Log();
  EXPECT_EQ(Occurrences(log, kNoMdiLine), 1u) << log;
  EXPECT_EQ(log.find("[CrowdMDI] ligado"), std::string::npos) << log;
}

// Indirect calls of small meshes draw as per-instance copies in one plain
// draw: the same vertices in the same order, so the same pixels exactly as
// the instanced draws, whichever meshes a limit leaves instanced; the copies
// follow each frame's records, and a mesh packed anew after the shared
// buffers were emptied is read again.
TEST_F(CrowdFlushScene, CopiedInstancesDrawTheInstancedPixelsExactly) {
  struct LimitCase {
    int meshLimit;
    bool copies;  // some call is drawn as copies
  };
  // The head and the torso have six vertices, the legs twelve: 6 copies the
  // head's call and leaves the body's instanced, its legs being larger.
  const LimitCase cases[] = {{64, true}, {6, true}, {0, false}};
  for (int frame : {0, 1}) {
    SetCrowdExpandMeshLimitForTests(0);
    std::vector<uint8_t> instanced;
    const uint64_t before = GetCrowdMDIState().expandedCalls;
    const CrowdFrame reference = Render(CrowdSwitchKeys{}, frame, instanced);
    ASSERT_EQ(GetCrowdMDIState().expandedCalls, before) << "limit 0 keeps every call instanced";
    for (const LimitCase& c : cases) {
      SetCrowdExpandMeshLimitForTests(c.meshLimit);
      const uint64_t calls = GetCrowdMDIState().expandedCalls;
      std::vector<uint8_t> image;
      const CrowdFrame drawn = Render(CrowdSwitchKeys{}, frame, image);
      EXPECT_EQ(drawn.drawCalls, reference.drawCalls) << "limit " << c.meshLimit << ", frame " << frame;
      EXPECT_EQ(GetCrowdMDIState().expandedCalls > calls, c.copies) << "limit " << c.meshLimit << ", frame " << frame;
      EXPECT_TRUE(image == instanced) << "limit " << c.meshLimit << ", frame " << frame << ": "
                                      << SameImage(image, instanced).message();
    }
    // The shared buffers emptied: the meshes are packed and read back anew.
    ResetCrowdMDIForTests();
  }
}

// Outside a lit frame the crowd's plain surfaces draw through the classic
// text without texture generation or injected terms; inside one, with every
// term off, through the full program: both give the same pixels exactly,
// along the single draws and along the crowd paths.
TEST_F(CrowdFlushScene, PlainSurfacesOutsideALitFrameDrawTheFullProgramsPixels) {
  SkinnedModelShader& shader = GetSkinnedModelShader();
  ASSERT_NE(shader.PlainProgram(), 0u) << Log();
  EXPECT_EQ(shader.MainModeFor(1), kSkinnedMainMode) << "texture generation needs the full program";
  for (const CrowdSwitchKeys& keys : {test::AllCrowdPathsOff(), CrowdSwitchKeys{}}) {
    GetMaterialFrameState().active = true;
    ASSERT_EQ(shader.MainModeFor(0), kSkinnedMainMode) << "a lit frame's draws may take injected terms";
    std::vector<uint8_t> full;
    Render(keys, 0, full);
    GetMaterialFrameState() = MaterialFrameState{};
    ASSERT_EQ(shader.MainModeFor(0), kSkinnedPlainMode);
    std::vector<uint8_t> plain;
    Render(keys, 0, plain);
    EXPECT_TRUE(plain == full) << "crowd paths " << (keys.crowdInstancing ? "on" : "off") << ": "
                               << SameImage(plain, full).message();
  }
}

}  // namespace
}  // namespace crowd_flush_test
}  // namespace qx::client::graphics
