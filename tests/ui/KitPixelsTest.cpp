// The kit's drawers on a real GL context: a window background, a classic
// button and a check box drawn from fixture pictures land on their
// rectangles in the read-back frame.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/RenderPasses.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/ui/KitSnapshot.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/NewUIManager.h"
#include "ui/kit/ClassicButton.h"
#include "ui/kit/MacroUIItems.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"
#include "tests/graphics/Cleared2DFrame.h"

namespace qx::ui {
namespace kitpixels_test {

namespace gfx = client::graphics;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int32_t kCheckPicture = 39031;

using Rgb = std::array<int, 3>;

struct Picture {
  int32_t texture;
  int width, height;
  Rgb color;
};

// Each picture has one flat colour that no other has, so a pixel read back tells which picture was
// drawn there.
const Picture kPictures[] = {
    {kMsgBoxBackTexture, 186, 391, {100, 100, 100}}, {kWindowTopTexture, 190, 64, {200, 50, 50}},
    {kWindowLeftTexture, 21, 320, {50, 200, 50}},    {kWindowRightTexture, 21, 320, {50, 50, 200}},
    {kWindowBottomTexture, 190, 45, {200, 200, 50}}, {ClassicButtonTexture, 64, 32, {255, 0, 0}},
};

// A 640 x 480 window at UI scale 1, restored afterwards.
class KitPixelsTest : public ::testing::Test {
 protected:
  // The members take the old size and scale before the body overwrites them, so the destructor can
  // put them back.
  KitPixelsTest()
      : savedSize_{client::WindowPixelWidth, client::WindowPixelHeight},
        savedScale_{client::UiScaleX, client::UiScaleY} {
    client::WindowPixelWidth = kWidth;
    client::WindowPixelHeight = kHeight;
    client::UiScaleX = client::UiScaleY = 1.0f;
  }
  ~KitPixelsTest() override {
    client::WindowPixelWidth = savedSize_[0];
    client::WindowPixelHeight = savedSize_[1];
    client::UiScaleX = savedScale_[0];
    client::UiScaleY = savedScale_[1];
    gfx::SetGraphicsBackendServices(nullptr);
    ResetKitNeighbourHooks();
    for (const Picture& p : kPictures) assets::CGlobalBitmap::GetInstance().UnloadImage(p.texture, true);
    assets::CGlobalBitmap::GetInstance().UnloadImage(kCheckPicture, true);
  }

 private:
  unsigned savedSize_[2];
  float savedScale_[2];
};

// Returns four bytes per pixel with the bottom row first, as OpenGL delivers them.
std::vector<uint8_t> ReadFrame() {
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// Turns a position counted from the top into the bottom-first layout of the frame. For x 308 and y
// 108 the row is 480 - 1 - 108 = 371 and the byte index (371 * 640 + 308) * 4 = 950992. The
// position must lie inside the frame, as nothing checks it.
Rgb PixelAt(const std::vector<uint8_t>& frame, int x, int yFromTop) {
  const size_t i = (static_cast<size_t>(kHeight - 1 - yFromTop) * kWidth + static_cast<size_t>(x)) * 4;
  return {frame[i], frame[i + 1], frame[i + 2]};
}

TEST_F(KitPixelsTest, WindowBackgroundButtonAndCheckBoxLandOnTheirRectangles) {
  // Comes before the textures and must outlive the read-back, since both need a current GL
  // context.
  test::GLTestContext ctx(kWidth, kHeight);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  // Keeps the pointer away from the button and both boxes, so they are drawn without a hover look.
  client::PointerX = client::PointerY = 630.0f;
  SetKitDrawLayer(nullptr);
  gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());

  for (const Picture& p : kPictures)
    ASSERT_TRUE(kittest::LoadTestTexture(p.texture, p.width, p.height,
                                         {static_cast<uint8_t>(p.color[0]), static_cast<uint8_t>(p.color[1]),
                                          static_cast<uint8_t>(p.color[2]), 255}));
  // Checked picture green above the unchecked one in blue.
  std::vector<uint8_t> box;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x) {
      // One picture holds both looks of the box, 16 rows each: the upper half for checked, the
      // lower half for unchecked.
      const bool checked = y < 16;
      box.insert(box.end(), {0, static_cast<uint8_t>(checked ? 255 : 0), static_cast<uint8_t>(checked ? 0 : 255), 255});
    }
  const std::vector<uint8_t> png = test::EncodePng(16, 32, 4, box);
  ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(kCheckPicture, png.data(), png.size(),
                                                                         "kit_check.png", 0x2600, 0x812F));

