// The Ruzoru wave surface drawn by the module under a real GL context: a
// Ruzoru world load makes it, the frame steps and draws it without GL errors,
// and the sea shows in the pixels round the hero.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/BitmapIdsGraphics.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/ProjectionState.h"
#include "renderer/WaterSurface.h"
#include "graphics/WorldReadServices.h"
#include "platform/DataFileSystem.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/WorldReadServiceRegistration.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/RuzoruMap.h"

namespace qx::world {
namespace {

using client::graphics::WaterSurface;
// Side of the square context, viewport and read-back. 128 × 128 is 16384 pixels, so the quarter
// asked for at the end of the test is 4096.
constexpr int kSize = 128;

class RuzoruWavePixelsTest : public test::FreshPool {
 protected:
  // Without a display the fatal failure leaves here before anything global is touched, and gtest
  // then skips the test body but still runs TearDown.
  void SetUp() override {
    if (!ctx_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    FreshPool::SetUp();
    // One flat colour, so filtering and wrapping cannot change what the texture gives; blue is the
    // strongest channel and the one the test looks for.
    std::vector<uint8_t> sea(16 * 16 * 4);
    for (size_t i = 0; i < sea.size(); i += 4) {
      sea[i] = 40;
      sea[i + 1] = 120;
      sea[i + 2] = 220;
      sea[i + 3] = 255;
    }
    folder_.WriteFile("Data/Sea0.OZT", test::WrapImage(test::EncodeTga(16, 16, 4, sea), test::kOztPrefix));
    client::data::ClearPathCache();
    client::graphics::SetGraphicsBackendServices(&client::graphics::backends::opengl::GetOpenGLBackendServices());
    assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
    ASSERT_TRUE(table.LoadImage(assets::BITMAP_MAPTILE, "Data\\Sea0.tga", GL_LINEAR, GL_REPEAT));
    ASSERT_TRUE(table.LoadImage(assets::BITMAP_MAPTILE + 1, "Data\\Sea0.tga", GL_LINEAR, GL_REPEAT));
    RegisterWorldReadServices();
    GetMapManager().WorldActive = 24;
    Hero->PositionX = 64;
    Hero->PositionY = 64;
    Hero->Object.Position[0] = 6450.0f;
    Hero->Object.Position[1] = 6450.0f;

    client::graphics::ProjectionState state;
    client::graphics::MakePerspectiveProjectionState(state, 0, 0, kSize, kSize, 60.0f, 100.0f, 20000.0f);
    client::graphics::SetIdentityMatrix(state.view);
    // The view has no rotation, only a shift: x is 247 × 25 = 6175, y is 267 × 25 = 6675, and the
    // eye looks straight down from a height of 4800. The hero at 6450, 6450 is therefore within
    // 300 units of the middle of the picture.
    state.view[12] = -((68.0f + 179.0f) * 0.5f * 50.0f);
    state.view[13] = -((78.0f + 189.0f) * 0.5f * 50.0f);
    state.view[14] = -4800.0f;
    // The product has to follow the edits of the view. The pushed state and the matrices loaded
    // into GL below must describe the same camera.
    client::graphics::MultiplyMatrix(state.viewProjection, state.projection, state.view);
    client::graphics::PushProjectionState(state);
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(state.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(state.view);
    glDisable(GL_FOG);
    // The GL calls above bypass the cache, so it is reset to its defaults, and the unknown blend
    // mode keeps it from claiming that any mode is already set.
    client::graphics::GetGLStateCache() = client::graphics::GLStateCache{};
    client::graphics::GetGLStateCache().blendMode = client::graphics::kBlendModeUnknown;
    client::graphics::ForcePerspectivePassState();
    // Black leaves blue at 0, so a pixel with blue above 30 can only come from the drawing.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // The surface and the textures go while ctx_ still exists, since members are destroyed only
  // after TearDown.
  void TearDown() override {
    if (!ctx_.Ready()) return;
    RuzoruMap::DestroyWaveSurface();
    GetMapManager().WorldActive = -1;
    assets::CGlobalBitmap::GetInstance().UnloadImage(assets::BITMAP_MAPTILE, true);
    assets::CGlobalBitmap::GetInstance().UnloadImage(assets::BITMAP_MAPTILE + 1, true);
    client::graphics::PopProjectionState();
    client::graphics::SetGraphicsBackendServices(nullptr);
    client::graphics::GetGLStateCache() = client::graphics::GLStateCache{};
    client::graphics::SetWorldReadServices(nullptr);
    FreshPool::TearDown();
  }

  test::GLTestContext ctx_{kSize, kSize};
  test::TempGameFolder folder_;
};

TEST_F(RuzoruWavePixelsTest, TheLoadedSeaIsSteppedAndDrawnWhereTheHeroStands) {
  ASSERT_TRUE(RuzoruMap::RuzoruTerrainSetup(24));
  RuzoruMap::AddWaveRipple(64, 64, 10, 12000.0f);
  // Each call takes one stored error, so the loop empties what the set-up left, and the check
  // after the draw sees only errors of the draw.
  while (glGetError() != GL_NO_ERROR) {
  }
  ASSERT_TRUE(RuzoruMap::RenderWaveSurface());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  std::vector<uint8_t> pixels(kSize * kSize * 4);
  glFinish();
  glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  int sea = 0;
  for (size_t i = 0; i < pixels.size(); i += 4) sea += pixels[i + 2] > 30 ? 1 : 0;
  EXPECT_GT(sea, kSize * kSize / 4) << "the sea covers the middle of the view";

  // Another world's load takes the surface away; nothing more is drawn.
  EXPECT_FALSE(RuzoruMap::RuzoruTerrainSetup(3));
  EXPECT_FALSE(RuzoruMap::RenderWaveSurface());
}

}  // namespace
}  // namespace qx::world
