// The marks laid on the ground (a dying figure's blood pools, rings, glows)
// drawn through OpenGL, then a map object drawn as the object pass draws it
// (an unlit textured model takes the current colour as its own) and read
// back: the object keeps the pixels it had before the mark was drawn.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>

#include "assets/BitmapIdsLoading.h"
#include "assets/MeshDrawing.h"
#include "assets/MeshRenderFlags.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/assets/MeshTestModel.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "world/TerrainDecals.h"
#include "world/fx/GroundPointers.h"

namespace qx::world {
namespace terrain_decals_pixels_test {

constexpr int32_t kBark = 32510;  // a light grey texel: any tint of the object shows
constexpr int32_t kMark = 32511;
constexpr float kAt[3] = {1000.0f, 2000.0f, 0.0f};
constexpr float kDarkRed[3] = {0.1f, 0.0f, 0.0f};

struct MarkCase {
  const char* name;
  std::function<void()> draw;
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class TerrainDecalsPixelsTest : public ::testing::TestWithParam<MarkCase> {
 protected:
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>();
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    ASSERT_TRUE(test::LoadTestTexture(folder_, kBark, 1, 1, 3, {200, 200, 200}));
    ASSERT_TRUE(test::LoadTestTexture(folder_, kMark, 1, 1, 3, {255, 255, 255}));
    const int mesh = object_.AddMesh(0, kBark);
    object_.AddSquare(mesh, -1, -1, 1, 1, 0);
    fx::ClearPointers();
    test::ResetMeshScene();
  }
  void TearDown() override {
    fx::ClearPointers();
    services_.reset();
    context_.reset();
  }
  std::array<int, 4> DrawObject() {
    assets::RenderBody(object_.model, assets::RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1, -1);
    return test::ReadPixel(8, 8);
  }

  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
  test::MeshTestModel object_;
};

TEST_P(TerrainDecalsPixelsTest, AMapObjectDrawnAfterTheMarkKeepsItsColours) {
  const std::array<int, 4> before = DrawObject();
  ASSERT_TRUE(test::PixelNear(before, 200, 200, 200)) << "the object alone";
  GetParam().draw();
  EXPECT_TRUE(test::PixelNear(DrawObject(), before[0], before[1], before[2]))
      << "the object drawn after the mark took the mark's colour";
}

INSTANTIATE_TEST_SUITE_P(
    Marks, TerrainDecalsPixelsTest,
    ::testing::Values(
        // A blood pool a few ticks before it is gone: dark red, fading.
        MarkCase{"FadingBloodPool",
                 [] {
                   fx::CreatePointer(assets::BITMAP_BLOOD, kAt, 30.0f, kDarkRed, 1.0f);
                   fx::UpdatePointersBy(45.0f);
                   ASSERT_LT(fx::Pointer(0).Alpha, 1.0f);
                   fx::DrawPointers();
                 }},
        MarkCase{"OpaqueDecal",
                 [] { RenderTerrainBitmap(kMark, kAt[0], kAt[1], 2.0f, 2.0f, kDarkRed, 0.0f, 1.0f, 5.0f, true); }},
        MarkCase{"PulsingRings",
                 [] { RenderPulsingGroundRings(kMark, 0, kAt[0], kAt[1], 2.0f, 2.0f, kDarkRed); }}),
    test::CaseName());

}  // namespace terrain_decals_pixels_test
}  // namespace qx::world
