// The sample folder's siege side marks as the sprite pool draws them
// (64 x 64 units, one cell of the atlas, alpha tested), through OpenGL and
// seen face on: each mark is an upright shield in its side's colour whose
// see-through ground is cut away, so the square it is drawn on shows the
// world behind it, never a coloured square. With QX_PICTURE_DIR set the
// frames are kept there as PNG files to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/BitmapIdsParticles.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/RendererCamera.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/world/effects/EffectTestSupport.h"
#include "tools/sample/SampleSiegeMarks.h"
#include "tools/writers/WrappedImageWriter.h"
#include "world/fx/SpritePool.h"

namespace qx::world::effects {
namespace sample_siege_marks_pixels_test {

constexpr int kSize = 80;      // one unit a pixel
constexpr float kCentre = 1000.0f;
constexpr uint8_t kGround[3] = {90, 90, 90};

class SiegeMarkPixels : public test::EffectTest {
 protected:
  void SetUp() override {
    test::EffectTest::SetUp();
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    sample::WriteSampleSiegeMarks(folder_.Path());
    // As the start-up texture table loads it: nearest, clamped.
    ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImage(assets::BITMAP_FORMATION_MARK,
                                                               "Data\\Effect\\FormationMark.tga", GL_NEAREST,
                                                               GL_CLAMP_TO_EDGE));
    std::copy(&client::graphics::CameraMatrix[0][0], &client::graphics::CameraMatrix[0][0] + 12, &held_[0][0]);
    std::fill(&client::graphics::CameraMatrix[0][0], &client::graphics::CameraMatrix[0][0] + 12, 0.0f);
    for (int i = 0; i < 3; ++i) client::graphics::CameraMatrix[i][i] = 1.0f;
  }
  void TearDown() override {
    if (context_ && context_->Ready()) {
      std::copy(&held_[0][0], &held_[0][0] + 12, &client::graphics::CameraMatrix[0][0]);
      fx::ClearSprites();
      services_.reset();
      context_.reset();
    }
    test::EffectTest::TearDown();
  }
  // The mark of the cell drawn at the middle over the grey ground; rows
  // bottom first, as read back.
  std::vector<uint8_t> Picture(int cell) {
    test::ResetMeshScene();
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(kCentre - kSize / 2.0, kCentre + kSize / 2.0, kCentre - kSize / 2.0, kCentre + kSize / 2.0, -2000, 2000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(kGround[0] / 255.0f, kGround[1] / 255.0f, kGround[2] / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const float at[3] = {kCentre, kCentre, 0.0f};
    const float white[3] = {1.0f, 1.0f, 1.0f};
    fx::SpawnSprite(assets::BITMAP_FORMATION_MARK, at, 1.0f, white, nullptr, 0.0f, cell);
    fx::MarkSpritesVisible();
    fx::DrawSprites(0);
    client::graphics::CompatFlush();
    client::graphics::DisableAlphaBlend();
    glFinish();
    std::vector<uint8_t> frame(static_cast<size_t>(kSize) * kSize * 4);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    if (const char* dir = std::getenv("QX_PICTURE_DIR")) {
      const std::vector<uint8_t> png = test::EncodePng(kSize, kSize, 4, frame);
      std::ofstream(std::string(dir) + "/siege-mark-" + std::to_string(cell) + ".png", std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    return frame;
  }
  static const uint8_t* At(const std::vector<uint8_t>& frame, int x, int y) {
    return &frame[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
  }
  static bool Ground(const uint8_t* c) {
    return std::abs(c[0] - kGround[0]) < 6 && std::abs(c[1] - kGround[1]) < 6 && std::abs(c[2] - kGround[2]) < 6;
  }
  // Close to the colour.
  static bool Near(const uint8_t* c, const std::array<uint8_t, 3>& colour) {
    return std::abs(c[0] - colour[0]) < 24 && std::abs(c[1] - colour[1]) < 24 && std::abs(c[2] - colour[2]) < 24;
  }

  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
  client::Matrix34 held_{};
};

TEST_F(SiegeMarkPixels, EachMarkIsAnUprightShieldOfItsSideOnAGroundThatIsCutAway) {
  // The side whose colour fills each cell's shield: marks 6, 7, 8 (cells 0
  // to 2), their leaders (3 to 5), the crown guild and its leader (6, 7).
  constexpr int kSideOfCell[8] = {0, 1, 2, 0, 1, 2, 3, 3};
  for (int cell = 0; cell < 8; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    const std::vector<uint8_t> frame = Picture(cell);
    const auto& colour = sample::kSiegeMarkColours[static_cast<size_t>(kSideOfCell[cell])];
    // The 64 x 64 square the sprite covers: x and y 8..71 (y up).
    int sign = 0, side = 0, top = -1, bottom = kSize;
    for (int y = 8; y < 72; ++y)
      for (int x = 8; x < 72; ++x) {
        const uint8_t* c = At(frame, x, y);
        if (Ground(c)) continue;
        ++sign;
        side += Near(c, colour) ? 1 : 0;
        top = std::max(top, y), bottom = std::min(bottom, y);
      }
    // The sign covers a good part of the square in its side's colour, and
    // the square's corners show the ground.
    EXPECT_GT(side, 64 * 64 / 10) << "the shield in its side's colour";
    EXPECT_LT(sign, 64 * 64 * 2 / 3) << "a sign, not a filled square";
    for (const auto& [x, y] : {std::pair{9, 9}, std::pair{70, 9}, std::pair{9, 70}, std::pair{70, 70}})
      EXPECT_TRUE(Ground(At(frame, x, y))) << "corner " << x << "," << y;
    EXPECT_TRUE(Ground(At(frame, 4, 40)) && Ground(At(frame, 76, 40))) << "nothing beside the square";
    // Upright: broad across its upper part, narrowing to its point below.
    ASSERT_GT(top - bottom, 20);
    const auto width = [&](int y) {
      int n = 0;
      for (int x = 8; x < 72; ++x) n += Ground(At(frame, x, y)) ? 0 : 1;
      return n;
    };
    const int upper = width(bottom + (top - bottom) * 65 / 100), lower = width(bottom + (top - bottom) * 10 / 100);
    EXPECT_GT(upper, lower + 10) << "upper row " << upper << " pixels, lower " << lower;
  }
}

}  // namespace sample_siege_marks_pixels_test
}  // namespace qx::world::effects
