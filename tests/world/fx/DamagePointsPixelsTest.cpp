// Floating numbers drawn through OpenGL with the sample folder's damage
// font and read back: the digits come out in the hit's colour, upright,
// with the holes of their strokes, over the point's place. QX_POINTS_SNAPSHOT
// names a PNG of the frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "renderer/CameraFacingQuads.h"
#include "graphics/RendererCamera.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tools/writers/DamageFontWriter.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitSnapshot.h"
#include "world/fx/DamagePoints.h"

namespace qx::world::fx {
namespace {

constexpr int kWidth = 200, kHeight = 200;

class DamagePointsPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>(kWidth, kHeight);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    test::WriteDamageFont(folder_.Path());
    ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImage(
        client::graphics::BITMAP_FONT_DAMAGE, "Data\\Engine\\DamageReference\\FontHit.tga", GL_LINEAR, GL_CLAMP));
    std::memcpy(saved_, client::graphics::CameraMatrix, sizeof saved_);
    std::memset(client::graphics::CameraMatrix, 0, sizeof(client::Matrix34));
    for (int i = 0; i < 3; ++i) client::graphics::CameraMatrix[i][i] = 1.0f;
    ClearPoints();
  }
  void TearDown() override {
    if (!context_ || !context_->Ready()) return;
    ClearPoints();
    std::memcpy(client::graphics::CameraMatrix, saved_, sizeof saved_);
    services_.reset();
    context_.reset();
  }
  // Camera space is world space; one unit is one pixel, y up, the point's
  // place (0, 0) in the middle.
  static std::vector<uint8_t> Draw() {
    test::UseWindowPixelProjection(kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kWidth / 2.0, kWidth / 2.0, -kHeight / 2.0, kHeight / 2.0, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawPoints(0);
    glFinish();
    std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    if (const char* path = std::getenv("QX_POINTS_SNAPSHOT")) ui::kittest::WriteFramePng(frame, kWidth, kHeight, path);
    return frame;
  }
  // Pixel (x, y) in window pixels from the bottom left.
  static const uint8_t* At(const std::vector<uint8_t>& frame, int x, int y) {
    return &frame[(static_cast<size_t>(y) * kWidth + x) * 4];
  }

  test::FakeClockSource clock_{1000.0};
  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
  client::Matrix34 saved_ = {};
};

TEST_F(DamagePointsPixelsTest, AnEightIsDrawnInTheHitColourWithItsTwoHoles) {
  // The point is lifted 140 on world z, which is depth here; a size of 60
  // makes the glyph 76.6 pixels high and 55.7 wide, centred 10 left of 0.
  const float at[3] = {5.0f, 0.0f, -200.0f};
  const float orange[3] = {1.0f, 0.6f, 0.0f};
  CreatePoint(at, 8, orange, 60.0f, false, false, 0.0f);
  const std::vector<uint8_t> frame = Draw();
  int lit = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const uint8_t* p = At(frame, x, y);
      if (p[0] > 100) {
        ++lit;
        // The strokes' edges are filtered darker, never another hue.
        EXPECT_NEAR(p[1], p[0] * 0.6, 8) << x << "," << y;
        EXPECT_LT(p[2], 20) << x << "," << y;
      }
    }
  EXPECT_GT(lit, 1500) << "the strokes of the eight";
  // The glyph spans x -34.8..21 and y -45.3..31.3 around the middle;
  // its cell's five rows of strokes fill the texture's rows 4 to 29 of 32
  // from the top, so the middle bar lies near y -8 and the two holes in the
  // centre column near y 4 and y -20; the left stroke runs down at x -23.
  const int middle = kWidth / 2 - 9;
  EXPECT_GT(At(frame, middle, kHeight / 2 - 8)[0], 200) << "the middle bar";
  EXPECT_LT(At(frame, middle, kHeight / 2 + 4)[0], 50) << "the upper hole";
  EXPECT_LT(At(frame, middle, kHeight / 2 - 20)[0], 50) << "the lower hole";
  EXPECT_GT(At(frame, kWidth / 2 - 23, kHeight / 2 + 4)[0], 200) << "the left stroke";
}

}  // namespace
}  // namespace qx::world::fx
