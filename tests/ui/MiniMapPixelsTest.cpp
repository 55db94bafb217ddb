// The navigation map on a real GL context: the world's picture, markers and
// vignette show inside the view's rectangle, textured whatever state the
// draws before left; nothing of them reaches the window outside it, though
// the picture at the opening zoom is larger than the rectangle; the
// enclosing pass's scissor comes back.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "app/InputState.h"
#include "app/Preferences.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "graphics/ScissorBox.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MiniMapFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/KitSnapshot.h"
#include "ui/NewUIManager.h"
#include "ui/map/MiniMap.h"
#include "ui/map/MiniMapGeometry.h"
#include "world/maps/MapManager.h"

namespace qx::ui::map {
namespace mini_map_pixels_test {

namespace gfx = client::graphics;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class MiniMapPixelsTest : public hudtest::HudSizedFixture {
 protected:
  MiniMapPixelsTest() : HudSizedFixture(kWidth, kHeight) {}
  ~MiniMapPixelsTest() override {
    map_.Release();
    world::GetMapManager().WorldActive = -1;
    MiniMapZoomSpring() = ZoomSpring{};
  }

  test::GLTestContext ctx_{kWidth, kHeight};
  test::TempGameFolder folder_;
  CNewUIObjManager manager_;
  CNewUIMiniMap map_;
};

TEST_F(MiniMapPixelsTest, TheNavigationViewDrawsOnlyInsideItsRectangle) {
  if (!ctx_.Ready()) GTEST_FAIL() << "no OpenGL display available";
  test::FakeClockSource clock(1000.0);
  SetKitDrawLayer(nullptr);
  SetKitTextRenderer(nullptr);
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  client::SetXorMask3(test::TestXorMask3());
  client::g_Preferences.LanguageCode = "Por";
  folder_.WriteText("Data/Custom/deployment.ini",
                    "[Data]\r\nMiniMapMarkerKey=" + std::to_string(test::kTestMiniMapMarkerKey) + "\r\n");
  test::WriteMiniMapFiles(folder_.Path());
  MiniMapZoomSpring() = ZoomSpring{};
  world::GetMapManager().WorldActive = 1;
  hero->PositionX = 130;
  hero->PositionY = 120;
  hero->Object.Position[0] = 130 * 100 + 50;
  hero->Object.Position[1] = 120 * 100 + 50;
  // The pointer away from every marker: no hover text.
  client::PointerPixelX = client::PointerPixelY = 0;
  ASSERT_TRUE(map_.Create(&manager_, 0, 0));
  map_.Show(true);
  map_.LoadNaviMap("World2");
  ASSERT_TRUE(map_.IsMapLoaded());
  map_.UpdateLayout();
  const MapView view = map_.View();
  ASSERT_GT(512 * view.scale, view.w) << "the picture must be larger than the view for the test to mean anything";

  gfx::GetGLStateCache() = gfx::GLStateCache{};
  gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
  gfx::GetGLStateCache().lastBoundTexture = gfx::kTextureRebindMarker;
  const std::array<int, 3> clear = {40, 0, 80};
  glClearColor(clear[0] / 255.0f, clear[1] / 255.0f, clear[2] / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  gfx::BeginOrtho2D();
  // An enclosing pass's scissor over the whole window, which clips nothing.
  gfx::ScissorBox enclosing;
  enclosing.enabled = true;
  enclosing.width = kWidth;
  enclosing.height = kHeight;
  gfx::SetScissorBox(enclosing);
  map_.DrawMap(false);
  const gfx::ScissorBox after = gfx::GetScissorBox();
  gfx::SetScissorBox(gfx::ScissorBox{});
  gfx::EndOrtho2D();
  glFinish();
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);

  // The hero's arrow is drawn after the view closes, at the hero inside it;
  // a band one pixel wide around the rectangle allows for its rounding.
  const int left = static_cast<int>(view.x) - 1, right = static_cast<int>(view.x + view.w) + 1;
  const int top = static_cast<int>(view.y) - 1, bottom = static_cast<int>(view.y + view.h) + 1;
  int outsideChanged = 0, insideChanged = 0, inside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool in = x > left && x < right && y > top && y < bottom;
      const bool onEdge = !in && x >= left && x <= right && y >= top && y <= bottom;
      if (onEdge) continue;
      const bool changed = PixelAt(frame, x, y) != clear;
      if (in) {
        ++inside;
        insideChanged += changed ? 1 : 0;
      } else if (changed) {
        ++outsideChanged;
      }
    }
  }
  EXPECT_EQ(outsideChanged, 0) << "pixels outside (" << view.x << ", " << view.y << ", " << view.w << ", " << view.h
                               << ") changed";
  EXPECT_GT(insideChanged, inside / 4) << "the picture shows inside the view";
  // The picture's own colour below the hero, away from the markers.
  const std::array<int, 3> ground = PixelAt(frame, static_cast<int>(view.x + view.w / 2), static_cast<int>(view.y + view.h * 0.7f));
  EXPECT_GT(ground[1], ground[0] + 20) << "the green picture, not untextured white";
  EXPECT_GT(ground[1], ground[2] + 20) << "the green picture, not untextured white";
  EXPECT_TRUE(after.enabled && after.x == 0 && after.y == 0 && after.width == kWidth && after.height == kHeight)
      << "the enclosing pass's scissor comes back";
}

}  // namespace mini_map_pixels_test
}  // namespace qx::ui::map
