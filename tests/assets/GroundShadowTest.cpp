/*
 * Checks RenderBodyShadow on both ways it can draw. With GpuState 4 and a recording backend, the
 * shadow arrives as one captured draw per mesh; in the GL tests it is projected onto the ground
 * and judged by reading pixels back. SceneAndWorld sets the scene and world that decide whether a
 * shadow is drawn, so it has to be alive during the call.
 */
#include "assets/GroundShadow.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/SceneId.h"
#include "assets/MeshRenderFlags.h"
#include "graphics/PostProcessShadows.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/assets/MeshTestModel.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeWorldReads.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

namespace gfx = client::graphics;

// Scene and world of one test, restored afterwards.
class SceneAndWorld {
 public:
  // The old scene id is saved in the initializer list, before the body overwrites it; saved later,
  // the destructor would restore the test's own scene.
  SceneAndWorld(int scene, int world) : scene_(client::CurrentSceneId) {
    client::CurrentSceneId = scene;
    reads_.activeWorld = world;
  }
  ~SceneAndWorld() {
    client::CurrentSceneId = scene_;
    // The flag is cleared, not restored, so a case that turned it on cannot suppress the shadows
    // of the next test.
    gfx::SetSunShadowFrame(false);
  }

 private:
  test::FakeWorldReads reads_;
  int scene_;
};

void AddMeshes(test::MeshTestModel& m, int count) {
  for (int i = 0; i < count; ++i) {
    const int mesh = m.AddMesh(i, 32500);
    m.AddSquare(mesh, -1, -1, 0, 1, 0);
  }
}

// A -1 in both first and end selects the whole model, and end is exclusive: first 8 with end 9
// draws only mesh 8 of ten.
struct RangeCase {
  const char* name;
  int meshes;
  int blendMesh;
  int hidden;
  int first;
  int end;
  std::vector<int> drawn;
};

class GroundShadowRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(GroundShadowRangeTest, CapturesOneShadowDrawPerMeshOfTheRange) {
  const RangeCase& c = GetParam();
  SceneAndWorld scene(client::kSceneMainGame, 1);
  test::MeshTestModel m;
  AddMeshes(m, c.meshes);
  m.model.GpuState = 4;
  test::RecordingModelBackend backend;
  RenderBodyShadow(m.model, c.blendMesh, c.hidden, c.first, c.end);
  std::vector<int> drawn;
  for (const test::CapturedMeshDraw& draw : backend.draws) {
    drawn.push_back(draw.args.meshIndex);
    EXPECT_EQ(draw.args.renderFlags, RenderFlag::Shadow);
    // Holds even for the case that hands in blend mesh 0: the captured draw carries -1 and mesh 0
    // stays in the list.
    EXPECT_EQ(draw.args.blendMesh, -1);
    EXPECT_FLOAT_EQ(draw.batchColor[0], 0.0f);
    EXPECT_FLOAT_EQ(draw.batchColor[3], 1.0f);
  }
  EXPECT_EQ(drawn, c.drawn);
  // The black batch colour must not leak into later draws: red is 0 during the capture and has to
  // be 1 again once the call returns.
  float after[4] = {};
  ASSERT_TRUE(gfx::GetModelBatchColor(after));
  EXPECT_FLOAT_EQ(after[0], 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroundShadowRangeTest,
    ::testing::Values(RangeCase{"WholeModelByDefault", 5, -1, -1, -1, -1, {0, 1, 2, 3, 4}},
                      RangeCase{"OneMeshRange", 10, -1, -1, 8, 9, {8}},
                      RangeCase{"HiddenMeshLeftOut", 5, -1, 2, -1, -1, {0, 1, 3, 4}},
                      RangeCase{"GlowSlotStillCastsWhenCaptured", 3, 0, -1, -1, -1, {0, 1, 2}}),
    test::CaseName());

struct SkipCase {
  const char* name;
  int scene;
  int world;
  bool postProcessShadows;
  int meshes;
  bool drawn;
};

class GroundShadowSkipTest : public ::testing::TestWithParam<SkipCase> {};

TEST_P(GroundShadowSkipTest, DrawsOnlyWhereShadowsBelong) {
  const SkipCase& c = GetParam();
  SceneAndWorld scene(c.scene, c.world);
  gfx::SetSunShadowFrame(c.postProcessShadows);
  test::MeshTestModel m;
  AddMeshes(m, c.meshes);
  m.model.GpuState = 4;
  test::RecordingModelBackend backend;
  RenderBodyShadow(m.model, -1, -1, -1, -1);
  EXPECT_EQ(!backend.draws.empty(), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroundShadowSkipTest,
    ::testing::Values(SkipCase{"World132InTheMainScene", client::kSceneMainGame, 132, false, 2, false},
                      SkipCase{"World132OutsideTheMainScene", client::kSceneCharacterSelect, 132, false, 2, true},
                      SkipCase{"AnotherWorldInTheMainScene", client::kSceneMainGame, 2, false, 2, true},
                      SkipCase{"IsSunShadowFrame", client::kSceneMainGame, 2, true, 2, false},
                      SkipCase{"ModelWithoutMeshes", client::kSceneMainGame, 2, false, 0, false}),
    test::CaseName());

// ---- Projected path under GL ---------------------------------------------------

class GroundShadowGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>();
    // GTEST_FAIL returns from SetUp, so the GL calls below never run without a context, and
    // GoogleTest then skips the test body.
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    test::ResetMeshScene(0.5f);
    // The shadow lies 5 units above the ground: keep it inside the depth range.
    glMatrixMode(GL_PROJECTION);
    // glOrtho multiplies the current matrix. Its depth scale is -2 / 200, so a z of 5 becomes
    // -0.05; unscaled, 5 would fall outside the clip range of -1 to 1.
    glOrtho(-1, 1, -1, 1, -100, 100);
    glMatrixMode(GL_MODELVIEW);
  }
  void TearDown() override { context_.reset(); }

  std::unique_ptr<test::GLTestContext> context_;
  SceneAndWorld scene_{client::kSceneMainGame, 1};
};

TEST_F(GroundShadowGLTest, DarkensThePixelsUnderTheModel) {
  test::MeshTestModel m;
  AddMeshes(m, 1);  // covers the left half of the view at ground height
  RenderBodyShadow(m.model, -1, -1, -1, -1);
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(4, 8), 0, 0, 0));
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(12, 8), 128, 128, 128));
}

// Blend mesh 0 is the model's only mesh, so nothing darkens here, while the captured path above
// still draws that slot.
TEST_F(GroundShadowGLTest, MeshesOfTheGlowSlotCastNoProjectedShadow) {
  test::MeshTestModel m;
  AddMeshes(m, 1);
  RenderBodyShadow(m.model, 0, -1, -1, -1);
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(4, 8), 128, 128, 128));
}

TEST_F(GroundShadowGLTest, AModelNotYetUploadedLeavesTheSkinnedProgramFirst) {
  test::MeshTestModel m;
  AddMeshes(m, 1);
  m.model.GpuState = 3;
  test::RecordingModelBackend backend;
  RenderBodyShadow(m.model, -1, -1, -1, -1);
  EXPECT_TRUE(backend.draws.empty());
  // A backend is installed but gets no draw at GpuState 3: the executor is reset exactly once, and
  // the black pixel shows that the projected path ran instead.
  EXPECT_EQ(backend.executorResets, 1);
  EXPECT_TRUE(test::PixelNear(test::ReadPixel(4, 8), 0, 0, 0));
}

}  // namespace
}  // namespace qx::assets
