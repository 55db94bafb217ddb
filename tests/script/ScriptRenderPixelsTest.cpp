// A scripted window on a real GL context: windows.create, a canvas that
// paints with ui.render.image, and the manager's drawing land on their
// rectangles in the read-back frame. QX_UI_SNAPSHOT names a PNG of it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "script/SFLuaWindow.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/ui/KitSnapshot.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/graphics/Cleared2DFrame.h"

namespace qx::script::test {
namespace {

namespace gfx = client::graphics;

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;
constexpr int32_t kPaintTexture = 39140;

using Rgb = std::array<int, 3>;

// glReadPixels delivers the bottom row first, so a position from the top is flipped: y = 145 is
// row 479 - 145 = 334. Each pixel takes four bytes, and the alpha is left out.
Rgb FramePixel(const std::vector<uint8_t>& frame, int x, int yFromTop) {
  const size_t i = (static_cast<size_t>(kFrameHeight - 1 - yFromTop) * kFrameWidth + static_cast<size_t>(x)) * 4;
  return {frame[i], frame[i + 1], frame[i + 2]};
}

class ScriptRenderPixelsTest : public ::testing::Test {
 protected:
  // The window size and scale are process-wide, so they are saved before the body overwrites them.
  // At a scale of 1 one UI unit is one pixel, and the script's coordinates can be read straight
  // off the frame.
  ScriptRenderPixelsTest()
      : savedSize_{client::WindowPixelWidth, client::WindowPixelHeight},
        savedScale_{client::UiScaleX, client::UiScaleY} {
    client::WindowPixelWidth = kFrameWidth;
    client::WindowPixelHeight = kFrameHeight;
    client::UiScaleX = client::UiScaleY = 1.0f;
  }
  ~ScriptRenderPixelsTest() override {
    client::WindowPixelWidth = savedSize_[0];
    client::WindowPixelHeight = savedSize_[1];
    client::UiScaleX = savedScale_[0];
    client::UiScaleY = savedScale_[1];
    // The test's GL context is a local of the test body and is already gone here, so the backend
    // is detached before the image is unloaded.
    gfx::SetGraphicsBackendServices(nullptr);
    assets::CGlobalBitmap::GetInstance().UnloadImage(kPaintTexture, true);
  }

 private:
  unsigned savedSize_[2];
  float savedScale_[2];
};

TEST_F(ScriptRenderPixelsTest, ACanvasPaintsItsRectangleThroughTheRenderTable) {
  qx::test::GLTestContext ctx(kFrameWidth, kFrameHeight);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  // The backend has to be set while the context is ready and before the image load, which needs it
  // to make a texture.
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
  const std::vector<uint8_t> png =
      qx::test::EncodePng(8, 8, 4, qx::test::SolidPixels(8, 8, {230, 40, 40, 255}));
  ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(kPaintTexture, png.data(), png.size(),
                                                                         "script_paint.png", 0x2600, 0x812F));
  ManagerFixture f;
  // Answers for the one path the canvas asks for with the image loaded above, so no file is
  // needed; another path would give the unknown bitmap.
  f.manager.SetTextureLoader(
      [](const std::string& path) { return path == "Interface/paint.tga" ? kPaintTexture : assets::BITMAP_UNKNOWN; });
  // The canvas callback leaves the result of the draw call in the global `painted`, which is read
  // back after the frame.
  ASSERT_EQ(RunScript(f.manager, R"(
    imports('package.windows')
    local w = windows.create({id = 'paint', x = 100, y = 80, width = 240, height = 160,
                              start_open = true, fade_time = 0})
    w:set_background_color(0xFF204080)
    assert(w:add_obj({type = 'canvas', id = 'c', x = 20, y = 40, width = 80, height = 50,
      on_render = function(x, y, width, height, alpha)
        painted = ui.render.image({texture = 'Interface/paint.tga', x = x, y = y, w = width, h = height,
                                   alpha = alpha})
      end}))
  )"),
            "");
  ASSERT_NE(f.manager.FindScriptWindow("paint"), nullptr);
  f.manager.Update();
  ASSERT_TRUE(f.manager.FindScriptWindow("paint")->IsOpen());

  qx::test::BeginCleared2DFrame();
  f.manager.Render();
  gfx::EndOrtho2D();
  // Waits for the drawing to complete before the pixels are read.
  glFinish();
  std::vector<uint8_t> frame(static_cast<size_t>(kFrameWidth) * kFrameHeight * 4);
  glReadPixels(0, 0, kFrameWidth, kFrameHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  ui::kittest::WriteFrameSnapshot(frame, kFrameWidth, kFrameHeight);

  // The callback runs as part of Render, so `painted` is still nil until then and can be checked
  // only now.
  EXPECT_EQ(RunScript(f.manager, "assert(painted == true, tostring(painted))"), "");
  // The middle of the canvas: window place plus canvas place plus half its size, (160, 145). The
  // small tolerance leaves room for rounding in the blend.
  const Rgb paint = FramePixel(frame, 100 + 20 + 40, 80 + 40 + 25);
  EXPECT_NEAR(paint[0], 230, 4);
  EXPECT_NEAR(paint[1], 40, 4);
  EXPECT_NEAR(paint[2], 40, 4);
  // The point (300, 200) lies inside the window, which ends at x = 340 and y = 240, but past the
  // canvas, which ends at x = 200 and y = 170.
  const Rgb body = FramePixel(frame, 100 + 200, 80 + 120);
  EXPECT_NE(body, (Rgb{230, 40, 40})) << "the paint stays in the canvas";
  EXPECT_NE(body, (Rgb{0, 0, 0})) << "the window's body is drawn";
  EXPECT_EQ(FramePixel(frame, 20, 20), (Rgb{0, 0, 0})) << "nothing outside the window";
}

}  // namespace
}  // namespace qx::script::test