  test::BeginCleared2DFrame();
  gfx::EnableAlphaTestWhite();
  // The classic artwork (the built-in custom data picks HUD look 1).
  GetKitNeighbourHooks().hudLook = [] { return 0; };
  RenderWindowBackground(20, 20, 0, 0);
  CUIButton button;
  button.SetPosition(300, 40);
  button.Render();
  CCheckBox check;
  check.Initialize();
  check.Create(kCheckPicture, 300, 100, 16, 16, "");
  check.SetChecked(true);
  check.Render();
  // Never given a checked state, so it must draw the blue half at its own place while the first
  // box draws the green one.
  CCheckBox unchecked;
  unchecked.Create(kCheckPicture, 340, 100, 16, 16, "");
  unchecked.Render();
  gfx::EndOrtho2D();
  glFinish();
  const std::vector<uint8_t> frame = ReadFrame();
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);

  struct Probe {
    const char* what;
    int x, y;
    Rgb color;
  };
  // The points lie inside a part or just past its edge. A box at 300 with width 16 ends at 316, so
  // 308 is in it and 318 must be black. The button's pure red is dimmed by 0.8, and 255 * 0.8
  // gives 204.
  const Probe probes[] = {
      {"window body", 115, 220, {100, 100, 100}},
      {"window top", 115, 40, {200, 50, 50}},
      {"left border", 30, 200, {50, 200, 50}},
      {"right border", 200, 200, {50, 50, 200}},
      {"bottom", 115, 430, {200, 200, 50}},
      {"below the window", 115, 452, {0, 0, 0}},
      {"button face at grey 0.8", 335, 50, {204, 0, 0}},
      {"right of the button", 371, 50, {0, 0, 0}},
      {"checked box", 308, 108, {0, 255, 0}},
      {"unchecked box", 348, 108, {0, 0, 255}},
      {"beside the box", 318, 108, {0, 0, 0}},
  };
  for (const Probe& p : probes) {
    const Rgb got = PixelAt(frame, p.x, p.y);
    // A difference of 3 per channel leaves room for rounding on the way through the graphics
    // driver.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[static_cast<size_t>(c)], p.color[static_cast<size_t>(c)], 3) << p.what;
  }

}

// A model stand-in that draws one red triangle through the item pass.
class TriangleItem : public INewUI3DRenderObj {
 public:
  // Texture, culling, alpha test and blending are turned off so that nothing but the plain red
  // reaches the frame. The colour goes back to white afterwards, because GL keeps it and would
  // tint what is drawn next.
  void Render3D() override {
    ++draws;
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glColor4f(1, 0, 0, 1);
    glBegin(GL_TRIANGLES);
    glVertex3f(-5, -5, -500);
    glVertex3f(5, -5, -500);
    glVertex3f(0, 5, -500);
    glEnd();
    glColor4f(1, 1, 1, 1);
  }
  bool IsVisible3D() override { return true; }
  // Counts the calls, which shows whether the object was drawn once for each depth.
  int draws = 0;
};

TEST_F(KitPixelsTest, ObjectAtTwoDepthsDrawsInBothPassesAndLeavesEveryCameraWhenRemoved) {
  test::GLTestContext ctx(kWidth, kHeight);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  ResetItem3DHooks();
  // Declared before the manager that is given its address, so it is destroyed after it.
  CNewUIObjManager windows;
  CNewUI3DRenderMng manager;
  manager.Create(&windows);
  manager.SetScreenSize(kWidth, kHeight);
  auto item = std::make_unique<TriangleItem>();
  manager.Add3DRenderObj(item.get(), 2.0f);
  // The same object at a second depth gets a second camera instead of moving the first one.
  manager.Add3DRenderObj(item.get(), 4.0f);
  // Set again now that both objects are added, as the first call came before them.
  manager.SetScreenSize(kWidth, kHeight);
  ASSERT_EQ(manager.Cameras().size(), 2u);

  // The cached state describes whatever context was used before, not this new one. It starts
  // afresh, with the blend mode marked unknown, so no needed GL call is skipped because the cache
  // believes it was already made.
  gfx::GetGLStateCache() = gfx::GLStateCache{};
  gfx::GetGLStateCache().blendMode = gfx::kBlendModeUnknown;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gfx::BeginOrtho2D();
  for (const auto& camera : manager.Cameras()) camera->Render();
  gfx::EndOrtho2D();
  glFinish();
  EXPECT_EQ(item->draws, 2);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const std::vector<uint8_t> frame = ReadFrame();
  // The triangle is centred on the view axis, so the middle of the frame must be red. This also
  // shows that the camera set up a working projection, which the draw count alone does not.
  EXPECT_GT(PixelAt(frame, kWidth / 2, kHeight / 2)[0], 200) << "the triangle covers the centre";

  // The manager was given a plain pointer, so the object is removed before it is destroyed. One
  // call takes it out of both depths, and the cameras left empty go too, also from the window
  // list.
  manager.Delete3DRenderObj(item.get());
  item.reset();
  EXPECT_TRUE(manager.Cameras().empty());
  EXPECT_EQ(windows.Count(), 0u);
}

}  // namespace kitpixels_test
}  // namespace qx::ui
